/*
 * Declares, as pure-virtual structs laid out like the system's vtables, just the part of the
 * Mobile hotspot and network-information WinRT surface the tethering service calls, plus the async
 * interfaces it waits on. Each struct's method order is its binary contract: moving, adding or
 * removing a method shifts every later slot, so a call would land on a different method with no
 * compile error. kIidOf maps each declared interface to its identifier, converted at compile time
 * from the shared table by ToGuid. QueryInterface, the activation factory and the completion
 * handlers all ask for interfaces through it.
 */
#pragma once
// Windows' tethering API (the Mobile hotspot) and the WinRT interfaces it hands out, declared for a
// program built without the system's WinRT headers (mingw-w64 has none for Windows.Networking). Each
// interface lists its methods in vtable order, after IInspectable's six (a delegate's Invoke follows
// IUnknown's three); a method the program never calls is declared only to keep the later ones in their
// slots. The identifiers come from one table (platform/tethering_interface_ids.h), where a test checks
// the generic ones against their signatures.
#include <windows.h>
#include <asyncinfo.h>
#include <eventtoken.h>
#include <hstring.h>
#include <inspectable.h>

#include <cstdint>

#include "platform/tethering_interface_ids.h"

namespace qlx::platform::win32::tethering {

// Copies the table entry field by field, keeping data4's eight bytes in order, so the result is a
// constexpr GUID that the kIidOf specialisations can use.
constexpr GUID ToGuid(const platform::tethering::InterfaceId& id) {
  return GUID{id.data1,
              id.data2,
              id.data3,
              {id.data4[0], id.data4[1], id.data4[2], id.data4[3], id.data4[4], id.data4[5], id.data4[6], id.data4[7]}};
}

// The classes, by their full names.
inline constexpr wchar_t kNetworkInformationClass[] = L"Windows.Networking.Connectivity.NetworkInformation";
// One class name serves two statics interfaces: the service asks its factory for
// ITetheringManagerStatics2 to find the manager, or separately for ITetheringManagerStatics4 for
// the no-clients timeout.
inline constexpr wchar_t kTetheringManagerClass[] =
    L"Windows.Networking.NetworkOperators.NetworkOperatorTetheringManager";
// Not used for statics: the service activates an instance of this class with roActivateInstance,
// then queries the configuration interface from that instance.
inline constexpr wchar_t kAccessPointConfigurationClass[] =
    L"Windows.Networking.NetworkOperators.NetworkOperatorTetheringAccessPointConfiguration";

// The enumerations travel as 32-bit integers.
enum TetheringOperationalState : std::int32_t { kStateUnknown = 0, kStateOn = 1, kStateOff = 2, kStateInTransition = 3 };
// Only the enabled value is named; the service treats any other capability as not shareable and
// passes the raw number on.
enum TetheringCapability : std::int32_t { kCapabilityEnabled = 0 };
enum NetworkConnectivityLevel : std::int32_t { kLevelNone = 0, kLevelLocalAccess = 1, kLevelConstrained = 2, kLevelInternet = 3 };
// The fixed 32-bit base types make these hold, so the arguments match what the system reads; the
// assertion catches a change to any of them.
static_assert(sizeof(TetheringOperationalState) == 4 && sizeof(TetheringCapability) == 4 &&
              sizeof(NetworkConnectivityLevel) == 4);

// WinRT's boolean is one byte.
using WinRtBoolean = unsigned char;

// Declared ahead because the vector view and the manager interfaces below name these types before
// they are defined.
struct IConnectionProfile;
struct IHostName;
struct ITetheringClient;
struct ITetheringManager;
struct IAccessPointConfiguration;
struct ITetheringOperationResult;

// IVectorView<T>, for the three element types the program reads.
template <typename Element>
struct IVectorView : IInspectable {
  // GetAt and get_Size are the two the service uses to walk a list; IndexOf and GetMany only hold
  // the remaining slots.
  virtual HRESULT STDMETHODCALLTYPE GetAt(UINT32 index, Element** item) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Size(UINT32* size) = 0;
  virtual HRESULT STDMETHODCALLTYPE IndexOf(Element* item, UINT32* index, WinRtBoolean* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetMany(UINT32 start, UINT32 capacity, Element** items, UINT32* actual) = 0;
};

struct IAsyncAction;
// A delegate, so it derives from IUnknown rather than IInspectable, and Invoke is its fourth slot;
// SignallingHandler implements it.
struct IAsyncActionCompletedHandler : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Invoke(IAsyncAction* action, AsyncStatus status) = 0;
};
struct IAsyncAction : IInspectable {
  // Takes the handler that WaitForAction registers; the system calls that handler's Invoke once
  // the action ends.
  virtual HRESULT STDMETHODCALLTYPE put_Completed(IAsyncActionCompletedHandler* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Completed(IAsyncActionCompletedHandler** handler) = 0;
  // Called only after completion; a failing HRESULT here turns a completed wait into Failed.
  virtual HRESULT STDMETHODCALLTYPE GetResults() = 0;
};

// IAsyncOperation<NetworkOperatorTetheringOperationResult> and its completion handler.
struct IAsyncOperationOfResult;
// The same delegate shape as the action's, typed for the operation and with its own identifier
// from the table.
struct IAsyncOperationOfResultCompletedHandler : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Invoke(IAsyncOperationOfResult* operation, AsyncStatus status) = 0;
};
struct IAsyncOperationOfResult : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE put_Completed(IAsyncOperationOfResultCompletedHandler* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Completed(IAsyncOperationOfResultCompletedHandler** handler) = 0;
  // Hands out the result object with a reference the caller owns; WaitForOperation treats a null
  // result as a failure.
  virtual HRESULT STDMETHODCALLTYPE GetResults(ITetheringOperationResult** result) = 0;
};

struct INetworkInformationStatics : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE GetConnectionProfiles(IVectorView<IConnectionProfile>** profiles) = 0;
  // The only member the service calls; a null profile with success means no connection carries the
  // Internet.
  virtual HRESULT STDMETHODCALLTYPE GetInternetConnectionProfile(IConnectionProfile** profile) = 0;
  // From here on the members are placeholders. Their argument types are loosened to IInspectable
  // or plain integers, which never matters because they are never called, while each still fills
  // exactly one slot.
  virtual HRESULT STDMETHODCALLTYPE GetLanIdentifiers(IInspectable** unused) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetHostNames(IInspectable** unused) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetProxyConfigurationAsync(IInspectable* unused, IInspectable** unusedResult) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetSortedEndpointPairs(IInspectable* unused, std::int32_t unusedOptions,
                                                           IInspectable** unusedResult) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_NetworkStatusChanged(IUnknown* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_NetworkStatusChanged(EventRegistrationToken token) = 0;
};

struct IConnectionProfile : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_ProfileName(HSTRING* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetNetworkConnectivityLevel(NetworkConnectivityLevel* level) = 0;
  // Not called; declared for their slots.
  virtual HRESULT STDMETHODCALLTYPE GetNetworkNames(IInspectable** unused) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetConnectionCost(IInspectable** unused) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDataPlanStatus(IInspectable** unused) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_NetworkAdapter(IInspectable** unused) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetLocalUsage(std::int64_t unusedStart, std::int64_t unusedEnd,
                                                  IInspectable** unused) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetLocalUsagePerRoamingStates(std::int64_t unusedStart, std::int64_t unusedEnd,
                                                                  std::int32_t unusedStates, IInspectable** unused) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_NetworkSecuritySettings(IInspectable** unused) = 0;
};

// Reached through the tethering manager class's factory. It decides whether the Internet profile
// may be shared and, if it may, makes the manager for that profile.
struct ITetheringManagerStatics2 : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE GetTetheringCapabilityFromConnectionProfile(IConnectionProfile* profile,
                                                                                TetheringCapability* capability) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateFromConnectionProfile(IConnectionProfile* profile,
                                                                ITetheringManager** manager) = 0;
};

// Windows 10 2004 and later; older systems answer E_NOINTERFACE.
struct ITetheringManagerStatics4 : IInspectable {
  // The synchronous Enable and Disable calls sit between the async ones and must stay declared to
  // keep those in their slots; the service calls only this query and the two async calls.
  virtual HRESULT STDMETHODCALLTYPE IsNoConnectionsTimeoutEnabled(WinRtBoolean* enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE EnableNoConnectionsTimeout() = 0;
  virtual HRESULT STDMETHODCALLTYPE EnableNoConnectionsTimeoutAsync(IAsyncAction** action) = 0;
  virtual HRESULT STDMETHODCALLTYPE DisableNoConnectionsTimeout() = 0;
  virtual HRESULT STDMETHODCALLTYPE DisableNoConnectionsTimeoutAsync(IAsyncAction** action) = 0;
};

// One manager per connection profile; the connected clients are not read here but through
// ITetheringClientManager, reached by QueryInterface on the same object.
struct ITetheringManager : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_MaxClientCount(UINT32* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ClientCount(UINT32* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TetheringOperationalState(TetheringOperationalState* state) = 0;
  // Returns the configuration in use; the service reads its Ssid and Passphrase from it.
  virtual HRESULT STDMETHODCALLTYPE GetCurrentAccessPointConfiguration(IAccessPointConfiguration** configuration) = 0;
  virtual HRESULT STDMETHODCALLTYPE ConfigureAccessPointAsync(IAccessPointConfiguration* configuration,
                                                              IAsyncAction** action) = 0;
  // Start and stop return an operation rather than an action because they report an
  // ITetheringOperationResult.
  virtual HRESULT STDMETHODCALLTYPE StartTetheringAsync(IAsyncOperationOfResult** operation) = 0;
  virtual HRESULT STDMETHODCALLTYPE StopTetheringAsync(IAsyncOperationOfResult** operation) = 0;
};

// Implemented by the activatable configuration class; the service writes a name and passphrase
// into a new instance before handing it to ConfigureAccessPointAsync.
struct IAccessPointConfiguration : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_Ssid(HSTRING* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Ssid(HSTRING name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Passphrase(HSTRING* key) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Passphrase(HSTRING key) = 0;
};

// Asked of the manager with QueryInterface.
struct ITetheringClientManager : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE GetTetheringClients(IVectorView<ITetheringClient>** clients) = 0;
};

// A connected device: the service reads its MAC address and the host names it gave.
struct ITetheringClient : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_MacAddress(HSTRING* address) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HostNames(IVectorView<IHostName>** names) = 0;
};

struct IHostName : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_IPInformation(IInspectable** unused) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RawName(HSTRING* name) = 0;
  // DisplayName is the one the service reads for each host name; the other getters only hold
  // slots.
  virtual HRESULT STDMETHODCALLTYPE get_DisplayName(HSTRING* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CanonicalName(HSTRING* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Type(std::int32_t* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsEqual(IHostName* other, WinRtBoolean* equal) = 0;
};

// get_Status yields the raw 32-bit status, which the service passes on as an unsigned number
// without interpreting it.
struct ITetheringOperationResult : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_Status(std::int32_t* status) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AdditionalErrorMessage(HSTRING* message) = 0;
};

// Each interface's identifier.
template <typename Interface>
inline constexpr GUID kIidOf{};
namespace ids = platform::tethering;
// Every interface used with kIidOf needs a specialisation here; the primary template carries no
// identifier of its own.
template <> inline constexpr GUID kIidOf<INetworkInformationStatics> = ToGuid(ids::kNetworkInformationStatics);
template <> inline constexpr GUID kIidOf<IConnectionProfile> = ToGuid(ids::kConnectionProfile);
template <> inline constexpr GUID kIidOf<ITetheringManagerStatics2> = ToGuid(ids::kTetheringManagerStatics2);
template <> inline constexpr GUID kIidOf<ITetheringManagerStatics4> = ToGuid(ids::kTetheringManagerStatics4);
template <> inline constexpr GUID kIidOf<ITetheringManager> = ToGuid(ids::kTetheringManager);
template <> inline constexpr GUID kIidOf<IAccessPointConfiguration> = ToGuid(ids::kAccessPointConfiguration);
template <> inline constexpr GUID kIidOf<ITetheringClientManager> = ToGuid(ids::kTetheringClientManager);
template <> inline constexpr GUID kIidOf<ITetheringClient> = ToGuid(ids::kTetheringClient);
template <> inline constexpr GUID kIidOf<IHostName> = ToGuid(ids::kHostName);
template <> inline constexpr GUID kIidOf<ITetheringOperationResult> = ToGuid(ids::kTetheringOperationResult);
// IAsyncInfo comes from the system's asyncinfo.h, yet its identifier is still taken from the table
// like the others.
template <> inline constexpr GUID kIidOf<IAsyncInfo> = ToGuid(ids::kAsyncInfo);
template <> inline constexpr GUID kIidOf<IAsyncAction> = ToGuid(ids::kAsyncAction);
template <> inline constexpr GUID kIidOf<IAsyncActionCompletedHandler> = ToGuid(ids::kAsyncActionCompletedHandler);
// Generic instantiations are table entries holding more than an identifier, so their .id member is
// the part converted.
template <> inline constexpr GUID kIidOf<IAsyncOperationOfResult> = ToGuid(ids::kAsyncOperationOfTetheringResult.id);
template <>
inline constexpr GUID kIidOf<IAsyncOperationOfResultCompletedHandler> =
    ToGuid(ids::kAsyncOperationOfTetheringResultCompletedHandler.id);
template <> inline constexpr GUID kIidOf<IVectorView<ITetheringClient>> = ToGuid(ids::kVectorViewOfTetheringClients.id);
template <> inline constexpr GUID kIidOf<IVectorView<IHostName>> = ToGuid(ids::kVectorViewOfHostNames.id);
template <>
inline constexpr GUID kIidOf<IVectorView<IConnectionProfile>> = ToGuid(ids::kVectorViewOfConnectionProfiles.id);

}  // namespace qlx::platform::win32::tethering
