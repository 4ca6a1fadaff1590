#pragma once
// Small text helpers for addresses and keywords as the console tools write and accept them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qlx::hostsim {

// ASCII letters folded to lower case; other bytes (UTF-8 included) unchanged.
std::string AsciiLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// A hardware address written with colons or dashes, in any case, as the 17-character lowercase form
// with colons ("00:1a:2b:3c:4d:5e"); nullopt when it is not six two-digit hexadecimal pairs.
std::optional<std::string> NormalizeMac(std::string_view text);

// "00:1a:2b:3c:4d:5e" -> "00-1a-2b-3c-4d-5e", as arp prints hardware addresses.
std::string MacWithDashes(std::string_view mac);

// A dotted IPv4 address ("192.168.137.1") as a number; nullopt for anything else.
std::optional<std::uint32_t> ParseIpv4(std::string_view text);
std::string FormatIpv4(std::uint32_t address);

}  // namespace qlx::hostsim
