// The hosted network's platform layer under Wine. Wine's wlanapi.dll opens a handle but exports only
// 3 of the 11 hosted network functions, as stubs that answer ERROR_CALL_NOT_IMPLEMENTED: the service
// must say "not available" with that answer, and an operation whose function is missing must end
// without a call (calling one aborts the process). Wine never answers a status nor sends a
// notification, so their decoding is checked on buffers laid out as the system lays them out. IP
// Helper answers with Wine's own adapters.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/wlan/hosted_network_decoding.h"
#include "platform/win32/wlan/win32_ip_neighbours.h"
#include "platform/win32/wlan/win32_wlan_hosted_network_service.h"
#include "platform/win32/wlan/wlan_library.h"

namespace qlx::platform::win32::wlan {
namespace {

// Typed as the width of the `call.error` fields that the tests below compare it with, so each
// EXPECT_EQ compares like with like.
constexpr std::uint32_t kCallNotImplemented = ERROR_CALL_NOT_IMPLEMENTED;  // 120

// True when `name` is in the list. `std::ranges::find` compares each std::string with the C
// string, so no temporary string is built per name.
bool Lacks(const std::vector<std::string>& missing, const char* name) {
  return std::ranges::find(missing, name) != missing.end();
}

// The loader fills one pointer per function and records each name it cannot find in `missing`.
// Under Wine the handle, memory, notification and three query pointers are set, and the rest must
// be named.
TEST(WlanLibraryUnderWine, FindsTheHandleFunctionsAndOnlyTheThreeStubbedQueries) {
  const WlanLibrary library = LoadWlanLibrary();
  ASSERT_TRUE(library.module);
  EXPECT_TRUE(library.openHandle && library.closeHandle && library.freeMemory && library.registerNotification);
  EXPECT_TRUE(library.queryStatus && library.queryProperty && library.querySecondaryKey);
  for (const char* name : {"WlanHostedNetworkInitSettings", "WlanHostedNetworkSetProperty",
                           "WlanHostedNetworkSetSecondaryKey", "WlanHostedNetworkStartUsing",
                           "WlanHostedNetworkStopUsing", "WlanHostedNetworkForceStart", "WlanHostedNetworkForceStop",
                           "WlanHostedNetworkRefreshSecuritySettings"}) {
    EXPECT_TRUE(Lacks(library.missing, name)) << name;
  }
  // Eight missing plus the three found queries make up all eleven hosted network functions. Any
  // other name in the list would raise the count above eight.
  EXPECT_EQ(library.missing.size(), 8u);
  // A missing function leaves its pointer null. Operations check that pointer to end without a
  // call, which the test further down depends on.
  EXPECT_EQ(library.forceStart, nullptr);
}

// Availability rests on the status query. Under Wine it is refused with the stub's code, and the
// reading still names the functions that were not found.
TEST(WlanHostedNetworkUnderWine, IsNotAvailableBecauseTheStatusQueryIsRefused) {
  Win32WlanHostedNetworkService service;
  const HostedNetworkAvailability availability = service.Availability();
  EXPECT_FALSE(availability.Available());
  EXPECT_EQ(availability.call.end, WlanCallEnd::Refused);
  EXPECT_EQ(availability.call.error, kCallNotImplemented);
  EXPECT_TRUE(Lacks(availability.missingFunctions, "WlanHostedNetworkForceStart"));
}

// Each reading keeps its empty default when its query is refused: the state is Unavailable, the
// SSID is empty and the key form is None.
TEST(WlanHostedNetworkUnderWine, TheStubbedQueriesAnswerTheirRefusalAndLeaveTheReadingsEmpty) {
  Win32WlanHostedNetworkService service;
  const HostedNetworkStatusReading status = service.Status();
  EXPECT_EQ(status.call.end, WlanCallEnd::Refused);
  EXPECT_EQ(status.call.error, kCallNotImplemented);
  EXPECT_EQ(status.status.state, HostedNetworkState::Unavailable);
  const HostedNetworkConnectionSettingsReading settings = service.ConnectionSettings();
  EXPECT_EQ(settings.call.end, WlanCallEnd::Refused);
  EXPECT_EQ(settings.call.error, kCallNotImplemented);
  EXPECT_TRUE(settings.settings.ssid.empty());
  const SecondaryKeyReading key = service.SecondaryKey();
  EXPECT_EQ(key.call.end, WlanCallEnd::Refused);
  EXPECT_EQ(key.call.error, kCallNotImplemented);
  EXPECT_EQ(key.form, SecondaryKeyForm::None);
}

// Reaching this test's end at all shows that no missing function was called.
TEST(WlanHostedNetworkUnderWine, OperationsWhoseFunctionIsMissingEndWithoutACall) {
  Win32WlanHostedNetworkService service;
  struct Case {
    const char* name;
    HostedNetworkOperation operation;
  };
  // The array's initialisers run every operation while `cases` is built, in the listed order,
  // before the loop looks at any result.
  const Case cases[] = {
      {"init", service.InitSettings()},
      {"set settings", service.SetConnectionSettings({"QuilloxNet", 8})},
      {"set key", service.SetSecondaryKey("w8p3k9x2")},
      {"allow", service.SetEnabled(true)},
      {"force start", service.ForceStart()},
      {"force stop", service.ForceStop()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.operation.call.end, WlanCallEnd::FunctionMissing) << c.name;
    // An error of 0 together with FunctionMissing shows that the system was never asked. A refused
    // call would carry the stub's code instead.
    EXPECT_EQ(c.operation.call.error, 0u) << c.name;
  }
}

// Under Wine the Set functions are missing, yet these calls end in InvalidValue rather than
// FunctionMissing. That only happens if the value is checked before the function is looked up: an
// empty SSID, a 33-character SSID, a 5-character key and a 64-character key are all turned away
// this way.
TEST(WlanHostedNetworkUnderWine, ValuesTheSystemCannotTakeAreRefusedBeforeAnyLookup) {
  Win32WlanHostedNetworkService service;
  EXPECT_EQ(service.SetConnectionSettings({"", 8}).call.end, WlanCallEnd::InvalidValue);
  EXPECT_EQ(service.SetConnectionSettings({std::string(33, 'n'), 8}).call.end, WlanCallEnd::InvalidValue);
  EXPECT_EQ(service.SetSecondaryKey("short").call.end, WlanCallEnd::InvalidValue);
  EXPECT_EQ(service.SetSecondaryKey(std::string(64, 'k')).call.end, WlanCallEnd::InvalidValue);
}

// The callback writes to `heard`, which outlives the service's scope. Checking `heard` only after
// the service has been destroyed covers any late delivery too.
TEST(WlanHostedNetworkUnderWine, SubscribingAnswersTheRefusalOfTheNotificationStub) {
  bool heard = false;
  {
    Win32WlanHostedNetworkService service;
    const WlanCall call = service.Subscribe([&heard](const HostedNetworkNotification&) { heard = true; });
    EXPECT_EQ(call.end, WlanCallEnd::Refused);
    EXPECT_EQ(call.error, kCallNotImplemented);
  }
  EXPECT_FALSE(heard);
}

// ---- decoding of the system's buffers ---------------------------------------------------------------

constexpr GUID kAdapter{0x9A3B2C1D, 0x0F0E, 0xABCD, {0xEF, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD}};

// A status with its peers after the fixed part, 12 bytes each, as QueryStatus writes it.
std::vector<unsigned char> StatusBuffer(WLAN_HOSTED_NETWORK_STATE state,
                                        const std::vector<WLAN_HOSTED_NETWORK_PEER_STATE>& peers) {
  // The size is the fixed part plus at least one peer slot. The declared structure holds one
  // PeerList element, so the cast in the test stays within the buffer even with no peers. With
  // three peers the size is offsetof(PeerList) + 3 × 12 bytes.
  std::vector<unsigned char> buffer(offsetof(WLAN_HOSTED_NETWORK_STATUS, PeerList) +
                                    std::max<std::size_t>(peers.size(), 1) * sizeof(WLAN_HOSTED_NETWORK_PEER_STATE));
  WLAN_HOSTED_NETWORK_STATUS fixed{};
  fixed.HostedNetworkState = state;
  fixed.IPDeviceID = kAdapter;
  const unsigned char bssid[6] = {0x02, 0x1A, 0x3B, 0x4C, 0x5D, 0x6E};
  std::memcpy(fixed.wlanHostedNetworkBSSID, bssid, 6);
  fixed.dwNumberOfPeers = static_cast<DWORD>(peers.size());
  // Only the fixed part is copied from `fixed`. Its PeerList slot would otherwise overwrite the
  // first peer.
  std::memcpy(buffer.data(), &fixed, offsetof(WLAN_HOSTED_NETWORK_STATUS, PeerList));
  // Peer i goes at offsetof(PeerList) + i × 12, the same stride the system uses.
  for (std::size_t i = 0; i < peers.size(); ++i) {
    std::memcpy(buffer.data() + offsetof(WLAN_HOSTED_NETWORK_STATUS, PeerList) + i * sizeof(peers[i]), &peers[i],
                sizeof(peers[i]));
  }
  return buffer;
}

// Every peer shares the same first five bytes, so the cases tell peers apart by the last byte
// alone.
WLAN_HOSTED_NETWORK_PEER_STATE Peer(unsigned char last, WLAN_HOSTED_NETWORK_PEER_AUTH_STATE auth) {
  return {{0xAA, 0xBB, 0xCC, 0xDD, 0xEE, last}, auth};
}

// Of the three peers, only the first and third are authenticated, so the active case lists those
// two. The idle case drops the peers, and both unavailable cases also drop the adapter and the
// BSSID.
TEST(HostedNetworkDecoding, AStatusNamesItsAdapterBssidAndAuthenticatedPeersByState) {
  const std::vector<WLAN_HOSTED_NETWORK_PEER_STATE> peers{
      Peer(0x01, wlan_hosted_network_peer_state_authenticated), Peer(0x02, wlan_hosted_network_peer_state_invalid),
      Peer(0x03, wlan_hosted_network_peer_state_authenticated)};
  struct Case {
    WLAN_HOSTED_NETWORK_STATE state;
    HostedNetworkState read;
    const char* adapter;
    const char* bssid;
    std::vector<std::string> peers;
  };
  const Case cases[] = {
      {wlan_hosted_network_active, HostedNetworkState::Active, "{9A3B2C1D-0F0E-ABCD-EF01-23456789ABCD}",
       "02:1a:3b:4c:5d:6e", {"aa:bb:cc:dd:ee:01", "aa:bb:cc:dd:ee:03"}},
      // The peer list counts only while active.
      {wlan_hosted_network_idle, HostedNetworkState::Idle, "{9A3B2C1D-0F0E-ABCD-EF01-23456789ABCD}",
       "02:1a:3b:4c:5d:6e", {}},
      // Nothing else counts while unavailable.
      {wlan_hosted_network_unavailable, HostedNetworkState::Unavailable, "", "00:00:00:00:00:00", {}},
      {static_cast<WLAN_HOSTED_NETWORK_STATE>(7), HostedNetworkState::Unavailable, "", "00:00:00:00:00:00", {}},
  };
  for (const Case& c : cases) {
    const std::vector<unsigned char> buffer = StatusBuffer(c.state, peers);
    // The buffer's bytes are read through the system's structure type, exactly as a buffer handed
    // back by the query would be.
    const HostedNetworkStatus status = StatusFrom(*reinterpret_cast<const WLAN_HOSTED_NETWORK_STATUS*>(buffer.data()));
    // `c.state` is streamed as its number, which also labels the case whose state value lies
    // outside the named ones.
    EXPECT_EQ(status.state, c.read) << c.state;
    EXPECT_EQ(status.adapterGuid, c.adapter) << c.state;
    EXPECT_EQ(status.bssid.Text(), c.bssid) << c.state;
    std::vector<std::string> read;
    for (const MacAddress& peer : status.peers) read.push_back(peer.Text());
    EXPECT_EQ(read, c.peers) << c.state;
  }
}

// `pData` points at the caller's data without copying it, so that data must outlive every use of
// the result. The const_cast is needed only because the field is not const.
WLAN_NOTIFICATION_DATA Notification(DWORD source, DWORD code, const void* data, DWORD size) {
  WLAN_NOTIFICATION_DATA notification{};
  notification.NotificationSource = source;
  notification.NotificationCode = code;
  notification.dwDataSize = size;
  notification.pData = const_cast<void*>(data);
  return notification;
}

TEST(HostedNetworkDecoding, AStateChangeCarriesBothStatesAndTheReason) {
  const WLAN_HOSTED_NETWORK_STATE_CHANGE change{wlan_hosted_network_active, wlan_hosted_network_idle,
                                                wlan_hosted_network_reason_user_action};
  // The result is empty or holds one decoded alternative. `std::get_if` returns null when the
  // alternative is the wrong one, and the ASSERT below stops on that.
  const auto decoded = NotificationFrom(
      Notification(kHostedNetworkNotificationSource, wlan_hosted_network_state_change, &change, sizeof(change)));
  ASSERT_TRUE(decoded);
  const auto* stateChange = std::get_if<HostedNetworkStateChange>(&*decoded);
  ASSERT_NE(stateChange, nullptr);
  EXPECT_EQ(stateChange->before, HostedNetworkState::Active);
  EXPECT_EQ(stateChange->after, HostedNetworkState::Idle);
  EXPECT_EQ(stateChange->reason, HostedNetworkReason::UserAction);
}

// `joined` is true only when the new state is authenticated. In the timeout case the new state is
// all zeros, so the address has to come from the old state. In the departure case the new state
// carries it.
TEST(HostedNetworkDecoding, APeerJoinsWhenAuthenticatedAndLeavesOtherwiseNamedByEitherState) {
  const WLAN_HOSTED_NETWORK_PEER_STATE nobody{};
  struct Case {
    const char* name;
    WLAN_HOSTED_NETWORK_DATA_PEER_STATE_CHANGE change;
    bool joined;
    HostedNetworkReason reason;
  };
  const Case cases[] = {
      {"arrives",
       {nobody, Peer(0x07, wlan_hosted_network_peer_state_authenticated), wlan_hosted_network_reason_peer_arrived},
       true, HostedNetworkReason::PeerArrived},
      {"departs named in its new state",
       {Peer(0x07, wlan_hosted_network_peer_state_authenticated), Peer(0x07, wlan_hosted_network_peer_state_invalid),
        wlan_hosted_network_reason_peer_departed},
       false, HostedNetworkReason::PeerDeparted},
      {"times out named in its old state only",
       {Peer(0x07, wlan_hosted_network_peer_state_authenticated), nobody, wlan_hosted_network_reason_peer_timeout},
       false, HostedNetworkReason::PeerTimeout},
  };
  for (const Case& c : cases) {
    const auto decoded = NotificationFrom(Notification(
        kHostedNetworkNotificationSource, wlan_hosted_network_peer_state_change, &c.change, sizeof(c.change)));
    ASSERT_TRUE(decoded) << c.name;
    const auto* peerChange = std::get_if<HostedNetworkPeerChange>(&*decoded);
    ASSERT_NE(peerChange, nullptr) << c.name;
    EXPECT_EQ(peerChange->peer.Text(), "aa:bb:cc:dd:ee:07") << c.name;
    EXPECT_EQ(peerChange->joined, c.joined) << c.name;
    EXPECT_EQ(peerChange->reason, c.reason) << c.name;
  }
}

// Each case must decode to nothing. The cases are the wrong source, an unhandled code, a size of
// 12 bytes (one peer state where the structure needs two plus a reason), and a null data pointer
// under a non-zero size.
TEST(HostedNetworkDecoding, IgnoresOtherSourcesOtherCodesAndShortData) {
  const WLAN_HOSTED_NETWORK_DATA_PEER_STATE_CHANGE change{};
  struct Case {
    const char* name;
    WLAN_NOTIFICATION_DATA notification;
  };
  const Case cases[] = {
      {"the station's own source", Notification(WLAN_NOTIFICATION_SOURCE_ACM, wlan_hosted_network_peer_state_change,
                                                &change, sizeof(change))},
      {"a radio change", Notification(kHostedNetworkNotificationSource, wlan_hosted_network_radio_state_change,
                                      &change, sizeof(change))},
      {"data shorter than its structure", Notification(kHostedNetworkNotificationSource,
                                                       wlan_hosted_network_peer_state_change, &change, 12)},
      {"no data", Notification(kHostedNetworkNotificationSource, wlan_hosted_network_state_change, nullptr, 12)},
  };
  for (const Case& c : cases) EXPECT_FALSE(NotificationFrom(c.notification)) << c.name;
}

// ---- IP Helper ------------------------------------------------------------------------------------

// The loopback adapter's name as the system lists it, found here without the code under test.
std::string LoopbackAdapterName() {
  // A single call into a 64 KiB buffer. On any failure, the buffer being too small included, the
  // helper returns empty, and the test's ASSERT_FALSE on the name reports it.
  ULONG size = 64 * 1024;
  std::vector<unsigned char> buffer(size);
  auto* adapters = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
  // AF_INET limits the list to adapters that carry IPv4, which the reading below looks for.
  if (GetAdaptersAddresses(AF_INET, 0, nullptr, adapters, &size) != ERROR_SUCCESS) return {};
  for (const IP_ADAPTER_ADDRESSES* adapter = adapters; adapter; adapter = adapter->Next) {
    // The first software-loopback adapter wins. Its AdapterName is the GUID text in braces that
    // the code under test is given.
    if (adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK) return adapter->AdapterName;
  }
  return {};
}

TEST(Win32IpNeighboursUnderWine, ReadsTheLoopbackAdaptersAddressByItsGuidInEitherCase) {
  const std::string name = LoopbackAdapterName();
  ASSERT_FALSE(name.empty());
  std::string lower = name;
  // Each byte goes through unsigned char because std::tolower is undefined for negative char
  // values. Non-ASCII bytes in a name would otherwise be negative.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  Win32IpNeighbours ip;
  for (const std::string& guid : {name, lower}) {
    const AdapterIpv4Reading reading = ip.AdapterIpv4(guid);
    ASSERT_EQ(reading.end, IpReadingEnd::Read) << guid;
    const bool loopback = std::ranges::any_of(
        reading.addresses, [](const Ipv4Prefix& p) { return p.address == "127.0.0.1" && p.length == 8; });
    EXPECT_TRUE(loopback) << guid;
  }
}

TEST(Win32IpNeighboursUnderWine, AnUnknownGuidIsAMissingAdapterNotAFailure) {
  Win32IpNeighbours ip;
  // A well-formed GUID that no adapter has must give AdapterMissing with no addresses, rather than
  // a failed read.
  const AdapterIpv4Reading reading = ip.AdapterIpv4("{9A3B2C1D-0F0E-ABCD-EF01-23456789ABCD}");
  EXPECT_EQ(reading.end, IpReadingEnd::AdapterMissing);
  EXPECT_TRUE(reading.addresses.empty());
}

TEST(Win32IpNeighboursUnderWine, TheNeighbourTableAnswersAndHoldsNoneOfAnUnknownDevice) {
  Win32IpNeighbours ip;
  const Ipv4NeighboursReading reading = ip.NeighboursWith({MacAddress{{0x02, 0x51, 0x75, 0x69, 0x6C, 0x6C}}});
  // `reading.error` is printed only when the end is not Read, to show why the table could not be
  // read.
  EXPECT_EQ(reading.end, IpReadingEnd::Read) << reading.error;
  EXPECT_TRUE(reading.neighbours.empty());
}

}  // namespace
}  // namespace qlx::platform::win32::wlan
