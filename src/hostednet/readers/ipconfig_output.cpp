#include "hostednet/readers/ipconfig_output.h"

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
  // A header the page cannot hold (the Russian one in an English page) is simply not looked for.
  std::vector<std::string> headers;
  for (std::string_view literal : {literals::kRuWirelessHeader, literals::kEnWirelessHeader}) {
    if (auto encoded = text::EncodeFromUtf8Strict(literal, page)) headers.push_back(std::move(*encoded));
  }
  std::vector<std::string> names;
  for (std::string_view line : text::SplitLines(bytes)) {
    if (names.size() >= limit) break;
    for (const std::string& header : headers) {
      if (!StartsWith(line, header) || line.size() <= header.size() || line.back() != ':') continue;
      names.push_back(text::DecodeToUtf8(line.substr(header.size(), line.size() - header.size() - 1), page));
      break;
    }
  }
  return names;
}

}  // namespace qlx::hostednet
