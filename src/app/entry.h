#pragma once
// The process entry's three decisions, in their fixed order: relaunch elevated without administrator
// rights, hand over to an instance that already runs, or start normally. The operating-system calls sit
// behind EntryPlatform so that the decisions can be tested without Windows.
#include <optional>
#include <string>
#include <string_view>

namespace qlx::app {

// Name of the instance mutex, and caption by which a second start finds the running main window.
inline constexpr std::string_view kInstanceName = "Quillox";
// Class and text of the main window's hidden button that a second start clicks.
inline constexpr std::string_view kActivationButtonClass = "TButton";
inline constexpr std::string_view kActivationButtonText = "btnRun2";

class EntryPlatform {
 public:
  virtual ~EntryPlatform() = default;
  // True when the process token holds the Administrators group as an enabled group.
  virtual bool IsUserAdmin() = 0;
  // True on Windows 6.0 (Vista) and later, where elevation can be requested.
  virtual bool SupportsElevation() = 0;
  // Starts this program again with the "runas" verb and the given parameter text; true when the
  // elevated copy was launched.
  virtual bool RelaunchElevated(const std::string& parameters) = 0;
  // Opens the instance mutex, or creates it when none exists; true when another instance holds it.
  // The handle is kept for the life of the process either way.
  virtual bool AnotherInstanceRunning() = 0;
  // Sends one click to the running instance's activation button (found also while hidden). Silent
  // when it cannot be found.
  virtual void ActivateRunningInstance() = 0;
};

enum class EntryOutcome {
  RelaunchedElevated,  // the elevated copy runs; this process ends
  EndedWithoutRights,  // elevation refused, failed or impossible; this process ends silently
  HandedOver,          // the running instance was asked to show itself; this process ends
  StartNormally,       // this process owns the instance and creates the windows
};

// Only the first command-line argument travels (as the runtime parsed it, quotes removed).
EntryOutcome DecideEntry(EntryPlatform& platform, const std::optional<std::string>& firstArgument);

// The parameter text that makes the relaunched process see exactly `argument` as its first argument:
// unchanged when it needs no quoting, otherwise quoted by the C runtime's rules.
std::string RelaunchParameters(const std::optional<std::string>& firstArgument);

}  // namespace qlx::app
