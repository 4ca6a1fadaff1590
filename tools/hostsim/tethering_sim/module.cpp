// The DLL's entry points and what its objects share.
#include "module.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <new>

#include "async.h"
#include "classes.h"
#include "platform/win32/wide_text.h"
#include "state_file.h"
#include "win32/dll_state_access.h"
#include "win32/module_state_path.h"

namespace qlx::hostsim::tethering_sim {

namespace {

std::atomic<long> liveObjects{0};

// The string functions of the system's WinRT runtime, which has loaded this DLL already.
struct StringFunctions {
  HRESULT(WINAPI* create)(PCNZWCH, UINT32, HSTRING*) = nullptr;
  PCWSTR(WINAPI* rawBuffer)(HSTRING, UINT32*) = nullptr;
  HRESULT(WINAPI* remove)(HSTRING) = nullptr;
};

template <typename Function>
void Find(HMODULE library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

const StringFunctions& Strings() {
  static const StringFunctions functions = [] {
    StringFunctions found;
    const HMODULE combase = LoadLibraryExW(L"combase.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (combase) {
      Find(combase, "WindowsCreateString", found.create);
      Find(combase, "WindowsGetStringRawBuffer", found.rawBuffer);
      Find(combase, "WindowsDeleteString", found.remove);
    }
    return found;
  }();
  return functions;
}

StateFile TheStateFile() {
  // The program waits for the hotspot on a worker thread with a bound of its own; a state file locked
  // for this long is a broken test, not a slow PC.
  return StateFile(ModuleStatePath(ThisModule()), std::chrono::seconds(5));
}

struct ThreadJob {
  std::int64_t delayMs;
  std::function<void()> job;
};

DWORD WINAPI RunThreadJob(void* parameter) {
  const std::unique_ptr<ThreadJob> job(static_cast<ThreadJob*>(parameter));
  Sleep(static_cast<DWORD>(job->delayMs));
  try {
    job->job();
  } catch (...) {
    // Nothing may leave the thread; the operation then stays Started, which a caller's bound catches.
  }
  return 0;
}

DWORD WINAPI RunThreadJobAndRelease(void* parameter) {
  RunThreadJob(parameter);
  FreeLibraryAndExitThread(ThisModule(), 0);
}

}  // namespace

void CountObjectMade() { ++liveObjects; }
void CountObjectGone() { --liveObjects; }
bool AnyObjectAlive() { return liveObjects.load() > 0; }

HMODULE ThisModule() { return ModuleAt(reinterpret_cast<const void*>(&ThisModule)); }

HRESULT MakeString(std::wstring_view text, HSTRING* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!Strings().create) return E_NOTIMPL;
  return Strings().create(text.data(), static_cast<UINT32>(text.size()), out);
}

HRESULT MakeUtf8String(const std::string& utf8, HSTRING* out) {
  return MakeString(platform::win32::Widen(utf8), out);
}

std::wstring StringText(HSTRING text) {
  if (!text || !Strings().rawBuffer) return {};
  UINT32 length = 0;
  const PCWSTR raw = Strings().rawBuffer(text, &length);
  return std::wstring(raw, length);
}

std::string StringUtf8(HSTRING text) { return platform::win32::Narrow(StringText(text)); }

std::string TakeStringUtf8(HSTRING text) {
  std::string utf8 = StringUtf8(text);
  if (text && Strings().remove) Strings().remove(text);
  return utf8;
}

bool ReadHostState(HostState* state) { return ReadStateForDll(TheStateFile(), state); }

bool UpdateHostState(const std::function<bool(HostState&)>& change) {
  return UpdateStateForDll(TheStateFile(), change);
}

std::int64_t WallClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

bool RunLater(std::int64_t delayMs, std::function<void()> job) {
  HMODULE held = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&RunLater), &held)) {
    return false;
  }
  auto* work = new (std::nothrow) ThreadJob{delayMs, std::move(job)};
  HANDLE thread = work ? CreateThread(nullptr, 0, RunThreadJobAndRelease, work, 0, nullptr) : nullptr;
  if (!thread) {
    delete work;
    FreeLibrary(held);
    return false;
  }
  CloseHandle(thread);
  return true;
}

}  // namespace qlx::hostsim::tethering_sim

using namespace qlx::hostsim::tethering_sim;

// The factory of one of the three classes. Asked again on every activation (Wine keeps none), so the
// state decides each time whether the classes exist at all.
extern "C" HRESULT WINAPI DllGetActivationFactory(HSTRING classId, IActivationFactory** factory) {
  if (!factory) return E_POINTER;
  *factory = nullptr;
  try {
    qlx::hostsim::HostState state;
    if (!ReadHostState(&state)) return kStateUnavailable;
    if (!state.hotspot.classesPresent) return REGDB_E_CLASSNOTREG;
    const std::wstring name = StringText(classId);
    if (name == kNetworkInformation) return NewNetworkInformationFactory(factory);
    if (name == kTetheringManager) return NewTetheringManagerFactory(factory);
    if (name == kAccessPointConfiguration) return NewAccessPointConfigurationFactory(factory);
    return CLASS_E_CLASSNOTAVAILABLE;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

extern "C" HRESULT WINAPI DllCanUnloadNow() { return AnyObjectAlive() ? S_FALSE : S_OK; }
