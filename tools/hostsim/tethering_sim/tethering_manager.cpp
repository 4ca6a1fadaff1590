// The tethering manager, its statics, the access point's configuration, the clients and the
// operations' results. Each call reads (or changes) the state file: the DLL keeps no hotspot of its
// own, so that the console, the control command and every process see one.
#include <mutex>
#include <new>

#include "async.h"
#include "classes.h"
#include "com_object.h"
#include "hotspot.h"

namespace qlx::hostsim::tethering_sim {

namespace {

// What Windows reports as the most devices the hotspot takes.
constexpr UINT32 kMaxClients = 8;
// HostNameType
constexpr std::int32_t kDomainName = 0;

// The result a finished start or stop hands back, made by ToCompletion from the state's answer;
// status and message are fixed when it is made.
class OperationResult final : public Object<ITetheringOperationResult> {
 public:
  OperationResult(TetheringStatus status, std::string message) : status_(status), message_(std::move(message)) {}

  HRESULT STDMETHODCALLTYPE get_Status(std::int32_t* value) override {
    if (!value) return E_POINTER;
    *value = static_cast<std::int32_t>(status_);
    return S_OK;
  }
  // The message comes from the state's answer for the operation, turned from UTF-8 into an HSTRING
  // the caller deletes.
  HRESULT STDMETHODCALLTYPE get_AdditionalErrorMessage(HSTRING* value) override {
    return MakeUtf8String(message_, value);
  }

 private:
  const wchar_t* RuntimeClassName() const override {
    return L"Windows.Networking.NetworkOperators.NetworkOperatorTetheringOperationResult";
  }
  const TetheringStatus status_;
  const std::string message_;
};

// A value object: GetCurrentAccessPointConfiguration fills it from the state, the factory makes it
// empty, and edits stay in this object until it is passed to ConfigureAccessPointAsync. The mutex
// is there because the object answers the agile IID, so the program may read and write it from
// several threads.
class AccessPointConfiguration final : public Object<IAccessPointConfiguration> {
 public:
  AccessPointConfiguration(std::string ssid, std::string passphrase)
      : ssid_(std::move(ssid)), passphrase_(std::move(passphrase)) {}

  HRESULT STDMETHODCALLTYPE get_Ssid(HSTRING* value) override { return Get(ssid_, value); }
  HRESULT STDMETHODCALLTYPE put_Ssid(HSTRING value) override { return Put(ssid_, value); }
  HRESULT STDMETHODCALLTYPE get_Passphrase(HSTRING* value) override { return Get(passphrase_, value); }
  HRESULT STDMETHODCALLTYPE put_Passphrase(HSTRING value) override { return Put(passphrase_, value); }

 private:
  const wchar_t* RuntimeClassName() const override { return kAccessPointConfiguration; }
  // The HSTRING handed out is a new one for the caller to delete; the lock keeps a concurrent Put
  // from changing the string while it is copied.
  HRESULT Get(const std::string& field, HSTRING* value) {
    std::lock_guard lock(mutex_);
    return MakeUtf8String(field, value);
  }
  // StringUtf8 and not TakeStringUtf8: an in parameter stays the caller's to delete. A null
  // HSTRING stores the empty string.
  HRESULT Put(std::string& field, HSTRING value) {
    std::lock_guard lock(mutex_);
    field = StringUtf8(value);
    return S_OK;
  }
  std::mutex mutex_;
  std::string ssid_;
  std::string passphrase_;
};

// A client's name as a host name, always of the domain-name type; raw, display and canonical names
// are the same text.
class HostName final : public Object<IHostName> {
 public:
  explicit HostName(std::string name) : name_(std::move(name)) {}

  // A domain name has no IP information.
  HRESULT STDMETHODCALLTYPE get_IPInformation(IInspectable** value) override {
    if (!value) return E_POINTER;
    *value = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_RawName(HSTRING* value) override { return MakeUtf8String(name_, value); }
  HRESULT STDMETHODCALLTYPE get_DisplayName(HSTRING* value) override { return MakeUtf8String(name_, value); }
  HRESULT STDMETHODCALLTYPE get_CanonicalName(HSTRING* value) override { return MakeUtf8String(name_, value); }
  HRESULT STDMETHODCALLTYPE get_Type(std::int32_t* value) override {
    if (!value) return E_POINTER;
    *value = kDomainName;
    return S_OK;
  }
  // Compares the other object's canonical name with this name exactly, byte for byte in UTF-8, so
  // "Phone" and "phone" differ. TakeStringUtf8 deletes the HSTRING the other object handed out.
  // When that read fails, its HRESULT is returned and *value is left untouched.
  HRESULT STDMETHODCALLTYPE IsEqual(IHostName* other, Boolean* value) override {
    if (!other || !value) return E_POINTER;
    HSTRING otherName = nullptr;
    const HRESULT read = other->get_CanonicalName(&otherName);
    if (FAILED(read)) return read;
    *value = TakeStringUtf8(otherName) == name_ ? 1 : 0;
    return S_OK;
  }

 private:
  const wchar_t* RuntimeClassName() const override { return L"Windows.Networking.HostName"; }
  const std::string name_;
};

// A snapshot of one client, taken when GetTetheringClients ran; later changes to the state do not
// reach it.
class TetheringClient final : public Object<ITetheringClient> {
 public:
  explicit TetheringClient(const Client& client) : mac_(client.mac), hostName_(client.name) {}

  // The state's form, which is the one Windows shows: lower-case pairs separated by colons.
  HRESULT STDMETHODCALLTYPE get_MacAddress(HSTRING* value) override { return MakeUtf8String(mac_, value); }
  HRESULT STDMETHODCALLTYPE get_HostNames(IVectorView<IHostName>** value) override {
    if (!value) return E_POINTER;
    *value = nullptr;
    std::vector<Ref<IHostName>> names;
    // A client without a name yields an empty vector rather than a host name with empty text.
    if (!hostName_.empty()) {
      auto* name = new (std::nothrow) HostName(hostName_);
      if (!name) return E_OUTOFMEMORY;
      names.push_back(Ref<IHostName>::Adopt(name));
    }
    return Give(new (std::nothrow) VectorView<IHostName>(std::move(names)), value);
  }

 private:
  const wchar_t* RuntimeClassName() const override {
    return L"Windows.Networking.NetworkOperators.NetworkOperatorTetheringClient";
  }
  const std::string mac_;
  const std::string hostName_;
};

// A Failed answer ends the operation in error with the answer's code and no result. Any other
// answer completes with a result object, even one whose status reports a failure: the tethering
// status carries that failure, not the async status.
Completion ToCompletion(const HotspotAnswer& answer) {
  if (answer.kind == HotspotAnswer::Kind::Failed) {
    return Completion{AsyncStatus::Error, static_cast<HRESULT>(answer.error), {}};
  }
  auto* result = new (std::nothrow) OperationResult(answer.status, answer.message);
  if (!result) return Completion{AsyncStatus::Error, E_OUTOFMEMORY, {}};
  return Completion{AsyncStatus::Completed, S_OK, Ref<ITetheringOperationResult>::Adopt(result)};
}

// Begins one hotspot operation in the state and hands out its asynchronous object, which ends it.
template <typename AsyncObject, typename Interface>
HRESULT BeginOperation(HotspotOperation operation, Interface** out, std::string ssid = {}, std::string key = {}) {
  // Nothing is begun in the state when the out parameter is null.
  if (!out) return E_POINTER;
  *out = nullptr;
  HotspotCall call;
  // The call is begun under the file's lock and always written back, so the state records a call
  // in progress before the async object exists.
  if (!UpdateHostState([&](HostState& state) {
        call = BeginHotspotCall(state, operation);
        return true;
      })) {
    return kStateUnavailable;
  }
  AsyncWork work;
  work.delayMs = call.delayMs;
  work.hangs = call.hangs();
  // The call and both strings are captured by value because finish runs later, after this frame
  // has returned. The wall clock is read when the call finishes, not when it began.
  work.finish = [call, ssid, key] {
    HotspotAnswer answer;
    if (!UpdateHostState([&](HostState& state) {
          answer = FinishHotspotCall(state, call, WallClockMs(), ssid, key);
          return true;
        })) {
      return Completion{AsyncStatus::Error, kStateUnavailable, {}};
    }
    return ToCompletion(answer);
  };
  // Abandon ends the begun call in the state without an answer.
  work.abandon = [call] {
    UpdateHostState([&](HostState& state) {
      AbandonHotspotCall(state, call);
      return true;
    });
  };
  auto* object = new (std::nothrow) AsyncObject;
  // When the object cannot be made or Run reports false, the begun call is abandoned so the state
  // does not keep it in progress, and Release drops the one reference `new` gave, deleting the
  // object.
  if (!object || !Run(object, work)) {
    work.abandon();
    if (object) object->Release();
    return E_OUTOFMEMORY;
  }
  *out = object;
  return S_OK;
}

// Holds nothing of its own: each getter reads the state file afresh, so every manager, in any
// process, sees one hotspot.
class TetheringManager final : public Object<ITetheringManager, ITetheringClientManager> {
 public:
  HRESULT STDMETHODCALLTYPE get_MaxClientCount(UINT32* value) override {
    if (!value) return E_POINTER;
    *value = kMaxClients;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_ClientCount(UINT32* value) override {
    if (!value) return E_POINTER;
    HostState state;
    if (!ReadHostState(&state)) return kStateUnavailable;
    *value = HotspotOn(state) ? static_cast<UINT32>(state.clients.size()) : 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_TetheringOperationalState(std::int32_t* value) override {
    if (!value) return E_POINTER;
    HostState state;
    if (!ReadHostState(&state)) return kStateUnavailable;
    *value = static_cast<std::int32_t>(state.hotspot.state);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetCurrentAccessPointConfiguration(IAccessPointConfiguration** value) override {
    if (!value) return E_POINTER;
    *value = nullptr;
    HostState state;
    if (!ReadHostState(&state)) return kStateUnavailable;
    // A copy of the state's SSID and key; changing it does not change the hotspot until it is
    // passed to ConfigureAccessPointAsync.
    return Give(new (std::nothrow) AccessPointConfiguration(state.hotspot.ssid, state.hotspot.key), value);
  }
  HRESULT STDMETHODCALLTYPE ConfigureAccessPointAsync(IAccessPointConfiguration* configuration,
                                                      IAsyncAction** action) override {
    if (!action) return E_POINTER;
    *action = nullptr;
    if (!configuration) return E_INVALIDARG;
    // Read through the interface: the configuration may be any object that has it.
    HSTRING ssid = nullptr;
    HSTRING key = nullptr;
    // The passphrase is read only when the SSID read succeeded. Each HSTRING goes through
    // TakeStringUtf8 either way, which skips a null one, so whatever was handed out is deleted. A
    // failed read returns before any operation is begun in the state.
    HRESULT read = configuration->get_Ssid(&ssid);
    const std::string ssidText = TakeStringUtf8(ssid);
    if (SUCCEEDED(read)) read = configuration->get_Passphrase(&key);
    const std::string keyText = TakeStringUtf8(key);
    if (FAILED(read)) return read;
    return BeginOperation<AsyncActionObject>(HotspotOperation::Configure, action, ssidText, keyText);
  }
  HRESULT STDMETHODCALLTYPE StartTetheringAsync(ITetheringOperation** operation) override {
    return BeginOperation<TetheringOperationObject>(HotspotOperation::Start, operation);
  }
  HRESULT STDMETHODCALLTYPE StopTetheringAsync(ITetheringOperation** operation) override {
    return BeginOperation<TetheringOperationObject>(HotspotOperation::Stop, operation);
  }

  // The devices joined while the hotspot is on (none while it is off).
  HRESULT STDMETHODCALLTYPE GetTetheringClients(IVectorView<ITetheringClient>** value) override {
    if (!value) return E_POINTER;
    *value = nullptr;
    HostState state;
    if (!ReadHostState(&state)) return kStateUnavailable;
    std::vector<Ref<ITetheringClient>> clients;
    if (HotspotOn(state)) {
      for (const Client& client : state.clients) {
        auto* made = new (std::nothrow) TetheringClient(client);
        if (!made) return E_OUTOFMEMORY;
        clients.push_back(Ref<ITetheringClient>::Adopt(made));
      }
    }
    return Give(new (std::nothrow) VectorView<ITetheringClient>(std::move(clients)), value);
  }

 private:
  const wchar_t* RuntimeClassName() const override { return kTetheringManager; }
};

// Statics4 keeps the no-connections time-out in the state; its asynchronous forms complete after the
// state's operation delay like every other operation.
HRESULT SetTimeout(bool enabled) {
  // The lambda reports a change only when the value differs, so the file is written back only when
  // the time-out really changes.
  return UpdateHostState([enabled](HostState& state) {
           const bool changed = state.hotspot.noConnectionsTimeout != enabled;
           state.hotspot.noConnectionsTimeout = enabled;
           return changed;
         })
             ? S_OK
             : kStateUnavailable;
}

// The delay is read from the state now; the setting itself happens in finish once that delay has
// passed, through the same SetTimeout the synchronous forms use.
HRESULT SetTimeoutAsync(bool enabled, IAsyncAction** action) {
  if (!action) return E_POINTER;
  *action = nullptr;
  HostState state;
  if (!ReadHostState(&state)) return kStateUnavailable;
  AsyncWork work;
  work.delayMs = state.hotspot.operationDelayMs;
  work.finish = [enabled] {
    const HRESULT set = SetTimeout(enabled);
    // SetTimeout's HRESULT becomes the async error code, so a state file that cannot be reached
    // ends the action in error.
    return Completion{SUCCEEDED(set) ? AsyncStatus::Completed : AsyncStatus::Error, set, {}};
  };
  auto* object = new (std::nothrow) AsyncActionObject;
  // Nothing is begun in the state here, so on failure there is nothing to abandon; only the object
  // is released.
  if (!object || !Run(object, work)) {
    if (object) object->Release();
    return E_OUTOFMEMORY;
  }
  *action = object;
  return S_OK;
}

class TetheringManagerStatics final
    : public Object<IActivationFactory, ITetheringManagerStatics2, ITetheringManagerStatics4> {
 public:
  HRESULT STDMETHODCALLTYPE ActivateInstance(IInspectable** instance) override {
    if (instance) *instance = nullptr;
    return E_NOTIMPL;  // made from a connection profile, never activated
  }

  // The capability comes from the state alone, whatever profile is passed, as long as it is not
  // null.
  HRESULT STDMETHODCALLTYPE GetTetheringCapabilityFromConnectionProfile(IConnectionProfile* profile,
                                                                        std::int32_t* value) override {
    if (!value) return E_POINTER;
    if (!profile) return E_INVALIDARG;
    HostState state;
    if (!ReadHostState(&state)) return kStateUnavailable;
    *value = static_cast<std::int32_t>(state.hotspot.capability);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE CreateFromConnectionProfile(IConnectionProfile* profile,
                                                        ITetheringManager** value) override {
    if (!value) return E_POINTER;
    *value = nullptr;
    if (!profile) return E_INVALIDARG;
    // Anything but a connection profile is refused, as a wrong pointer would be on Windows.
    IConnectionProfile* asked = nullptr;
    // Only the check matters: the reference QueryInterface added is released at once.
    if (FAILED(profile->QueryInterface(kIid<IConnectionProfile>, reinterpret_cast<void**>(&asked)))) {
      return E_INVALIDARG;
    }
    asked->Release();
    HotspotCall call;
    // Creation is counted as a hotspot call; the state is written back only when that call carries
    // a forced result.
    if (!UpdateHostState([&call](HostState& state) {
          call = BeginHotspotCall(state, HotspotOperation::Create);
          return call.forced.has_value();
        })) {
      return kStateUnavailable;
    }
    // A forced HRESULT fails the creation with that value; any other forced kind falls through and
    // a manager is made.
    if (call.forced && call.forced->kind == ForcedResult::Kind::HResult) return static_cast<HRESULT>(call.forced->value);
    return Give(new (std::nothrow) TetheringManager, value);
  }

  HRESULT STDMETHODCALLTYPE IsNoConnectionsTimeoutEnabled(Boolean* value) override {
    if (!value) return E_POINTER;
    HostState state;
    if (!ReadHostState(&state)) return kStateUnavailable;
    *value = state.hotspot.noConnectionsTimeout ? 1 : 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE EnableNoConnectionsTimeout() override { return SetTimeout(true); }
  HRESULT STDMETHODCALLTYPE EnableNoConnectionsTimeoutAsync(IAsyncAction** action) override {
    return SetTimeoutAsync(true, action);
  }
  HRESULT STDMETHODCALLTYPE DisableNoConnectionsTimeout() override { return SetTimeout(false); }
  HRESULT STDMETHODCALLTYPE DisableNoConnectionsTimeoutAsync(IAsyncAction** action) override {
    return SetTimeoutAsync(false, action);
  }

 private:
  const wchar_t* RuntimeClassName() const override { return kTetheringManager; }
};

// ActivateInstance hands the caller the configuration's one reference, through its first
// interface, which stands for IInspectable.
class AccessPointConfigurationFactory final : public Object<IActivationFactory> {
 public:
  HRESULT STDMETHODCALLTYPE ActivateInstance(IInspectable** instance) override {
    if (!instance) return E_POINTER;
    *instance = nullptr;
    auto* made = new (std::nothrow) AccessPointConfiguration({}, {});
    if (!made) return E_OUTOFMEMORY;
    *instance = made;
    return S_OK;
  }

 private:
  const wchar_t* RuntimeClassName() const override { return kAccessPointConfiguration; }
};

}  // namespace

// Give reports E_OUTOFMEMORY when `new` fails; otherwise the factory's one reference goes to the
// caller.
HRESULT NewTetheringManagerFactory(IActivationFactory** factory) {
  return Give(new (std::nothrow) TetheringManagerStatics, factory);
}

HRESULT NewAccessPointConfigurationFactory(IActivationFactory** factory) {
  return Give(new (std::nothrow) AccessPointConfigurationFactory, factory);
}

}  // namespace qlx::hostsim::tethering_sim
