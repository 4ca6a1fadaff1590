/*
 * Keeps this process's client handles in a map guarded by clientsLock, each recording whether it
 * uses the hosted network and its notification registration. Register and CloseClient change
 * registrations and then call MatchWatcherToRegistrations, which starts the shared watcher while
 * any hosted-network registration exists and stops it otherwise. The watcher hands its changes to
 * Deliver, which turns each into a notification and calls every registered callback under
 * deliveryLock. MarkUsing, UnmarkUsing and ForgetUsers keep the StartUsing bookkeeping that
 * decides when the last user stops the network.
 */
#include "clients.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "abi_values.h"
#include "watcher.h"

namespace qlx::hostsim::wlan_sim {

namespace {

struct Client {
  bool usesNetwork = false;
  DWORD source = abi::kSourceNone;
  abi::NotificationCallback callback = nullptr;
  void* context = nullptr;
};

struct Registration {
  abi::NotificationCallback callback;
  void* context;
};

std::mutex clientsLock;
std::map<HANDLE, Client> clients;
// Handles are made-up pointer values starting at 0x5100 and stepping by 4, so none is null and
// each open gets a new value.
std::uintptr_t nextHandle = 0x5100;
// Held while callbacks run, so that a registration ended on another thread is never called after
// its end returned.
std::recursive_mutex deliveryLock;

// Copies the callbacks out under clientsLock, so they are called after that lock is released.
std::vector<Registration> HostedNetworkRegistrations() {
  const std::lock_guard lock(clientsLock);
  std::vector<Registration> registrations;
  for (const auto& [handle, client] : clients) {
    // A client counts only when its source mask has the hosted-network bit and it has a callback.
    if ((client.source & abi::kSourceHostedNetwork) && client.callback) {
      registrations.push_back({client.callback, client.context});
    }
  }
  return registrations;
}

bool AnyHostedNetworkRegistration() { return !HostedNetworkRegistrations().empty(); }

void Notify(DWORD code, void* data, DWORD size) {
  // deliveryLock is recursive, so a callback that unregisters or closes its handle on this thread
  // can take it again without deadlock.
  const std::lock_guard delivering(deliveryLock);
  for (const Registration& registration : HostedNetworkRegistrations()) {
    abi::NotificationData notification{};
    notification.source = abi::kSourceHostedNetwork;
    notification.code = code;
    notification.dataSize = size;
    notification.data = data;
    registration.callback(&notification, registration.context);
  }
}

// A peer arrival is shown as its address going from invalid to authenticated, a departure as the
// reverse. The data lives on this stack frame and is valid only while the callbacks run.
void Deliver(const std::vector<wlan::Change>& changes) {
  for (const wlan::Change& change : changes) {
    if (change.kind == wlan::Change::Kind::State) {
      abi::StateChange data{static_cast<DWORD>(change.oldState), static_cast<DWORD>(change.newState), change.reason};
      Notify(abi::kCodeStateChange, &data, sizeof data);
    } else {
      const bool arrived = change.kind == wlan::Change::Kind::PeerArrived;
      abi::PeerStateChange data{};
      data.oldState = PeerOf(change.peer, arrived ? abi::kPeerInvalid : abi::kPeerAuthenticated);
      data.newState = PeerOf(change.peer, arrived ? abi::kPeerAuthenticated : abi::kPeerInvalid);
      data.reason = change.reason;
      Notify(abi::kCodePeerStateChange, &data, sizeof data);
    }
  }
}

std::mutex watcherLock;
Watcher& TheWatcher() {
  // Never destroyed: at process exit the thread is gone already and must not be waited for.
  static Watcher* watcher = new Watcher(Deliver);
  return *watcher;
}

// Starts or stops the watcher to match the registrations; called without clientsLock held, since the
// watcher's thread takes it to deliver.
bool MatchWatcherToRegistrations() {
  // Keeps concurrent Register and CloseClient calls from interleaving their starts and stops of
  // the watcher.
  const std::lock_guard lock(watcherLock);
  if (AnyHostedNetworkRegistration()) return TheWatcher().Start();
  TheWatcher().Stop();
  // Stopping cannot fail, so only a failed Start makes this false, which Register reports as
  // ERROR_NOT_ENOUGH_MEMORY.
  return true;
}

}  // namespace

HANDLE OpenClient() {
  const std::lock_guard lock(clientsLock);
  const HANDLE handle = reinterpret_cast<HANDLE>(nextHandle);
  nextHandle += 4;
  clients[handle] = Client{};
  return handle;
}

bool ClientOpen(HANDLE client) {
  const std::lock_guard lock(clientsLock);
  return clients.contains(client);
}

// The handle is erased before the scan, so othersUse sees only the remaining handles: with A and B
// both using the network, closing A gives false and closing B afterwards gives true.
bool CloseClient(HANDLE client, bool* wasUsing) {
  bool registered = false;
  {
    const std::lock_guard lock(clientsLock);
    auto it = clients.find(client);
    if (it == clients.end()) return false;
    registered = it->second.callback != nullptr;
    const bool used = it->second.usesNetwork;
    clients.erase(it);
    bool othersUse = false;
    for (const auto& [handle, other] : clients) othersUse = othersUse || other.usesNetwork;
    *wasUsing = used && !othersUse;
  }
  if (registered) {
    MatchWatcherToRegistrations();
    // Taking deliveryLock and dropping it at once waits out a Notify pass in progress; any later
    // pass no longer sees the closed handle.
    const std::lock_guard waitForRunningCallbacks(deliveryLock);
  }
  return true;
}

bool MarkUsing(HANDLE client) {
  const std::lock_guard lock(clientsLock);
  auto it = clients.find(client);
  if (it == clients.end()) return false;
  it->second.usesNetwork = true;
  return true;
}

// *wasUsing is the handle's own flag before clearing; StopUsing turns false into StopBeforeStart.
bool UnmarkUsing(HANDLE client, bool* wasUsing, bool* wasLastUser) {
  const std::lock_guard lock(clientsLock);
  auto it = clients.find(client);
  if (it == clients.end()) return false;
  *wasUsing = it->second.usesNetwork;
  it->second.usesNetwork = false;
  bool othersUse = false;
  for (const auto& [handle, other] : clients) othersUse = othersUse || other.usesNetwork;
  *wasLastUser = *wasUsing && !othersUse;
  return true;
}

// Only clears the flags; nothing is stopped here, and later closes then do not call
// StopForLastUser.
void ForgetUsers() {
  const std::lock_guard lock(clientsLock);
  for (auto& [handle, client] : clients) client.usesNetwork = false;
}

DWORD Register(HANDLE client, DWORD source, abi::NotificationCallback callback, void* context, DWORD* previous) {
  // kSourceNone needs no callback; any other source with a null callback is refused before the
  // handle is looked up.
  if (source != abi::kSourceNone && !callback) return ERROR_INVALID_PARAMETER;
  {
    const std::lock_guard lock(clientsLock);
    auto it = clients.find(client);
    if (it == clients.end()) return ERROR_INVALID_HANDLE;
    if (previous) *previous = it->second.source;
    it->second.source = source;
    // With kSourceNone, callback and context are cleared, so HostedNetworkRegistrations and
    // CloseClient treat the handle as unregistered.
    it->second.callback = source == abi::kSourceNone ? nullptr : callback;
    it->second.context = source == abi::kSourceNone ? nullptr : context;
  }
  if (!MatchWatcherToRegistrations()) return ERROR_NOT_ENOUGH_MEMORY;
  if (source == abi::kSourceNone) {
    // As in CloseClient, waits for callbacks already running so none is called after unregistering
    // returns.
    const std::lock_guard waitForRunningCallbacks(deliveryLock);
  }
  return ERROR_SUCCESS;
}

}  // namespace qlx::hostsim::wlan_sim
