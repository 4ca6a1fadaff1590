/*
 * Implements the tethering service by running each request as a task on the tethering worker. Each
 * caller-side method posts a worker function and turns an empty answer from Run into a default;
 * most of them first check for WinRT. Every worker function that touches the hotspot starts from
 * ManagerOfInternetConnection, which finds the profile carrying the Internet, checks it may be
 * shared and makes its manager, recording in its end field where that stopped. Reads walk the
 * manager's state, clients and access-point configuration; changes wait with kOperationBoundMs for
 * the system's asynchronous action or operation. The no-clients timeout goes through the statics-4
 * interface instead.
 */
#include "platform/win32/tethering/win32_tethering_service.h"

#include <string>
#include <utility>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/tethering/async_completion.h"
#include "platform/win32/tethering/tethering_abi.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32::tethering {
namespace {

// Lets a getter with a typed out-parameter write straight into a ScopedCom, whose Receive gives
// only an untyped slot.
template <typename Interface>
Interface** Out(ScopedCom<Interface>& pointer) {
  return reinterpret_cast<Interface**>(pointer.Receive());
}

// The length is passed along so the whole buffer is copied, not just the part up to a first null;
// a null buffer reads as an empty string.
std::string TextOf(const WinRtRuntime& runtime, HSTRING text) {
  UINT32 length = 0;
  const PCWSTR raw = runtime.windowsGetStringRawBuffer(text, &length);
  return raw ? Narrow(std::wstring(raw, length)) : std::string();
}

// An HSTRING handed to the program, deleted with its owner.
class ReceivedHString {
 public:
  // The string starts null, so a getter that fails without writing leaves nothing for the
  // destructor to delete.
  explicit ReceivedHString(const WinRtRuntime& runtime) : runtime_(runtime) {}
  ~ReceivedHString() {
    if (text_) runtime_.windowsDeleteString(text_);
  }
  ReceivedHString(const ReceivedHString&) = delete;
  ReceivedHString& operator=(const ReceivedHString&) = delete;
  HSTRING* Receive() { return &text_; }
  std::string Text() const { return TextOf(runtime_, text_); }

 private:
  const WinRtRuntime& runtime_;
  HSTRING text_ = nullptr;
};

// Asks the class's activation factory for the Statics interface. It returns false when the name
// cannot be made, the factory refuses, or it hands back null; asking for ITetheringManagerStatics4
// fails this way on systems that lack it.
template <typename Statics>
bool ActivateStatics(const WinRtRuntime& runtime, const wchar_t* className, ScopedCom<Statics>& statics) {
  const OwnedHString name(runtime, className);
  return name.made() &&
         SUCCEEDED(runtime.roGetActivationFactory(name.get(), kIidOf<Statics>, statics.Receive())) && statics;
}

// The manager of the connection that shares the Internet, or how getting it ended.
struct Manager {
  // Starts at Failed, so every early return that sets nothing else reports a plain failure.
  TetheringCallEnd end = TetheringCallEnd::Failed;
  // Set only on NotShareable, to the raw capability the system gave.
  std::uint32_t capability = 0;
  ScopedCom<ITetheringManagerStatics2> statics;
  ScopedCom<ITetheringManager> manager;
};

// Separate outcomes are kept apart. Missing classes, no Internet profile and an unshareable
// profile each get their own end, while a failing call anywhere else leaves Failed.
Manager ManagerOfInternetConnection(const WinRtRuntime& runtime) {
  Manager found;
  ScopedCom<INetworkInformationStatics> information;
  if (!ActivateStatics(runtime, kNetworkInformationClass, information) ||
      !ActivateStatics(runtime, kTetheringManagerClass, found.statics)) {
    found.end = TetheringCallEnd::ClassesMissing;
    return found;
  }
  ScopedCom<IConnectionProfile> profile;
  // A failed call is Failed; a successful call that yields no profile means no connection carries
  // the Internet.
  if (FAILED(information->GetInternetConnectionProfile(Out(profile)))) return found;
  if (!profile) {
    found.end = TetheringCallEnd::NoInternetProfile;
    return found;
  }
  TetheringCapability capability = kCapabilityEnabled;
  if (FAILED(found.statics->GetTetheringCapabilityFromConnectionProfile(profile.get(), &capability))) return found;
  if (capability != kCapabilityEnabled) {
    found.end = TetheringCallEnd::NotShareable;
    found.capability = static_cast<std::uint32_t>(capability);
    return found;
  }
  if (FAILED(found.statics->CreateFromConnectionProfile(profile.get(), Out(found.manager))) || !found.manager) {
    return found;
  }
  found.end = TetheringCallEnd::Answered;
  return found;
}

// kStateUnknown and any value not named here become Unknown.
HotspotState StateOf(TetheringOperationalState state) {
  switch (state) {
    case kStateOn:
      return HotspotState::On;
    case kStateOff:
      return HotspotState::Off;
    case kStateInTransition:
      return HotspotState::InTransition;
    default:
      return HotspotState::Unknown;
  }
}

// Every host name the client gave, as it shows them.
bool ReadHostNames(const WinRtRuntime& runtime, ITetheringClient& client, std::vector<std::string>& names) {
  // A failed get_HostNames fails the whole read, but a null list or an unreadable size counts as a
  // client with no names.
  ScopedCom<IVectorView<IHostName>> list;
  if (FAILED(client.get_HostNames(Out(list)))) return false;
  UINT32 count = 0;
  if (!list || FAILED(list->get_Size(&count))) return true;  // a client may give none
  for (UINT32 i = 0; i < count; ++i) {
    ScopedCom<IHostName> name;
    ReceivedHString text(runtime);
    // Any element that cannot be read ends the walk with false, leaving the names already pushed
    // in the vector.
    if (FAILED(list->GetAt(i, Out(name))) || !name || FAILED(name->get_DisplayName(text.Receive()))) return false;
    names.push_back(text.Text());
  }
  return true;
}

// The client list needs a second interface of the same manager object, so it is queried before
// anything is read.
bool ReadClients(const WinRtRuntime& runtime, ITetheringManager& manager, std::vector<TetheringClient>& clients) {
  ScopedCom<ITetheringClientManager> clientManager;
  if (FAILED(manager.QueryInterface(kIidOf<ITetheringClientManager>, clientManager.Receive())) || !clientManager) {
    return false;
  }
  ScopedCom<IVectorView<ITetheringClient>> list;
  UINT32 count = 0;
  if (FAILED(clientManager->GetTetheringClients(Out(list))) || !list || FAILED(list->get_Size(&count))) return false;
  for (UINT32 i = 0; i < count; ++i) {
    ScopedCom<ITetheringClient> client;
    ReceivedHString mac(runtime);
    if (FAILED(list->GetAt(i, Out(client))) || !client || FAILED(client->get_MacAddress(mac.Receive()))) return false;
    TetheringClient read{mac.Text(), {}};
    // A client whose host names fail ends the read as Failed, and the clients pushed before it
    // stay in the list.
    if (!ReadHostNames(runtime, *client.get(), read.hostNames)) return false;
    clients.push_back(std::move(read));
  }
  return true;
}

// Clients are read only while the state is On; in any other state the list stays empty and the end
// stays Answered.
TetheringReading ReadOnWorker(const WinRtRuntime& runtime) {
  TetheringReading reading;
  Manager found = ManagerOfInternetConnection(runtime);
  reading.end = found.end;
  reading.capability = found.capability;
  if (found.end != TetheringCallEnd::Answered) return reading;
  TetheringOperationalState state = kStateUnknown;
  if (FAILED(found.manager->get_TetheringOperationalState(&state))) {
    reading.end = TetheringCallEnd::Failed;
    return reading;
  }
  reading.state = StateOf(state);
  if (reading.state == HotspotState::On && !ReadClients(runtime, *found.manager.get(), reading.clients)) {
    reading.end = TetheringCallEnd::Failed;
  }
  return reading;
}

HotspotSettingsReading ReadSettingsOnWorker(const WinRtRuntime& runtime) {
  HotspotSettingsReading reading;
  Manager found = ManagerOfInternetConnection(runtime);
  reading.end = found.end;
  reading.capability = found.capability;
  if (found.end != TetheringCallEnd::Answered) return reading;
  ScopedCom<IAccessPointConfiguration> configuration;
  ReceivedHString ssid(runtime);
  ReceivedHString passphrase(runtime);
  // All four steps must succeed, or the reading ends as Failed with no settings.
  if (FAILED(found.manager->GetCurrentAccessPointConfiguration(Out(configuration))) || !configuration ||
      FAILED(configuration->get_Ssid(ssid.Receive())) || FAILED(configuration->get_Passphrase(passphrase.Receive()))) {
    reading.end = TetheringCallEnd::Failed;
    return reading;
  }
  reading.settings = {ssid.Text(), passphrase.Text()};
  return reading;
}

// Failed, and any value outside the three named ones, falls through to Failed.
TetheringCallEnd EndOf(AsyncEnd end) {
  switch (end) {
    case AsyncEnd::Completed:
      return TetheringCallEnd::Answered;
    case AsyncEnd::TimedOut:
      return TetheringCallEnd::TimedOut;
    case AsyncEnd::Failed:
      break;
  }
  return TetheringCallEnd::Failed;
}

TetheringOperation ConfigureOnWorker(const WinRtRuntime& runtime, const HotspotSettings& settings) {
  TetheringOperation operation;
  Manager found = ManagerOfInternetConnection(runtime);
  operation.end = found.end;
  operation.capability = found.capability;
  if (found.end != TetheringCallEnd::Answered) return operation;
  // From here the end stays Failed until the action's wait decides it, so every early return below
  // reports failure.
  operation.end = TetheringCallEnd::Failed;
  const OwnedHString className(runtime, kAccessPointConfigurationClass);
  const OwnedHString ssid(runtime, Widen(settings.ssid));
  const OwnedHString passphrase(runtime, Widen(settings.passphrase));
  ScopedCom<IInspectable> instance;
  ScopedCom<IAccessPointConfiguration> configuration;
  // The new configuration comes from roActivateInstance as IInspectable and must be queried for
  // the configuration interface before its fields can be written.
  if (!className.made() || !ssid.made() || !passphrase.made() ||
      FAILED(runtime.roActivateInstance(className.get(), Out(instance))) || !instance ||
      FAILED(instance->QueryInterface(kIidOf<IAccessPointConfiguration>, configuration.Receive())) ||
      !configuration || FAILED(configuration->put_Ssid(ssid.get())) ||
      FAILED(configuration->put_Passphrase(passphrase.get()))) {
    return operation;
  }
  ScopedCom<IAsyncAction> action;
  if (FAILED(found.manager->ConfigureAccessPointAsync(configuration.get(), Out(action)))) return operation;
  // This wait has its own bound, separate from the caller's; whichever runs out first decides
  // whether the caller sees this TimedOut or Run's.
  operation.end = EndOf(WaitForAction(action.get(), kOperationBoundMs));
  return operation;
}

TetheringOperation SwitchOnWorker(const WinRtRuntime& runtime, bool on) {
  TetheringOperation operation;
  Manager found = ManagerOfInternetConnection(runtime);
  operation.end = found.end;
  operation.capability = found.capability;
  if (found.end != TetheringCallEnd::Answered) return operation;
  ScopedCom<IAsyncOperationOfResult> async;
  const HRESULT asked = on ? found.manager->StartTetheringAsync(Out(async)) : found.manager->StopTetheringAsync(Out(async));
  if (FAILED(asked)) {
    operation.end = TetheringCallEnd::Failed;
    return operation;
  }
  ScopedCom<ITetheringOperationResult> result;
  // Only an Answered end leaves a non-null result, so the status is read only then.
  operation.end = EndOf(WaitForOperation(async.get(), kOperationBoundMs, Out(result)));
  if (operation.end != TetheringCallEnd::Answered) return operation;
  std::int32_t status = 0;
  if (FAILED(result->get_Status(&status))) {
    operation.end = TetheringCallEnd::Failed;
    return operation;
  }
  // The system's status is passed on unchanged as an unsigned number.
  operation.status = static_cast<std::uint32_t>(status);
  return operation;
}

// nullopt covers both a system without the interface and a failed query, so callers cannot tell
// the two apart.
std::optional<bool> TimeoutEnabledOnWorker(const WinRtRuntime& runtime) {
  ScopedCom<ITetheringManagerStatics4> statics;
  WinRtBoolean enabled = 0;
  // Before Windows 10 2004 the factory has no such interface.
  if (!ActivateStatics(runtime, kTetheringManagerClass, statics) || FAILED(statics->IsNoConnectionsTimeoutEnabled(&enabled))) {
    return std::nullopt;
  }
  return enabled != 0;
}

bool SetTimeoutOnWorker(const WinRtRuntime& runtime, bool enabled) {
  ScopedCom<ITetheringManagerStatics4> statics;
  if (!ActivateStatics(runtime, kTetheringManagerClass, statics)) return false;
  ScopedCom<IAsyncAction> action;
  const HRESULT asked = enabled ? statics->EnableNoConnectionsTimeoutAsync(Out(action))
                                : statics->DisableNoConnectionsTimeoutAsync(Out(action));
  // A refused request leaves the action null; WaitForAction reports Failed for a null action.
  return SUCCEEDED(asked) && WaitForAction(action.get(), kOperationBoundMs) == AsyncEnd::Completed;
}

// A call that ended without an answer of the system's.
template <typename Answer>
Answer EndedWith(TetheringCallEnd end) {
  // Default-constructed, so every field but end keeps its default.
  Answer answer;
  answer.end = end;
  return answer;
}

// What a caller gets when Run returns nothing: the caller's bound passed, the program is ending,
// or the worker could not take the task.
template <typename Answer>
Answer TimedOut() {
  return EndedWith<Answer>(TetheringCallEnd::TimedOut);
}

}  // namespace

// Needs no WinRT check of its own: without WinRT, Run returns nothing, and that reads as false.
bool Win32TetheringService::Available() {
  return worker_.Run<bool>([](const WinRtRuntime& runtime) { return MobileHotspotClassesActivate(runtime); },
                           kCallerBoundMs)
      .value_or(false);
}

TetheringReading Win32TetheringService::Read() {
  // Checked here as well, so that a system without WinRT reports ClassesMissing rather than the
  // TimedOut that Run's empty answer would become.
  if (!FindWinRtRuntime()) return EndedWith<TetheringReading>(TetheringCallEnd::ClassesMissing);
  return worker_.Run<TetheringReading>(ReadOnWorker, kCallerBoundMs).value_or(TimedOut<TetheringReading>());
}

HotspotSettingsReading Win32TetheringService::ReadSettings() {
  if (!FindWinRtRuntime()) return EndedWith<HotspotSettingsReading>(TetheringCallEnd::ClassesMissing);
  return worker_.Run<HotspotSettingsReading>(ReadSettingsOnWorker, kCallerBoundMs)
      .value_or(TimedOut<HotspotSettingsReading>());
}

TetheringOperation Win32TetheringService::Configure(const HotspotSettings& settings) {
  if (!FindWinRtRuntime()) return EndedWith<TetheringOperation>(TetheringCallEnd::ClassesMissing);
  // The settings are copied into the task because the worker may still run it after this call has
  // returned.
  return worker_
      .Run<TetheringOperation>([settings](const WinRtRuntime& runtime) { return ConfigureOnWorker(runtime, settings); },
                               kCallerBoundMs)
      .value_or(TimedOut<TetheringOperation>());
}

TetheringOperation Win32TetheringService::Start() {
  if (!FindWinRtRuntime()) return EndedWith<TetheringOperation>(TetheringCallEnd::ClassesMissing);
  return worker_.Run<TetheringOperation>([](const WinRtRuntime& runtime) { return SwitchOnWorker(runtime, true); },
                                         kCallerBoundMs)
      .value_or(TimedOut<TetheringOperation>());
}

TetheringOperation Win32TetheringService::Stop() {
  if (!FindWinRtRuntime()) return EndedWith<TetheringOperation>(TetheringCallEnd::ClassesMissing);
  return worker_.Run<TetheringOperation>([](const WinRtRuntime& runtime) { return SwitchOnWorker(runtime, false); },
                                         kCallerBoundMs)
      .value_or(TimedOut<TetheringOperation>());
}

std::optional<bool> Win32TetheringService::NoClientsTimeoutEnabled() {
  // A missed caller bound and the worker's own nullopt both come out as nullopt.
  return worker_.Run<std::optional<bool>>(TimeoutEnabledOnWorker, kCallerBoundMs).value_or(std::nullopt);
}

// false covers a refused request, a failed or timed-out action and a missed caller bound alike.
bool Win32TetheringService::SetNoClientsTimeout(bool enabled) {
  return worker_
      .Run<bool>([enabled](const WinRtRuntime& runtime) { return SetTimeoutOnWorker(runtime, enabled); },
                 kCallerBoundMs)
      .value_or(false);
}

}  // namespace qlx::platform::win32::tethering
