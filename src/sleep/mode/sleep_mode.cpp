/*
 * Holds the sleep-mode logic apart from any window. Poll turns one network reading into the
 * actions to take: sounds when the client count changes, and opening or closing the countdown.
 * PollNetwork asks the access point for that reading first. StartCountdown and CountdownTick
 * measure the countdown against a clock given in milliseconds. The text helpers build the
 * countdown and tray strings in the chosen language.
 */
#include "sleep/mode/sleep_mode.h"

#include <algorithm>

#include "network/access_point.h"
#include "texts/shown_texts.h"

namespace qlx::sleep {

namespace texts = ui::shown::sleep;

namespace {

constexpr std::string_view kConnectSound = "DeviceConnect";
constexpr std::string_view kDisconnectSound = "DeviceDisconnect";

}  // namespace

SleepAction SleepActionOf(int actionIndex) {
  // Any index other than 0 is hibernate, including -1 for no selection.
  return actionIndex == 0 ? SleepAction::Shutdown : SleepAction::Hibernate;
}

std::string_view ActionCommand(SleepAction action) {
  return action == SleepAction::Shutdown ? "shutdown /p" : "shutdown /h";
}

SleepPollResult SleepMode::Poll(const SleepPollInput& input) {
  SleepPollResult result;
  // While the info window shows, the poll returns with no kind set and does nothing.
  if (input.infoWindowShown) return result;
  if (!input.configured) {
    result.kind = SleepPollResult::Kind::Release;
    return result;
  }
  // No answer is no news: a command that could not start or hung does not end sleep mode.
  if (!input.answered) return result;
  if (!input.running) {
    result.kind = SleepPollResult::Kind::NetworkGone;
    return result;
  }
  // An answer without a count (a garbled one) is no reason to act: the next tick asks again.
  const std::optional<int> clients = input.clients;
  if (!clients) return result;

  result.kind = SleepPollResult::Kind::Counted;
  result.clients = *clients;
  // While sound is off, the last count follows every reading, so turning sound back on does not
  // play for changes it missed. The first counted reading only sets the baseline.
  if (!lastCount_ || !input.soundOn) lastCount_ = *clients;
  if (input.soundOn && *clients != *lastCount_) {
    // Example: the last count is 2 and the reading is 3, so the connect sound plays and the last
    // count becomes 3.
    result.countSound = *clients > *lastCount_ ? kConnectSound : kDisconnectSound;
    lastCount_ = *clients;
  }
  if (*clients == 0) {
    // Every zero-client poll asks for the countdown again. The alert sound comes first only when
    // sound is on and the countdown is not already showing.
    countdownOpenedByPoll_ = true;
    result.showCountdown = true;
    result.asteriskFirst = input.soundOn && !input.countdownShown;
  } else if (countdownOpenedByPoll_) {
    // A countdown that this poll did not open is left alone when clients return.
    result.closeCountdown = true;
    countdownOpenedByPoll_ = false;
  }
  return result;
}

void SleepMode::StartCountdown(std::uint64_t nowMs) {
  countdownStartMs_ = nowMs;
  countdownSeconds_ = kCountdownStartSeconds;
  countdownClosedByProgram_ = false;
}

bool SleepMode::CountdownTick(std::uint64_t nowMs) {
  constexpr std::uint64_t kMinuteMs = static_cast<std::uint64_t>(kCountdownStartSeconds) * 1000;
  // A clock reading at or before the start counts as no time elapsed.
  const std::uint64_t elapsedMs = nowMs > countdownStartMs_ ? nowMs - countdownStartMs_ : 0;
  // The countdown ends when it is within the early-tick margin of its full length, not only once
  // that length has fully passed.
  if (elapsedMs + kCountdownEarlyTickMs >= kMinuteMs) {
    countdownSeconds_ = 0;
    return true;
  }
  const std::uint64_t remainingMs = kMinuteMs - elapsedMs;
  // Remaining time is rounded to the nearest second, and never shows below 1 before the end. For
  // example, 2400 ms gives 2 and 400 ms gives 1.
  countdownSeconds_ = std::max(1, static_cast<int>((remainingMs + 500) / 1000));
  return false;
}

std::string_view SleepActionName(SleepAction action, ui::Language language) {
  return (action == SleepAction::Shutdown ? texts::kShutdownActionName : texts::kHibernateActionName).Pick(language);
}

std::string CountdownFirstText(SleepAction action, ui::Language language) {
  std::string text(texts::kCountdownPrefix.Pick(language));
  text.append(SleepActionName(action, language));
  text.append(texts::kCountdownFirstMinute.Pick(language));
  return text;
}

std::string CountdownTickText(SleepAction action, ui::Language language, int secondsLeft) {
  std::string text(texts::kCountdownPrefix.Pick(language));
  text.append(SleepActionName(action, language));
  text.append(texts::kCountdownTickMiddle.Pick(language));
  text.append(std::to_string(secondsLeft));
  // English uses one fixed suffix; other languages take the word form that suits the number of
  // seconds.
  text.append(language == ui::Language::English ? texts::kSecondsLeftSuffix : texts::SecondsWordFor(secondsLeft));
  return text;
}

std::string SleepTrayHint(std::string_view actionListText, int clients, ui::Language language) {
  std::string hint(texts::kTrayHintPrefix.Pick(language));
  hint.append(actionListText);
  hint.append(texts::kTrayHintCountPrefix.Pick(language));
  hint.append(std::to_string(clients));
  return hint;
}

SleepPollResult SleepMode::PollNetwork(network::AccessPoint& network, SleepPollInput input) {
  // Poll returns before using the reading in these cases, so the access point is not asked.
  if (input.infoWindowShown || !input.configured) return Poll(input);
  const network::ClientCountReading reading = network.CountClients();
  // The input is a copy, so writing the reading into it leaves the caller's value as it was.
  input.answered = reading.answered;
  input.running = reading.running;
  input.clients = reading.clients;
  return Poll(input);
}

}  // namespace qlx::sleep
