/*
 * Turns the drawn texts into feature calls and records, for each text, whether the settings
 * dialog's checks would refuse it and where in which call it travels. PlanInjection walks the
 * texts three at a time: a name and the key after it share one configuration, and the adapter name
 * after them gets a restart of its own. ExpectedRunsOf later reads a job's texts back by index.
 */
#include "injection_plan.h"

#include "settings/fields/field_rules.h"

namespace qlx::soak {

bool RefusedByFieldChecks(const FieldText& drawn) {
  switch (drawn.field) {
    case Field::Name:
      // Only the name slot is filled and only markName is read, so a name's verdict rests on the
      // name checks alone.
      return settings::ValidateFields({drawn.text, "", ""}, text::CodePage::Cp1251).markName;
    case Field::Key:
      // The key fills both of the last two slots and only markKey is read.
      return settings::ValidateFields({"", drawn.text, drawn.text}, text::CodePage::Cp1251).markKey;
    case Field::Adapter:
      return false;
  }
  return false;
}

InjectionPlan PlanInjection(std::vector<FieldText> texts) {
  InjectionPlan plan;
  plan.texts = std::move(texts);
  const size_t count = plan.texts.size();
  plan.places.resize(count);
  for (size_t i = 0; i < count; ++i) plan.refusedByFieldChecks.push_back(RefusedByFieldChecks(plan.texts[i]));
  // The texts come in turns: name, key, adapter name.
  for (size_t name = 0; name < count; name += 3) {
    const size_t key = name + 1;
    const size_t adapter = name + 2;
    // Example: five texts give job 0 (name 0 with key 1), job 1 (adapter 2) and job 2 (name 3 with
    // key 4); a trailing name with no key gets nullopt and is later paired with kLoneNameKey.
    plan.places[name] = {plan.jobs.size(), kNameArgument};
    if (key < count) plan.places[key] = {plan.jobs.size(), kKeyArgument};
    plan.jobs.push_back({false, name, key < count ? std::optional<size_t>(key) : std::nullopt});
    if (adapter < count) {
      plan.places[adapter] = {plan.jobs.size(), kAdapterArgument};
      plan.jobs.push_back({true, adapter, std::nullopt});
    }
  }
  return plan;
}

ExpectedRuns ExpectedRunsOf(const InjectionPlan& plan, const FeatureJob& job) {
  const std::string& text = plan.texts[job.text].text;
  if (job.restart) return RestartRuns(text);
  if (job.keyText) return ConfigureRuns(text, plan.texts[*job.keyText].text);
  return ConfigureRuns(text, kLoneNameKey);
}

}  // namespace qlx::soak
