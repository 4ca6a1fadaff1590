#include "stand_in_answers.h"

#include "console_command.h"
#include "host_state.h"

namespace qlx::soak {

StandInAnswers SuccessAnswers() {
  hostsim::HostState host = hostsim::DefaultState(hostsim::Language::English);
  StandInAnswers answers;
  // This one answer serves every configuration the soak sends, whatever its name and key.
  answers.configured = hostsim::RunConsoleCommand(host,
                                                  {"netsh", "wlan", "set", "hostednetwork", "mode=allow",
                                                   "ssid=QLX-Name", "key=12345678", "keyUsage=persistent"},
                                                  0)
                           .output;
  answers.interfaceChanged =
      hostsim::RunConsoleCommand(host, {"netsh", "interface", "set", "interface", "name=Wi-Fi", "admin=DISABLED"}, 0)
          .output;
  return answers;
}

}  // namespace qlx::soak
