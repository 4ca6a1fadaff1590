#include "connectivity_change_sink.h"

#include <new>

#include "interface_ids.h"

namespace qlx::connect {

ConnectivityChangeSink* ConnectivityChangeSink::Create() {
  const HANDLE changed = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (changed == nullptr) return nullptr;
  auto* sink = new (std::nothrow) ConnectivityChangeSink(changed);
  if (sink == nullptr) CloseHandle(changed);
  return sink;
}

ConnectivityChangeSink::~ConnectivityChangeSink() { CloseHandle(changed_); }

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
  SetEvent(changed_);
  return S_OK;
}

}  // namespace qlx::connect
