/*
 * Turns a WinRT asynchronous action or operation into a bounded blocking wait. WaitFor makes a
 * reference-counted handler, registers it with the async object's put_Completed, and waits on the
 * manual-reset event that Invoke sets from whichever thread the system calls it on. When the wait
 * runs out it asks the object's IAsyncInfo to cancel and reports TimedOut; otherwise the status
 * Invoke stored decides the result. WaitForAction and WaitForOperation then call GetResults, so a
 * completed call whose results fail still ends as Failed.
 */
#include "platform/win32/tethering/async_completion.h"

#include <atomic>

#include "platform/win32/scoped_handles.h"

namespace qlx::platform::win32::tethering {
namespace {

// IAgileObject: the handler may be called on any thread, which it is (the system's pool calls it).
constexpr GUID kIidAgileObject = {0x94ea2b94, 0xe9cc, 0x49e0, {0xc0, 0xff, 0xee, 0x64, 0xca, 0x8f, 0x5b, 0x90}};

// A completion handler of either kind: Invoke signals the event. Reference counted as COM asks; the
// system keeps its own reference until it has called it.
template <typename Handler, typename Async>
class SignallingHandler final : public Handler {
 public:
  // The event is manual-reset and starts unsignalled, so a wait that begins after Invoke has
  // already run still returns at once. A failed create leaves Completed() null, which WaitFor
  // checks before registering the handler.
  SignallingHandler() : completed_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  HANDLE Completed() const { return completed_.get(); }
  AsyncStatus Status() const { return status_.load(); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, kIidOf<Handler>) || IsEqualGUID(iid, kIidAgileObject)) {
      *object = static_cast<Handler*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE Invoke(Async* /*async*/, AsyncStatus status) override {
    status_.store(status);
    SetEvent(completed_.get());
    return S_OK;
  }

 private:
  ~SignallingHandler() = default;
  std::atomic<ULONG> references_{1};
  std::atomic<AsyncStatus> status_{Started};
  ScopedHandle completed_;
};

template <typename Handler, typename Async>
AsyncEnd WaitFor(Async* async, std::uint32_t boundMs) {
  if (!async) return AsyncEnd::Failed;
  auto* handler = new SignallingHandler<Handler, Async>();
  // Takes over the handler's initial count of 1 without an AddRef, so leaving the function by any
  // return releases exactly this function's share.
  ScopedCom<Handler> owned;  // this function's reference
  *reinterpret_cast<Handler**>(owned.Receive()) = handler;
  if (!handler->Completed() || FAILED(async->put_Completed(handler))) return AsyncEnd::Failed;
  // Every result other than the event firing takes the cancel path and reports TimedOut, whether
  // the bound ran out or the wait itself errored.
  if (WaitForSingleObject(handler->Completed(), boundMs) != WAIT_OBJECT_0) {
    ScopedCom<IAsyncInfo> info;
    if (SUCCEEDED(async->QueryInterface(kIidOf<IAsyncInfo>, info.Receive())) && info) info->Cancel();
    return AsyncEnd::TimedOut;
  }
  return handler->Status() == Completed ? AsyncEnd::Completed : AsyncEnd::Failed;
}

}  // namespace

AsyncEnd WaitForAction(IAsyncAction* action, std::uint32_t boundMs) {
  const AsyncEnd end = WaitFor<IAsyncActionCompletedHandler>(action, boundMs);
  if (end == AsyncEnd::Completed && FAILED(action->GetResults())) return AsyncEnd::Failed;
  return end;
}

AsyncEnd WaitForOperation(IAsyncOperationOfResult* operation, std::uint32_t boundMs,
                          ITetheringOperationResult** result) {
  *result = nullptr;
  const AsyncEnd end = WaitFor<IAsyncOperationOfResultCompletedHandler>(operation, boundMs);
  if (end == AsyncEnd::Completed && (FAILED(operation->GetResults(result)) || !*result)) return AsyncEnd::Failed;
  return end;
}

}  // namespace qlx::platform::win32::tethering
