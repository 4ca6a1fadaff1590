#pragma once
// The hosted network as the program sees and drives it: whether it has a name the program may start,
// whether it runs, whether the PC reaches the Internet, and the operations on it (start, stop, give it
// a name and key, restart a wireless adapter). Every operation runs its console commands through the
// console, reads the answers with the pure readers and returns a typed outcome; no window is known
// here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hostednet/console.h"
#include "text/code_page.h"

namespace qlx::platform {
class Clock;
class InternetProbe;
}  // namespace qlx::platform

namespace qlx::network {

// Whether the network has a name the program can start.
enum class Configuration {
  Unknown,        // no answer yet: the check is tried again at the next evaluation
  NotConfigured,  // the system has no hosted-network name
  Configured,
};

// What one status evaluation found.
struct NetworkStatus {
  bool running = false;
  bool internet = false;
};

enum class StartOutcome {
  NotConfigured,      // refused: the network has no name yet
  AlreadyRunning,     // nothing run: the evaluation found it running
  NoRights,           // the system refused: administrator rights needed
  AdapterOff,         // the system refused: the wireless adapter is off
  DriverUnsupported,  // the system refused, and the driver says it has no hosted network
  Started,            // it runs now
  NotStarted,         // any other answer; the network stays stopped
};

enum class ConfigureOutcome {
  Configured,
  NoRights,
  Failed,  // any other answer, or a name or key that cannot travel through a command line
};

enum class RestartOutcome {
  Restarted,      // both commands completed with the system's success answer
  NoRights,       // the disable answer names no known interface: Windows says so without the rights
  DisableFailed,  // switching off did not complete or was answered with anything but success
  EnableFailed,   // the adapter went off, but switching it on again did not succeed
  BadName,        // the name cannot travel through a command line; nothing was run
};

// The name and key the system has for the network, as the settings dialog edits them.
struct NetworkProfile {
  std::string name;                // without the program's name prefix
  std::optional<std::string> key;  // nothing when the system does not show it
};

// The wireless adapters for the side panel's list.
struct AdapterList {
  std::vector<std::string> names;  // in the system's order, at most two
  int widestName = 0;              // characters of the longest name
};

class HostedNetwork {
 public:
  HostedNetwork(hostednet::Console& console, platform::InternetProbe& internet, platform::Clock& clock,
                text::CodePage oemCodePage, text::CodePage ansiCodePage);

  // The start-up evaluation. With `checkName` the configuration is asked afresh, from the same status
  // answer as the running state (one answer for both questions); without it the network counts as
  // configured, as the program configured it on an earlier run.
  NetworkStatus StartUp(bool checkName);
  // Ends the start-up pass: an ipconfig answer kept for it is dropped.
  void EndStartUp() { startUpIpconfig_.reset(); }

  // Runs the status command and the Internet check. A configuration still unknown is read from the
  // same answer.
  NetworkStatus Evaluate();

  Configuration GetConfiguration() const { return configuration_; }
  bool IsConfigured() const { return configuration_ == Configuration::Configured; }
  // What the last evaluation found; nothing before the first.
  std::optional<bool> IsRunning() const { return running_; }
  bool HasInternet() const { return internet_; }

  // Evaluates first; starts only a configured network (an unknown configuration is checked by that
  // evaluation) that is not running. A start the system refuses for no stated reason asks the driver
  // once whether it supports a hosted network at all.
  StartOutcome Start();
  // Asks the system to stop it; the answer is not read: the evaluation that follows tells.
  void Stop();

  // Gives the network the name and key. The key travels only inside the command line.
  ConfigureOutcome Configure(std::string_view name, std::string_view key);
  // The name and key the system shows; nothing without a name line.
  std::optional<NetworkProfile> ReadProfile();

  // The hosted adapter's address prefix ("192.168.137."), or "0.0.0.0" when none is found.
  std::string WirelessPrefix();
  // The adapter list. During start-up its ipconfig answer also serves the first prefix question.
  AdapterList Adapters(bool startUp = false);

  // Switches the adapter off, waits a moment, and on again.
  RestartOutcome RestartAdapter(std::string_view adapterName);

 private:
  NetworkStatus ReadStatus(const hostednet::ConsoleCall& status);
  // The outcome of a refused start: the driver's own word when it has no hosted network, `otherwise`
  // when it has one or does not say.
  StartOutcome RefusedStart(StartOutcome otherwise);

  hostednet::Console& console_;
  platform::InternetProbe& internetProbe_;
  platform::Clock& clock_;
  text::CodePage oemCodePage_;
  text::CodePage ansiCodePage_;
  Configuration configuration_ = Configuration::Unknown;
  std::optional<bool> running_;
  bool internet_ = false;
  std::optional<std::string> startUpIpconfig_;
};

}  // namespace qlx::network
