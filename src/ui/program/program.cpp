#include "ui/program/program.h"

#include <utility>

#include "hostednet/data_directory.h"
#include "sleep/mode/sleep_mode.h"

namespace qlx::ui {

Program::Program(ProgramServices services)
    : services_(std::move(services)),
      executableFolder_(hostednet::ExecutableFolderOf(services_.executablePath)),
      dataDirectory_(hostednet::DataDirectoryOf(executableFolder_)),
      sleep_(std::make_unique<sleep::SleepMode>()) {}

Program::~Program() = default;

}  // namespace qlx::ui
