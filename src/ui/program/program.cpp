/*
 * Builds the feature objects over the platform services in dependency order: the executable's
 * folder gives the data directory, the console runs there, the hosted network and Mobile hotspot
 * build on it, the engine switch picks between them, and the device monitor follows the switch.
 */
#include "ui/program/program.h"

#include <utility>

#include "devices/device_monitor.h"
#include "hostednet/console.h"
#include "hostednet/data_directory.h"
#include "network/engine_switch.h"
#include "network/hosted_network.h"
#include "network/internet_sharing/internet_sharing.h"
#include "network/tethering/mobile_hotspot.h"
#include "sleep/mode/sleep_mode.h"

namespace qlx::ui {

// Members start in declaration order and later ones take references to earlier ones, so reordering
// the fields in program.h would dereference an object not yet made; later initialisers read
// services_, not the moved-from argument.
Program::Program(ProgramServices services)
    : services_(std::move(services)),
      executableFolder_(hostednet::ExecutableFolderOf(services_.executablePath)),
      dataDirectory_(hostednet::DataDirectoryOf(executableFolder_)),
      console_(std::make_unique<hostednet::Console>(services_.commands, services_.files, services_.clock,
                                                    dataDirectory_)),
      hostedNetwork_(std::make_unique<network::HostedNetwork>(*console_, services_.internet, services_.clock,
                                                              services_.oemCodePage, services_.ansiCodePage)),
      mobileHotspot_(
          std::make_unique<network::MobileHotspot>(services_.tethering, *hostedNetwork_, services_.internet)),
      network_(std::make_unique<network::EngineSwitch>(*hostedNetwork_, *mobileHotspot_, services_.tethering)),
      sharing_(std::make_unique<network::InternetSharing>(*console_, services_.sharing, services_.oemCodePage)),
      devices_(std::make_unique<devices::DeviceMonitor>(*network_)),
      sleep_(std::make_unique<sleep::SleepMode>()) {}

// Defined here, where the forward-declared classes are complete, so each unique_ptr can delete its
// object; members go in reverse order, dependents first.
Program::~Program() = default;

}  // namespace qlx::ui
