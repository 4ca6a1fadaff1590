/*
 * Creates the Network List Manager over COM, then tries to subscribe a ConnectivityChangeSink at
 * its connection point. A failed subscription still leaves a usable list, one that only lacks a
 * change event. The destructor undoes the subscription, then releases the sink and finally the
 * manager.
 */
#include "network_list.h"

#include <objbase.h>
#include <ocidl.h>
#include <netlistmgr.h>

#include <new>

#include "connectivity_change_sink.h"
#include "interface_ids.h"

namespace qlx::connect {

std::unique_ptr<NetworkList> NetworkList::Open() {
  INetworkListManager* manager = nullptr;
  if (FAILED(CoCreateInstance(kNetworkListManagerClass, nullptr, CLSCTX_ALL, kNetworkListManagerInterface,
                              reinterpret_cast<void**>(&manager))) ||
      manager == nullptr) {
    return nullptr;
  }
  // The manager's reference is not yet owned by any object here, so it must be released by hand if
  // the allocation fails.
  std::unique_ptr<NetworkList> list(new (std::nothrow) NetworkList(manager));
  if (list == nullptr) {
    manager->Release();
    return nullptr;
  }
  list->Subscribe();
  return list;
}

void NetworkList::Subscribe() {
  IConnectionPointContainer* container = nullptr;
  if (FAILED(manager_->QueryInterface(kConnectionPointContainerInterface, reinterpret_cast<void**>(&container))) ||
      container == nullptr) {
    return;
  }
  IConnectionPoint* point = nullptr;
  const HRESULT found = container->FindConnectionPoint(kNetworkListManagerEventsInterface, &point);
  // Only the connection point is kept; the container is no longer needed once it has been found.
  container->Release();
  if (FAILED(found) || point == nullptr) return;

  ConnectivityChangeSink* sink = ConnectivityChangeSink::Create();
  DWORD cookie = 0;
  // On success, sink_ keeps the reference Create gave; the point and cookie are kept for the
  // destructor's Unadvise.
  if (sink == nullptr || FAILED(point->Advise(sink, &cookie))) {
    if (sink != nullptr) sink->Release();
    point->Release();
    return;
  }
  changes_ = point;
  cookie_ = cookie;
  sink_ = sink;
}

NetworkList::~NetworkList() {
  if (changes_ != nullptr) {
    changes_->Unadvise(cookie_);
    changes_->Release();
  }
  // Released after Unadvise, so the manager has let go of its own reference first.
  if (sink_ != nullptr) sink_->Release();
  // Never null: Open only builds a list from a manager it has obtained.
  manager_->Release();
}

std::optional<std::uint32_t> NetworkList::Connectivity() const {
  NLM_CONNECTIVITY connectivity = NLM_CONNECTIVITY_DISCONNECTED;
  if (FAILED(manager_->GetConnectivity(&connectivity))) return std::nullopt;
  return static_cast<std::uint32_t>(connectivity);
}

HANDLE NetworkList::ChangeEvent() const { return sink_ != nullptr ? sink_->changed() : nullptr; }

}  // namespace qlx::connect
