#include "hostednet/readers/ipconfig_output.h"

#include <initializer_list>

#include "hostednet/readers/console_literals.h"
#include "text/console_text.h"
#include "text/lines.h"

namespace qlx::hostednet {
namespace {

using text::StartsWith;

// The header's label length when the line opens a wireless adapter's section, else 0.
size_t WirelessHeaderLength(std::string_view line) {
  if (StartsWith(line, literals::Ru(literals::kRuWirelessHeader))) return literals::Ru(literals::kRuWirelessHeader).size();
  if (StartsWith(line, literals::kEnWirelessHeader)) return literals::kEnWirelessHeader.size();
  return 0;
}

size_t IPv4LabelLength(std::string_view line) {
  if (StartsWith(line, literals::Ru(literals::kRuIPv4Label))) return literals::Ru(literals::kRuIPv4Label).size();
  if (StartsWith(line, literals::kEnIPv4Label)) return literals::kEnIPv4Label.size();
  return 0;
}

// The section headers of `kinds` that `page` can hold, encoded in it.
std::vector<std::string> HeadersIn(text::CodePage page, std::initializer_list<std::string_view> kinds) {
  // A header the page cannot hold (the Russian one in an English page) is simply not looked for.
  std::vector<std::string> headers;
  for (std::string_view literal : kinds) {
    if (auto encoded = text::EncodeFromUtf8Strict(literal, page)) headers.push_back(std::move(*encoded));
  }
  return headers;
}

// The connection name of a header line "<header>NAME:", decoded; nothing for any other line.
std::optional<std::string> SectionName(std::string_view line, const std::vector<std::string>& headers,
                                       text::CodePage page) {
  for (const std::string& header : headers) {
    if (!StartsWith(line, header) || line.size() <= header.size() || line.back() != ':') continue;
    return text::DecodeToUtf8(line.substr(header.size(), line.size() - header.size() - 1), page);
  }
  return std::nullopt;
}

}  // namespace

std::string WirelessIPv4Prefix(std::string_view bytes) {
  // Every line is examined: a wireless section without an address (a disconnected Wi-Fi adapter) may be
  // followed directly by the hosted adapter's section, whose header must not be passed over.
  bool inWirelessSection = false;
  for (std::string_view line : text::SplitLines(bytes)) {
    if (WirelessHeaderLength(line) > 0) {
      inWirelessSection = true;
      continue;
    }
    if (!inWirelessSection) continue;
    if (const size_t label = IPv4LabelLength(line); label > 0) {
      std::string_view address = line.substr(label);
      const size_t dot = address.rfind('.');
      if (dot == std::string_view::npos) return std::string(kNoPrefix);
      return std::string(address.substr(0, dot + 1));
    }
    // Any other header line ends the wireless section (its blank lines do not: a blank follows the header).
    if (!line.empty() && line.front() != ' ') inWirelessSection = false;
  }
  return std::string(kNoPrefix);
}

std::vector<std::string> WirelessAdapterNames(std::string_view bytes, text::CodePage page, size_t limit) {
  const std::vector<std::string> headers = HeadersIn(page, {literals::kRuWirelessHeader, literals::kEnWirelessHeader});
  std::vector<std::string> names;
  for (std::string_view line : text::SplitLines(bytes)) {
    if (names.size() >= limit) break;
    if (std::optional<std::string> name = SectionName(line, headers, page)) names.push_back(std::move(*name));
  }
  return names;
}

std::optional<std::string> HostedAdapterName(std::string_view bytes, text::CodePage page) {
  const std::vector<std::string> headers = HeadersIn(page, {literals::kRuWirelessHeader, literals::kEnWirelessHeader});
  // The same walk as WirelessIPv4Prefix: the first address inside a wireless section names it.
  std::optional<std::string> section;
  for (std::string_view line : text::SplitLines(bytes)) {
    if (std::optional<std::string> name = SectionName(line, headers, page)) {
      section = std::move(name);
      continue;
    }
    if (!section) continue;
    if (IPv4LabelLength(line) > 0) return section;
    if (!line.empty() && line.front() != ' ') section.reset();
  }
  return std::nullopt;
}

std::vector<std::string> ConnectionNames(std::string_view bytes, text::CodePage page) {
  const std::vector<std::string> headers =
      HeadersIn(page, {literals::kRuEthernetHeader, literals::kEnEthernetHeader, literals::kRuWirelessHeader,
                       literals::kEnWirelessHeader});
  std::vector<std::string> names;
  for (std::string_view line : text::SplitLines(bytes)) {
    if (std::optional<std::string> name = SectionName(line, headers, page)) names.push_back(std::move(*name));
  }
  return names;
}

}  // namespace qlx::hostednet
