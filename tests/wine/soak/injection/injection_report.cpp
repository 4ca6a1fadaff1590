/*
 * Prints the soak's outcome. It first judges each text by whether its argument reached netsh byte
 * for byte in the last attempt of its call, listing each miss with the expected runs and every
 * attempt. It then goes through the calls, listing those that arrived only at a retry and those
 * that went wrong though all their texts arrived. A table tallies each field's texts, split by the
 * field checks' verdict, and summary lines follow. ReportInjection needs results indexed like
 * plan.jobs, and plan.places and refusedByFieldChecks filled for each text, as PlanInjection
 * leaves them.
 */
#include "injection_report.h"

#include <array>
#include <string>

namespace qlx::soak {
namespace {

// One row of the table: sent counts every text of the field and refused those the checks refuse;
// arrivals are split by that verdict, so arrived plus refusedArrived never exceeds sent.
struct FieldTally {
  int sent = 0;
  int refused = 0;
  int arrived = 0;         // of the accepted ones
  int refusedArrived = 0;  // of the refused ones
};

// Each argument is quoted and preceded by a blank, so the result appends straight after a label
// such as "expected:"; an empty list gives an empty string.
std::string QuotedList(const testing::Arguments& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    line += ' ';
    line += Quoted(argument);
  }
  return line;
}

// A table cell: the text, right-aligned (left-aligned when `width` is negative) in |width| columns.
std::string Cell(const std::string& text, int width) {
  // Example: Cell("42", 5) gives "   42" and Cell("name", -8) gives "name    "; a text as wide as
  // the cell or wider comes back whole, so it widens its row rather than being cut.
  const size_t columns = static_cast<size_t>(width < 0 ? -width : width);
  if (text.size() >= columns) return text;
  const std::string pad(columns - text.size(), ' ');
  return width < 0 ? text + pad : pad + text;
}
std::string Cell(int number, int width) { return Cell(std::to_string(number), width); }

void ListAttempt(const std::string& label, const CallAttempt& attempt) {
  // The outcome problem follows the label only when the call ended wrongly.
  PrintLine("  " + label + ":" + (attempt.outcomeProblem.empty() ? "" : " " + attempt.outcomeProblem));
  for (size_t command = 0; command < attempt.commands.size(); ++command) {
    const ObservedCommand& observed = attempt.commands[command];
    // An output that ObservedRunner could not read prints as "unreadable".
    PrintLine("    command " + std::to_string(command + 1) + ": " + OutcomeName(observed.outcome) + " after " +
              std::to_string(observed.milliseconds) + " ms, output " +
              (observed.output ? QuotedBytes(*observed.output) : std::string("unreadable")));
  }
  if (attempt.recorded.empty()) PrintLine("    nothing reached netsh");
  for (size_t run = 0; run < attempt.recorded.size(); ++run) {
    const std::string prefix = "    run " + std::to_string(run + 1);
    // Each run shows its arguments twice, as wmain received them and as CommandLineToArgvW splits
    // them, so a difference between the two parsings shows.
    PrintLine(prefix + ", wmain:" + QuotedList(attempt.recorded[run].runtime));
    PrintLine(prefix + ", CommandLineToArgvW:" + QuotedList(attempt.recorded[run].shell));
  }
}

void ListCall(const std::string& heading, const ExpectedRuns& expected, const JobResult& result) {
  PrintLine(heading);
  for (const testing::Arguments& run : expected) PrintLine("  expected:" + QuotedList(run));
  for (size_t attempt = 0; attempt < result.attempts.size(); ++attempt) {
    // RunJob keeps at most two attempts, so any attempt after the first is the one retry.
    ListAttempt(attempt == 0 ? "first try" : "retry", result.attempts[attempt]);
  }
}

std::string TextHeading(const char* verdict, const InjectionPlan& plan, size_t index) {
  const FieldText& text = plan.texts[index];
  // Example: index 4, a refused key, gives "DID NOT ARRIVE: key (text 5, refused by the field
  // checks) " and then the quoted text; the number shown is one-based.
  return std::string(verdict) + ": " + FieldLabel(text.field) + " (text " + std::to_string(index + 1) +
         (plan.refusedByFieldChecks[index] ? ", refused by the field checks" : "") + ") " + Quoted(text.text);
}

}  // namespace

bool ReportInjection(const InjectionPlan& plan, const std::vector<JobResult>& results,
                     const SoakArguments& arguments, double seconds) {
  // The expected runs are built once per job and reused by both passes below; runs sums them for
  // the summary line.
  std::vector<ExpectedRuns> expected;
  expected.reserve(plan.jobs.size());
  size_t runs = 0;
  for (const FeatureJob& job : plan.jobs) {
    expected.push_back(ExpectedRunsOf(plan, job));
    runs += expected.back().size();
  }

  std::array<FieldTally, 3> tallies{};
  int misses = 0;
  for (size_t i = 0; i < plan.texts.size(); ++i) {
    const TextPlace& place = plan.places[i];
    // Only the call's last attempt counts, so a text whose first try lost an answer is judged by
    // its retry.
    const CallAttempt& last = results[place.job].Last();
    const bool arrived =
        last.outcomeProblem.empty() && ArgumentArrived(expected[place.job], last.recorded, place.argument);
    // The enum order Name, Key, Adapter indexes the three tallies.
    FieldTally& tally = tallies[static_cast<size_t>(plan.texts[i].field)];
    ++tally.sent;
    // Refused texts are sent anyway; their arrivals go to a count of their own and never raise the
    // accepted figures, yet a refused text that missed still counts as a miss and fails the soak.
    if (plan.refusedByFieldChecks[i]) {
      ++tally.refused;
      if (arrived) ++tally.refusedArrived;
    } else if (arrived) {
      ++tally.arrived;
    }
    if (!arrived) {
      ++misses;
      ListCall(TextHeading("DID NOT ARRIVE", plan, i), expected[place.job], results[place.job]);
    }
  }
  int retried = 0;
  int wrongCalls = 0;
  for (size_t job = 0; job < plan.jobs.size(); ++job) {
    const JobResult& result = results[job];
    const CallAttempt& last = result.Last();
    if (last.Arrived(expected[job])) {
      // A call that arrived at its first try needs no listing; one that arrived only at its retry
      // is listed with both attempts but does not fail the soak.
      if (!result.Retried()) continue;
      ++retried;
      ListCall("ARRIVED AT THE RETRY: call " + std::to_string(job + 1), expected[job], result);
      continue;
    }
    // A call whose texts all arrived and that ended well, yet sent something else: a fixed argument.
    const FeatureJob& call = plan.jobs[job];
    // Judges one text of this call by its argument place in the call's last attempt.
    auto textArrived = [&](size_t text) {
      return ArgumentArrived(expected[job], last.recorded, plan.places[text].argument);
    };
    // The call is flagged only when it ended well and each of its texts is in place, because a
    // missing text was already listed above. A lone name's kLoneNameKey is not a text, so if that
    // key is garbled, the call lands here.
    if (last.outcomeProblem.empty() && textArrived(call.text) && (!call.keyText || textArrived(*call.keyText))) {
      ++wrongCalls;
      ListCall("CALL " + std::to_string(job + 1) + " GARBLED A FIXED ARGUMENT", expected[job], result);
    }
  }

  PrintLine("injection soak: " + std::to_string(plan.texts.size()) + " texts (seed " + std::to_string(arguments.seed) +
            ", " + std::to_string(arguments.workers) + " workers), " + std::to_string(plan.jobs.size()) +
            " feature calls, " + std::to_string(runs) + " netsh runs through cmd.exe, " +
            std::to_string(static_cast<int>(seconds + 0.5)) + " s");
  // The first "arrived" column counts accepted texts and the second counts refused ones.
  PrintLine(Cell("field", -8) + Cell("texts", 7) + Cell("accepted", 10) + Cell("arrived", 9) + Cell("refused", 9) +
            Cell("arrived", 9));
  FieldTally all;
  for (Field field : {Field::Name, Field::Key, Field::Adapter}) {
    const FieldTally& t = tallies[static_cast<size_t>(field)];
    // The accepted figure is derived as sent minus refused rather than tallied.
    PrintLine(Cell(FieldLabel(field), -8) + Cell(t.sent, 7) + Cell(t.sent - t.refused, 10) + Cell(t.arrived, 9) +
              Cell(t.refused, 9) + Cell(t.refusedArrived, 9));
    all.sent += t.sent;
    all.refused += t.refused;
    all.arrived += t.arrived;
    all.refusedArrived += t.refusedArrived;
  }
  const int accepted = all.sent - all.refused;
  PrintLine("arrived byte for byte: " + std::to_string(all.arrived) + " of " + std::to_string(accepted) +
            " texts the field checks accept; did not: " + std::to_string(accepted - all.arrived));
  PrintLine("refused by the settings dialog's field checks: " + std::to_string(all.refused) +
            " texts; sent through the same calls anyway, " + std::to_string(all.refusedArrived) +
            " arrived byte for byte, " + std::to_string(all.refused - all.refusedArrived) + " did not");
  PrintLine("calls whose first try lost an answer and that arrived whole at the retry: " + std::to_string(retried));
  if (wrongCalls > 0) PrintLine("calls that garbled a fixed argument: " + std::to_string(wrongCalls));
  // Retries alone never fail the soak; only a text that did not arrive or a garbled fixed argument
  // does.
  return misses == 0 && wrongCalls == 0;
}

}  // namespace qlx::soak
