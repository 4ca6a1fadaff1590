#include "field_texts.h"

#include <array>
#include <string_view>

#include "text/code_page.h"

namespace qlx::soak {
namespace {

// The network-name characters that neither cmd nor the C runtime treats specially.
constexpr std::string_view kPlainNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789$*+-./:?@[]_`{}~";
// Every character cmd or the C runtime acts on, and the backslash, which escapes quotes for the latter.
constexpr std::string_view kMetacharacters = "&|<>()^%!\",;=\\";

enum Group { kPlain, kMeta, kBlank, kCyrillic, kNumero, kGroupCount };

void AppendFromGroup(std::string& text, Group group, std::mt19937& random) {
  auto pick = [&random](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
  switch (group) {
    case kPlain:
      text += kPlainNameCharacters[pick(kPlainNameCharacters.size())];
      return;
    case kMeta:
      text += kMetacharacters[pick(kMetacharacters.size())];
      return;
    case kBlank:
      // The tab is a blank to cmd and the C runtime as well.
      text += pick(4) == 0 ? '\t' : ' ';
      return;
    case kCyrillic: {
      // А..я, then Ё and ё.
      const size_t index = pick(66);
      const char32_t letter = index < 64 ? static_cast<char32_t>(U'\u0410' + index) : index == 64 ? U'Ё' : U'ё';
      text::AppendUtf8(text, letter);
      return;
    }
    case kNumero:
      text += "№";
      return;
    case kGroupCount:
      break;
  }
}

}  // namespace

const char* FieldLabel(Field field) {
  switch (field) {
    case Field::Name: return "name";
    case Field::Key: return "key";
    case Field::Adapter: return "adapter";
  }
  return "?";
}

int MaximumLength(Field field) {
  switch (field) {
    case Field::Name: return 32;
    case Field::Key: return 63;
    case Field::Adapter: return 255;
  }
  return 0;
}

std::string FieldTextSource::Next(Field field) {
  // The mix: a weight per group. Half the texts keep to the characters the name and key fields accept,
  // so that both sides of the field checks are well filled.
  static constexpr std::array<int, 4> kWeights = {0, 1, 2, 4};
  std::uniform_int_distribution<size_t> weightPick(0, kWeights.size() - 1);
  std::array<int, kGroupCount> weights{};
  for (int& weight : weights) weight = kWeights[weightPick(random_)];
  if (std::uniform_int_distribution<int>(0, 1)(random_) == 0) weights[kBlank] = weights[kCyrillic] = 0;
  if (weights[kPlain] + weights[kMeta] + weights[kBlank] + weights[kCyrillic] + weights[kNumero] == 0) {
    weights[kMeta] = 1;
  }
  std::discrete_distribution<int> group(weights.begin(), weights.end());
  const int length = std::uniform_int_distribution<int>(1, MaximumLength(field))(random_);
  std::string text;
  for (int i = 0; i < length; ++i) AppendFromGroup(text, static_cast<Group>(group(random_)), random_);
  return text;
}

std::vector<FieldText> DrawFieldTexts(int count, std::uint32_t seed) {
  static constexpr Field kTurns[] = {Field::Name, Field::Key, Field::Adapter};
  FieldTextSource source(seed);
  std::vector<FieldText> texts;
  texts.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const Field field = kTurns[i % 3];
    texts.push_back({field, source.Next(field)});
  }
  return texts;
}

}  // namespace qlx::soak
