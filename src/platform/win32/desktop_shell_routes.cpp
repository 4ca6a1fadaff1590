#include "platform/win32/desktop_shell_routes.h"

#include <windows.h>
#include <exdisp.h>
#include <servprov.h>
#include <shellapi.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>

#include <string>

#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {
namespace {

// Releases a COM interface when it goes out of scope.
template <typename Interface>
class ComRef {
 public:
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() {
    if (pointer_) pointer_->Release();
  }
  Interface* get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  Interface** put() { return &pointer_; }
  void** putVoid() { return reinterpret_cast<void**>(&pointer_); }

 private:
  Interface* pointer_ = nullptr;
};

class ScopedBstr {
 public:
  explicit ScopedBstr(const std::wstring& text) : text_(SysAllocString(text.c_str())) {}
  ScopedBstr(const ScopedBstr&) = delete;
  ScopedBstr& operator=(const ScopedBstr&) = delete;
  ~ScopedBstr() { SysFreeString(text_); }
  BSTR get() const { return text_; }

 private:
  BSTR text_;
};

// The desktop's folder view, as the shell's own scripting sees it: from the list of shell windows,
// the desktop's browser, its active view and that view's automation object, whose application is the
// shell's dispatch interface, living in the desktop shell's process.
bool AskDesktopShellToOpen(const std::wstring& address) {
  ComRef<IShellWindows> windows;
  if (FAILED(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows,
                              windows.putVoid()))) {
    return false;
  }
  VARIANT location{};
  VariantInit(&location);
  VARIANT root{};
  VariantInit(&root);
  long window = 0;
  ComRef<IDispatch> desktop;
  if (windows->FindWindowSW(&location, &root, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, desktop.put()) != S_OK ||
      !desktop.get()) {
    return false;
  }
  ComRef<IServiceProvider> services;
  if (FAILED(desktop->QueryInterface(IID_IServiceProvider, services.putVoid()))) return false;
  ComRef<IShellBrowser> browser;
  if (FAILED(services->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.putVoid()))) return false;
  ComRef<IShellView> view;
  if (FAILED(browser->QueryActiveShellView(view.put())) || !view.get()) return false;
  ComRef<IDispatch> background;
  if (FAILED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.putVoid()))) return false;
  ComRef<IShellFolderViewDual> folderView;
  if (FAILED(background->QueryInterface(IID_IShellFolderViewDual, folderView.putVoid()))) return false;
  ComRef<IDispatch> application;
  if (FAILED(folderView->get_Application(application.put())) || !application.get()) return false;
  ComRef<IShellDispatch2> shell;
  if (FAILED(application->QueryInterface(IID_IShellDispatch2, shell.putVoid()))) return false;

  const ScopedBstr file(address);
  const ScopedBstr verb(L"open");
  VARIANT none{};
  VariantInit(&none);
  VARIANT operation{};
  operation.vt = VT_BSTR;
  operation.bstrVal = verb.get();
  VARIANT show{};
  show.vt = VT_I4;
  show.lVal = SW_SHOWNORMAL;
  return SUCCEEDED(shell->ShellExecute(file.get(), none, none, operation, show));
}

}  // namespace

bool DesktopShellRoutes::ThroughDesktopShell(std::string_view url) { return AskDesktopShellToOpen(Widen(url)); }

bool DesktopShellRoutes::ThroughThisProcess(std::string_view url) {
  const std::wstring address = Widen(url);
  const HINSTANCE result = ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // The result is an error code in a handle's clothing: above 32 means started.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace qlx::platform::win32
