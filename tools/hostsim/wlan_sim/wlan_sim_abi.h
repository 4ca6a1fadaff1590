#pragma once
// The WLAN API's hosted-network types as the simulated wlanapi.dll hands them out, declared here on
// their own (mingw-w64 has none of them) and apart from the program's declarations, so that a wrong
// field on either side shows in the Wine tests instead of agreeing with itself. Sizes and offsets
// are those of Windows x64.
#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace qlx::hostsim::wlan_sim::abi {

inline constexpr DWORD kClientVersion = 2;
inline constexpr DWORD kSourceNone = 0;
inline constexpr DWORD kSourceHostedNetwork = 0x80;
inline constexpr DWORD kCodeStateChange = 0x1000;
inline constexpr DWORD kCodePeerStateChange = 0x1001;

// WLAN_HOSTED_NETWORK_OPCODE.
inline constexpr DWORD kOpcodeConnectionSettings = 0;
inline constexpr DWORD kOpcodeSecuritySettings = 1;
inline constexpr DWORD kOpcodeStationProfile = 2;
inline constexpr DWORD kOpcodeEnable = 3;

// WLAN_OPCODE_VALUE_TYPE: every setting the simulated host has was set by its user.
inline constexpr DWORD kValueSetByUser = 2;

// WLAN_HOSTED_NETWORK_PEER_AUTH_STATE.
inline constexpr DWORD kPeerInvalid = 0;
inline constexpr DWORD kPeerAuthenticated = 1;

inline constexpr DWORD kAuthRsnaPsk = 7;  // DOT11_AUTH_ALGO_RSNA_PSK: WPA2-Personal
inline constexpr DWORD kCipherCcmp = 4;   // DOT11_CIPHER_ALGO_CCMP
inline constexpr DWORD kPhyHt = 7;        // dot11_phy_type_ht: 802.11n

struct Dot11Ssid {
  ULONG length;
  UCHAR ssid[32];
};

struct PeerState {
  UCHAR macAddress[6];
  DWORD authState;
};

struct Status {
  DWORD state;  // WLAN_HOSTED_NETWORK_STATE
  GUID ipDeviceId;
  UCHAR bssid[6];
  DWORD phyType;
  ULONG channelFrequency;
  DWORD numberOfPeers;
  PeerState peers[1];  // numberOfPeers entries follow from here
};

struct ConnectionSettings {
  Dot11Ssid ssid;
  DWORD maxNumberOfPeers;
};

struct SecuritySettings {
  DWORD authAlgorithm;
  DWORD cipherAlgorithm;
};

struct StateChange {
  DWORD oldState;
  DWORD newState;
  DWORD reason;
};

struct PeerStateChange {
  PeerState oldState;
  PeerState newState;
  DWORD reason;
};

struct NotificationData {
  DWORD source;
  DWORD code;
  GUID interfaceGuid;
  DWORD dataSize;
  void* data;
};

using NotificationCallback = void(WINAPI*)(NotificationData* data, void* context);

static_assert(sizeof(Dot11Ssid) == 36);
static_assert(sizeof(PeerState) == 12 && offsetof(PeerState, authState) == 8);
static_assert(offsetof(Status, ipDeviceId) == 4 && offsetof(Status, bssid) == 20 && offsetof(Status, phyType) == 28);
static_assert(offsetof(Status, channelFrequency) == 32 && offsetof(Status, numberOfPeers) == 36);
static_assert(offsetof(Status, peers) == 40 && sizeof(Status) == 52);
static_assert(sizeof(ConnectionSettings) == 40 && offsetof(ConnectionSettings, maxNumberOfPeers) == 36);
static_assert(sizeof(SecuritySettings) == 8);
static_assert(sizeof(StateChange) == 12);
static_assert(sizeof(PeerStateChange) == 28 && offsetof(PeerStateChange, newState) == 12 &&
              offsetof(PeerStateChange, reason) == 24);
static_assert(offsetof(NotificationData, interfaceGuid) == 8 && offsetof(NotificationData, dataSize) == 24);
static_assert(offsetof(NotificationData, data) == 32 && sizeof(NotificationData) == 40);

}  // namespace qlx::hostsim::wlan_sim::abi
