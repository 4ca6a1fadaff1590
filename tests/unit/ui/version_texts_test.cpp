// Every text that names the program's version reads the version the project declares; the build hands
// this test that version apart from the generated header the program reads it from.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/version/page_version.h"
#include "texts/neutral_texts.h"

namespace qlx::ui {
namespace {

TEST(VersionTexts, NameTheDeclaredVersion) {
  const std::string declared = QLX_DECLARED_VERSION;
  struct Case {
    const char* where;
    std::string shown;
    std::string expected;
  };
  const Case cases[] = {
      {"the about line of the settings dialog", std::string(kAboutTitle), "Quillox. Version " + declared},
      {"the program's own version", std::string(settings::kOwnVersion), declared},
      {"the download window without a saved page", settings::ReadPageVersion(std::nullopt), declared},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected) << c.where;
}

}  // namespace
}  // namespace qlx::ui
