#pragma once
// Random texts for the three fields whose text reaches a command line: the network name, the key and
// the adapter name. Each text draws on its own random mix of character groups: the network-name
// characters, cmd's metacharacters with backslashes, blanks, Cyrillic letters and the numero sign.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace qlx::soak {

enum class Field { Name, Key, Adapter };

const char* FieldLabel(Field field);

// The program cuts none of the three fields short; the lengths drawn are the system's limits: an
// SSID holds 32 bytes (the name gets the "QLX-" prefix, and Cyrillic takes two bytes, so longer
// names reach netsh too and are drawn anyway), a key at most 63 characters, a connection name 255.
int MaximumLength(Field field);

struct FieldText {
  Field field;
  std::string text;  // UTF-8
};

class FieldTextSource {
 public:
  explicit FieldTextSource(std::uint32_t seed) : random_(seed) {}
  // A text of 1 to MaximumLength(field) characters.
  std::string Next(Field field);

 private:
  std::mt19937 random_;
};

// `count` texts, the fields taking turns: name, key, adapter name, name, ...
std::vector<FieldText> DrawFieldTexts(int count, std::uint32_t seed);

}  // namespace qlx::soak
