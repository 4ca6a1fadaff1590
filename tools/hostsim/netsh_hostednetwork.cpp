/*
 * Carries out the hosted-network part of netsh: the settings and status display, the security
 * display, start, stop and set. The show commands only read the state. Start, stop and set first
 * require the rights flag. Start and stop report a change only when they really altered the state,
 * while a successful set always reports one. The status shown depends on HostedNetworkAvailable
 * and the started flag together, and clients are listed only for a network that is both available
 * and started.
 */
#include <cstdint>

#include "net_text.h"
#include "netsh_commands.h"

namespace qlx::hostsim {

namespace {

// The defaults give the common successful read-only answer: exit code 0 and the state unchanged.
CommandOutcome Answer(const ConsoleOutput& out, int exitCode = 0, bool changed = false) {
  return Answered(out.bytes(), exitCode, changed);
}

// Start, stop and set check rights before anything else, so without rights even bad parameters get
// this answer, with exit code 1.
CommandOutcome RightsMissing(const HostState& state) {
  ConsoleOutput out(state.language);
  out.Line("You must run this command from a command prompt with administrator privilege. ",
           "Необходимо запустить эту команду из командной строки с правами администратора. ");
  out.Blank();
  return Answer(out, 1);
}

CommandOutcome ParameterRefused(const HostState& state) {
  ConsoleOutput out(state.language);
  out.Line("The parameter is incorrect.", "Параметр задан неверно.");
  out.Blank();
  return Answer(out, 1);
}

// The status word of the hosted network as the status block prints it.
std::string_view StatusWord(const HostState& state) {
  const bool english = state.language == Language::English;
  // Availability is checked before the started flag: a network still flagged as started shows "Not
  // available" when it is not available.
  if (!HostedNetworkAvailable(state)) return english ? "Not available" : "Недоступно";
  if (state.started) return english ? "Started" : "Запущено";
  return english ? "Not started" : "Не запущено";
}

// A stable stand-in for the key Windows derives from the passphrase: 64 hexadecimal digits.
std::string SystemKey(const HostState& state) {
  // The hash runs over the SSID and the passphrase joined by a newline, so the same pair always
  // prints the same key. Each of the four rounds feeds the whole seed into the running hash again,
  // then mixes in the round number. It then emits the 64-bit value as 16 hex digits, high nibble
  // first, giving 64 digits in all.
  std::uint64_t hash = 14695981039346656037ull;
  const std::string seed = state.ssid + '\n' + state.key.value_or("");
  std::string hex;
  static const char digits[] = "0123456789abcdef";
  for (int block = 0; block < 4; ++block) {
    for (unsigned char c : seed) hash = (hash ^ c) * 1099511628211ull;
    hash = (hash ^ static_cast<unsigned>(block)) * 1099511628211ull;
    for (int shift = 60; shift >= 0; shift -= 4) hex += digits[(hash >> shift) & 0xf];
  }
  return hex;
}

}  // namespace

CommandOutcome ShowHostedNetwork(const HostState& state) {
  ConsoleOutput out(state.language);
  out.Blank();
  out.Line("Hosted network settings ", "Параметры размещенной сети ");
  out.Line("----------------------- ");
  // An unconfigured network prints no SSID even when one is stored; the status block follows
  // either way.
  if (state.configured) {
    out.Line("    Mode                   : Allowed", "    Режим                  : Разрешено");
    const std::string quoted = '"' + state.ssid + '"';
    out.Line("    SSID name              : " + quoted, "    Имя идентификатора SSID : " + quoted);
    out.Line("    Max number of clients  : 100", "    Макс. число клиентов   : 100");
    out.Line("    Authentication         : WPA2-Personal", "    Проверка подлинности   : WPA2 - персональный");
    out.Line("    Cipher                 : CCMP", "    Шифр                   : CCMP");
  } else {
    out.Line("    Mode                   : Not configured", "    Режим                  : Не настроено");
    out.Line("    Settings               : <Not configured>", "    Параметры              : <Не настроено>");
  }
  out.Blank();
  out.Line("Hosted network status   ", "Состояние размещенной сети ");
  out.Line("--------------------- ");
  const std::string status(StatusWord(state));
  out.Line("    Status                 : " + status, "    Состояние              : " + status);
  // The BSSID, radio and client lines appear only for a running network. The client count is the
  // size of the client list, so it matches the lines printed below it.
  if (HostedNetworkAvailable(state) && state.started) {
    out.Line(std::string("    BSSID                  : ") + kHostedNetworkBssid);
    out.Line("    Radio type             : 802.11n", "    Тип радио              : 802.11n");
    out.Line("    Channel                : 11", "    Канал                  : 11");
    const std::string count = std::to_string(state.clients.size());
    out.Line("    Number of clients      : " + count, "    Число клиентов      : " + count);
    for (const Client& client : state.clients) {
      out.Line("        " + client.mac + "        Authenticated",
               "        " + client.mac + "        Прошел проверку подлинности");
    }
  }
  out.Blank();
  return Answer(out);
}

CommandOutcome ShowHostedNetworkSecurity(const HostState& state) {
  ConsoleOutput out(state.language);
  // Without configuration the system key is not derived; without a passphrase the user key shows
  // the same placeholder.
  const std::string_view none = out.english() ? "<Not specified>" : "<не определен>";
  const std::string systemKey = state.configured ? SystemKey(state) : std::string(none);
  const std::string userKey = state.key ? *state.key : std::string(none);
  out.Blank();
  out.Line("Hosted network security settings ", "Параметры безопасности размещенной сети ");
  out.Line("-------------------------------- ", "--------------------------------------- ");
  out.Line("    Authentication         : WPA2-Personal", "    Проверка подлинности                : WPA2 - персональный");
  out.Line("    Cipher                 : CCMP", "    Шифр                                : CCMP");
  out.Line("    System security key    : " + systemKey, "    Системный ключ безопасности         : " + systemKey);
  out.Line("    User security key      : " + userKey, "    Ключ безопасности пользователя      : " + userKey);
  out.Line("    User security key usage: Persistent", "    Использование ключа пользователя    : Постоянный");
  out.Blank();
  return Answer(out);
}

CommandOutcome StartCommand(HostState& state, std::int64_t nowMs) {
  // Rights are checked before availability, so a host without rights never reaches the
  // not-available answer.
  if (!state.rights) return RightsMissing(state);
  ConsoleOutput out(state.language);
  if (!HostedNetworkAvailable(state)) {
    out.Line("The hosted network couldn't be started. ", "Не удалось запустить размещенную сеть. ");
    out.Line("The group or resource is not in the correct state to perform the requested operation.",
             "Группа или ресурс не находятся в нужном состоянии для выполнения требуемой операции.");
    out.Blank();
    return Answer(out, 1);
  }
  // Starting a running network changes nothing and answers as a fresh start does.
  const bool changed = !state.started;
  // startedAtMs is set only on a real start, so repeating start keeps the original start time.
  if (changed) {
    state.started = true;
    state.startedAtMs = nowMs;
  }
  out.Line("The hosted network started. ", "Размещенная сеть запущена. ");
  out.Blank();
  return Answer(out, 0, changed);
}

CommandOutcome StopCommand(HostState& state) {
  if (!state.rights) return RightsMissing(state);
  // Captured before the stop runs, so changed reports whether the network was running. Stopping a
  // stopped network still answers success.
  const bool changed = state.started;
  StopHostedNetwork(state);
  ConsoleOutput out(state.language);
  out.Line("The hosted network stopped. ", "Размещенная сеть остановлена. ");
  out.Blank();
  return Answer(out, 0, changed);
}

namespace {

// Counts code points, not bytes, so an eight-letter Cyrillic passphrase of 16 bytes passes the 8
// to 63 check.
size_t CharacterCount(std::string_view utf8) { return text::Utf8ToUtf32(utf8).size(); }

}  // namespace

CommandOutcome SetHostedNetwork(HostState& state, const Arguments& parameters) {
  if (!state.rights) return RightsMissing(state);
  std::optional<std::string> mode, ssid, key, keyUsage;
  // A later occurrence of a name overwrites an earlier one. Any argument without '=' or with an
  // unknown name refuses the whole command before anything is changed.
  for (const std::string& argument : parameters) {
    auto parameter = SplitParameter(argument);
    if (!parameter) return ParameterRefused(state);
    if (parameter->name == "mode") {
      mode = parameter->value;
    } else if (parameter->name == "ssid") {
      ssid = parameter->value;
    } else if (parameter->name == "key") {
      key = parameter->value;
    } else if (parameter->name == "keyusage") {
      keyUsage = parameter->value;
    } else {
      return ParameterRefused(state);
    }
  }
  // The program only ever allows the network; disallowing is refused rather than half simulated.
  const bool badMode = mode && !EqualsIgnoringCase(*mode, "allow");
  // The SSID limit counts bytes, unlike the key, which counts characters: 32 Cyrillic letters take
  // 64 bytes and are refused.
  const bool badSsid = ssid && (ssid->empty() || ssid->size() > 32);
  const bool badKey = key && (CharacterCount(*key) < 8 || CharacterCount(*key) > 63);
  const bool badUsage =
      keyUsage && !EqualsIgnoringCase(*keyUsage, "persistent") && !EqualsIgnoringCase(*keyUsage, "temporary");
  // An empty parameter list is refused too. All checks pass before any field is written, so a
  // refusal leaves the state untouched.
  if (parameters.empty() || badMode || badSsid || badKey || badUsage) return ParameterRefused(state);

  ConsoleOutput out(state.language);
  // keyusage is validated but neither stored nor echoed with a line.
  if (mode) {
    state.configured = true;
    out.Line("The hosted network mode has been set to allow. ",
             "Режим размещенной сети разрешен в службе беспроводной сети. ");
  }
  if (ssid) {
    state.ssid = *ssid;
    out.Line("The SSID of the hosted network has been successfully changed. ",
             "Идентификатор SSID размещенной сети успешно изменен. ");
  }
  if (key) {
    state.key = *key;
    out.Line("The user key passphrase of the hosted network has been successfully changed. ",
             "Парольная фраза пользовательского ключа размещенной сети была успешно изменена. ");
  }
  out.Blank();
  // A successful set reports a change even when the values written equal the old ones.
  return Answer(out, 0, true);
}

}  // namespace qlx::hostsim
