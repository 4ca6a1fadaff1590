#pragma once
// The error a settings write raises. Writers catch it to abandon the rest of their batch; the kind tells
// a dialog whether to explain the text it was given.
#include <stdexcept>
#include <string>

namespace qlx::storage {

enum class SettingsErrorKind {
  // The file could not be read back or replaced (read-only, locked, folder not writable).
  kWriteFailed,
  // A name or value the file cannot hold: characters outside its code page, or a line break.
  // Raised before anything is written.
  kUnstorableText,
};

class SettingsError : public std::runtime_error {
 public:
  SettingsError(SettingsErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  SettingsErrorKind kind() const { return kind_; }

 private:
  SettingsErrorKind kind_;
};

}  // namespace qlx::storage
