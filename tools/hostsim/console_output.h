#pragma once
// Builds a console tool's output the way Windows writes it: each line in the console code page of
// the display language, every line ended by CR LF.
#include <string>
#include <string_view>

#include "host_state.h"

namespace qlx::hostsim {

class ConsoleOutput {
 public:
  explicit ConsoleOutput(Language language) : language_(language) {}

  // Appends one line given as UTF-8; characters the code page cannot hold become '?', as on a console.
  ConsoleOutput& Line(std::string_view utf8);
  ConsoleOutput& Blank() { return Line({}); }
  // The English or the Russian form, by the display language.
  ConsoleOutput& Line(std::string_view english, std::string_view russian) {
    return Line(language_ == Language::English ? english : russian);
  }

  Language language() const { return language_; }
  bool english() const { return language_ == Language::English; }
  const std::string& bytes() const { return bytes_; }

 private:
  Language language_;
  std::string bytes_;
};

}  // namespace qlx::hostsim
