// The simulator's Mobile hotspot as the program meets it: the tethering DLL registered in the test
// prefix for Windows' tethering classes, activated through the system's RoGetActivationFactory and
// called through the program's own declarations of the interfaces. The DLL is written from its own
// declarations, so a slot or an identifier that differs between the two shows here.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "hostsim_wine_fixture.h"
#include "platform/win32/tethering/tethering_abi.h"
#include "platform/win32/tethering/winrt_runtime.h"

namespace qlx::hostsim::testing {
namespace {

namespace abi = platform::win32::tethering;

// The tethering manager's statics that only mobile operators' apps get; the DLL, like a PC without a
// mobile operator, answers E_NOINTERFACE for them.
constexpr GUID kTetheringManagerStatics = {0x3EBCBACC, 0xF8C3, 0x405C, {0x99, 0x64, 0x70, 0xA1, 0xEE, 0xAB, 0xE1, 0x94}};
// Both identifiers are passed only to QueryInterface on the statics below, where E_NOINTERFACE is
// expected.
constexpr GUID kTetheringManagerStatics3 = {0x8FDAADB6, 0x4AF9, 0x4F21, {0x9B, 0x58, 0xD5, 0x3E, 0x9F, 0x24, 0x23, 0x1E}};

// IInspectable, which mingw's libraries do not define.
constexpr GUID kIidInspectable = {0xAF86E2E0, 0xB12D, 0x4C6A, {0x9C, 0x5A, 0xD7, 0xAA, 0x65, 0x10, 0x1E, 0x90}};

// This is what roGetActivationFactory answers for every class once hostsim marks the classes
// absent.
constexpr HRESULT kClassNotRegistered = static_cast<HRESULT>(0x80040154);
// This is the value the forced-HRESULT case sets on the command line. The case expects it both as
// ErrorCode and as the return value of GetResults.
constexpr HRESULT kAccessDenied = static_cast<HRESULT>(0x80070005);

// TetheringOperationStatus values the cases expect.
constexpr std::int32_t kSuccess = 0;
// These values are compared with get_Status on the operation's result, which Await stores as
// tetheringStatus.
constexpr std::int32_t kUnknown = 1;
constexpr std::int32_t kWiFiDeviceOff = 3;
constexpr std::int32_t kEntitlementCheckFailure = 5;

// One reference, released with its owner.
template <typename Interface>
class Held {
 public:
  Held() = default;
  // Adopting takes over the reference the caller already has, without an AddRef. A freshly made
  // Recorder starts with that one reference.
  explicit Held(Interface* adopted) : pointer_(adopted) {}
  // A move leaves the source null and copying is deleted, so each reference is released exactly
  // once.
  Held(Held&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() { Reset(); }
  void Reset() {
    if (pointer_) pointer_->Release();
    pointer_ = nullptr;
  }
  // put releases any reference still held before handing out the slot. Reusing a Held for another
  // out parameter, as with clients at the end of the hotspot test, therefore leaks nothing.
  Interface** put() {
    Reset();
    return &pointer_;
  }
  // This gives the void** form that QueryInterface and roGetActivationFactory take.
  void** put_void() { return reinterpret_cast<void**>(put()); }
  Interface* get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

 private:
  Interface* pointer_ = nullptr;
};

// A completion handler that records its calls; `Handler` is the program's declaration of it.
template <typename Handler, typename Async>
class Recorder final : public Handler {
 public:
  // The event is manual-reset, so it stays set once Invoke has run. A Wait that begins after
  // completion still succeeds.
  Recorder() : done_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Recorder() { CloseHandle(done_); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    // Only IUnknown and the handler's own identifier are answered. Every other identifier the DLL
    // asks for gets E_NOINTERFACE.
    if (iid == IID_IUnknown || iid == abi::kIidOf<Handler>) {
      *out = this;
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // The count is atomic because the DLL may add and release references from the thread that
  // completes the operation.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    // The recorder deletes itself when its last reference goes, whether the test's Held or the DLL
    // drops it last.
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE Invoke(Async* async, AsyncStatus status) override {
    sender = async;
    this->status = status;
    thread = GetCurrentThreadId();
    ++calls;
    // The event is set after every field is written, so a Wait that returns true sees the fields.
    SetEvent(done_);
    return S_OK;
  }
  bool Wait(DWORD ms) { return WaitForSingleObject(done_, ms) == WAIT_OBJECT_0; }

  // These fields are atomic because the completion thread writes them while the test thread reads
  // them.
  std::atomic<Async*> sender{nullptr};
  std::atomic<AsyncStatus> status{AsyncStatus::Started};
  std::atomic<DWORD> thread{0};
  std::atomic<int> calls{0};

 private:
  HANDLE done_;
  std::atomic<ULONG> references_{1};
};

template <typename Element>
UINT32 SizeOf(abi::IVectorView<Element>* view) {
  // The size starts at the UINT32 maximum, so a get_Size that fails without writing yields a value
  // no check expects.
  UINT32 size = 0xFFFFFFFF;
  EXPECT_EQ(view->get_Size(&size), S_OK);
  return size;
}

// How an asynchronous call ended, as the program would read it.
struct Ending {
  // The defaults, Started and -1, are what a caller sees when the handler never ran or the call
  // produced no result object.
  bool handlerCalled = false;
  AsyncStatus status = AsyncStatus::Started;  // from the handler
  AsyncStatus infoStatus = AsyncStatus::Started;  // from IAsyncInfo
  HRESULT errorCode = S_OK;
  HRESULT results = S_OK;  // what GetResults returned
  bool handlerOnAnotherThread = false;
  bool handlerGotTheOperation = false;
  std::int32_t tetheringStatus = -1;  // an operation's result, when it has one
  std::wstring message;
};

// This fixture adds the WinRT runtime, initialised in the multithreaded apartment, on top of the
// simulator's folder, state and PATH.
class TetheringSimUnderWine : public HostsimUnderWine {
 protected:
  void SetUp() override {
    // The base SetUp runs first, because it sets HOSTSIM_STATE and PATH, which the reset below
    // needs.
    HostsimUnderWine::SetUp();
    runtime_ = abi::FindWinRtRuntime();
    ASSERT_NE(runtime_, nullptr);
    // As the program's engine calls: in the multithreaded apartment.
    initialised_ = SUCCEEDED(runtime_->roInitialize(RO_INIT_MULTITHREADED));
    // Each test starts from an English state after reset.
    ASSERT_EQ(Cmd("hostsim reset --lang en"), 0u);
  }

  void TearDown() override {
    // roUninitialize is called only when roInitialize succeeded, to balance it.
    if (runtime_ && initialised_) runtime_->roUninitialize();
    // Every object the test had is released by now; one still alive in the DLL is a reference leak. A
    // thread that completed an operation may still hold its object for a moment.
    if (const HMODULE dll = GetModuleHandleW(L"hostsim_tethering.dll")) {
      using CanUnload = HRESULT(WINAPI*)();
      auto canUnload =
          reinterpret_cast<CanUnload>(reinterpret_cast<void (*)()>(GetProcAddress(dll, "DllCanUnloadNow")));
      ASSERT_NE(canUnload, nullptr);
      HRESULT answer = S_FALSE;
      // This polls DllCanUnloadNow up to 100 times, 20 ms apart, which is about two seconds. A
      // late Release from a completing thread gets that long before the check fails.
      for (int i = 0; i < 100 && (answer = canUnload()) != S_OK; ++i) Sleep(20);
      EXPECT_EQ(answer, S_OK) << "objects of the tethering DLL are still alive";
    }
    // The base TearDown runs last, restoring PATH and removing the test folder.
    HostsimUnderWine::TearDown();
  }

  template <typename Interface>
  HRESULT Factory(const wchar_t* className, Held<Interface>& factory) {
    // The class-name string lives only for this call. put_void releases whatever the factory
    // already held.
    const abi::OwnedHString name(*runtime_, className);
    return runtime_->roGetActivationFactory(name.get(), abi::kIidOf<Interface>, factory.put_void());
  }

  // Take consumes the HSTRING: it copies the text with its exact length, then deletes the string.
  // A null HSTRING gives an empty string.
  std::wstring Take(HSTRING text) {
    UINT32 length = 0;
    const PCWSTR raw = runtime_->windowsGetStringRawBuffer(text, &length);
    std::wstring copy(raw ? raw : L"", length);
    if (text) runtime_->windowsDeleteString(text);
    return copy;
  }

  // This returns an empty Held when the factory or the profile call fails. EXPECT is used rather
  // than ASSERT because the function returns a value.
  Held<abi::IConnectionProfile> InternetProfile() {
    Held<abi::INetworkInformationStatics> information;
    EXPECT_EQ(Factory(abi::kNetworkInformationClass, information), S_OK);
    Held<abi::IConnectionProfile> profile;
    if (information) {
      EXPECT_EQ(information->GetInternetConnectionProfile(profile.put()), S_OK);
    }
    return profile;
  }

  // The manager is created only when both the profile and the statics exist. Otherwise it comes
  // back empty, and callers check it with ASSERT_TRUE.
  Held<abi::ITetheringManager> Manager() {
    Held<abi::IConnectionProfile> profile = InternetProfile();
    Held<abi::ITetheringManagerStatics2> statics;
    EXPECT_EQ(Factory(abi::kTetheringManagerClass, statics), S_OK);
    Held<abi::ITetheringManager> manager;
    if (statics && profile) {
      EXPECT_EQ(statics->CreateFromConnectionProfile(profile.get(), manager.put()), S_OK);
    }
    return manager;
  }

  // Gives the call a completion handler, waits for it up to `waitMs` and reads the ending.
  template <typename Async, typename Handler>
  Ending Await(Async* async, DWORD waitMs = 10000) {
    Ending ending;
    // The recorder's single starting reference is adopted by handler. The DLL takes its own
    // references in put_Completed.
    auto* recorder = new Recorder<Handler, Async>;
    Held<Handler> handler(recorder);
    // The handler is attached only after the call has begun. An operation that has already
    // finished must still call it here for handlerCalled to be true.
    EXPECT_EQ(async->put_Completed(recorder), S_OK);
    ending.handlerCalled = recorder->Wait(waitMs);
    ending.status = recorder->status;
    // Comparing thread identifiers tells whether completion ran on the test's thread or on another
    // one.
    ending.handlerOnAnotherThread = recorder->thread != GetCurrentThreadId();
    ending.handlerGotTheOperation = recorder->sender == async;
    if (ending.handlerCalled) {
      // A handler that ran must have run exactly once.
      EXPECT_EQ(recorder->calls.load(), 1);
    }
    Held<IAsyncInfo> info;
    EXPECT_EQ(async->QueryInterface(abi::kIidOf<IAsyncInfo>, info.put_void()), S_OK);
    if (info) {
      EXPECT_EQ(info->get_Status(&ending.infoStatus), S_OK);
      EXPECT_EQ(info->get_ErrorCode(&ending.errorCode), S_OK);
    }
    // Operations with a result hand back a result object whose status and message are read.
    // Actions have a GetResults with no output.
    if constexpr (std::is_same_v<Async, abi::IAsyncOperationOfResult>) {
      Held<abi::ITetheringOperationResult> result;
      ending.results = async->GetResults(result.put());
      if (result) {
        EXPECT_EQ(result->get_Status(&ending.tetheringStatus), S_OK);
        HSTRING message = nullptr;
        EXPECT_EQ(result->get_AdditionalErrorMessage(&message), S_OK);
        ending.message = Take(message);
      }
    } else {
      ending.results = async->GetResults();
    }
    return ending;
  }

  // When no operation comes back, Start returns a default Ending, so handlerCalled is false and
  // tetheringStatus is -1.
  Ending Start(abi::ITetheringManager* manager) {
    Held<abi::IAsyncOperationOfResult> operation;
    EXPECT_EQ(manager->StartTetheringAsync(operation.put()), S_OK);
    if (!operation) return {};
    return Await<abi::IAsyncOperationOfResult, abi::IAsyncOperationOfResultCompletedHandler>(operation.get());
  }

  Ending Stop(abi::ITetheringManager* manager) {
    Held<abi::IAsyncOperationOfResult> operation;
    EXPECT_EQ(manager->StopTetheringAsync(operation.put()), S_OK);
    if (!operation) return {};
    return Await<abi::IAsyncOperationOfResult, abi::IAsyncOperationOfResultCompletedHandler>(operation.get());
  }

  // The configuration is activated as IInspectable and then queried for its interface. The SSID
  // and passphrase strings stay alive until ConfigureAccessPointAsync has returned.
  Ending Configure(abi::ITetheringManager* manager, const std::wstring& ssid, const std::wstring& key) {
    Held<IInspectable> instance;
    const abi::OwnedHString className(*runtime_, abi::kAccessPointConfigurationClass);
    EXPECT_EQ(runtime_->roActivateInstance(className.get(), instance.put()), S_OK);
    Held<abi::IAccessPointConfiguration> configuration;
    if (instance) {
      EXPECT_EQ(instance->QueryInterface(abi::kIidOf<abi::IAccessPointConfiguration>, configuration.put_void()), S_OK);
    }
    if (!configuration) return {};
    const abi::OwnedHString name(*runtime_, ssid);
    const abi::OwnedHString passphrase(*runtime_, key);
    EXPECT_EQ(configuration->put_Ssid(name.get()), S_OK);
    EXPECT_EQ(configuration->put_Passphrase(passphrase.get()), S_OK);
    Held<abi::IAsyncAction> action;
    EXPECT_EQ(manager->ConfigureAccessPointAsync(configuration.get(), action.put()), S_OK);
    if (!action) return {};
    return Await<abi::IAsyncAction, abi::IAsyncActionCompletedHandler>(action.get());
  }

  std::int32_t OperationalState(abi::ITetheringManager* manager) {
    // The state starts at kStateUnknown, so a failing getter does not look like Off or On.
    abi::TetheringOperationalState state = abi::kStateUnknown;
    EXPECT_EQ(manager->get_TetheringOperationalState(&state), S_OK);
    return state;
  }

  // The runtime is not owned here. Only the initialisation is balanced, in TearDown.
  const abi::WinRtRuntime* runtime_ = nullptr;
  bool initialised_ = false;
};

TEST_F(TetheringSimUnderWine, EachClassActivatesAndAnswersFromTheState) {
  Held<abi::INetworkInformationStatics> information;
  ASSERT_EQ(Factory(abi::kNetworkInformationClass, information), S_OK);
  Held<abi::IConnectionProfile> profile;
  ASSERT_EQ(information->GetInternetConnectionProfile(profile.put()), S_OK);
  ASSERT_TRUE(profile);
  HSTRING name = nullptr;
  ASSERT_EQ(profile->get_ProfileName(&name), S_OK);
  // The Internet profile the state gives by default is named Ethernet and has Internet-level
  // connectivity.
  EXPECT_EQ(Take(name), L"Ethernet");
  abi::NetworkConnectivityLevel level = abi::kLevelNone;
  EXPECT_EQ(profile->GetNetworkConnectivityLevel(&level), S_OK);
  EXPECT_EQ(level, abi::kLevelInternet);
  // The profile the program holds follows the Internet as it comes and goes.
  Cmd("hostsim set internet=no");
  EXPECT_EQ(profile->GetNetworkConnectivityLevel(&level), S_OK);
  EXPECT_EQ(level, abi::kLevelLocalAccess);
  Held<abi::IVectorView<abi::IConnectionProfile>> profiles;
  ASSERT_EQ(information->GetConnectionProfiles(profiles.put()), S_OK);
  EXPECT_EQ(SizeOf(profiles.get()), 1u);

  Held<abi::ITetheringManagerStatics2> statics2;
  ASSERT_EQ(Factory(abi::kTetheringManagerClass, statics2), S_OK);
  Held<abi::ITetheringManagerStatics4> statics4;
  // Statics4 comes from QueryInterface on the Statics2 factory, not from a second activation.
  EXPECT_EQ(statics2->QueryInterface(abi::kIidOf<abi::ITetheringManagerStatics4>, statics4.put_void()), S_OK);
  Held<IInspectable> refused;
  // put_void resets refused before each query, so the second E_NOINTERFACE is checked on an empty
  // slot.
  EXPECT_EQ(statics2->QueryInterface(kTetheringManagerStatics, refused.put_void()), E_NOINTERFACE);
  EXPECT_EQ(statics2->QueryInterface(kTetheringManagerStatics3, refused.put_void()), E_NOINTERFACE);

  abi::TetheringCapability capability{};
  EXPECT_EQ(statics2->GetTetheringCapabilityFromConnectionProfile(profile.get(), &capability), S_OK);
  EXPECT_EQ(capability, abi::kCapabilityEnabled);
  // After hostsim switches the capability to group-policy, the same profile now gives 1.
  Cmd("hostsim hotspot capability group-policy");
  EXPECT_EQ(statics2->GetTetheringCapabilityFromConnectionProfile(profile.get(), &capability), S_OK);
  EXPECT_EQ(static_cast<int>(capability), 1);  // DisabledByGroupPolicy

  abi::WinRtBoolean enabled = 0;
  EXPECT_EQ(statics4->IsNoConnectionsTimeoutEnabled(&enabled), S_OK);
  EXPECT_EQ(enabled, 1);
  Held<abi::IAsyncAction> disabling;
  // Disabling the timeout is asynchronous and is awaited before the state is read. Enabling it
  // returns at once, and the state already shows it.
  ASSERT_EQ(statics4->DisableNoConnectionsTimeoutAsync(disabling.put()), S_OK);
  const Ending disabled = Await<abi::IAsyncAction, abi::IAsyncActionCompletedHandler>(disabling.get());
  EXPECT_EQ(disabled.status, AsyncStatus::Completed);
  EXPECT_EQ(disabled.results, S_OK);
  EXPECT_FALSE(State().hotspot.noConnectionsTimeout);
  EXPECT_EQ(statics4->EnableNoConnectionsTimeout(), S_OK);
  EXPECT_TRUE(State().hotspot.noConnectionsTimeout);

  // The configuration class is activatable and keeps what it is given.
  Held<IInspectable> instance;
  const abi::OwnedHString configurationClass(*runtime_, abi::kAccessPointConfigurationClass);
  ASSERT_EQ(runtime_->roActivateInstance(configurationClass.get(), instance.put()), S_OK);
  Held<abi::IAccessPointConfiguration> configuration;
  ASSERT_EQ(instance->QueryInterface(abi::kIidOf<abi::IAccessPointConfiguration>, configuration.put_void()), S_OK);
  // The Cyrillic SSID comes back unchanged, so the configuration keeps the wide text as given.
  const abi::OwnedHString ssid(*runtime_, L"QLX-Кафе");
  EXPECT_EQ(configuration->put_Ssid(ssid.get()), S_OK);
  HSTRING read = nullptr;
  EXPECT_EQ(configuration->get_Ssid(&read), S_OK);
  EXPECT_EQ(Take(read), L"QLX-Кафе");

  // The program's own check finds the classes, and misses them on a system without them.
  EXPECT_TRUE(abi::MobileHotspotClassesActivate(*runtime_));
}

TEST_F(TetheringSimUnderWine, HotspotConfiguresStartsShowsItsClientsAndStops) {
  // A driver without the hosted network: the hotspot runs all the same.
  ASSERT_EQ(Cmd("hostsim set supported=no"), 0u);
  ASSERT_EQ(Cmd("hostsim client add 00:1A:2B:3C:4D:5E 192.168.137.45 --name phone"), 0u);
  // Hardware addresses may be given in upper case or with dashes. They come back below in lower
  // case with colons.
  ASSERT_EQ(Cmd("hostsim client add a4-5e-60-11-22-33 -"), 0u);
  Held<abi::ITetheringManager> manager = Manager();
  ASSERT_TRUE(manager);
  UINT32 count = 0;
  EXPECT_EQ(manager->get_MaxClientCount(&count), S_OK);
  // The manager reports a maximum of 8 clients.
  EXPECT_EQ(count, 8u);
  EXPECT_EQ(OperationalState(manager.get()), abi::kStateOff);

  const Ending configured = Configure(manager.get(), L"QLX-Mobile", L"secret-key-1");
  EXPECT_TRUE(configured.handlerCalled);
  EXPECT_EQ(configured.status, AsyncStatus::Completed);
  EXPECT_EQ(configured.results, S_OK);
  // Configuring writes the SSID and key into the state's hotspot section, and the current
  // configuration reads the passphrase back.
  EXPECT_EQ(State().hotspot.ssid, "QLX-Mobile");
  EXPECT_EQ(State().hotspot.key, "secret-key-1");
  Held<abi::IAccessPointConfiguration> current;
  ASSERT_EQ(manager->GetCurrentAccessPointConfiguration(current.put()), S_OK);
  HSTRING text = nullptr;
  EXPECT_EQ(current->get_Passphrase(&text), S_OK);
  EXPECT_EQ(Take(text), L"secret-key-1");

  const Ending started = Start(manager.get());
  EXPECT_TRUE(started.handlerCalled);
  EXPECT_TRUE(started.handlerGotTheOperation);
  EXPECT_EQ(started.status, AsyncStatus::Completed);
  EXPECT_EQ(started.infoStatus, AsyncStatus::Completed);
  EXPECT_EQ(started.results, S_OK);
  EXPECT_EQ(started.tetheringStatus, kSuccess);
  EXPECT_EQ(OperationalState(manager.get()), abi::kStateOn);
  EXPECT_EQ(State().hotspot.state, HotspotState::On);
  // The virtual adapter has the address Windows gives it, and the client its address in arp.
  EXPECT_NE(Output("ipconfig").find("IPv4 Address. . . . . . . . . . . : 192.168.137.1\r\n"), std::string::npos);
  EXPECT_NE(Output("arp -a").find("  192.168.137.45        00-1a-2b-3c-4d-5e     "), std::string::npos);
  EXPECT_EQ(manager->get_ClientCount(&count), S_OK);
  // Both clients are counted, including the one added without a name.
  EXPECT_EQ(count, 2u);

  Held<abi::ITetheringClientManager> clientManager;
  // The client list comes from the manager itself, through QueryInterface.
  ASSERT_EQ(manager->QueryInterface(abi::kIidOf<abi::ITetheringClientManager>, clientManager.put_void()), S_OK);
  Held<abi::IVectorView<abi::ITetheringClient>> clients;
  ASSERT_EQ(clientManager->GetTetheringClients(clients.put()), S_OK);
  ASSERT_EQ(SizeOf(clients.get()), 2u);
  struct Expected {
    const wchar_t* mac;
    const wchar_t* hostName;  // null: the device gave none
  };
  // Clients come back in the order they were added. Only the first has a host name.
  const Expected expected[] = {{L"00:1a:2b:3c:4d:5e", L"phone"}, {L"a4:5e:60:11:22:33", nullptr}};
  for (UINT32 i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    Held<abi::ITetheringClient> client;
    ASSERT_EQ(clients->GetAt(i, client.put()), S_OK);
    HSTRING mac = nullptr;
    EXPECT_EQ(client->get_MacAddress(&mac), S_OK);
    EXPECT_EQ(Take(mac), expected[i].mac);
    Held<abi::IVectorView<abi::IHostName>> names;
    ASSERT_EQ(client->get_HostNames(names.put()), S_OK);
    // A client has one host name when it gave one, and none otherwise.
    ASSERT_EQ(SizeOf(names.get()), expected[i].hostName ? 1u : 0u);
    if (!expected[i].hostName) continue;
    Held<abi::IHostName> hostName;
    ASSERT_EQ(names->GetAt(0, hostName.put()), S_OK);
    std::int32_t type = -1;
    EXPECT_EQ(hostName->get_Type(&type), S_OK);
    EXPECT_EQ(type, 0);  // DomainName
    HSTRING raw = nullptr;
    EXPECT_EQ(hostName->get_RawName(&raw), S_OK);
    EXPECT_EQ(Take(raw), expected[i].hostName);
    HSTRING display = nullptr;
    EXPECT_EQ(hostName->get_DisplayName(&display), S_OK);
    EXPECT_EQ(Take(display), expected[i].hostName);
  }
  Held<abi::ITetheringClient> beyond;
  // Index 2 lies past the two clients.
  EXPECT_EQ(clients->GetAt(2, beyond.put()), static_cast<HRESULT>(0x8000000B));  // E_BOUNDS

  const Ending stopped = Stop(manager.get());
  EXPECT_EQ(stopped.status, AsyncStatus::Completed);
  EXPECT_EQ(stopped.tetheringStatus, kSuccess);
  EXPECT_EQ(OperationalState(manager.get()), abi::kStateOff);
  EXPECT_EQ(Output("ipconfig").find("192.168.137.1"), std::string::npos);
  // put releases the earlier view before the new list is taken. After the stop the list is empty.
  ASSERT_EQ(clientManager->GetTetheringClients(clients.put()), S_OK);
  EXPECT_EQ(SizeOf(clients.get()), 0u);
}

TEST_F(TetheringSimUnderWine, StartEndsAsTheStateOrAForcedResultSays) {
  struct Case {
    const char* what;
    const char* command;
    AsyncStatus status;
    HRESULT error;         // the ErrorCode and what GetResults returns
    std::int32_t result;   // the result's status, -1 for none
  };
  // Every case starts from a reset and ends with the manager Off. The forced HRESULT leaves no
  // result object, so its tetheringStatus stays -1.
  const Case cases[] = {
      {"forced status", "hostsim hotspot next start status entitlement-failure", AsyncStatus::Completed, S_OK,
       kEntitlementCheckFailure},
      {"forced HRESULT", "hostsim hotspot next start hresult 0x80070005", AsyncStatus::Error, kAccessDenied, -1},
      {"Wi-Fi switched off", "hostsim set adapter=off", AsyncStatus::Completed, S_OK, kWiFiDeviceOff},
      {"capability refused", "hostsim hotspot capability sku", AsyncStatus::Completed, S_OK, kUnknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Cmd("hostsim reset --lang en"), 0u);
    ASSERT_EQ(Cmd(c.command), 0u);
    Held<abi::ITetheringManager> manager = Manager();
    ASSERT_TRUE(manager);
    const Ending ending = Start(manager.get());
    EXPECT_TRUE(ending.handlerCalled);
    EXPECT_EQ(ending.status, c.status);
    EXPECT_EQ(ending.infoStatus, c.status);
    EXPECT_EQ(ending.errorCode, c.error);
    EXPECT_EQ(ending.results, c.error);
    EXPECT_EQ(ending.tetheringStatus, c.result);
    EXPECT_EQ(OperationalState(manager.get()), abi::kStateOff);
  }
  // A forced result is used up by the one start it was set for.
  ASSERT_EQ(Cmd("hostsim reset --lang en"), 0u);
  ASSERT_EQ(Cmd("hostsim hotspot next start status entitlement-failure"), 0u);
  Held<abi::ITetheringManager> manager = Manager();
  ASSERT_TRUE(manager);
  // A second start on the same manager succeeds, because the forced status applied only to the
  // first.
  EXPECT_EQ(Start(manager.get()).tetheringStatus, kEntitlementCheckFailure);
  EXPECT_EQ(Start(manager.get()).tetheringStatus, kSuccess);
}

TEST_F(TetheringSimUnderWine, DelayedOperationCompletesOnAnotherThreadAndAHangNever) {
  // A 400 ms delay lets the test see the operation before it finishes: Started, in transition, and
  // with no results yet.
  ASSERT_EQ(Cmd("hostsim hotspot delay 400"), 0u);
  Held<abi::ITetheringManager> manager = Manager();
  ASSERT_TRUE(manager);
  Held<abi::IAsyncOperationOfResult> starting;
  ASSERT_EQ(manager->StartTetheringAsync(starting.put()), S_OK);
  Held<IAsyncInfo> info;
  ASSERT_EQ(starting->QueryInterface(abi::kIidOf<IAsyncInfo>, info.put_void()), S_OK);
  AsyncStatus status = AsyncStatus::Error;
  EXPECT_EQ(info->get_Status(&status), S_OK);
  EXPECT_EQ(status, AsyncStatus::Started);
  EXPECT_EQ(OperationalState(manager.get()), abi::kStateInTransition);
  Held<abi::ITetheringOperationResult> early;
  EXPECT_EQ(starting->GetResults(early.put()), static_cast<HRESULT>(0x8000000E));  // E_ILLEGAL_METHOD_CALL
  const Ending started =
      Await<abi::IAsyncOperationOfResult, abi::IAsyncOperationOfResultCompletedHandler>(starting.get());
  EXPECT_TRUE(started.handlerCalled);
  // The delayed completion runs on a thread other than the test's.
  EXPECT_TRUE(started.handlerOnAnotherThread);
  EXPECT_EQ(started.status, AsyncStatus::Completed);
  EXPECT_EQ(started.tetheringStatus, kSuccess);
  EXPECT_EQ(OperationalState(manager.get()), abi::kStateOn);
  // Close succeeds once the operation has completed.
  EXPECT_EQ(info->Close(), S_OK);

  // A hung stop stays Started, whatever the wait, until the program gives up on it.
  ASSERT_EQ(Cmd("hostsim hotspot next stop hang"), 0u);
  Held<abi::IAsyncOperationOfResult> stopping;
  ASSERT_EQ(manager->StopTetheringAsync(stopping.put()), S_OK);
  auto* recorder = new Recorder<abi::IAsyncOperationOfResultCompletedHandler, abi::IAsyncOperationOfResult>;
  Held<abi::IAsyncOperationOfResultCompletedHandler> handler(recorder);
  ASSERT_EQ(stopping->put_Completed(recorder), S_OK);
  // The hung stop gives no completion within 1500 ms.
  EXPECT_FALSE(recorder->Wait(1500));
  Held<IAsyncInfo> stopInfo;
  ASSERT_EQ(stopping->QueryInterface(abi::kIidOf<IAsyncInfo>, stopInfo.put_void()), S_OK);
  EXPECT_EQ(stopInfo->get_Status(&status), S_OK);
  EXPECT_EQ(status, AsyncStatus::Started);
  // Close is refused while the operation is still Started, and the hotspot stays On.
  EXPECT_EQ(stopInfo->Close(), static_cast<HRESULT>(0x8000000D));  // E_ILLEGAL_STATE_CHANGE
  EXPECT_EQ(OperationalState(manager.get()), abi::kStateOn);
  // Cancel is what ends the hung stop. The handler then runs with Canceled, and GetResults fails.
  EXPECT_EQ(stopInfo->Cancel(), S_OK);
  ASSERT_TRUE(recorder->Wait(5000));
  EXPECT_EQ(recorder->status.load(), AsyncStatus::Canceled);
  Held<abi::ITetheringOperationResult> none;
  EXPECT_TRUE(FAILED(stopping->GetResults(none.put())));
}

TEST_F(TetheringSimUnderWine, OlderWindowsAndNoInternetProfile) {
  // With the classes absent, each of the three classes fails activation with class-not-registered.
  // Plain IInspectable is asked for, so the failure comes from the class and not from the
  // interface.
  ASSERT_EQ(Cmd("hostsim hotspot classes absent"), 0u);
  for (const wchar_t* className :
       {abi::kNetworkInformationClass, abi::kTetheringManagerClass, abi::kAccessPointConfigurationClass}) {
    Held<IInspectable> factory;
    const abi::OwnedHString name(*runtime_, className);
    EXPECT_EQ(runtime_->roGetActivationFactory(name.get(), kIidInspectable, factory.put_void()),
              kClassNotRegistered);
  }
  EXPECT_FALSE(abi::MobileHotspotClassesActivate(*runtime_));

  ASSERT_EQ(Cmd("hostsim hotspot classes present"), 0u);
  // With no Internet profile, the call still succeeds but returns no profile, and the profile list
  // is empty.
  ASSERT_EQ(Cmd("hostsim hotspot profile none"), 0u);
  Held<abi::INetworkInformationStatics> information;
  ASSERT_EQ(Factory(abi::kNetworkInformationClass, information), S_OK);
  Held<abi::IConnectionProfile> profile;
  // Windows answers success and no profile.
  EXPECT_EQ(information->GetInternetConnectionProfile(profile.put()), S_OK);
  EXPECT_FALSE(profile);
  Held<abi::IVectorView<abi::IConnectionProfile>> profiles;
  ASSERT_EQ(information->GetConnectionProfiles(profiles.put()), S_OK);
  EXPECT_EQ(SizeOf(profiles.get()), 0u);
  Held<abi::ITetheringManagerStatics2> statics;
  ASSERT_EQ(Factory(abi::kTetheringManagerClass, statics), S_OK);
  Held<abi::ITetheringManager> manager;
  // Creating a manager from a null profile is refused with E_INVALIDARG, and the manager stays
  // empty.
  EXPECT_EQ(statics->CreateFromConnectionProfile(nullptr, manager.put()), E_INVALIDARG);
  EXPECT_FALSE(manager);
}

}  // namespace
}  // namespace qlx::hostsim::testing
