#include "hostednet/cmd_quote.h"

#include "text/code_page.h"

namespace qlx::hostednet {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool CanTravel(std::string_view text) {
  if (!text::IsValidUtf8(text)) return false;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\t') return false;
  }
  return true;
}

// The C runtime's side, outside quotes: quoted runs of blanks, backslashes doubled only where a quote
// follows them, \" for a quote, and an empty "" pair after every % so that no %NAME% can form.
std::string EscapeForRuntime(std::string_view text) {
  if (text.empty()) return "\"\"";
  std::string out;
  size_t backslashes = 0;  // how many backslashes were just written, in case a quote follows
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      out += c;
      ++backslashes;
      continue;
    }
    if (IsBlank(c)) {
      size_t end = i;
      while (end < text.size() && IsBlank(text[end])) ++end;
      out.append(backslashes, '\\');
      out += '"';
      out.append(text.substr(i, end - i));
      out += '"';
      i = end - 1;
    } else if (c == '"') {
      out.append(backslashes, '\\');
      out += "\\\"";
    } else if (c == '%') {
      out += '%';
      // A run of blanks opens with a quote anyway; a second pair there would read as a literal quote.
      if (i + 1 >= text.size() || !IsBlank(text[i + 1])) out += "\"\"";
    } else {
      out += c;
    }
    backslashes = 0;
  }
  return out;
}

// The C runtime's side for a value between quotes: \" for a quote, backslashes doubled before any
// quote, and each % written outside the quotes ("..."%"...") so that a quote follows it.
std::string EscapeQuotedForRuntime(std::string_view value) {
  std::string out = "\"";
  size_t backslashes = 0;
  for (char c : value) {
    if (c == '\\') {
      out += c;
      ++backslashes;
      continue;
    }
    if (c == '"') {
      out.append(backslashes, '\\');
      out += "\\\"";
    } else if (c == '%') {
      out.append(backslashes, '\\');
      out += "\"%\"";
    } else {
      out += c;
    }
    backslashes = 0;
  }
  out.append(backslashes, '\\');
  out += '"';
  return out;
}

// cmd's side: a caret before everything it would act on. % needs none: the runtime layer has already
// made sure no variable name can form.
std::string EscapeForCmd(std::string_view runtimeText) {
  std::string out;
  out.reserve(runtimeText.size() * 2);
  for (char c : runtimeText) {
    switch (c) {
      case '^':
      case '&':
      case '|':
      case '<':
      case '>':
      case '(':
      case ')':
      case '!':
      case '"':
        out += '^';
        break;
      default:
        break;
    }
    out += c;
  }
  return out;
}

}  // namespace

std::optional<std::string> CmdToken(std::string_view text) {
  if (!CanTravel(text)) return std::nullopt;
  return EscapeForCmd(EscapeForRuntime(text));
}

std::optional<std::string> CmdQuotedAssignment(std::string_view prefix, std::string_view value) {
  if (!CanTravel(prefix) || !CanTravel(value)) return std::nullopt;
  std::string runtimeText(prefix);
  runtimeText += EscapeQuotedForRuntime(value);
  return EscapeForCmd(runtimeText);
}

std::optional<std::string> SsidParameter(std::string_view name) {
  std::string text = "ssid=";
  text += kNetworkNamePrefix;
  text += name;
  return CmdToken(text);
}

std::optional<std::string> KeyParameter(std::string_view key) {
  std::string text = "key=";
  text += key;
  return CmdToken(text);
}

std::optional<std::string> InterfaceNameParameter(std::string_view adapterName) {
  return CmdQuotedAssignment("name=", adapterName);
}

}  // namespace qlx::hostednet
