#pragma once
// The DLL's asynchronous objects: IAsyncAction and IAsyncOperation<tethering result>, each also an
// IAsyncInfo. An operation runs after the state's delay on a thread of its own and calls the completion
// handler there, as Windows calls it for a caller in the multithreaded apartment; one already complete
// calls a handler at once when it is given. One that hangs stays Started until it is cancelled.
#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>

#include "com_object.h"

namespace qlx::hostsim::tethering_sim {

// How an operation ended.
struct Completion {
  AsyncStatus status = AsyncStatus::Completed;  // Completed or Error
  HRESULT error = S_OK;                         // with Error
  Ref<ITetheringOperationResult> result;        // an operation's result when Completed
};

// What is common to both kinds; `Async` is the interface, `Handler` its completion handler.
template <typename Async, typename Handler>
class AsyncBase : public Object<Async, IAsyncInfo> {
 public:
  AsyncBase() : id_(++lastId_) {}

  HRESULT STDMETHODCALLTYPE put_Completed(Handler* handler) override {
    if (!handler) return E_POINTER;
    std::unique_lock lock(mutex_);
    if (closed_) return kIllegalMethodCall;
    if (handler_) return kIllegalDelegateAssignment;
    handler_ = Ref<Handler>::Share(handler);
    if (status_ == AsyncStatus::Started) return S_OK;
    const AsyncStatus status = status_;
    lock.unlock();
    handler->Invoke(this, status);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Completed(Handler** handler) override {
    if (!handler) return E_POINTER;
    std::lock_guard lock(mutex_);
    *handler = handler_.Copy();
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_Id(UINT32* id) override {
    if (!id) return E_POINTER;
    *id = id_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Status(AsyncStatus* status) override {
    if (!status) return E_POINTER;
    std::lock_guard lock(mutex_);
    if (closed_) return kIllegalMethodCall;
    *status = status_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_ErrorCode(HRESULT* error) override {
    if (!error) return E_POINTER;
    std::lock_guard lock(mutex_);
    if (closed_) return kIllegalMethodCall;
    *error = status_ == AsyncStatus::Error ? error_ : S_OK;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Cancel() override {
    Finish(AsyncStatus::Canceled, HRESULT_FROM_WIN32(ERROR_CANCELLED), {});
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Close() override {
    std::lock_guard lock(mutex_);
    if (status_ == AsyncStatus::Started) return kIllegalStateChange;
    closed_ = true;
    handler_ = {};
    return S_OK;
  }

  // Ends the operation once (a later end, a completion after a cancel, is ignored) and calls the
  // handler outside the lock.
  void Finish(AsyncStatus status, HRESULT error, Ref<ITetheringOperationResult> result) {
    std::unique_lock lock(mutex_);
    if (status_ != AsyncStatus::Started || closed_) return;
    status_ = status;
    error_ = error;
    result_ = std::move(result);
    Ref<Handler> handler = handler_;
    lock.unlock();
    if (handler) handler->Invoke(this, status);
  }
  void Finish(Completion completion) { Finish(completion.status, completion.error, std::move(completion.result)); }

  bool Started() {
    std::lock_guard lock(mutex_);
    return status_ == AsyncStatus::Started;
  }

 protected:
  // What GetResults answers besides the result itself.
  HRESULT ResultsState() {
    if (closed_ || status_ == AsyncStatus::Started) return kIllegalMethodCall;
    if (status_ == AsyncStatus::Error || status_ == AsyncStatus::Canceled) return error_;
    return S_OK;
  }

  std::mutex mutex_;
  Ref<ITetheringOperationResult> result_;

 private:
  static inline std::atomic<UINT32> lastId_{0};
  const UINT32 id_;
  AsyncStatus status_ = AsyncStatus::Started;
  HRESULT error_ = S_OK;
  bool closed_ = false;
  Ref<Handler> handler_;
};

class AsyncActionObject final : public AsyncBase<IAsyncAction, IAsyncActionCompletedHandler> {
 public:
  HRESULT STDMETHODCALLTYPE GetResults() override {
    std::lock_guard lock(mutex_);
    return ResultsState();
  }

 private:
  const wchar_t* RuntimeClassName() const override { return L"Windows.Foundation.IAsyncAction"; }
};

class TetheringOperationObject final : public AsyncBase<ITetheringOperation, ITetheringOperationCompletedHandler> {
 public:
  HRESULT STDMETHODCALLTYPE GetResults(ITetheringOperationResult** result) override {
    if (!result) return E_POINTER;
    *result = nullptr;
    std::lock_guard lock(mutex_);
    const HRESULT state = ResultsState();
    if (FAILED(state)) return state;
    *result = result_.Copy();
    return S_OK;
  }

 private:
  const wchar_t* RuntimeClassName() const override {
    return L"Windows.Foundation.IAsyncOperation`1<Windows.Networking.NetworkOperators."
           L"NetworkOperatorTetheringOperationResult>";
  }
};

// How a started operation goes on.
struct AsyncWork {
  std::int64_t delayMs = 0;
  bool hangs = false;
  std::function<Completion()> finish;   // runs when the delay is over (under the state's lock inside)
  std::function<void()> abandon;        // runs instead when the operation was cancelled during the delay
};

// Runs the work for the object: at once when there is no delay, so that the object is complete before
// the call that made it returns; otherwise on a thread that holds the object and this DLL until it
// ends. False when no thread could be started (the object is then left Started).
template <typename AsyncObject>
bool Run(AsyncObject* object, AsyncWork work);

}  // namespace qlx::hostsim::tethering_sim

namespace qlx::hostsim::tethering_sim {

// Runs the job on a new thread after the delay. The thread holds a reference on this DLL, dropped as
// it ends, so that the DLL stays loaded while it runs even when every object is gone.
bool RunLater(std::int64_t delayMs, std::function<void()> job);

template <typename AsyncObject>
bool Run(AsyncObject* object, AsyncWork work) {
  if (work.hangs) return true;
  if (work.delayMs <= 0) {
    object->Finish(work.finish());
    return true;
  }
  const Ref<AsyncObject> held = Ref<AsyncObject>::Share(object);
  return RunLater(work.delayMs, [held, work] {
    if (held->Started()) {
      held->Finish(work.finish());
    } else if (work.abandon) {
      work.abandon();
    }
  });
}

}  // namespace qlx::hostsim::tethering_sim
