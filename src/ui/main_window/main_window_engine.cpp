// The side panel's engine line: which engine runs the access point (the hosted network or Windows'
// Mobile hotspot), and where this PC has both, a menu to choose, kept in the settings.
#include <algorithm>

#include "network/engine_switch.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"
#include "texts/neutral_texts.h"
#include "texts/shown_texts.h"
#include "ui/main_window/tform1.h"
#include "ui/program/program.h"
#include "widgets/backend.h"

namespace qlx::ui {
namespace {

// Where the frame draws a caption: its line runs through the middle of the text, which covers it.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;

}  // namespace

void TForm1::PlaceEngineLine() {
  lblEngine.SetLeft(kCaptionIndent);
  lblEngine.SetTop(0);
  // The first link inside the frame starts below the caption.
  lbl1.SetTop(std::max(lbl1.Top(), lblEngine.Height() + kCaptionGap));
}

void TForm1::ShowEngine() {
  const network::EngineSwitch& engines = Network();
  const bool hotspot = engines.Kind() == network::Engine::MobileHotspot;
  lblEngine.SetCaption(std::string((hotspot ? shown::engine::kMobileHotspot : shown::engine::kHostedNetwork)
                                       .Pick(language_)));
  const bool choosable = network::UserMayChooseEngine(engines.Availability());
  lblEngine.SetCursor(choosable ? widgets::Cursor::HandPoint : widgets::Cursor::Default);
  mniEngineAutomatic.SetCaption(std::string(shown::engine::kAutomaticItem.Pick(language_)));
  mniEngineHostedNetwork.SetCaption(std::string(shown::engine::kHostedNetworkItem.Pick(language_)));
  mniEngineMobileHotspot.SetCaption(std::string(shown::engine::kMobileHotspotItem.Pick(language_)));
  mniEngineAutomatic.SetChecked(engines.Preference() == network::EnginePreference::Automatic);
  mniEngineHostedNetwork.SetChecked(engines.Preference() == network::EnginePreference::HostedNetwork);
  mniEngineMobileHotspot.SetChecked(engines.Preference() == network::EnginePreference::MobileHotspot);
  PlaceEngineLine();
}

void TForm1::ChangeEngine(network::EnginePreference preference) {
  if (Network().Change(preference) == network::EngineSwitch::ChangeOutcome::Running) {
    app_.Services().ui.ShowMessage({std::string(shown::engine::kStopFirst.Pick(language_)), std::string(kProductName)});
    return;
  }
  {
    storage::SettingsWriteBatch batch = Settings().BeginWrite();
    batch.Write(storage::settings::kEngine, std::string(network::SettingTextOf(preference)));
  }
  ShowEngine();
  UpdateCon();
}

void TForm1::lblEngineClick() {
  if (network::UserMayChooseEngine(Network().Availability())) pmEngine.PopupAtPointer();
}
void TForm1::lblEngineMouseEnter() {
  if (network::UserMayChooseEngine(Network().Availability())) ShowLinkHovered(lblEngine, true);
}
void TForm1::lblEngineMouseLeave() { ShowLinkHovered(lblEngine, false); }
void TForm1::mniEngineAutomaticClick() { ChangeEngine(network::EnginePreference::Automatic); }
void TForm1::mniEngineHostedNetworkClick() { ChangeEngine(network::EnginePreference::HostedNetwork); }
void TForm1::mniEngineMobileHotspotClick() { ChangeEngine(network::EnginePreference::MobileHotspot); }

}  // namespace qlx::ui
