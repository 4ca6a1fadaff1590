#pragma once
// Command-line words of one command, read left to right against the options the command knows,
// so that an option's value is always the next word, even when it starts with "--".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qlx::uidriver {

struct OptionRule {
  std::string_view name;  // with its leading "--"
  bool takesValue;
};

class ParsedArgs {
 public:
  // Throws UsageError on an unknown option, a missing value or a repeated option. With
  // stopAtPositional the first plain word and everything after it are left in rest().
  static ParsedArgs Parse(const std::vector<std::string>& words, const std::vector<OptionRule>& known,
                          bool stopAtPositional = false);

  bool Has(std::string_view name) const;
  std::optional<std::string> Value(std::string_view name) const;
  std::optional<std::int64_t> Number(std::string_view name) const;
  std::int64_t Number(std::string_view name, std::int64_t fallback) const;
  const std::vector<std::string>& positionals() const { return positionals_; }
  const std::vector<std::string>& rest() const { return rest_; }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> options_;
  std::vector<std::string> positionals_;
  std::vector<std::string> rest_;
};

// Decimal or 0x-prefixed hexadecimal, with an optional minus sign; UsageError names `what` otherwise.
std::int64_t ParseNumber(std::string_view text, std::string_view what);

// "X,Y" as two numbers.
struct Point2 {
  std::int64_t x;
  std::int64_t y;
};
Point2 ParsePoint(std::string_view text, std::string_view what);

}  // namespace qlx::uidriver
