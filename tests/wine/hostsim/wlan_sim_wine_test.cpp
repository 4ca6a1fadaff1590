// The simulator's wlanapi.dll as a program meets it: loaded by name from the system folder of the test
// prefix (which puts it over Wine's stub), its calls found with GetProcAddress, never imported. The
// binary layouts are read here by the byte offsets Windows gives them, not through the DLL's own
// declarations, so a wrong field in the DLL shows. Changes made by hostsim and netsh in other processes
// must show in the DLL's answers and notifications, and the DLL's changes in netsh's.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <mutex>
#include <string>
#include <vector>

#include "host_state.h"
#include "hostsim_wine_fixture.h"

namespace qlx::hostsim::testing {
namespace {

// Win32 errors and WLAN_HOSTED_NETWORK_* numbers the cases expect.
constexpr DWORD kAccessDenied = 5;
constexpr DWORD kInvalidHandle = 6;
constexpr DWORD kNotSupported = 50;
constexpr DWORD kInvalidParameter = 87;
constexpr DWORD kServiceNotActive = 1062;
constexpr DWORD kBadConfiguration = 1610;
constexpr DWORD kInvalidState = 5023;
constexpr DWORD kUnavailable = 0, kIdle = 1, kActive = 2;
constexpr DWORD kReasonBadParameters = 2, kReasonElevation = 5, kReasonStopBeforeStart = 10;
constexpr DWORD kReasonInterfaceUnavailable = 12, kReasonPeerArrived = 20, kReasonPeerDeparted = 21;
constexpr DWORD kReasonServiceUnavailable = 24, kReasonUnspecified = 1;

using Callback = void(WINAPI*)(void* data, void* context);
using OpenHandle = DWORD(WINAPI*)(DWORD, void*, DWORD*, HANDLE*);
using CloseHandleCall = DWORD(WINAPI*)(HANDLE, void*);
using FreeMemory = void(WINAPI*)(void*);
using RegisterNotification = DWORD(WINAPI*)(HANDLE, DWORD, BOOL, Callback, void*, void*, DWORD*);
using QueryStatus = DWORD(WINAPI*)(HANDLE, void**, void*);
using QueryProperty = DWORD(WINAPI*)(HANDLE, DWORD, DWORD*, void**, DWORD*, void*);
using SetProperty = DWORD(WINAPI*)(HANDLE, DWORD, DWORD, void*, DWORD*, void*);
using QuerySecondaryKey = DWORD(WINAPI*)(HANDLE, DWORD*, UCHAR**, BOOL*, BOOL*, DWORD*, void*);
using SetSecondaryKey = DWORD(WINAPI*)(HANDLE, DWORD, UCHAR*, BOOL, BOOL, DWORD*, void*);
using ReasonCall = DWORD(WINAPI*)(HANDLE, DWORD*, void*);

// Copies sizeof(T) bytes from a byte offset with memcpy rather than casting the pointer, so a
// field at an offset that is not aligned for T, or a layout read as another type, is still read
// safely.
template <typename T>
T Read(const void* base, size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const BYTE*>(base) + offset, sizeof value);
  return value;
}

// Formats the 6 bytes at mac as lowercase hex pairs joined by colons; 17 characters plus the NUL
// fill the 18-byte buffer exactly, for example "00:1a:2b:3c:4d:5e".
std::string MacText(const BYTE* mac) {
  char text[18];
  std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
  return text;
}

// Builds the braced uppercase form that hostsim prints and accepts, for example
// "{0A1B2C3D-0000-4000-8000-00000000ABCD}": 38 characters plus the NUL fit the 39-byte buffer.
std::string GuidText(const GUID& guid) {
  char text[39];
  std::snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned long>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1],
                guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
  return text;
}

// WLAN_HOSTED_NETWORK_STATUS as read by offsets: state @0, IPDeviceID @4, BSSID @20, peer count @36,
// peers from @40 in 12-byte steps (MAC @0, auth state @8).
struct Status {
  // 0xFFFFFFFF matches none of kUnavailable, kIdle or kActive, so a Status returned when the query
  // gave no buffer fails every state check.
  DWORD state = 0xFFFFFFFF;
  std::string guid;
  std::string bssid;
  std::vector<std::string> peers;
  // authStates runs parallel to peers: entry i is the auth state of peer i.
  std::vector<DWORD> authStates;
};

// One call seen by the notification callback.
struct Notification {
  DWORD source = 0;
  DWORD code = 0;
  DWORD dataSize = 0;
  DWORD oldState = 0, newState = 0, reason = 0;  // state change
  std::string peer;                              // peer state change
  DWORD peerAuthState = 0;
  DWORD threadId = 0;
  std::chrono::steady_clock::time_point at;
};

// Collects every callback from the DLL under a mutex, because the calls arrive on a thread other
// than the test's, while the test thread polls the list with WaitFor.
class Listener {
 public:
  // Reads WLAN_NOTIFICATION_DATA by offset: source @0, code @4, interface GUID @8, data size @24,
  // and the payload pointer @32, which is where an 8-byte pointer aligns after the size field.
  static void WINAPI Called(void* data, void* context) {
    auto* self = static_cast<Listener*>(context);
    Notification seen;
    seen.source = Read<DWORD>(data, 0);
    seen.code = Read<DWORD>(data, 4);
    seen.dataSize = Read<DWORD>(data, 24);
    const void* payload = Read<void*>(data, 32);
    // The size checks keep a short payload from being read past its end; any other code keeps only
    // the header fields.
    if (seen.code == 0x1000 && seen.dataSize >= 12) {
      seen.oldState = Read<DWORD>(payload, 0);
      seen.newState = Read<DWORD>(payload, 4);
      seen.reason = Read<DWORD>(payload, 8);
    } else if (seen.code == 0x1001 && seen.dataSize >= 28) {
      seen.peer = MacText(static_cast<const BYTE*>(payload) + 12);
      seen.peerAuthState = Read<DWORD>(payload, 20);
      seen.reason = Read<DWORD>(payload, 24);
    }
    // Recorded so a test can check that callbacks come from the DLL's own thread, and when they
    // came.
    seen.threadId = GetCurrentThreadId();
    seen.at = std::chrono::steady_clock::now();
    const std::lock_guard lock(self->lock_);
    self->seen_.push_back(seen);
  }

  // The first notification with the code and reason, waiting up to `timeoutMs` for it.
  bool WaitFor(DWORD code, DWORD reason, Notification* found, DWORD timeoutMs = 5000) {
    // Polls every 5 ms, so the default 5000 ms gives 1001 checks. Matches already in the list
    // count too, so the same code and reason seen earlier is returned at once unless Clear ran in
    // between.
    for (DWORD waited = 0; waited <= timeoutMs; waited += 5) {
      {
        const std::lock_guard lock(lock_);
        for (const Notification& n : seen_) {
          if (n.code == code && n.reason == reason) {
            *found = n;
            return true;
          }
        }
      }
      Sleep(5);
    }
    return false;
  }

  size_t Count() {
    const std::lock_guard lock(lock_);
    return seen_.size();
  }

  void Clear() {
    const std::lock_guard lock(lock_);
    seen_.clear();
  }

 private:
  std::mutex lock_;
  std::vector<Notification> seen_;
};

// Each test starts from a reset host, with the DLL loaded and one handle open at version 2, and
// every export resolved into a typed pointer.
class WlanSimUnderWine : public HostsimUnderWine {
 protected:
  void SetUp() override {
    HostsimUnderWine::SetUp();
    // Resets the shared host state that earlier tests or processes may have changed, so every case
    // begins from the defaults.
    ASSERT_EQ(Cmd("hostsim reset --lang en"), 0u);
    // By name, from the system folder, as the program will load it.
    dll_ = LoadLibraryW(L"wlanapi.dll");
    ASSERT_NE(dll_, nullptr);
    Find("WlanOpenHandle", open_);
    Find("WlanCloseHandle", close_);
    Find("WlanFreeMemory", free_);
    Find("WlanRegisterNotification", register_);
    Find("WlanHostedNetworkQueryStatus", queryStatus_);
    Find("WlanHostedNetworkQueryProperty", queryProperty_);
    Find("WlanHostedNetworkSetProperty", setProperty_);
    Find("WlanHostedNetworkQuerySecondaryKey", querySecondaryKey_);
    Find("WlanHostedNetworkSetSecondaryKey", setSecondaryKey_);
    Find("WlanHostedNetworkInitSettings", initSettings_);
    Find("WlanHostedNetworkForceStart", forceStart_);
    Find("WlanHostedNetworkForceStop", forceStop_);
    Find("WlanHostedNetworkStartUsing", startUsing_);
    Find("WlanHostedNetworkStopUsing", stopUsing_);
    Find("WlanHostedNetworkRefreshSecuritySettings", refresh_);
    // Find only records a failure and leaves a null pointer, so this stops the test before any
    // missing export is called.
    ASSERT_FALSE(HasFailure()) << "wlanapi.dll is not the simulator's (Wine's stub exports 3 of the 11 calls)";
    DWORD negotiated = 0;
    ASSERT_EQ(open_(2, nullptr, &negotiated, &handle_), 0u);
    EXPECT_EQ(negotiated, 2u);
  }

  // The handle is closed before FreeLibrary, because close_ is code inside the DLL being unloaded.
  void TearDown() override {
    if (handle_) {
      EXPECT_EQ(close_(handle_, nullptr), 0u);
    }
    if (dll_) FreeLibrary(dll_);
    HostsimUnderWine::TearDown();
  }

  template <typename Function>
  void Find(const char* name, Function& function) {
    // GetProcAddress returns a generic FARPROC; passing it through void* turns it into the typed
    // pointer the caller declared.
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(dll_, name)));
    EXPECT_NE(function, nullptr) << name;
  }

  // Reads WLAN_HOSTED_NETWORK_STATUS field by field and releases the buffer with the DLL's
  // WlanFreeMemory. Peers are read only while the state is kActive, so an idle network always
  // yields an empty peer list whatever its count field holds.
  Status Query() {
    Status status;
    void* raw = nullptr;
    EXPECT_EQ(queryStatus_(handle_, &raw, nullptr), 0u);
    if (!raw) return status;
    status.state = Read<DWORD>(raw, 0);
    status.guid = GuidText(Read<GUID>(raw, 4));
    status.bssid = MacText(static_cast<const BYTE*>(raw) + 20);
    if (status.state == kActive) {
      const DWORD count = Read<DWORD>(raw, 36);
      for (DWORD i = 0; i < count; ++i) {
        // Peer i starts at 40 + 12 * i; for the second peer that is byte 52 for the MAC and byte
        // 60 for its auth state.
        status.peers.push_back(MacText(static_cast<const BYTE*>(raw) + 40 + 12 * i));
        status.authStates.push_back(Read<DWORD>(raw, 40 + 12 * i + 8));
      }
    }
    free_(raw);
    return status;
  }

  // netsh's status word for the hosted network.
  std::string NetshStatus() {
    // The padded label is part of the match, so "Started" cannot match inside "Not started". When
    // no word matches, the whole output is returned so the failed comparison prints it.
    const std::string shown = Output("netsh wlan show hostednetwork");
    for (const char* word : {"Not started", "Not available", "Started"}) {
      if (shown.find(std::string("Status                 : ") + word) != std::string::npos) return word;
    }
    return "(none in: " + shown + ")";
  }

  HMODULE dll_ = nullptr;
  HANDLE handle_ = nullptr;
  OpenHandle open_ = nullptr;
  CloseHandleCall close_ = nullptr;
  FreeMemory free_ = nullptr;
  RegisterNotification register_ = nullptr;
  QueryStatus queryStatus_ = nullptr;
  QueryProperty queryProperty_ = nullptr;
  SetProperty setProperty_ = nullptr;
  QuerySecondaryKey querySecondaryKey_ = nullptr;
  SetSecondaryKey setSecondaryKey_ = nullptr;
  ReasonCall initSettings_ = nullptr, forceStart_ = nullptr, forceStop_ = nullptr, startUsing_ = nullptr,
             stopUsing_ = nullptr, refresh_ = nullptr;
};

TEST_F(WlanSimUnderWine, StatusAgreesWithNetshForEveryHostSetting) {
  const struct {
    const char* command;  // applied to the default state
    DWORD state;
    const char* netsh;
  } cases[] = {
      {"hostsim show", kIdle, "Not started"},
      {"hostsim set started=yes", kActive, "Started"},
      {"hostsim set configured=no", kUnavailable, "Not available"},
      {"hostsim set supported=no", kUnavailable, "Not available"},
      {"hostsim set adapter=off", kUnavailable, "Not available"},
  };
  // Every case resets first, so each command is applied alone to the default state; "hostsim show"
  // changes nothing and so gives the default, idle.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    ASSERT_EQ(Cmd("hostsim reset --lang en"), 0u);
    ASSERT_EQ(Cmd(c.command), 0u);
    EXPECT_EQ(Query().state, c.state);
    EXPECT_EQ(NetshStatus(), c.netsh);
  }
}

TEST_F(WlanSimUnderWine, PeersAreTheClientsOnlyWhileActiveWithTheAdaptersGuid) {
  ASSERT_EQ(Cmd("hostsim client add 00:1a:2b:3c:4d:5e 192.168.137.45"), 0u);
  // A client given "-" has no address but must still be listed as a peer.
  ASSERT_EQ(Cmd("hostsim client add 00:1a:2b:3c:4d:5f -"), 0u);
  Status idle = Query();
  EXPECT_EQ(idle.state, kIdle);
  EXPECT_TRUE(idle.peers.empty());
  EXPECT_EQ(idle.guid, kDefaultHostedAdapterGuid);

  // 99 is preset so the check proves the call wrote 0 into reason, rather than leaving it
  // untouched.
  DWORD reason = 99;
  ASSERT_EQ(forceStart_(handle_, &reason, nullptr), 0u);
  EXPECT_EQ(reason, 0u);
  Status active = Query();
  EXPECT_EQ(active.state, kActive);
  EXPECT_EQ(active.bssid, kHostedNetworkBssid);
  EXPECT_EQ(active.peers, (std::vector<std::string>{"00:1a:2b:3c:4d:5e", "00:1a:2b:3c:4d:5f"}));
  EXPECT_EQ(active.authStates, (std::vector<DWORD>{1, 1}));

  // The GUID is changed by another process while the network runs; the next query must already
  // report it.
  ASSERT_EQ(Cmd("hostsim wlan guid {0A1B2C3D-0000-4000-8000-00000000ABCD}"), 0u);
  EXPECT_EQ(Query().guid, "{0A1B2C3D-0000-4000-8000-00000000ABCD}");
}

TEST_F(WlanSimUnderWine, StartAndStopChangeWhatNetshShows) {
  DWORD reason = 99;
  ASSERT_EQ(forceStart_(handle_, &reason, nullptr), 0u);
  EXPECT_EQ(NetshStatus(), "Started");
  // State() reads the host state itself, checking the DLL changed it and not only netsh's view.
  EXPECT_TRUE(State().started);
  ASSERT_EQ(forceStop_(handle_, &reason, nullptr), 0u);
  EXPECT_EQ(NetshStatus(), "Not started");
  // Stopping a network that does not run is refused.
  EXPECT_EQ(forceStop_(handle_, &reason, nullptr), kInvalidState);
  EXPECT_EQ(reason, kReasonStopBeforeStart);

  // StartUsing belongs to the handle: closing it stops the network.
  HANDLE other = nullptr;
  DWORD negotiated = 0;
  ASSERT_EQ(open_(2, nullptr, &negotiated, &other), 0u);
  ASSERT_EQ(startUsing_(other, &reason, nullptr), 0u);
  EXPECT_EQ(NetshStatus(), "Started");
  EXPECT_EQ(close_(other, nullptr), 0u);
  EXPECT_EQ(NetshStatus(), "Not started");
  // After a close the handle is gone, so closing it again is refused.
  EXPECT_EQ(close_(other, nullptr), kInvalidHandle);
  // handle_ never called StartUsing, so StopUsing on it is refused even though the network is not
  // running.
  EXPECT_EQ(stopUsing_(handle_, &reason, nullptr), kInvalidState);
}

TEST_F(WlanSimUnderWine, RefusalsCarryTheReasonAndChangeNothing) {
  const struct {
    const char* command;
    DWORD error;
    DWORD reason;
  } cases[] = {
      {"hostsim set rights=no", kAccessDenied, kReasonElevation},
      {"hostsim set configured=no", kBadConfiguration, kReasonUnspecified},
      {"hostsim set supported=no", kNotSupported, kReasonServiceUnavailable},
      {"hostsim set adapter=off", kInvalidState, kReasonInterfaceUnavailable},
      {"hostsim wlan next start reason 23 error 5", kAccessDenied, 23},
      {"hostsim wlan next start reason 19", kInvalidState, 19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    ASSERT_EQ(Cmd("hostsim reset --lang en"), 0u);
    ASSERT_EQ(Cmd(c.command), 0u);
    DWORD reason = 99;
    EXPECT_EQ(forceStart_(handle_, &reason, nullptr), c.error);
    EXPECT_EQ(reason, c.reason);
    EXPECT_FALSE(State().started);
  }
  // A forced answer is used up by one call: the next is the host's own.
  ASSERT_EQ(Cmd("hostsim reset --lang en"), 0u);
  // Queued before the network is started, so the forced answer waits for the next stop call, not
  // for the set command.
  ASSERT_EQ(Cmd("hostsim wlan next stop reason 1 error 31"), 0u);
  ASSERT_EQ(Cmd("hostsim set started=yes"), 0u);
  DWORD reason = 99;
  EXPECT_EQ(forceStop_(handle_, &reason, nullptr), 31u);
  EXPECT_TRUE(State().started);
  EXPECT_EQ(forceStop_(handle_, &reason, nullptr), 0u);
  EXPECT_FALSE(State().started);

  // A stopped WLAN service: the program's cue to use the console instead.
  ASSERT_EQ(Cmd("hostsim wlan open refuse"), 0u);
  HANDLE refused = nullptr;
  DWORD negotiated = 0;
  EXPECT_EQ(open_(2, nullptr, &negotiated, &refused), kServiceNotActive);
  // On refusal the out handle must stay null, so a caller cannot use it by mistake.
  EXPECT_EQ(refused, nullptr);
}

TEST_F(WlanSimUnderWine, NameAndKeyAreSetAsNetshSetsThemAndReadBack) {
  // CONNECTION_SETTINGS: DOT11_SSID (length @0, bytes @4) and the peer limit @36, 40 bytes.
  BYTE settings[40] = {};
  const char name[] = "QLX-Api";
  // The SSID length is a 4-byte field; only its low byte is set, since the buffer starts zeroed
  // and 7 fits in one byte.
  settings[0] = sizeof name - 1;
  std::memcpy(settings + 4, name, sizeof name - 1);
  settings[36] = 8;
  DWORD reason = 99;
  ASSERT_EQ(setProperty_(handle_, 0, sizeof settings, settings, &reason, nullptr), 0u);
  EXPECT_NE(Output("netsh wlan show hostednetwork").find("SSID name              : \"QLX-Api\""), std::string::npos);

  // sizeof includes the NUL, 11 bytes, and the read-back below must report the same length.
  UCHAR passphrase[] = "new-key-42";  // with its NUL
  ASSERT_EQ(setSecondaryKey_(handle_, sizeof passphrase, passphrase, TRUE, TRUE, &reason, nullptr), 0u);
  EXPECT_NE(Output("netsh wlan show hostednetwork setting=security").find("User security key      : new-key-42"),
            std::string::npos);

  DWORD size = 0, valueType = 99;
  void* data = nullptr;
  ASSERT_EQ(queryProperty_(handle_, 0, &size, &data, &valueType, nullptr), 0u);
  ASSERT_EQ(size, 40u);
  // The SSID bytes are not NUL-terminated, so the string is built from the length field at offset
  // 0.
  EXPECT_EQ(std::string(static_cast<const char*>(data) + 4, Read<ULONG>(data, 0)), "QLX-Api");
  free_(data);
  data = nullptr;
  ASSERT_EQ(queryProperty_(handle_, 1, &size, &data, &valueType, nullptr), 0u);
  EXPECT_EQ(Read<DWORD>(data, 0), 7u);  // WPA2-Personal
  EXPECT_EQ(Read<DWORD>(data, 4), 4u);  // CCMP
  free_(data);

  DWORD keyLength = 0;
  UCHAR* key = nullptr;
  BOOL isPassphrase = FALSE, persistent = FALSE;
  ASSERT_EQ(querySecondaryKey_(handle_, &keyLength, &key, &isPassphrase, &persistent, &reason, nullptr), 0u);
  EXPECT_EQ(keyLength, sizeof passphrase);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(key)), "new-key-42");
  EXPECT_TRUE(isPassphrase);
  free_(key);

  // Never configured: no settings to read until InitSettings stores some.
  ASSERT_EQ(Cmd("hostsim set configured=no"), 0u);
  data = nullptr;
  // With the host unconfigured, even a valid read fails, and InitSettings must bring the network
  // back to idle.
  EXPECT_EQ(queryProperty_(handle_, 0, &size, &data, &valueType, nullptr), kBadConfiguration);
  ASSERT_EQ(initSettings_(handle_, &reason, nullptr), 0u);
  EXPECT_EQ(Query().state, kIdle);
}

TEST_F(WlanSimUnderWine, BadSettingsAndForcedConfigureAnswersAreRefused) {
  BYTE tooLong[40] = {};
  // An SSID length of 33, one more than a DOT11_SSID holds.
  tooLong[0] = 33;
  UCHAR shortKey[] = "short";
  UCHAR binaryKey[31] = {};
  // Nine characters with no terminating NUL, refused although the length would be enough.
  UCHAR noNul[9] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  DWORD reason = 99;
  EXPECT_EQ(setProperty_(handle_, 0, sizeof tooLong, tooLong, &reason, nullptr), kInvalidParameter);
  EXPECT_EQ(reason, kReasonBadParameters);
  EXPECT_EQ(setSecondaryKey_(handle_, sizeof shortKey, shortKey, TRUE, TRUE, &reason, nullptr), kInvalidParameter);
  EXPECT_EQ(setSecondaryKey_(handle_, sizeof binaryKey, binaryKey, FALSE, TRUE, &reason, nullptr), kInvalidParameter);
  EXPECT_EQ(setSecondaryKey_(handle_, sizeof noNul, noNul, TRUE, TRUE, &reason, nullptr), kInvalidParameter);
  // Writing property 1 is refused as unsupported, unlike property 0.
  EXPECT_EQ(setProperty_(handle_, 1, 8, tooLong, &reason, nullptr), kNotSupported);
  // None of the refused calls may have touched the host's key, which stays at its reset default.
  EXPECT_EQ(State().key, std::optional<std::string>("12345678"));

  // The forced answer applies to the next configure call, here a key change, and the key must stay
  // unchanged.
  ASSERT_EQ(Cmd("hostsim wlan next configure reason 6 error 5"), 0u);
  UCHAR goodKey[] = "good-key-1";
  EXPECT_EQ(setSecondaryKey_(handle_, sizeof goodKey, goodKey, TRUE, TRUE, &reason, nullptr), kAccessDenied);
  EXPECT_EQ(reason, 6u);
  EXPECT_EQ(State().key, std::optional<std::string>("12345678"));
}

TEST_F(WlanSimUnderWine, CallbacksFollowChangesMadeByOtherProcesses) {
  Listener listener;
  DWORD previous = 99;
  // &listener is the context handed back on each callback, so the listener must outlive the
  // registration; it is unregistered before the test ends.
  ASSERT_EQ(register_(handle_, 0x80, TRUE, &Listener::Called, &listener, nullptr, &previous), 0u);
  EXPECT_EQ(previous, 0u);

  ASSERT_EQ(Cmd("netsh wlan start hostednetwork"), 0u);
  Notification started;
  // The start came from netsh in another process; reason 0 picks out the start itself.
  ASSERT_TRUE(listener.WaitFor(0x1000, 0, &started));
  EXPECT_EQ(started.source, 0x80u);
  EXPECT_EQ(started.dataSize, 12u);
  EXPECT_EQ(started.oldState, kIdle);
  EXPECT_EQ(started.newState, kActive);
  EXPECT_NE(started.threadId, GetCurrentThreadId());

  // The named event, not the watcher's look every 2 s of its own, brings the change: by the time the
  // command has ended, or just after.
  ASSERT_EQ(Cmd("hostsim client add 00:1a:2b:3c:4d:5e 192.168.137.45"), 0u);
  const auto added = std::chrono::steady_clock::now();
  Notification arrived;
  ASSERT_TRUE(listener.WaitFor(0x1001, kReasonPeerArrived, &arrived));
  EXPECT_EQ(arrived.peer, "00:1a:2b:3c:4d:5e");
  EXPECT_EQ(arrived.peerAuthState, 1u);
  EXPECT_EQ(arrived.dataSize, 28u);
  // Within 250 ms of the command's end, far below a poll every 2 s.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(arrived.at - added).count(), 250);

  ASSERT_EQ(Cmd("hostsim client remove 00:1a:2b:3c:4d:5e"), 0u);
  Notification departed;
  ASSERT_TRUE(listener.WaitFor(0x1001, kReasonPeerDeparted, &departed));
  EXPECT_EQ(departed.peer, "00:1a:2b:3c:4d:5e");
  // Auth state 0 after departure, against 1 on arrival.
  EXPECT_EQ(departed.peerAuthState, 0u);

  ASSERT_EQ(Cmd("hostsim set adapter=off"), 0u);
  Notification unavailable;
  ASSERT_TRUE(listener.WaitFor(0x1000, kReasonInterfaceUnavailable, &unavailable));
  EXPECT_EQ(unavailable.oldState, kActive);
  EXPECT_EQ(unavailable.newState, kUnavailable);

  // After unregistering nothing more arrives.
  ASSERT_EQ(register_(handle_, 0, TRUE, nullptr, nullptr, nullptr, &previous), 0u);
  EXPECT_EQ(previous, 0x80u);
  listener.Clear();
  ASSERT_EQ(Cmd("hostsim set adapter=on started=yes"), 0u);
  // Waits long enough for an event-driven callback to have arrived, so a count of 0 shows none was
  // sent.
  Sleep(700);
  EXPECT_EQ(listener.Count(), 0u);
}

}  // namespace
}  // namespace qlx::hostsim::testing
