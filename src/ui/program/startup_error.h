#pragma once
// The error that ends start-up before any window is shown: the data folder beside the program has no
// usable settings file and none can be made there. The entry catches it and shows the message of
// app/startup_failure.h (the entry) naming the folder.
#include <stdexcept>
#include <string>
#include <utility>

namespace qlx::ui {

class StartupFailure : public std::runtime_error {
 public:
  explicit StartupFailure(std::string dataFolder)
      : std::runtime_error("the settings file cannot be opened or created in " + dataFolder),
        dataFolder_(std::move(dataFolder)) {}

  const std::string& DataFolder() const { return dataFolder_; }

 private:
  std::string dataFolder_;
};

}  // namespace qlx::ui
