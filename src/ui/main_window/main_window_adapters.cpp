// The wireless adapters: the hosted adapter's address prefix, the adapter list of the side panel and
// the restart of the chosen adapter.
#include <algorithm>

#include "ui/program/program.h"
#include "hostednet/data_directory.h"
#include "hostednet/console_commands.h"
#include "text/scope_exit.h"
#include "hostednet/readers/command_answers.h"
#include "hostednet/readers/ipconfig_output.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "storage/settings_error.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"
#include "text/code_page.h"
#include "ui/main_window/tform1.h"
#include "texts/shown_texts.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace {

// The list shows the first two wireless adapters after its "Select adapter ..." entry.
constexpr size_t kListedAdapters = 2;
constexpr int kMinimumAdapterNameWidth = 20;
constexpr std::string_view kNoRestartedAdapter = "NO";
constexpr LanguageText kSelectAdapterEntry = {"Select adapter ...", "Выберите адаптер ..."};

constexpr int kBalloonInformation = 1;
constexpr int kRestartBalloonSeconds = 50;
// The adapter needs a moment switched off before it is switched on again.
constexpr std::uint32_t kRestartPauseMs = 3000;

int CharacterCount(std::string_view utf8) { return static_cast<int>(text::Utf8ToUtf32(utf8).size()); }

}  // namespace

std::string TForm1::GetWirelessIPv4Prefix() {
  std::string prefix(hostednet::kNoPrefix);
  try {
    hostednet::RunHidden(app_, hostednet::kIpconfigCommand, hostednet::kScratchQlx);
    prefix = hostednet::WirelessIPv4Prefix(hostednet::ScratchContent(app_, hostednet::kScratchQlx));
  } catch (...) {
    // No prefix: device discovery then finds no address for a client.
  }
  hostednet::ClearScratch(app_, hostednet::kScratchQlx);
  return prefix;
}

void TForm1::LoadAdapters() {
  try {
    hostednet::RunHidden(app_, hostednet::kIpconfigCommand, hostednet::kScratchQlx);
    ConvertOemFile(hostednet::ScratchPath(app_, hostednet::kScratchQlx),
                   hostednet::ScratchPath(app_, hostednet::kScratchQlx2));
    FillAdapterList(hostednet::ScratchPath(app_, hostednet::kScratchQlx2));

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
  } catch (...) {
    // The list keeps what it got.
  }
}

bool TForm1::ConvertOemFile(const std::string& sourcePath, const std::string& destinationPath) {
  platform::FileSystem& files = app_.Services().files;
  const std::optional<std::string> oemText = files.ReadFile(sourcePath);
  if (!oemText) return false;
  const std::string ansiText =
      text::Transcode(*oemText, app_.Services().oemCodePage, app_.Services().ansiCodePage) + "\r\n";
  return files.WriteFile(destinationPath, ansiText);
}

void TForm1::FillAdapterList(const std::string& convertedPath) {
  cbbAdapter.InsertItem(0, std::string(kSelectAdapterEntry.Pick(lbl8.Caption())));
  AdapterNameWidth = kMinimumAdapterNameWidth;
  const std::optional<std::string> ansiText = app_.Services().files.ReadFile(convertedPath);
  if (ansiText) {
    int position = 1;
    for (std::string& name :
         hostednet::WirelessAdapterNames(*ansiText, app_.Services().ansiCodePage, kListedAdapters)) {
      AdapterNameWidth = std::max(AdapterNameWidth, CharacterCount(name));
      cbbAdapter.InsertItem(position++, std::move(name));
    }
  }
  hostednet::ClearScratch(app_, hostednet::kScratchQlx);
  hostednet::ClearScratch(app_, hostednet::kScratchQlx2);
}

void TForm1::cbbAdapterEnter() { cbbAdapter.SetDropDownWidth(lblSample.Width() * AdapterNameWidth); }

void TForm1::cbbAdapterChange() { cbbAdapter.SetHint(cbbAdapter.ItemIndex() > 0 ? cbbAdapter.Text() : std::string()); }

void TForm1::btnRestartClick() {
  try {
    // With no adapter chosen (the select entry, or a remembered adapter that is gone) the list opens so
    // that one can be chosen; nothing is run.
    if (cbbAdapter.ItemIndex() <= 0) {
      cbbAdapterEnter();
      cbbAdapter.DropDown();
      return;
    }
    const std::string name = cbbAdapter.Text();
    const std::optional<std::string> disable = hostednet::SetInterfaceAdminCommand(name, false);
    const std::optional<std::string> enable = hostednet::SetInterfaceAdminCommand(name, true);
    if (!disable || !enable) return;

    widgets::Backend& ui = app_.Services().ui;
    btnRestart.SetEnabled(false);
    ui.SetCursor(widgets::CursorKind::Busy);
    {
      hostednet::ScopeExit restore([&] {
        hostednet::ClearScratch(app_, hostednet::kScratchQlx);
        ui.SetCursor(widgets::CursorKind::Default);
        btnRestart.SetEnabled(true);
      });
      hostednet::RunHidden(app_, *disable, hostednet::kScratchQlx);
      if (hostednet::IsUnknownInterfaceLine(hostednet::ScratchLine(app_, hostednet::kScratchQlx, 1))) {
        // Windows gives this answer for a known adapter too when the program lacks the rights.
        ShowBalloon(std::string(shown::adapter::kRestartFailedTitlePrefix.Pick(lbl8.Caption())) + name,
                    std::string(shown::adapter::kRestartFailedText.Pick(lbl8.Caption())), kBalloonInformation,
                    kRestartBalloonSeconds);
        return;
      }
      app_.Services().clock.SleepMs(kRestartPauseMs);
      hostednet::RunHidden(app_, *enable);
      ShowBalloon(name + std::string(shown::adapter::kRestartedTitleSuffix.Pick(lbl8.Caption())),
                  std::string(shown::kTitleOnlyBalloonText), kBalloonInformation, kRestartBalloonSeconds);
    }

    storage::SettingsWriteBatch batch = Settings().BeginWrite();
    try {
      batch.Write(storage::settings::kRestart, name);
    } catch (const storage::SettingsError&) {
      // Only the preselection at the next start is lost.
    }
    // The adapter's clients reconnect; device discovery fills the list again.
    lv1.ClearRows();
  } catch (...) {
  }
}

}  // namespace qlx::ui
