// Windows.Networking.Connectivity.NetworkInformation as far as the Mobile hotspot needs it: the
// Internet connection profile, which the tethering manager is made from.
#include <new>

#include "async.h"
#include "classes.h"
#include "com_object.h"

namespace qlx::hostsim::tethering_sim {

namespace {

// NetworkConnectivityLevel
constexpr std::int32_t kLocalAccess = 1;
constexpr std::int32_t kInternetAccess = 3;

class ConnectionProfile final : public Object<IConnectionProfile> {
 public:
  explicit ConnectionProfile(std::string name) : name_(std::move(name)) {}

  HRESULT STDMETHODCALLTYPE get_ProfileName(HSTRING* value) override { return MakeUtf8String(name_, value); }
  // Asked of the state at each call: the Internet may come and go while the program holds the profile.
  HRESULT STDMETHODCALLTYPE GetNetworkConnectivityLevel(std::int32_t* value) override {
    if (!value) return E_POINTER;
    HostState state;
    if (!ReadHostState(&state)) return kStateUnavailable;
    *value = state.internet ? kInternetAccess : kLocalAccess;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetNetworkNames(IInspectable**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetConnectionCost(IInspectable**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDataPlanStatus(IInspectable**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_NetworkAdapter(IInspectable**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetLocalUsage(std::int64_t, std::int64_t, IInspectable**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetLocalUsagePerRoamingStates(std::int64_t, std::int64_t, std::int32_t,
                                                          IInspectable**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_NetworkSecuritySettings(IInspectable**) override { return E_NOTIMPL; }

 private:
  const wchar_t* RuntimeClassName() const override { return L"Windows.Networking.Connectivity.ConnectionProfile"; }
  std::string name_;
};

// The wired connection carries the Internet in the simulated host; Windows names a profile after
// its adapter ("Ethernet", or the name a Russian Windows gives it).
Ref<IConnectionProfile> InternetProfile(const HostState& state) {
  if (!state.hotspot.internetProfile) return {};
  const Adapter* wired = FindAdapter(state, AdapterKind::Ethernet);
  return Ref<IConnectionProfile>::Adopt(new (std::nothrow) ConnectionProfile(wired ? wired->name : "Ethernet"));
}

class NetworkInformationStatics final : public Object<IActivationFactory, INetworkInformationStatics> {
 public:
  HRESULT STDMETHODCALLTYPE ActivateInstance(IInspectable** instance) override {
    if (instance) *instance = nullptr;
    return E_NOTIMPL;  // a static class
  }

  HRESULT STDMETHODCALLTYPE GetConnectionProfiles(IVectorView<IConnectionProfile>** value) override {
    if (!value) return E_POINTER;
    *value = nullptr;
    HostState state;
    if (!ReadHostState(&state)) return kStateUnavailable;
    std::vector<Ref<IConnectionProfile>> profiles;
    if (Ref<IConnectionProfile> profile = InternetProfile(state)) profiles.push_back(std::move(profile));
    return Give(new (std::nothrow) VectorView<IConnectionProfile>(std::move(profiles)), value);
  }
  // No Internet profile is not an error: Windows answers S_OK with null.
  HRESULT STDMETHODCALLTYPE GetInternetConnectionProfile(IConnectionProfile** value) override {
    if (!value) return E_POINTER;
    *value = nullptr;
    HostState state;
    if (!ReadHostState(&state)) return kStateUnavailable;
    *value = InternetProfile(state).Detach();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetLanIdentifiers(IInspectable**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetHostNames(IInspectable**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetProxyConfigurationAsync(IInspectable*, IInspectable**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetSortedEndpointPairs(IInspectable*, std::int32_t, IInspectable**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE add_NetworkStatusChanged(IUnknown*, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_NetworkStatusChanged(EventRegistrationToken) override { return E_NOTIMPL; }

 private:
  const wchar_t* RuntimeClassName() const override { return kNetworkInformation; }
};

}  // namespace

HRESULT NewNetworkInformationFactory(IActivationFactory** factory) {
  return Give(new (std::nothrow) NetworkInformationStatics, factory);
}

}  // namespace qlx::hostsim::tethering_sim
