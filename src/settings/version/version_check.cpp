#include "settings/version/version_check.h"

#include <optional>
#include <utility>

#include "hostednet/output_files.h"
#include "platform/file_system.h"
#include "platform/internet_probe.h"
#include "platform/web_client.h"
#include "settings/home_page.h"
#include "settings/version/page_version.h"

namespace qlx::settings {

VersionCheck::VersionCheck(platform::InternetProbe& internet, platform::WebClient& web,
                           platform::FileSystem& files, platform::Clock& clock, std::string savedPagePath)
    : internet_(internet), web_(web), files_(files), clock_(clock), savedPagePath_(std::move(savedPagePath)) {}

VersionCheck::Saved VersionCheck::SaveHtml(std::string_view url) {
  if (!internet_.IsInternetReachable()) return Saved::NoInternet;
  platform::WebRequest request;
  request.url = url;
  request.receiveTimeoutMs = kVersionCheckTimeoutMs;
  request.connectTimeoutMs = kVersionCheckConnectTimeoutMs;
  request.deadlineMs = kVersionCheckDeadlineMs;
  platform::WebPage page = web_.Get(request);
  switch (page.outcome) {
    case platform::WebPage::Outcome::CouldNotConnect:
    // A page that has not come by the deadline is an error the user hears of, as no connection is.
    case platform::WebPage::Outcome::DeadlinePassed:
      return Saved::ConnectionError;
    // A server that answers too slowly was reached: the Internet works, there is just nothing to show.
    case platform::WebPage::Outcome::AnswerTimedOut:
    case platform::WebPage::Outcome::OtherError:
      return Saved::Failed;
    case platform::WebPage::Outcome::Received:
      break;
  }
  page.body.append("\r\n");
  return files_.WriteFile(savedPagePath_, page.body) ? Saved::Yes : Saved::Failed;
}

VersionCheckResult VersionCheck::Run(std::string_view url) {
  switch (SaveHtml(url)) {
    case Saved::NoInternet:
      return {VersionCheckResult::Outcome::NoInternet, {}};
    case Saved::ConnectionError:
      return {VersionCheckResult::Outcome::ConnectionError, {}};
    case Saved::Failed:
      return {VersionCheckResult::Outcome::Silent, {}};
    case Saved::Yes:
      break;
  }
  // The saved page is read back once; one that cannot be read announces nothing, so the check failed.
  hostednet::WaitForFile(files_, clock_, savedPagePath_);
  const std::optional<std::string> page = files_.ReadFile(savedPagePath_);
  if (!page) return {VersionCheckResult::Outcome::PageUnreadable, {}};
  if (IsCancelledNavigationPage(*page)) return {VersionCheckResult::Outcome::Silent, {}};
  // A page that announces no version, or something else in its place, is a check that failed.
  std::string version = PageVersion(*page);
  if (!IsAnnouncedVersion(version)) return {VersionCheckResult::Outcome::Silent, {}};
  return {VersionCheckResult::Outcome::Version, std::move(version)};
}

}  // namespace qlx::settings
