#include "connectivity_change_sink.h"

#include <new>
#include <utility>

#include "interface_ids.h"

namespace qlx::connect {

ConnectivityChangeSink* ConnectivityChangeSink::Create() {
  platform::win32::ScopedHandle changed(CreateEventW(nullptr, FALSE, FALSE, nullptr));
  if (!changed) return nullptr;
  // Should the allocation fail, the event is still the local owner's and closes with it.
  return new (std::nothrow) ConnectivityChangeSink(std::move(changed));
}

ConnectivityChangeSink::~ConnectivityChangeSink() = default;

HRESULT STDMETHODCALLTYPE ConnectivityChangeSink::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualIID(iid, kUnknownInterface) || IsEqualIID(iid, kNetworkListManagerEventsInterface)) {
    *object = static_cast<INetworkListManagerEvents*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE ConnectivityChangeSink::AddRef() { return references_.fetch_add(1) + 1; }

ULONG STDMETHODCALLTYPE ConnectivityChangeSink::Release() {
  const ULONG left = references_.fetch_sub(1) - 1;
  if (left == 0) delete this;
  return left;
}

HRESULT STDMETHODCALLTYPE ConnectivityChangeSink::ConnectivityChanged(NLM_CONNECTIVITY) {
  // The new value is not kept: the waiting thread asks the manager again, so there is one way in.
  SetEvent(changed_.get());
  return S_OK;
}

}  // namespace qlx::connect
