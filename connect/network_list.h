#pragma once
// The Network List Manager, created once and kept, with a subscription to its connectivity changes.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>

struct INetworkListManager;
struct IConnectionPoint;

namespace qlx::connect {

class ConnectivityChangeSink;

class NetworkList {
 public:
  // Creates the manager; null when it cannot be had. COM must be initialised on the calling thread,
  // and the object must be used and destroyed on a thread of the same apartment.
  static std::unique_ptr<NetworkList> Open();
  ~NetworkList();
  NetworkList(const NetworkList&) = delete;
  NetworkList& operator=(const NetworkList&) = delete;

  // The NLM_CONNECTIVITY flags, or nothing when the manager fails to answer. The manager answers
  // from its own record and sends nothing over the network.
  std::optional<std::uint32_t> Connectivity() const;

  // An auto-reset event set whenever the manager reports a change of connectivity; null when the
  // manager offers no such notifications, in which case only asking again finds a change.
  HANDLE ChangeEvent() const;

 private:
  explicit NetworkList(INetworkListManager* manager) : manager_(manager) {}
  void Subscribe();

  INetworkListManager* manager_;
  IConnectionPoint* changes_ = nullptr;
  DWORD cookie_ = 0;
  ConnectivityChangeSink* sink_ = nullptr;
};

}  // namespace qlx::connect
