#include "hostednet/readers/console_literals.h"

#include <map>

namespace qlx::hostednet::literals {

const std::string& Ru(std::string_view utf8) {
  // Only the fixed literals above come here, so the cache stays a handful of entries. The UI thread is
  // the only caller.
  static std::map<std::string, std::string, std::less<>> encoded;
  auto it = encoded.find(utf8);
  if (it == encoded.end()) {
    it = encoded.emplace(std::string(utf8), text::EncodeFromUtf8(utf8, text::CodePage::Cp866)).first;
  }
  return it->second;
}

}  // namespace qlx::hostednet::literals
