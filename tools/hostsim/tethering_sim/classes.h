#pragma once
// The factories of the three classes the DLL answers for.
#include "tethering_sim_abi.h"

namespace qlx::hostsim::tethering_sim {

// Windows.Networking.Connectivity.NetworkInformation: the factory is INetworkInformationStatics.
HRESULT NewNetworkInformationFactory(IActivationFactory** factory);
// NetworkOperatorTetheringManager: the factory is Statics2 and Statics4 (not Statics or Statics3, the
// mobile operators' ways in).
HRESULT NewTetheringManagerFactory(IActivationFactory** factory);
// NetworkOperatorTetheringAccessPointConfiguration: ActivateInstance makes an empty configuration.
HRESULT NewAccessPointConfigurationFactory(IActivationFactory** factory);

}  // namespace qlx::hostsim::tethering_sim
