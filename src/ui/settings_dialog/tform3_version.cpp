// The settings dialog's new-version check and the home page link on its About page.
#include <string>

#include "ui/program/program.h"
#include "hostednet/console.h"
#include "hostednet/data_directory.h"
#include "platform/desktop_shell.h"
#include "ui/settings_dialog/tform3.h"
#include "ui/about/tform8.h"
#include "settings/version/version_check.h"
#include "ui/main_window/tform1.h"
#include "texts/shown_texts.h"

namespace qlx::ui {
namespace {

constexpr int kInformationIcon = 1;
constexpr int kErrorIcon = 3;
constexpr int kBalloonSeconds = 50;

}  // namespace

void TForm3::btn1Click() {
  btn1.SetDown(true);
  TForm1& main = app_.Form1();
  const settings::VersionCheckResult result = versionCheck_->Run(HomePageAddress());
  switch (result.outcome) {
    case settings::VersionCheckResult::Outcome::NoInternet:
      main.ShowBalloon(std::string(shown::update::kNoInternetTitle.Pick(main.CurrentLanguage())),
                       std::string(shown::update::kNoInternetText.Pick(main.CurrentLanguage())), kInformationIcon,
                       kBalloonSeconds);
      break;
    // A page that could not be read back announces nothing; the check failed as if nothing had arrived.
    case settings::VersionCheckResult::Outcome::ConnectionError:
    case settings::VersionCheckResult::Outcome::PageUnreadable:
      main.ShowBalloon(std::string(shown::update::kConnectionErrorTitle.Pick(main.CurrentLanguage())),
                       std::string(shown::update::kConnectionErrorText.Pick(main.CurrentLanguage())), kErrorIcon,
                       kBalloonSeconds);
      break;
    case settings::VersionCheckResult::Outcome::Silent:
      break;
    case settings::VersionCheckResult::Outcome::Version:
      app_.Form8().ShowVersion(result.version);
      break;
  }
  btn1.SetDown(false);
  app_.Console().Clear(hostednet::kScratchQlx2);
}

// A browser that cannot be started is not reported: the address stands on the page for the user.
void TForm3::lbl21Click() { app_.Services().shell.OpenAddress(HomePageAddress()); }

}  // namespace qlx::ui
