#include "support/cmd_line_model.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace qlx::testing {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

const std::string* FindVariable(const CmdEnvironment& environment, std::string_view name) {
  const std::string wanted = Lower(name);
  for (const auto& [key, value] : environment) {
    if (Lower(key) == wanted) return &value;
  }
  return nullptr;
}

// cmd's first pass: %NAME% is replaced when NAME is defined. Every % is tried as the start of a name,
// which finds at least every expansion the real interpreter makes.
std::string ExpandPercents(std::string_view line, const CmdEnvironment& environment) {
  std::string out;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == '%') {
      const size_t close = line.find('%', i + 1);
      if (close != std::string_view::npos) {
        std::string_view name = line.substr(i + 1, close - i - 1);
        name = name.substr(0, name.find(':'));
        if (!name.empty()) {
          if (const std::string* value = FindVariable(environment, name)) {
            out += *value;
            i = close + 1;
            continue;
          }
        }
      }
    }
    out += line[i];
    ++i;
  }
  return out;
}

bool IsRedirectionEnd(char c) {
  return IsBlank(c) || c == '&' || c == '|' || c == '<' || c == '>' || c == '(' || c == ')';
}

// cmd's second pass: carets and quotes, the operators, and the output redirection. What is left is the
// command line the program receives.
struct CommandText {
  std::string line;
  std::string outputFile;
  std::string error;
};

CommandText ApplyOperators(std::string_view line) {
  CommandText result;
  bool quoted = false;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (quoted) {
      if (c == '"') quoted = false;
      result.line += c;
      ++i;
      continue;
    }
    switch (c) {
      case '^':
        if (i + 1 < line.size()) result.line += line[i + 1];
        i += 2;
        continue;
      case '"':
        quoted = true;
        result.line += c;
        ++i;
        continue;
      case '&':
        result.error = "an unescaped & starts a second command";
        return result;
      case '|':
        result.error = "an unescaped | starts a pipe";
        return result;
      case '<':
        result.error = "an unescaped < redirects the input";
        return result;
      case '(':
      case ')':
        result.error = "an unescaped bracket is a block delimiter";
        return result;
      case '>': {
        // "2>" and the like name another handle when the digit stands alone.
        const std::string& sofar = result.line;
        if (!sofar.empty() && std::isdigit(static_cast<unsigned char>(sofar.back())) &&
            (sofar.size() == 1 || IsBlank(sofar[sofar.size() - 2]))) {
          if (sofar.back() != '1') {
            result.error = "a redirection of another handle than the output";
            return result;
          }
          result.line.pop_back();
        }
        ++i;
        if (i < line.size() && (line[i] == '>' || line[i] == '&')) {
          result.error = "an appending or handle-copying redirection";
          return result;
        }
        while (i < line.size() && IsBlank(line[i])) ++i;
        std::string target;
        bool targetQuoted = false;
        while (i < line.size() && (targetQuoted || !IsRedirectionEnd(line[i]))) {
          if (line[i] == '"') {
            targetQuoted = !targetQuoted;
          } else if (line[i] == '^' && !targetQuoted && i + 1 < line.size()) {
            target += line[++i];
          } else {
            target += line[i];
          }
          ++i;
        }
        if (target.empty()) {
          result.error = "a redirection without a file name";
          return result;
        }
        if (!result.outputFile.empty()) {
          result.error = "a second output redirection";
          return result;
        }
        result.outputFile = target;
        continue;
      }
      default:
        result.line += c;
        ++i;
        continue;
    }
  }
  return result;
}

// The C runtime's argv[0]: up to the first blank outside quotes; quotes only toggle, backslashes are
// plain characters.
size_t SkipProgramName(std::string_view line, std::string& program) {
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  bool quoted = false;
  for (; i < line.size() && (quoted || !IsBlank(line[i])); ++i) {
    if (line[i] == '"') {
      quoted = !quoted;
    } else {
      program += line[i];
    }
  }
  return i;
}

// The C runtime's arguments: 2n backslashes and a quote give n backslashes and toggle quoting,
// 2n+1 backslashes and a quote give n backslashes and a literal quote, other backslashes are plain.
// Two quotes in a row inside quotes mean different things to different runtimes: an error.
bool SplitArguments(std::string_view line, std::vector<std::string>& arguments, std::string& error) {
  size_t i = 0;
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) return true;
    std::string argument;
    bool quoted = false;
    while (i < line.size() && (quoted || !IsBlank(line[i]))) {
      if (line[i] == '\\') {
        size_t count = 0;
        while (i < line.size() && line[i] == '\\') {
          ++count;
          ++i;
        }
        if (i < line.size() && line[i] == '"') {
          argument.append(count / 2, '\\');
          if (count % 2 == 1) {
            argument += '"';
            ++i;
          }
        } else {
          argument.append(count, '\\');
        }
        continue;
      }
      if (line[i] == '"') {
        if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
          error = "two quotes in a row inside quotes";
          return false;
        }
        quoted = !quoted;
        ++i;
        continue;
      }
      argument += line[i];
      ++i;
    }
    arguments.push_back(std::move(argument));
  }
}

}  // namespace

const CmdEnvironment& TypicalCmdEnvironment() {
  static const CmdEnvironment environment = {
      {"PATH", "C:\\Windows\\system32;C:\\Windows"},
      {"PATHEXT", ".COM;.EXE;.BAT;.CMD"},
      {"windir", "C:\\Windows"},
      {"SystemRoot", "C:\\Windows"},
      {"ComSpec", "C:\\Windows\\system32\\cmd.exe"},
      {"OS", "Windows_NT"},
      {"USERNAME", "user"},
      {"USERPROFILE", "C:\\Users\\user"},
      {"TEMP", "C:\\Users\\user\\AppData\\Local\\Temp"},
      {"TMP", "C:\\Users\\user\\AppData\\Local\\Temp"},
      {"PROMPT", "$P$G"},
      {"CD", "C:\\Program Files\\Quillox\\Data"},
      {"DATE", "16.12.2026"},
      {"TIME", "10:39:17,00"},
      {"RANDOM", "4242"},
      {"ERRORLEVEL", "0"},
      {"CMDCMDLINE", "cmd /c"},
  };
  return environment;
}

ParsedCommand ParseCmdLine(std::string_view line) { return ParseCmdLine(line, TypicalCmdEnvironment()); }

ParsedCommand ParseCmdLine(std::string_view line, const CmdEnvironment& environment) {
  ParsedCommand parsed;
  if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    parsed.error = "a line end or NUL inside the line";
    return parsed;
  }
  const size_t first = line.find_first_not_of(" \t");
  if (first != std::string_view::npos && line[first] == '"') {
    // cmd /c strips or keeps a leading quote by rules this model does not follow.
    parsed.error = "a quote at the start of the line";
    return parsed;
  }
  CommandText command = ApplyOperators(ExpandPercents(line, environment));
  if (!command.error.empty()) {
    parsed.error = command.error;
    return parsed;
  }
  parsed.outputFile = command.outputFile;
  const size_t afterName = SkipProgramName(command.line, parsed.program);
  if (parsed.program.empty()) {
    parsed.error = "no program named";
    return parsed;
  }
  SplitArguments(std::string_view(command.line).substr(afterName), parsed.arguments, parsed.error);
  return parsed;
}

}  // namespace qlx::testing
