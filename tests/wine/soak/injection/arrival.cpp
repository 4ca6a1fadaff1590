/*
 * Builds the netsh argument lists that each feature call is expected to produce, and compares them
 * with the runs read back from the helper's record, either one argument slot at a time or as whole
 * lists.
 */
#include "arrival.h"

#include <string>

#include "hostednet/cmd_quote.h"

namespace qlx::soak {

ExpectedRuns ConfigureRuns(std::string_view name, std::string_view key) {
  std::string ssid = "ssid=";
  ssid += hostednet::kNetworkNamePrefix;
  ssid += name;
  // Positions 0 to 6 put the ssid at 4 and the key at 5, which matches kNameArgument and
  // kKeyArgument.
  return {{"wlan", "set", "hostednetwork", "mode=allow", ssid, "key=" + std::string(key), "keyUsage=persistent"}};
}

ExpectedRuns RestartRuns(std::string_view adapterName) {
  const std::string name = "name=" + std::string(adapterName);
  // "name=" sits at position 3 in both runs, which matches kAdapterArgument.
  return {{"interface", "set", "interface", name, "admin=DISABLED"},
          {"interface", "set", "interface", name, "admin=ENABLED"}};
}

bool ArgumentArrived(const ExpectedRuns& expected, const std::vector<testing::DumpedArguments>& recorded,
                     size_t index) {
  if (recorded.size() != expected.size()) return false;
  for (size_t run = 0; run < expected.size(); ++run) {
    for (const testing::Arguments* list : {&recorded[run].runtime, &recorded[run].shell}) {
      // The length check comes first, so the slot at `index` is read only from a list that has the
      // expected length.
      if (list->size() != expected[run].size() || (*list)[index] != expected[run][index]) return false;
    }
  }
  return true;
}

bool RunsArrived(const ExpectedRuns& expected, const std::vector<testing::DumpedArguments>& recorded) {
  if (recorded.size() != expected.size()) return false;
  for (size_t run = 0; run < expected.size(); ++run) {
    if (recorded[run].runtime != expected[run] || recorded[run].shell != expected[run]) return false;
  }
  return true;
}

}  // namespace qlx::soak
