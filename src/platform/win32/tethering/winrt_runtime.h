#pragma once
// The WinRT runtime's functions, looked up when first needed in the system's combase.dll: Windows 7
// has no WinRT, and the program must still start there (and say that the Mobile hotspot is missing).
#include <windows.h>
#include <hstring.h>
#include <inspectable.h>
#include <roapi.h>

#include <string_view>

namespace qlx::platform::win32::tethering {

struct WinRtRuntime {
  HRESULT(WINAPI* roInitialize)(RO_INIT_TYPE) = nullptr;
  void(WINAPI* roUninitialize)() = nullptr;
  HRESULT(WINAPI* roGetActivationFactory)(HSTRING, REFIID, void**) = nullptr;
  HRESULT(WINAPI* roActivateInstance)(HSTRING, IInspectable**) = nullptr;
  HRESULT(WINAPI* windowsCreateString)(PCNZWCH, UINT32, HSTRING*) = nullptr;
  HRESULT(WINAPI* windowsDeleteString)(HSTRING) = nullptr;
  PCWSTR(WINAPI* windowsGetStringRawBuffer)(HSTRING, UINT32*) = nullptr;
};

// The functions, found once per process; nothing when the system lacks any of them.
const WinRtRuntime* FindWinRtRuntime();

// An HSTRING the program made, deleted with its owner.
class OwnedHString {
 public:
  OwnedHString(const WinRtRuntime& runtime, std::wstring_view text);
  ~OwnedHString();
  OwnedHString(const OwnedHString&) = delete;
  OwnedHString& operator=(const OwnedHString&) = delete;
  HSTRING get() const { return text_; }
  bool made() const { return made_; }

 private:
  const WinRtRuntime& runtime_;
  HSTRING text_ = nullptr;
  bool made_ = false;
};

// Whether the Mobile hotspot's classes can be had: the network information's and the tethering
// manager's factories both activate. Call on a thread that has initialised WinRT (multithreaded).
bool MobileHotspotClassesActivate(const WinRtRuntime& runtime);

}  // namespace qlx::platform::win32::tethering
