/*
 * Turns the WLAN API's raw hosted network answers into the portable types. StatusFrom maps the
 * state first and stops early: the adapter GUID and BSSID are read only when the network is not
 * unavailable, and the peer list only while it is active, keeping authenticated peers alone.
 * NotificationFrom filters by source and code, then copies the payload with DataOf, which refuses
 * a null or short buffer, and builds a state change or a peer change. Every read goes through
 * memcpy into a local structure, so nothing returned points into the system's buffer.
 */
#include "platform/win32/wlan/hosted_network_decoding.h"

#include <cstring>

#include "platform/guid_text.h"

namespace qlx::platform::win32::wlan {
namespace {

// Data4's eight bytes go into the array form BracedGuidText takes, beside the three leading
// fields.
std::string GuidText(const GUID& guid) {
  std::array<std::uint8_t, 8> tail{};
  std::memcpy(tail.data(), guid.Data4, tail.size());
  return BracedGuidText(guid.Data1, guid.Data2, guid.Data3, tail);
}

// The peer entries follow each other in one block that starts at PeerList; a copy of each keeps the
// reading clear of indexing past the one entry the structure declares.
WLAN_HOSTED_NETWORK_PEER_STATE PeerAt(const WLAN_HOSTED_NETWORK_STATUS& status, DWORD index) {
  WLAN_HOSTED_NETWORK_PEER_STATE peer{};
  const auto* first = reinterpret_cast<const unsigned char*>(&status) + offsetof(WLAN_HOSTED_NETWORK_STATUS, PeerList);
  // Entry i starts at PeerList plus i times 12 bytes: index 2 starts 24 bytes after PeerList, at
  // byte 64 of the status. The caller must keep index below dwNumberOfPeers, since the block holds
  // no more entries.
  std::memcpy(&peer, first + index * sizeof(WLAN_HOSTED_NETWORK_PEER_STATE), sizeof(peer));
  return peer;
}

template <typename Data>
std::optional<Data> DataOf(const WLAN_NOTIFICATION_DATA& notification) {
  // A payload shorter than the structure is refused rather than read in part: an 8-byte state
  // change, where 12 are needed, gives nothing.
  if (!notification.pData || notification.dwDataSize < sizeof(Data)) return std::nullopt;
  Data data{};
  std::memcpy(&data, notification.pData, sizeof(Data));
  return data;
}

// The peer of a change: its address in the new state, or in the old one when the new state leaves it
// empty (a departure need not name the peer twice).
MacAddress PeerOf(const WLAN_HOSTED_NETWORK_DATA_PEER_STATE_CHANGE& change) {
  const MacAddress now = MacFrom(change.NewState.PeerMacAddress);
  // An all-zero address stands for none; when both states are zero, the result is the zero
  // address.
  return now != MacAddress{} ? now : MacFrom(change.OldState.PeerMacAddress);
}

}  // namespace

MacAddress MacFrom(const DOT11_MAC_ADDRESS& bytes) {
  MacAddress mac;
  std::memcpy(mac.bytes.data(), bytes, mac.bytes.size());
  return mac;
}

HostedNetworkState StateFrom(WLAN_HOSTED_NETWORK_STATE state) {
  switch (state) {
    case wlan_hosted_network_idle:
      return HostedNetworkState::Idle;
    case wlan_hosted_network_active:
      return HostedNetworkState::Active;
    case wlan_hosted_network_unavailable:
      break;
  }
  // Any value outside the three known ones also ends here, since the switch has no default.
  return HostedNetworkState::Unavailable;
}

HostedNetworkStatus StatusFrom(const WLAN_HOSTED_NETWORK_STATUS& raw) {
  HostedNetworkStatus status;
  status.state = StateFrom(raw.HostedNetworkState);
  // An unavailable network leaves adapterGuid, bssid and peers at their defaults.
  if (status.state == HostedNetworkState::Unavailable) return status;
  status.adapterGuid = GuidText(raw.IPDeviceID);
  status.bssid = MacFrom(raw.wlanHostedNetworkBSSID);
  if (status.state != HostedNetworkState::Active) return status;
  // Listed peers that are not authenticated are skipped, so peers can hold fewer entries than
  // dwNumberOfPeers.
  for (DWORD i = 0; i < raw.dwNumberOfPeers; ++i) {
    const WLAN_HOSTED_NETWORK_PEER_STATE peer = PeerAt(raw, i);
    if (peer.PeerAuthState == wlan_hosted_network_peer_state_authenticated) {
      status.peers.push_back(MacFrom(peer.PeerMacAddress));
    }
  }
  return status;
}

std::optional<HostedNetworkNotification> NotificationFrom(const WLAN_NOTIFICATION_DATA& notification) {
  if (notification.NotificationSource != kHostedNetworkNotificationSource) return std::nullopt;
  switch (notification.NotificationCode) {
    case wlan_hosted_network_state_change: {
      const auto change = DataOf<WLAN_HOSTED_NETWORK_STATE_CHANGE>(notification);
      if (!change) return std::nullopt;
      // The reason's number is cast unchanged into HostedNetworkReason.
      return HostedNetworkStateChange{StateFrom(change->OldState), StateFrom(change->NewState),
                                      static_cast<HostedNetworkReason>(change->StateChangeReason)};
    }
    case wlan_hosted_network_peer_state_change: {
      const auto change = DataOf<WLAN_HOSTED_NETWORK_DATA_PEER_STATE_CHANGE>(notification);
      if (!change) return std::nullopt;
      return HostedNetworkPeerChange{
          PeerOf(*change),
          change->NewState.PeerAuthState == wlan_hosted_network_peer_state_authenticated,
          static_cast<HostedNetworkReason>(change->PeerStateChangeReason)};
    }
    // The radio state change and any unknown code end here with nothing.
    default:
      return std::nullopt;
  }
}

}  // namespace qlx::platform::win32::wlan
