#pragma once
// The client handles of WlanOpenHandle in this process: which ones use the hosted network
// (StartUsing) and which registered a notification callback. The watcher thread runs while at least
// one registration for the hosted network's notifications exists.
#include <windows.h>

#include "wlan_sim_abi.h"

namespace qlx::hostsim::wlan_sim {

// A new handle (never null).
HANDLE OpenClient();

// False for a handle that is not open. Closing ends its registration and its use of the network:
// true in *wasUsing when it had called StartUsing and no other handle uses the network.
bool CloseClient(HANDLE client, bool* wasUsing);

bool ClientOpen(HANDLE client);

// StartUsing and StopUsing's bookkeeping; false for a handle that is not open. *wasLastUser: this
// handle used the network and no other handle of the process does any more.
bool MarkUsing(HANDLE client);
bool UnmarkUsing(HANDLE client, bool* wasUsing, bool* wasLastUser);

// ForceStop ends every handle's use.
void ForgetUsers();

// WlanRegisterNotification: `source` 0 removes the handle's registration. A Win32 error.
DWORD Register(HANDLE client, DWORD source, abi::NotificationCallback callback, void* context, DWORD* previous);

}  // namespace qlx::hostsim::wlan_sim
