// The side panel's wireless adapters: the list and the restart of the chosen adapter.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "network/engine_switch.h"
#include "storage/settings_error.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"
#include "text/scope_exit.h"
#include "texts/shown_texts.h"
#include "ui/main_window/tform1.h"
#include "ui/program/program.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace {

constexpr int kMinimumAdapterNameWidth = 20;
constexpr std::string_view kNoRestartedAdapter = "NO";
constexpr LanguageText kSelectAdapterEntry = {"Select adapter ...", "Выберите адаптер ..."};

constexpr int kBalloonInformation = 1;
constexpr int kRestartBalloonSeconds = 50;

// The failure balloon's text for each step that can fail.
const LanguageText* FailureText(network::RestartOutcome outcome) {
  switch (outcome) {
    case network::RestartOutcome::NoRights:
      return &shown::adapter::kRestartFailedText;
    case network::RestartOutcome::DisableFailed:
      return &shown::adapter::kDisableFailedText;
    case network::RestartOutcome::EnableFailed:
      return &shown::adapter::kEnableFailedText;
    case network::RestartOutcome::Restarted:
    case network::RestartOutcome::BadName:
      break;
  }
  return nullptr;
}

}  // namespace

void TForm1::ListAdapters(const std::vector<std::string>& names) {
  std::vector<std::string> items{std::string(kSelectAdapterEntry.Pick(language_))};
  items.insert(items.end(), names.begin(), names.end());
  cbbAdapter.SetItems(std::move(items));
}

void TForm1::LoadAdapters() {
  const network::AdapterList adapters = Network().Adapters(/*startUp=*/true);
  adapterNameWidth_ = std::max(kMinimumAdapterNameWidth, adapters.widestName);
  ListAdapters(adapters.names);

  const std::string restarted = Settings().Read(storage::settings::kRestart);
  if (restarted != kNoRestartedAdapter) {
    const std::vector<std::string>& items = cbbAdapter.Items();
    const auto found = std::find(items.begin(), items.end(), restarted);
    // An adapter that is gone leaves nothing selected.
    cbbAdapter.SetItemIndex(found == items.end() ? -1 : static_cast<int>(found - items.begin()));
  } else {
    cbbAdapter.SetItemIndex(0);
  }
  cbbAdapterChange();
}

void TForm1::cbbAdapterEnter() { cbbAdapter.SetDropDownWidth(lblSample.Width() * adapterNameWidth_); }

void TForm1::cbbAdapterChange() { cbbAdapter.SetHint(cbbAdapter.ItemIndex() > 0 ? cbbAdapter.Text() : std::string()); }

void TForm1::btnRestartClick() {
  // With no adapter chosen (the select entry, or a remembered adapter that is gone) the list opens so
  // that one can be chosen; nothing is run.
  if (cbbAdapter.ItemIndex() <= 0) {
    cbbAdapterEnter();
    cbbAdapter.DropDown();
    return;
  }
  const std::string name = cbbAdapter.Text();
  widgets::Backend& ui = app_.Services().ui;
  btnRestart.SetEnabled(false);
  ui.SetCursor(widgets::CursorKind::Busy);
  network::RestartOutcome outcome;
  {
    text::ScopeExit restore([&] {
      ui.SetCursor(widgets::CursorKind::Default);
      btnRestart.SetEnabled(true);
    });
    outcome = Network().RestartAdapter(name);
  }
  if (outcome == network::RestartOutcome::BadName) return;
  if (const LanguageText* failure = FailureText(outcome)) {
    ShowBalloon(std::string(shown::adapter::kRestartFailedTitlePrefix.Pick(language_)) + name,
                std::string(failure->Pick(language_)), kBalloonInformation, kRestartBalloonSeconds);
    return;
  }
  ShowBalloon(name + std::string(shown::adapter::kRestartedTitleSuffix.Pick(language_)),
              std::string(shown::kTitleOnlyBalloonText), kBalloonInformation, kRestartBalloonSeconds);

  try {
    storage::SettingsWriteBatch batch = Settings().BeginWrite();
    batch.Write(storage::settings::kRestart, name);
  } catch (const storage::SettingsError&) {
    // Only the preselection at the next start is lost.
  }
  // The adapter's clients reconnect; device discovery fills the list again.
  lv1.ClearRows();
}

}  // namespace qlx::ui
