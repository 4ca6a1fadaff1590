#pragma once
// The hosted network part of the WLAN API, declared by hand: the cross compiler's wlanapi.h has the
// rest of the API but none of it. Numbers and x64 layouts are the system's; the static_asserts keep a
// slip in a declaration from reaching a call. The functions are types of pointers only: they are
// looked up in wlanapi.dll at run time (see wlan_library.h), never imported.
#include <windows.h>
#include <wlanapi.h>

#include <cstddef>

namespace qlx::platform::win32::wlan {

// The client version WlanOpenHandle is asked for (Windows Vista and later).
inline constexpr DWORD kWlanClientVersion = 2;
// WLAN_NOTIFICATION_SOURCE_HNWK, the hosted network's notification source.
inline constexpr DWORD kHostedNetworkNotificationSource = 0x80;
// WLAN_NOTIFICATION_SOURCE_NONE: registering it ends every notification of the handle.
inline constexpr DWORD kNoNotificationSource = 0;
// L2_NOTIFICATION_CODE_V2_BEGIN, where the hosted network's notification codes start.
inline constexpr DWORD kNotificationCodeV2Begin = 0x1000;

enum WLAN_HOSTED_NETWORK_REASON {
  wlan_hosted_network_reason_success = 0,
  wlan_hosted_network_reason_unspecified,
  wlan_hosted_network_reason_bad_parameters,
  wlan_hosted_network_reason_service_shutting_down,
  wlan_hosted_network_reason_insufficient_resources,
  wlan_hosted_network_reason_elevation_required,
  wlan_hosted_network_reason_read_only,
  wlan_hosted_network_reason_persistence_failed,
  wlan_hosted_network_reason_crypt_error,
  wlan_hosted_network_reason_impersonation,
  wlan_hosted_network_reason_stop_before_start,
  wlan_hosted_network_reason_interface_available,
  wlan_hosted_network_reason_interface_unavailable,
  wlan_hosted_network_reason_miniport_stopped,
  wlan_hosted_network_reason_miniport_started,
  wlan_hosted_network_reason_incompatible_connection_started,
  wlan_hosted_network_reason_incompatible_connection_stopped,
  wlan_hosted_network_reason_user_action,
  wlan_hosted_network_reason_client_abort,
  wlan_hosted_network_reason_ap_start_failed,
  wlan_hosted_network_reason_peer_arrived,
  wlan_hosted_network_reason_peer_departed,
  wlan_hosted_network_reason_peer_timeout,
  wlan_hosted_network_reason_gp_denied,
  wlan_hosted_network_reason_service_unavailable,
  wlan_hosted_network_reason_device_change,
  wlan_hosted_network_reason_properties_change,
  wlan_hosted_network_reason_virtual_station_blocking_use,
  wlan_hosted_network_reason_service_available_on_virtual_station,
};
static_assert(wlan_hosted_network_reason_service_available_on_virtual_station == 28);

enum WLAN_HOSTED_NETWORK_STATE {
  wlan_hosted_network_unavailable = 0,
  wlan_hosted_network_idle = 1,
  wlan_hosted_network_active = 2,
};

enum WLAN_HOSTED_NETWORK_PEER_AUTH_STATE {
  wlan_hosted_network_peer_state_invalid = 0,
  wlan_hosted_network_peer_state_authenticated = 1,
};

enum WLAN_HOSTED_NETWORK_OPCODE {
  wlan_hosted_network_opcode_connection_settings = 0,
  wlan_hosted_network_opcode_security_settings = 1,
  wlan_hosted_network_opcode_station_profile = 2,
  wlan_hosted_network_opcode_enable = 3,
};

enum WLAN_HOSTED_NETWORK_NOTIFICATION_CODE {
  wlan_hosted_network_state_change = kNotificationCodeV2Begin,
  wlan_hosted_network_peer_state_change,
  wlan_hosted_network_radio_state_change,
};

struct WLAN_HOSTED_NETWORK_PEER_STATE {
  DOT11_MAC_ADDRESS PeerMacAddress;
  WLAN_HOSTED_NETWORK_PEER_AUTH_STATE PeerAuthState;
};

// The status is followed by dwNumberOfPeers peer entries; PeerList declares the first. Read the
// others through a byte pointer (PeerAt), as indexing past the declared one is not defined in C++.
struct WLAN_HOSTED_NETWORK_STATUS {
  WLAN_HOSTED_NETWORK_STATE HostedNetworkState;
  GUID IPDeviceID;
  DOT11_MAC_ADDRESS wlanHostedNetworkBSSID;
  DOT11_PHY_TYPE dot11PhyType;
  ULONG ulChannelFrequency;
  DWORD dwNumberOfPeers;
  WLAN_HOSTED_NETWORK_PEER_STATE PeerList[1];
};

struct WLAN_HOSTED_NETWORK_CONNECTION_SETTINGS {
  DOT11_SSID hostedNetworkSSID;
  DWORD dwMaxNumberOfPeers;
};

// WPA2-Personal with AES is the only security the hosted network has.
struct WLAN_HOSTED_NETWORK_SECURITY_SETTINGS {
  DOT11_AUTH_ALGORITHM dot11AuthAlgo;
  DOT11_CIPHER_ALGORITHM dot11CipherAlgo;
};

struct WLAN_HOSTED_NETWORK_RADIO_STATE {
  DOT11_RADIO_STATE dot11SoftwareRadioState;
  DOT11_RADIO_STATE dot11HardwareRadioState;
};

struct WLAN_HOSTED_NETWORK_STATE_CHANGE {
  WLAN_HOSTED_NETWORK_STATE OldState;
  WLAN_HOSTED_NETWORK_STATE NewState;
  WLAN_HOSTED_NETWORK_REASON StateChangeReason;
};

struct WLAN_HOSTED_NETWORK_DATA_PEER_STATE_CHANGE {
  WLAN_HOSTED_NETWORK_PEER_STATE OldState;
  WLAN_HOSTED_NETWORK_PEER_STATE NewState;
  WLAN_HOSTED_NETWORK_REASON PeerStateChangeReason;
};

static_assert(sizeof(WLAN_HOSTED_NETWORK_REASON) == 4 && sizeof(WLAN_HOSTED_NETWORK_STATE) == 4);
static_assert(sizeof(WLAN_HOSTED_NETWORK_PEER_STATE) == 12);
static_assert(offsetof(WLAN_HOSTED_NETWORK_PEER_STATE, PeerAuthState) == 8);
static_assert(sizeof(WLAN_HOSTED_NETWORK_STATUS) == 52);
static_assert(offsetof(WLAN_HOSTED_NETWORK_STATUS, IPDeviceID) == 4);
static_assert(offsetof(WLAN_HOSTED_NETWORK_STATUS, wlanHostedNetworkBSSID) == 20);
static_assert(offsetof(WLAN_HOSTED_NETWORK_STATUS, dot11PhyType) == 28);
static_assert(offsetof(WLAN_HOSTED_NETWORK_STATUS, ulChannelFrequency) == 32);
static_assert(offsetof(WLAN_HOSTED_NETWORK_STATUS, dwNumberOfPeers) == 36);
static_assert(offsetof(WLAN_HOSTED_NETWORK_STATUS, PeerList) == 40);
static_assert(sizeof(DOT11_SSID) == 36);
static_assert(sizeof(WLAN_HOSTED_NETWORK_CONNECTION_SETTINGS) == 40);
static_assert(offsetof(WLAN_HOSTED_NETWORK_CONNECTION_SETTINGS, dwMaxNumberOfPeers) == 36);
static_assert(sizeof(WLAN_HOSTED_NETWORK_SECURITY_SETTINGS) == 8);
static_assert(offsetof(WLAN_HOSTED_NETWORK_SECURITY_SETTINGS, dot11CipherAlgo) == 4);
static_assert(sizeof(WLAN_HOSTED_NETWORK_RADIO_STATE) == 8);
static_assert(offsetof(WLAN_HOSTED_NETWORK_RADIO_STATE, dot11HardwareRadioState) == 4);
static_assert(sizeof(WLAN_HOSTED_NETWORK_STATE_CHANGE) == 12);
static_assert(offsetof(WLAN_HOSTED_NETWORK_STATE_CHANGE, StateChangeReason) == 8);
static_assert(sizeof(WLAN_HOSTED_NETWORK_DATA_PEER_STATE_CHANGE) == 28);
static_assert(offsetof(WLAN_HOSTED_NETWORK_DATA_PEER_STATE_CHANGE, NewState) == 12);
static_assert(offsetof(WLAN_HOSTED_NETWORK_DATA_PEER_STATE_CHANGE, PeerStateChangeReason) == 24);
#ifdef _WIN64
static_assert(sizeof(WLAN_NOTIFICATION_DATA) == 40 && offsetof(WLAN_NOTIFICATION_DATA, pData) == 32);
#endif

// The functions, in the order of their parameters. Each returns a Win32 error; the last parameter is
// reserved and must be null.
using WlanOpenHandleFunction = DWORD(WINAPI*)(DWORD, PVOID, PDWORD, PHANDLE);
using WlanCloseHandleFunction = DWORD(WINAPI*)(HANDLE, PVOID);
using WlanFreeMemoryFunction = VOID(WINAPI*)(PVOID);
using WlanRegisterNotificationFunction = DWORD(WINAPI*)(HANDLE, DWORD, BOOL, WLAN_NOTIFICATION_CALLBACK, PVOID,
                                                        PVOID, PDWORD);
// InitSettings, StartUsing, StopUsing, ForceStart, ForceStop, RefreshSecuritySettings.
using HostedNetworkReasonFunction = DWORD(WINAPI*)(HANDLE, WLAN_HOSTED_NETWORK_REASON*, PVOID);
using HostedNetworkQueryStatusFunction = DWORD(WINAPI*)(HANDLE, WLAN_HOSTED_NETWORK_STATUS**, PVOID);
using HostedNetworkQueryPropertyFunction = DWORD(WINAPI*)(HANDLE, WLAN_HOSTED_NETWORK_OPCODE, PDWORD, PVOID*,
                                                          WLAN_OPCODE_VALUE_TYPE*, PVOID);
using HostedNetworkSetPropertyFunction = DWORD(WINAPI*)(HANDLE, WLAN_HOSTED_NETWORK_OPCODE, DWORD, PVOID,
                                                        WLAN_HOSTED_NETWORK_REASON*, PVOID);
using HostedNetworkQuerySecondaryKeyFunction = DWORD(WINAPI*)(HANDLE, PDWORD, PUCHAR*, PBOOL, PBOOL,
                                                              WLAN_HOSTED_NETWORK_REASON*, PVOID);
using HostedNetworkSetSecondaryKeyFunction = DWORD(WINAPI*)(HANDLE, DWORD, PUCHAR, BOOL, BOOL,
                                                            WLAN_HOSTED_NETWORK_REASON*, PVOID);

}  // namespace qlx::platform::win32::wlan
