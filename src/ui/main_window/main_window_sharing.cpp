// The side panel's Internet sharing choice: "off" or a connection whose Internet the hosted network
// shares. The choice belongs to the sharing feature; the list shows it and forwards the user's pick.
#include <algorithm>

#include "network/internet_sharing/internet_sharing.h"
#include "storage/settings_store.h"
#include "text/code_page.h"
#include "texts/localized_texts.h"
#include "texts/shown_texts.h"
#include "widgets/backend.h"
#include "texts/warning_messages.h"
#include "ui/main_window/tform1.h"
#include "ui/program/program.h"
#include "ui/warning/tform2.h"

namespace qlx::ui {

namespace {

constexpr int kMinimumConnectionNameWidth = 20;

std::string OffEntry(Language language) {
  const LocalizedTextRow* row = FindLocalizedText(WindowName::TForm1, "cbbSharing", TextProperty::PlaceholderItem);
  return row ? std::string(row->text.Pick(language)) : std::string();
}

// The warning for a choice that could not be applied; nothing when it was.
std::optional<WarningKind> WarningFor(network::SharingOutcome outcome) {
  switch (outcome) {
    case network::SharingOutcome::Unavailable:
      return WarningKind::SharingUnavailable;
    case network::SharingOutcome::NoRights:
      return WarningKind::SharingNoRights;
    case network::SharingOutcome::ConnectionNotFound:
      return WarningKind::SharingConnectionNotFound;
    case network::SharingOutcome::HostedAdapterNotFound:
      return WarningKind::SharingHostedAdapterNotFound;
    case network::SharingOutcome::Failed:
      return WarningKind::SharingFailed;
    case network::SharingOutcome::Shared:
    case network::SharingOutcome::Off:
    case network::SharingOutcome::Waiting:
      break;
  }
  return std::nullopt;
}

// The list's entry for the choice: 0 ("off") for none, and for a connection the list does not hold.
int EntryOf(const std::vector<std::string>& items, const network::SharingChoice& choice) {
  if (!choice) return 0;
  const auto found = std::find(items.begin() + 1, items.end(), *choice);
  return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

int CharacterCount(std::string_view utf8) { return static_cast<int>(text::Utf8ToUtf32(utf8).size()); }

}  // namespace

void TForm1::LoadSharing() {
  const network::SharingChoice choice = network::InternetSharing::StoredChoice(Settings());
  std::vector<std::string> items{OffEntry(language_)};
  if (choice) items.push_back(*choice);
  cbbSharing.SetItems(std::move(items));
  cbbSharing.SetItemIndex(choice ? 1 : 0);
  cbbSharing.SetHint(choice.value_or(std::string()));
}

void TForm1::RefreshSharingChoices() {
  const network::SharingChoice choice = network::InternetSharing::StoredChoice(Settings());
  std::vector<std::string> items{OffEntry(language_)};
  for (std::string& name : app_.Sharing().Connections()) items.push_back(std::move(name));
  // A remembered connection that is not there now stays chosen: it shares again when it is back.
  if (choice && std::find(items.begin() + 1, items.end(), *choice) == items.end()) items.push_back(*choice);
  sharingNameWidth_ = kMinimumConnectionNameWidth;
  for (const std::string& item : items) sharingNameWidth_ = std::max(sharingNameWidth_, CharacterCount(item));
  const int index = EntryOf(items, choice);
  cbbSharing.SetItems(std::move(items));
  cbbSharing.SetItemIndex(index);
}

bool TForm1::ConfirmSharingReplaces(const network::SharingChoice& choice) {
  const std::optional<std::string> replaced = app_.Sharing().SharingToReplace(choice);
  if (!replaced) return true;
  std::string question(shown::sharing::kReplacePrefix.Pick(language_));
  question.append(*replaced);
  question.append(shown::sharing::kReplaceMiddle.Pick(language_));
  question.append(*choice);
  question.append(shown::sharing::kReplaceSuffix.Pick(language_));
  const widgets::ModalResult answer = app_.Services().ui.ShowMessage(
      {std::move(question), std::string(shown::sharing::kReplaceTitle.Pick(language_)), widgets::MessageButtons::YesNo,
       widgets::MessageIcon::Question});
  return answer == widgets::ModalResult::Yes;
}

void TForm1::cbbSharingEnter() { cbbSharing.SetDropDownWidth(lblSample.Width() * sharingNameWidth_); }

void TForm1::cbbSharingChange() {
  const int index = cbbSharing.ItemIndex();
  const network::SharingChoice choice = index > 0 ? network::SharingChoice(cbbSharing.Text()) : std::nullopt;
  if (!ConfirmSharingReplaces(choice)) {
    // Everything stays as it was: the list shows the remembered choice again.
    cbbSharing.SetItemIndex(EntryOf(cbbSharing.Items(), network::InternetSharing::StoredChoice(Settings())));
    return;
  }
  cbbSharing.SetHint(choice.value_or(std::string()));
  ShowSharingOutcome(app_.Sharing().Choose(Settings(), choice, IsRunning()));
}

void TForm1::ShowSharingOutcome(network::SharingOutcome outcome) {
  ShowInternetRow({IsRunning(), Network().HasInternet()});
  if (const std::optional<WarningKind> warning = WarningFor(outcome)) app_.Form2().ShowWarning(*warning);
}

}  // namespace qlx::ui
