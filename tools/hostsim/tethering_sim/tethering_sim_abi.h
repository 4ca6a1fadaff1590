/*
 * Declares the tethering and network-information WinRT interfaces as pure-virtual structs laid out
 * like COM vtables, together with the runtime class names and the interface identifiers a
 * QueryInterface compares against. In each struct, the order of declaration is the binary layout,
 * so moving or deleting a method shifts every later slot. kIid maps each interface type to its
 * GUID, so code can take the identifier from the type it is about to hand out. Each async
 * interface is paired with a completion handler, whose Invoke receives the finished object and its
 * AsyncStatus.
 */
#pragma once
// The simulator's own declarations of Windows' tethering API (the Mobile hotspot) and of the WinRT
// interfaces it hands out. Written apart from the program's, from the same published facts, so that a
// wrong slot or identifier in either shows when the program's code meets this DLL through the real
// activation path. Every interface derives from IInspectable, so its own methods start at vtable slot
// 6; a completion handler derives from IUnknown, so its Invoke is slot 3. Methods the DLL does not
// serve are still declared, to keep the later ones in their slots.
#include <windows.h>
#include <activation.h>
#include <asyncinfo.h>
#include <eventtoken.h>
#include <hstring.h>
#include <inspectable.h>

#include <cstdint>

namespace qlx::hostsim::tethering_sim {

// WinRT's boolean is one byte.
using Boolean = unsigned char;

// HRESULTs of WinRT that mingw's headers lack.
inline constexpr HRESULT kBounds = static_cast<HRESULT>(0x8000000B);                // E_BOUNDS
// The top bit of each of these values is set, so FAILED() holds for them as HRESULTs; the
// static_cast keeps the unsigned literal from being converted implicitly.
inline constexpr HRESULT kIllegalStateChange = static_cast<HRESULT>(0x8000000D);    // E_ILLEGAL_STATE_CHANGE
inline constexpr HRESULT kIllegalMethodCall = static_cast<HRESULT>(0x8000000E);     // E_ILLEGAL_METHOD_CALL
inline constexpr HRESULT kIllegalDelegateAssignment = static_cast<HRESULT>(0x80000018);

// The runtime class names, as wide constants a class lookup can compare with; sizeof of each
// counts its closing NUL.
inline constexpr wchar_t kNetworkInformation[] = L"Windows.Networking.Connectivity.NetworkInformation";
inline constexpr wchar_t kTetheringManager[] = L"Windows.Networking.NetworkOperators.NetworkOperatorTetheringManager";
inline constexpr wchar_t kAccessPointConfiguration[] =
    L"Windows.Networking.NetworkOperators.NetworkOperatorTetheringAccessPointConfiguration";

// One template serves every element type because the vtable does not depend on the element type;
// only the identifier differs, which is why kIid has one specialization per instance below. GetAt
// is slot 6, get_Size slot 7, IndexOf slot 8 and GetMany slot 9.
template <typename Element>
struct IVectorView : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE GetAt(UINT32 index, Element** item) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Size(UINT32* size) = 0;
  // found is a one-byte Boolean, so writing a four-byte BOOL through this pointer would overrun
  // it.
  virtual HRESULT STDMETHODCALLTYPE IndexOf(Element* item, UINT32* index, Boolean* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetMany(UINT32 start, UINT32 capacity, Element** items, UINT32* actual) = 0;
};

// Nine methods, in slots 6 to 14; most results are typed only as IInspectable, which keeps a
// pointer-sized slot without declaring those interfaces.
struct IConnectionProfile : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_ProfileName(HSTRING* value) = 0;
  // WinRT enums cross the ABI as 32-bit integers, here and in every std::int32_t status, type or
  // capability below.
  virtual HRESULT STDMETHODCALLTYPE GetNetworkConnectivityLevel(std::int32_t* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetNetworkNames(IInspectable** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetConnectionCost(IInspectable** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDataPlanStatus(IInspectable** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_NetworkAdapter(IInspectable** value) = 0;
  // WinRT DateTime values cross as 64-bit integers, so start and end are passed by value in one
  // slot each.
  virtual HRESULT STDMETHODCALLTYPE GetLocalUsage(std::int64_t start, std::int64_t end, IInspectable** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetLocalUsagePerRoamingStates(std::int64_t start, std::int64_t end,
                                                                  std::int32_t states, IInspectable** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_NetworkSecuritySettings(IInspectable** value) = 0;
};

// GetConnectionProfiles is slot 6, GetInternetConnectionProfile slot 7, and the event pair takes
// slots 12 and 13.
struct INetworkInformationStatics : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE GetConnectionProfiles(IVectorView<IConnectionProfile>** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetInternetConnectionProfile(IConnectionProfile** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetLanIdentifiers(IInspectable** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetHostNames(IInspectable** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetProxyConfigurationAsync(IInspectable* uri, IInspectable** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetSortedEndpointPairs(IInspectable* pairs, std::int32_t options,
                                                           IInspectable** value) = 0;
  // The token returned here is what remove_NetworkStatusChanged takes back by value.
  virtual HRESULT STDMETHODCALLTYPE add_NetworkStatusChanged(IUnknown* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_NetworkStatusChanged(EventRegistrationToken token) = 0;
};

struct IHostName : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_IPInformation(IInspectable** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RawName(HSTRING* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DisplayName(HSTRING* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CanonicalName(HSTRING* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Type(std::int32_t* value) = 0;  // 0 DomainName, 1 Ipv4, 2 Ipv6, 3 Bluetooth
  virtual HRESULT STDMETHODCALLTYPE IsEqual(IHostName* other, Boolean* value) = 0;
};

// get_MacAddress is slot 6 and get_HostNames slot 7; the names come as the view instance whose
// identifier is kIid<IVectorView<IHostName>>.
struct ITetheringClient : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_MacAddress(HSTRING* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HostNames(IVectorView<IHostName>** value) = 0;
};

struct ITetheringClientManager : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE GetTetheringClients(IVectorView<ITetheringClient>** value) = 0;
};

// get_Status is slot 6 and get_AdditionalErrorMessage slot 7.
struct ITetheringOperationResult : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_Status(std::int32_t* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AdditionalErrorMessage(HSTRING* value) = 0;
};

// Under WinRT's convention, a getter hands out an HSTRING the caller must delete, while a setter
// only borrows its argument, so a setter that keeps the text must duplicate it.
struct IAccessPointConfiguration : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_Ssid(HSTRING* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Ssid(HSTRING value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Passphrase(HSTRING* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Passphrase(HSTRING value) = 0;
};

// A forward declaration is needed because the handler's Invoke names IAsyncAction before it is
// defined, and IAsyncAction's put_Completed names the handler.
struct IAsyncAction;
struct IAsyncActionCompletedHandler : IUnknown {
  // status tells whether the action completed, failed or was canceled; the receiver then calls
  // GetResults to learn a failure's HRESULT.
  virtual HRESULT STDMETHODCALLTYPE Invoke(IAsyncAction* action, AsyncStatus status) = 0;
};
// Slots 6 to 8; the IAsyncInfo side of the object (status, cancel, close) is reached by
// QueryInterface with kIid<IAsyncInfo>, not through this vtable.
struct IAsyncAction : IInspectable {
  // In WinRT a completion handler may be assigned only once; a second assignment is the case the
  // kIllegalDelegateAssignment code reports.
  virtual HRESULT STDMETHODCALLTYPE put_Completed(IAsyncActionCompletedHandler* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Completed(IAsyncActionCompletedHandler** handler) = 0;
  // An action has no result, so GetResults carries only the outcome's HRESULT.
  virtual HRESULT STDMETHODCALLTYPE GetResults() = 0;
};

// IAsyncOperation<NetworkOperatorTetheringOperationResult> and its handler.
struct ITetheringOperation;
struct ITetheringOperationCompletedHandler : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Invoke(ITetheringOperation* operation, AsyncStatus status) = 0;
};
// This has the same three slots as IAsyncAction, except that GetResults hands out a result object.
struct ITetheringOperation : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE put_Completed(ITetheringOperationCompletedHandler* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Completed(ITetheringOperationCompletedHandler** handler) = 0;
  // The result comes with a reference that the caller releases.
  virtual HRESULT STDMETHODCALLTYPE GetResults(ITetheringOperationResult** result) = 0;
};

// get_MaxClientCount is slot 6, then in order through StopTetheringAsync at slot 12.
struct ITetheringManager : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_MaxClientCount(UINT32* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ClientCount(UINT32* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TetheringOperationalState(std::int32_t* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetCurrentAccessPointConfiguration(IAccessPointConfiguration** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE ConfigureAccessPointAsync(IAccessPointConfiguration* configuration,
                                                              IAsyncAction** action) = 0;
  // Start and stop return operations whose result carries a status and a message, unlike
  // ConfigureAccessPointAsync, which gives a plain action.
  virtual HRESULT STDMETHODCALLTYPE StartTetheringAsync(ITetheringOperation** operation) = 0;
  virtual HRESULT STDMETHODCALLTYPE StopTetheringAsync(ITetheringOperation** operation) = 0;
};

// Statics interfaces are obtained from the class's activation factory by QueryInterface with the
// identifiers below; CreateFromConnectionProfile is slot 7.
struct ITetheringManagerStatics2 : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE GetTetheringCapabilityFromConnectionProfile(IConnectionProfile* profile,
                                                                                std::int32_t* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateFromConnectionProfile(IConnectionProfile* profile,
                                                                ITetheringManager** value) = 0;
};

// Synchronous and asynchronous forms alternate: EnableNoConnectionsTimeout is slot 7, its async
// form 8, DisableNoConnectionsTimeout 9 and its async form 10.
struct ITetheringManagerStatics4 : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE IsNoConnectionsTimeoutEnabled(Boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE EnableNoConnectionsTimeout() = 0;
  virtual HRESULT STDMETHODCALLTYPE EnableNoConnectionsTimeoutAsync(IAsyncAction** action) = 0;
  virtual HRESULT STDMETHODCALLTYPE DisableNoConnectionsTimeout() = 0;
  virtual HRESULT STDMETHODCALLTYPE DisableNoConnectionsTimeoutAsync(IAsyncAction** action) = 0;
};

// Each interface's identifier; the generic instances' are derived from their signatures.
template <typename Interface>
inline constexpr GUID kIid{};
template <> inline constexpr GUID kIid<IUnknown> = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
template <> inline constexpr GUID kIid<IInspectable> = {
    0xAF86E2E0, 0xB12D, 0x4C6A, {0x9C, 0x5A, 0xD7, 0xAA, 0x65, 0x10, 0x1E, 0x90}};
// IActivationFactory and IAsyncInfo come from the platform headers, but their identifiers are
// listed here as well, so every lookup goes through the same kIid table.
template <> inline constexpr GUID kIid<IActivationFactory> = {0x00000035, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
template <> inline constexpr GUID kIid<IAsyncInfo> = {0x00000036, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
// Objects that any thread may call answer to it; the tethering API's objects do on Windows.
inline constexpr GUID kIidAgileObject = {0x94EA2B94, 0xE9CC, 0x49E0, {0xC0, 0xFF, 0xEE, 0x64, 0xCA, 0x8F, 0x5B, 0x90}};
template <> inline constexpr GUID kIid<INetworkInformationStatics> = {
    0x5074F851, 0x950D, 0x4165, {0x9C, 0x15, 0x36, 0x56, 0x19, 0x48, 0x1E, 0xEA}};
template <> inline constexpr GUID kIid<IConnectionProfile> = {
    0x71BA143C, 0x598E, 0x49D0, {0x84, 0xEB, 0x8F, 0xEB, 0xAE, 0xDC, 0xC1, 0x95}};
template <> inline constexpr GUID kIid<ITetheringManagerStatics2> = {
    0x5B235412, 0x35F0, 0x49E7, {0x9B, 0x08, 0x16, 0xD2, 0x78, 0xFB, 0xAA, 0x42}};
template <> inline constexpr GUID kIid<ITetheringManagerStatics4> = {
    0xB3B9F9D0, 0xEBFF, 0x46A4, {0xA8, 0x47, 0xD6, 0x63, 0xD8, 0xB0, 0x97, 0x7E}};
template <> inline constexpr GUID kIid<ITetheringManager> = {
    0xD45A8DA0, 0x0E86, 0x4D98, {0x8B, 0xA4, 0xDD, 0x70, 0xD4, 0xB7, 0x64, 0xD3}};
template <> inline constexpr GUID kIid<IAccessPointConfiguration> = {
    0x0BCC0284, 0x412E, 0x403D, {0xAC, 0xC6, 0xB7, 0x57, 0xE3, 0x47, 0x74, 0xA4}};
template <> inline constexpr GUID kIid<ITetheringClientManager> = {
    0x91B14016, 0x8DCA, 0x4225, {0xBB, 0xED, 0xEE, 0xF8, 0xB8, 0xD7, 0x18, 0xD7}};
template <> inline constexpr GUID kIid<ITetheringClient> = {
    0x709D254C, 0x595F, 0x4847, {0xBB, 0x30, 0x64, 0x69, 0x35, 0x54, 0x29, 0x18}};
template <> inline constexpr GUID kIid<IHostName> = {
    0xBF8ECAAD, 0xED96, 0x49A7, {0x90, 0x84, 0xD4, 0x16, 0xCA, 0xE8, 0x8D, 0xCB}};
template <> inline constexpr GUID kIid<ITetheringOperationResult> = {
    0xEBD203A1, 0x01BA, 0x476D, {0xB4, 0xB3, 0xBF, 0x3D, 0x12, 0xC8, 0xF8, 0x0C}};
template <> inline constexpr GUID kIid<IAsyncAction> = {
    0x5A648006, 0x843A, 0x4DA9, {0x86, 0x5B, 0x9D, 0x26, 0xE5, 0xDF, 0xAD, 0x7B}};
template <> inline constexpr GUID kIid<IAsyncActionCompletedHandler> = {
    0xA4ED5C81, 0x76C9, 0x40BD, {0x8B, 0xE6, 0xB1, 0xD9, 0x0F, 0xB2, 0x0A, 0xE7}};
template <> inline constexpr GUID kIid<ITetheringOperation> = {
    0x601B30ED, 0x9B7F, 0x54B6, {0xB6, 0x1B, 0x24, 0xA0, 0x9B, 0xC5, 0x63, 0x04}};
template <> inline constexpr GUID kIid<ITetheringOperationCompletedHandler> = {
    0xA936B927, 0x7537, 0x59C6, {0x89, 0xDE, 0x33, 0xF3, 0x6A, 0x97, 0x25, 0xAB}};
// Each view instance has its own identifier, so a view object must answer to the specialization
// for its element type, not to a shared one.
template <> inline constexpr GUID kIid<IVectorView<ITetheringClient>> = {
    0xE21D6797, 0x4EF6, 0x553F, {0xB7, 0xF9, 0x5E, 0xD7, 0x4B, 0xCE, 0xBD, 0x7E}};
template <> inline constexpr GUID kIid<IVectorView<IHostName>> = {
    0xF4706AB1, 0x55A3, 0x5270, {0xAF, 0xB2, 0x73, 0x29, 0x88, 0xFE, 0x82, 0x27}};
template <> inline constexpr GUID kIid<IVectorView<IConnectionProfile>> = {
    0x6DB1B492, 0x3852, 0x5DF8, {0xA2, 0x9D, 0x69, 0x44, 0x00, 0x2F, 0x58, 0xD4}};

}  // namespace qlx::hostsim::tethering_sim
