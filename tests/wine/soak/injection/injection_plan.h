#pragma once
// The soak's texts grouped into the feature calls that carry them, the way the program sends them:
// a name with a key in one configuration, an adapter name in one restart (off, then on).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "arrival.h"
#include "field_texts.h"

namespace qlx::soak {

// A key for a last name that has no key of its own; it is not one of the soak's texts.
inline constexpr char kLoneNameKey[] = "Key12345";

struct FeatureJob {
  bool restart = false;
  size_t text = 0;                // the name, or the adapter name
  std::optional<size_t> keyText;  // a configuration's key, when the soak drew one
};

// Where a text travels: its job and its argument's place in each of the job's runs.
struct TextPlace {
  size_t job = 0;
  size_t argument = 0;
};

struct InjectionPlan {
  std::vector<FieldText> texts;
  std::vector<bool> refusedByFieldChecks;  // per text: the settings dialog would not send it
  std::vector<FeatureJob> jobs;
  std::vector<TextPlace> places;  // per text
};

// The texts in the turns DrawFieldTexts draws them: name, key, adapter name.
InjectionPlan PlanInjection(std::vector<FieldText> texts);

// What netsh must receive for the job.
ExpectedRuns ExpectedRunsOf(const InjectionPlan& plan, const FeatureJob& job);

// The settings dialog's Apply checks, as on a Russian system (where the numero sign is one of the
// name's characters). Adapter names come from the system and pass no check.
bool RefusedByFieldChecks(const FieldText& drawn);

}  // namespace qlx::soak
