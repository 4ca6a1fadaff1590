#pragma once
// What every object of the tethering DLL shares: the count of live objects (DllCanUnloadNow), the
// system's string functions, and the host's state file.
#include <windows.h>
#include <hstring.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host_state.h"

namespace qlx::hostsim::tethering_sim {

void CountObjectMade();
void CountObjectGone();
bool AnyObjectAlive();

// This DLL, for the threads that must keep it loaded until they end.
HMODULE ThisModule();

// An HSTRING for the caller, who deletes it; a null HSTRING stands for the empty string.
HRESULT MakeString(std::wstring_view text, HSTRING* out);
HRESULT MakeUtf8String(const std::string& utf8, HSTRING* out);
// The text of an HSTRING the caller passed.
std::wstring StringText(HSTRING text);
std::string StringUtf8(HSTRING text);
// The text of an HSTRING handed to this DLL as an out parameter, which is deleted.
std::string TakeStringUtf8(HSTRING text);

// The state, read on every call: Wine keeps no factory, and other processes change the file. False
// when the file cannot be locked or read.
bool ReadHostState(HostState* state);
// Changes the state under the file's lock; written back when `change` returns true.
bool UpdateHostState(const std::function<bool(HostState&)>& change);

// Failure of a call that could not reach the state file.
inline constexpr HRESULT kStateUnavailable = E_FAIL;

std::int64_t WallClockMs();

}  // namespace qlx::hostsim::tethering_sim
