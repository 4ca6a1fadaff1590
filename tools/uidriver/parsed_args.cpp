/*
 * Splits a command's words into checked options and positional words. Optionally, everything from
 * the first positional word onward is kept as rest. Options are kept in the order given, and Has,
 * Value and Number look them up by exact name. ParseNumber and ParsePoint check numeric text and
 * throw UsageError when it is invalid.
 */
#include "parsed_args.h"

#include <algorithm>

#include "driver_error.h"

namespace qlx::uidriver {

ParsedArgs ParsedArgs::Parse(const std::vector<std::string>& words, const std::vector<OptionRule>& known,
                             bool stopAtPositional) {
  ParsedArgs parsed;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A word is an option only if it starts with "--" and has at least three characters, so "--"
    // alone and "-5" are positional.
    if (word.size() < 3 || word.compare(0, 2, "--") != 0) {
      if (stopAtPositional) {
        // The first positional word and everything after it, including later "--" words, go to
        // rest_ unparsed. This lets wait hand a repeated command its own options.
        parsed.rest_.assign(words.begin() + static_cast<std::ptrdiff_t>(i), words.end());
        break;
      }
      parsed.positionals_.push_back(word);
      continue;
    }
    auto rule = std::find_if(known.begin(), known.end(), [&](const OptionRule& r) { return r.name == word; });
    if (rule == known.end()) throw UsageError("unknown option " + word);
    // Duplicates are rejected, so each option has at most one entry.
    if (parsed.Has(word)) throw UsageError("option " + word + " given twice");
    if (!rule->takesValue) {
      parsed.options_.emplace_back(word, std::nullopt);
      continue;
    }
    // The next word is taken as the value even if it starts with "--", as in --equals --x.
    if (i + 1 >= words.size()) throw UsageError("option " + word + " needs a value");
    parsed.options_.emplace_back(word, words[++i]);
  }
  return parsed;
}

bool ParsedArgs::Has(std::string_view name) const {
  return std::any_of(options_.begin(), options_.end(), [&](const auto& o) { return o.first == name; });
}

std::optional<std::string> ParsedArgs::Value(std::string_view name) const {
  for (const auto& [key, value] : options_) {
    // A present option that takes no value returns nullopt, the same as an absent one; Has tells
    // them apart.
    if (key == name) return value;
  }
  return std::nullopt;
}

std::optional<std::int64_t> ParsedArgs::Number(std::string_view name) const {
  auto value = Value(name);
  if (!value) return std::nullopt;
  return ParseNumber(*value, name);
}

std::int64_t ParsedArgs::Number(std::string_view name, std::int64_t fallback) const {
  return Number(name).value_or(fallback);
}

std::int64_t ParseNumber(std::string_view text, std::string_view what) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  int base = 10;
  // The prefix needs a digit after "0x", so "0x" alone stays decimal and fails on 'x'. The sign
  // comes before the prefix: "-0x1F" gives -31.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  }
  // 15 hex digits or 18 decimal ones cannot overflow a signed 64-bit value.
  bool ok = !digits.empty() && digits.size() <= (base == 16 ? 15u : 18u);
  std::int64_t value = 0;
  for (char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) {
      ok = false;
      break;
    }
    value = value * base + digit;
  }
  if (!ok) throw UsageError(std::string(what) + " is not a number: \"" + std::string(text) + "\"");
  return negative ? -value : value;
}

Point2 ParsePoint(std::string_view text, std::string_view what) {
  size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    throw UsageError(std::string(what) + " must be X,Y: \"" + std::string(text) + "\"");
  }
  // Each half goes through ParseNumber, so "10,-5" parses. "10, 5" fails on the space, and a
  // second comma fails inside the Y half.
  return Point2{ParseNumber(text.substr(0, comma), what), ParseNumber(text.substr(comma + 1), what)};
}

}  // namespace qlx::uidriver
