/*
 * Looks up the WinRT entry points in combase.dll once per process, and uses them to wrap HSTRINGs
 * and to check whether the hotspot classes' factories can be obtained. FindWinRtRuntime keeps the
 * table in function-local statics, so the library lookup runs only on the first call and later
 * calls just return the pointer or null. OwnedHString and the factory check both call through a
 * table passed in by the caller, so that table must be one FindWinRtRuntime returned as non-null.
 */
#include "platform/win32/tethering/winrt_runtime.h"

#include "platform/win32/tethering/tethering_abi.h"

namespace qlx::platform::win32::tethering {
namespace {

template <typename Function>
bool Find(HMODULE library, const char* name, Function& function) {
  // GetProcAddress returns a generic FARPROC; casting through void* turns it into the typed
  // pointer that the table field declares.
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  return function != nullptr;
}

WinRtRuntime LoadRuntime(bool& complete) {
  WinRtRuntime runtime;
  // By its path in the system folder only, as every library the elevated program loads.
  const HMODULE combase = LoadLibraryExW(L"combase.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  // The && chain stops at the first missing export and leaves the later fields null; complete is
  // then false, so the partial table is never handed out.
  complete = combase && Find(combase, "RoInitialize", runtime.roInitialize) &&
             Find(combase, "RoUninitialize", runtime.roUninitialize) &&
             Find(combase, "RoGetActivationFactory", runtime.roGetActivationFactory) &&
             Find(combase, "RoActivateInstance", runtime.roActivateInstance) &&
             Find(combase, "WindowsCreateString", runtime.windowsCreateString) &&
             Find(combase, "WindowsDeleteString", runtime.windowsDeleteString) &&
             Find(combase, "WindowsGetStringRawBuffer", runtime.windowsGetStringRawBuffer);
  return runtime;
}

template <typename Statics>
bool FactoryActivates(const WinRtRuntime& runtime, const wchar_t* className) {
  const OwnedHString name(runtime, className);
  // A string that could not be created counts as a factory that does not activate.
  if (!name.made()) return false;
  Statics* statics = nullptr;
  if (FAILED(runtime.roGetActivationFactory(name.get(), kIidOf<Statics>, reinterpret_cast<void**>(&statics))) ||
      !statics) {
    return false;
  }
  // Only whether the factory exists matters, so the reference is released at once.
  statics->Release();
  return true;
}

}  // namespace

const WinRtRuntime* FindWinRtRuntime() {
  static bool complete = false;
  // LoadRuntime sets complete while initialising runtime, and the language runs that
  // initialisation once, even when the first calls overlap.
  static const WinRtRuntime runtime = LoadRuntime(complete);
  return complete ? &runtime : nullptr;
}

OwnedHString::OwnedHString(const WinRtRuntime& runtime, std::wstring_view text) : runtime_(runtime) {
  made_ = SUCCEEDED(runtime_.windowsCreateString(text.data(), static_cast<UINT32>(text.size()), &text_));
}

OwnedHString::~OwnedHString() {
  // A null handle is skipped, and so is any string whose creation failed.
  if (made_ && text_) runtime_.windowsDeleteString(text_);
}

bool MobileHotspotClassesActivate(const WinRtRuntime& runtime) {
  // The tethering manager's factory is checked only if the network information factory activates.
  return FactoryActivates<INetworkInformationStatics>(runtime, kNetworkInformationClass) &&
         FactoryActivates<ITetheringManagerStatics2>(runtime, kTetheringManagerClass);
}

}  // namespace qlx::platform::win32::tethering
