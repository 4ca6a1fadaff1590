/*
 * Loads, changes and stores the shared state file while holding its lock file. Load treats a
 * missing file as the default state. Store writes a sibling ".new" file and renames it over the
 * original, so the state file's path only ever holds complete text, old or new.
 */
#include "state_file.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "file_lock.h"
#include "state_text.h"
#include "utf8_path.h"

namespace qlx::hostsim {

namespace {

// The state in the file, the default when there is no file yet.
bool Load(const std::string& path, HostState* state, std::string* error) {
  std::error_code ec;
  const std::filesystem::path file = Utf8Path(path);
  // An error from exists is not reported; it counts as no file and yields the default state.
  if (!std::filesystem::exists(file, ec)) {
    *state = DefaultState(Language::Russian);
    return true;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that cannot be opened leaves the input stream failed and is reported as unreadable.
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  std::string reason;
  auto parsed = ParseState(text.str(), &reason);
  if (!parsed) {
    *error = path + ": " + reason;
    return false;
  }
  *state = std::move(*parsed);
  return true;
}

bool Store(const std::string& path, const HostState& state, std::string* error) {
  const std::filesystem::path file = Utf8Path(path);
  const std::filesystem::path fresh = Utf8Path(path + ".new");
  {
    // The inner scope closes the stream before the rename.
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << FormatState(state);
    out.flush();
    if (!out) {
      *error = "cannot write " + PathUtf8(fresh);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(fresh, file, ec);
  if (ec) {
    // After a failed rename, the temporary file is removed and the original stays as it was.
    std::filesystem::remove(fresh, ec);
    *error = "cannot replace " + path;
    return false;
  }
  return true;
}

}  // namespace

bool StateFile::Update(const std::function<bool(HostState&)>& change, std::string* error,
                       bool startOverWhenDamaged) {
  std::string ignored;
  // A null error pointer is redirected to a local string, so Load and Store can always write a
  // reason.
  if (!error) error = &ignored;
  auto lock = FileLock::Acquire(path_ + ".lock", lockTimeout_);
  if (!lock) {
    *error = "cannot lock " + path_ + ".lock";
    return false;
  }
  HostState state;
  // With startOverWhenDamaged, any load failure, whether unreadable or unparseable text, is
  // replaced by the Russian default and then stored if change asks for it.
  if (!Load(path_, &state, error)) {
    if (!startOverWhenDamaged) return false;
    state = DefaultState(Language::Russian);
  }
  // When change returns false nothing is written and the call still succeeds. Read relies on this
  // to copy the state out without storing it.
  if (!change(state)) return true;
  return Store(path_, state, error);
}

bool StateFile::Read(HostState* state, std::string* error) {
  return Update(
      [state](HostState& current) {
        *state = current;
        return false;
      },
      error);
}

}  // namespace qlx::hostsim
