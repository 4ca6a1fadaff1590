/*
 * Checks stored settings text before the program uses it. A home page value is kept only when it
 * has a web scheme, a host and only printable bytes; otherwise the built-in address is used. An
 * announced version is accepted only as a short string of digits and dots.
 */
#include "settings/home_page.h"

#include <algorithm>
#include <cctype>

namespace qlx::settings {
namespace {

// The length of the scheme prefix `address` starts with (either case), or 0.
std::size_t WebSchemeLength(std::string_view address) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (address.size() >= scheme.size() &&
        std::equal(scheme.begin(), scheme.end(), address.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        })) {
      return scheme.size();
    }
  }
  return 0;
}

}  // namespace

std::string UsableHomePage(std::string_view stored) {
  const std::size_t scheme = WebSchemeLength(stored);
  const bool plain = std::none_of(stored.begin(), stored.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Spaces, control bytes and DEL are refused; bytes from 0x80 upward pass.
    return byte <= 0x20 || byte == 0x7f;
  });
  // A host must follow the scheme: "http:///x" or "http://" alone name none.
  const bool hasHost = scheme > 0 && stored.size() > scheme && stored[scheme] != '/' && stored[scheme] != '\\';
  if (hasHost && plain) return std::string(stored);
  return std::string(ui::kHomePageUrl);
}

bool IsAnnouncedVersion(std::string_view version) {
  // "3.4" passes. An empty string, ".3" or 17 characters fail here.
  if (version.empty() || version.size() > 16 || !std::isdigit(static_cast<unsigned char>(version.front()))) {
    return false;
  }
  return std::all_of(version.begin(), version.end(),
                     [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace qlx::settings
