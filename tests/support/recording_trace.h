#pragma once
// A trace for tests: keeps every report in order, for the test to read back.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/trace.h"

namespace qlx::testing {

class RecordingTrace final : public platform::Trace {
 public:
  struct Entry {
    std::string where;
    std::string what;
    bool operator==(const Entry&) const = default;
    // For GoogleTest's messages.
    friend void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.where << ": " << entry.what; }
  };

  void Report(std::string_view where, std::string_view what) override {
    entries_.push_back({std::string(where), std::string(what)});
  }

  const std::vector<Entry>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace qlx::testing
