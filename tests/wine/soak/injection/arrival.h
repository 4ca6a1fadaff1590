#pragma once
// What netsh must receive from each feature call, and whether one text of the call arrived in it.
#include <cstddef>
#include <string_view>
#include <vector>

#include "dumped_arguments.h"

namespace qlx::soak {

// One netsh run per entry, the arguments after the program name.
using ExpectedRuns = std::vector<testing::Arguments>;

ExpectedRuns ConfigureRuns(std::string_view name, std::string_view key);
// Off, then on.
ExpectedRuns RestartRuns(std::string_view adapterName);

// Where each text travels in its command.
inline constexpr size_t kNameArgument = 4;
inline constexpr size_t kKeyArgument = 5;
inline constexpr size_t kAdapterArgument = 3;

// True when every expected run was recorded, and in each the argument at `index` came out exactly as
// expected in both lists, each list of the expected length (a text that splits or swallows its
// neighbours changes the length even when its own slot looks right).
bool ArgumentArrived(const ExpectedRuns& expected, const std::vector<testing::DumpedArguments>& recorded,
                     size_t index);

// True when the recorded runs are exactly the expected ones, both lists of each.
bool RunsArrived(const ExpectedRuns& expected, const std::vector<testing::DumpedArguments>& recorded);

}  // namespace qlx::soak
