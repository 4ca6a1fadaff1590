#pragma once
// The machine-wide list of programs Windows starts at log-on (the registry's Run key under the local
// machine). The program keeps one value there, named after itself, whose data is the command line.
#include <string>
#include <string_view>

namespace qlx::platform {

struct StartupValue {
  enum class State {
    Unavailable,  // the list could not be opened
    Absent,       // no value of that name
    Present,      // the value exists; `data` holds its text (empty when the value is not text)
  };
  State state = State::Unavailable;
  std::string data;  // UTF-8
};

class StartupList {
 public:
  virtual ~StartupList() = default;
  // Opens the list without creating it and looks the value up.
  virtual StartupValue Read(std::string_view name) = 0;
  // Opens the list (creating it when missing) and writes a text value; false when it cannot be written.
  virtual bool Write(std::string_view name, std::string_view data) = 0;
  // Opens the list without creating it and deletes the value. True when the value is gone afterwards
  // (one that was already absent counts); false when the list cannot be opened or the value stays.
  virtual bool Remove(std::string_view name) = 0;
};

}  // namespace qlx::platform
