#pragma once
// Receives the Network List Manager's connectivity-change events and turns each into a signalled
// event handle, so that a waiting thread wakes up and asks again.
#include <windows.h>
#include <netlistmgr.h>

#include <atomic>
#include <utility>

#include "platform/win32/scoped_handles.h"

namespace qlx::connect {

class ConnectivityChangeSink final : public INetworkListManagerEvents {
 public:
  // A new sink holding one reference, which the caller owns; null when no event handle can be made.
  static ConnectivityChangeSink* Create();

  // Auto-reset event, set at every change. Lives as long as the sink, so a late notification
  // never signals a handle that has been closed and reused.
  HANDLE changed() const { return changed_.get(); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE ConnectivityChanged(NLM_CONNECTIVITY newConnectivity) override;

 private:
  explicit ConnectivityChangeSink(platform::win32::ScopedHandle changed) : changed_(std::move(changed)) {}
  ~ConnectivityChangeSink();

  std::atomic<ULONG> references_{1};
  platform::win32::ScopedHandle changed_;
};

}  // namespace qlx::connect
