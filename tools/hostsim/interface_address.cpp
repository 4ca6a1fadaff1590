#include "interface_address.h"

namespace qlx::hostsim {

bool AdapterListed(const HostState& state, const Adapter& adapter) {
  if (!adapter.enabled) return false;
  // The hotspot brings the virtual adapter up whatever the driver says of the hosted network.
  return adapter.kind != AdapterKind::Hosted || HostedAdapterPresent(state) || VirtualAdapterUp(state);
}

std::string InterfaceAddress(const HostState& state, const Adapter& adapter) {
  if (!AdapterListed(state, adapter)) return {};
  switch (adapter.kind) {
    case AdapterKind::Hosted:
      return VirtualAdapterUp(state) ? adapter.ipv4 : std::string();
    case AdapterKind::Tunnel:
      return {};
    case AdapterKind::Ethernet:
    case AdapterKind::Wireless:
      break;
  }
  return adapter.ipv4;
}

}  // namespace qlx::hostsim
