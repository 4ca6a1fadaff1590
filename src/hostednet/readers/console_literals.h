/*
 * Holds the exact console texts the readers compare with, as Russian and English pairs. Ru gives a
 * Russian text's CP866 bytes, encoded once and cached, and En passes English unchanged, so readers
 * compare raw console bytes with the pair member that matches the output's language. Every blank
 * inside or after a text takes part in the comparisons and must match the console output byte for
 * byte.
 */
#pragma once
// The console texts the readers compare with, kept here as readable UTF-8 and given in the console's
// code page on demand (encoded once).
#include <string>
#include <string_view>

#include "text/code_page.h"

namespace qlx::hostednet::literals {

// Bytes of a Russian console text (CP866).
const std::string& Ru(std::string_view utf8);
// Bytes of an English console text (CP437; these are ASCII).
inline std::string_view En(std::string_view ascii) { return ascii; }

// The labels include their leading blanks and the " : " separator, so a reader that skips a
// label's size lands on the value. For Russian that size must come from the Ru bytes, not from
// these UTF-8 literals, because each Cyrillic letter takes two bytes here and one in CP866.
inline constexpr std::string_view kRuNameLabel = "    Имя идентификатора SSID : ";
inline constexpr std::string_view kEnNameLabel = "    SSID name              : ";
inline constexpr std::string_view kRuStarted = "Запущено";
inline constexpr std::string_view kEnStarted = "Started";
inline constexpr std::string_view kRuClientCountLabel = "    Число клиентов      : ";
inline constexpr std::string_view kEnClientCountLabel = "    Number of clients      : ";
inline constexpr std::string_view kRuUserKeyLabel = "    Ключ безопасности пользователя      : ";
inline constexpr std::string_view kEnUserKeyLabel = "    User security key      : ";
inline constexpr std::string_view kRuKeyNotSet = "<не определен>";
inline constexpr std::string_view kEnKeyNotSet = "<Not specified>";

// These answer lines are compared with a whole first line by equality, so their trailing blank is
// part of the match.
inline constexpr std::string_view kRuRightsLine =
    "Необходимо запустить эту команду из командной строки с правами администратора. ";
inline constexpr std::string_view kEnRightsLine =
    "You must run this command from a command prompt with administrator privilege. ";
inline constexpr std::string_view kRuStartFailedLine = "Не удалось запустить размещенную сеть. ";
inline constexpr std::string_view kEnStartFailedLine = "The hosted network couldn't be started. ";
inline constexpr std::string_view kRuStartedLine = "Размещенная сеть запущена. ";
inline constexpr std::string_view kEnStartedLine = "The hosted network started. ";

inline constexpr std::string_view kRuConfigured[3] = {
    "Режим размещенной сети разрешен в службе беспроводной сети. ",
    "Идентификатор SSID размещенной сети успешно изменен. ",
    "Парольная фраза пользовательского ключа размещенной сети была успешно изменена. ",
};
inline constexpr std::string_view kEnConfigured[3] = {
    "The hosted network mode has been set to allow. ",
    "The SSID of the hosted network has been successfully changed. ",
    "The user key passphrase of the hosted network has been successfully changed. ",
};

// Unlike the answer lines above, these two end without a trailing blank, and they are still
// compared exactly.
inline constexpr std::string_view kRuUnknownInterface =
    "Интерфейс с таким именем не зарегистрирован на маршрутизаторе.";
inline constexpr std::string_view kEnUnknownInterface =
    "An interface with this name is not registered with the router.";

inline constexpr std::string_view kRuWirelessHeader = "Адаптер беспроводной локальной сети ";
inline constexpr std::string_view kEnWirelessHeader = "Wireless LAN adapter ";
inline constexpr std::string_view kRuEthernetHeader = "Адаптер Ethernet ";
inline constexpr std::string_view kEnEthernetHeader = "Ethernet adapter ";
inline constexpr std::string_view kRuIPv4Label = "   IPv4-адрес. . . . . . . . . . . . : ";
inline constexpr std::string_view kEnIPv4Label = "   IPv4 Address. . . . . . . . . . . : ";

// `netsh wlan show drivers`: the label of the hosted-network line (after the leading blanks; blanks pad
// it to the colon) and its values.
inline constexpr std::string_view kRuHostedSupportLabel = "Поддерживается размещенная сеть";
inline constexpr std::string_view kEnHostedSupportLabel = "Hosted network supported";
// Both capitalisations are listed because the Russian values are compared byte for byte, while the
// English ones are compared ignoring ASCII case only, which does not reach Cyrillic.
inline constexpr std::string_view kRuYes[2] = {"Да", "да"};
inline constexpr std::string_view kRuNo[2] = {"Нет", "нет"};
inline constexpr std::string_view kEnYes = "Yes";
inline constexpr std::string_view kEnNo = "No";

}  // namespace qlx::hostednet::literals
