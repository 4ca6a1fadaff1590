#pragma once
// The "Check new version" button's work: ask whether the Internet is reachable, fetch the home page,
// keep it in a scratch file of the data folder while it is read, and find the version it announces.
#include <string>
#include <string_view>

namespace qlx::platform {
class Clock;
class FileSystem;
class InternetProbe;
class WebClient;
}  // namespace qlx::platform

namespace qlx::settings {

struct VersionCheckResult {
  enum class Outcome {
    NoInternet,       // the probe says the Internet is not reachable; no request was made
    ConnectionError,  // no connection came about (name not resolved, nobody listening, the attempt timed
                      // out), it broke, or the page had not come by the request's deadline
    PageUnreadable,   // the page arrived and was saved, but could not be read back
    Silent,           // the answer timed out, an error status, the page could not be saved, the
                      // cancelled page, or a page that announces no version (or something else)
    Version,          // `version` holds the version the page announces
  };
  Outcome outcome = Outcome::Silent;
  std::string version;
};

class VersionCheck {
 public:
  // `savedPagePath` is the scratch file the page is kept in while it is read.
  VersionCheck(platform::InternetProbe& internet, platform::WebClient& web, platform::FileSystem& files,
               platform::Clock& clock, std::string savedPagePath);

  // The page that was saved is read back once: the version it announces, nothing for the cancelled
  // page, a failure when it cannot be read.
  VersionCheckResult Run(std::string_view url);

 private:
  enum class Saved { Yes, NoInternet, ConnectionError, Failed };
  Saved SaveHtml(std::string_view url);

  platform::InternetProbe& internet_;
  platform::WebClient& web_;
  platform::FileSystem& files_;
  platform::Clock& clock_;
  std::string savedPagePath_;
};

// How long the check waits for the server's answer once connected, for the connection, and for the
// whole page.
inline constexpr int kVersionCheckTimeoutMs = 2000;
inline constexpr int kVersionCheckConnectTimeoutMs = 5000;
inline constexpr int kVersionCheckDeadlineMs = 10000;

}  // namespace qlx::settings
