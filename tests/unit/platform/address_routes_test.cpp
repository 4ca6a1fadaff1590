// Which route opens an address for the elevated program: the desktop shell first, the program's own
// process only when that shell cannot be asked, and never both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/address_routes.h"

namespace qlx::platform {
namespace {

// A fake set of routes that records each attempt in order, as "desktop shell <url>" or "this
// process <url>". It answers each attempt with the fixed result given to its constructor, so the
// test sees both the route chosen and every route that was asked.
class ScriptedRoutes final : public AddressRoutes {
 public:
  ScriptedRoutes(bool desktopShell, bool thisProcess) : desktopShell_(desktopShell), thisProcess_(thisProcess) {}
  bool ThroughDesktopShell(std::string_view url) override {
    tried.push_back("desktop shell " + std::string(url));
    return desktopShell_;
  }
  bool ThroughThisProcess(std::string_view url) override {
    tried.push_back("this process " + std::string(url));
    return thisProcess_;
  }
  std::vector<std::string> tried;

 private:
  bool desktopShell_;
  bool thisProcess_;
};

TEST(OpenThroughFirstRoute, TheDesktopShellFirstThisProcessOnlyWhenItCannotBeAsked) {
  const std::string url = "https://example.org/quillox";
  struct Case {
    const char* name;
    bool desktopShell, thisProcess;
    AddressRoute route;
    std::vector<std::string> tried;
  };
  // Each case gives the desktop shell's answer, then this process's. When the shell succeeds the
  // tried list has one entry, which shows this process is not asked after a success; when both
  // fail, both are tried once and the result is None.
  const Case cases[] = {
      {"the desktop shell opens it", true, true, AddressRoute::DesktopShell, {"desktop shell " + url}},
      {"no desktop shell", false, true, AddressRoute::ThisProcess, {"desktop shell " + url, "this process " + url}},
      {"nothing can open it", false, false, AddressRoute::None, {"desktop shell " + url, "this process " + url}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRoutes routes(c.desktopShell, c.thisProcess);
    EXPECT_EQ(OpenThroughFirstRoute(routes, url), c.route);
    EXPECT_EQ(routes.tried, c.tried);
    // Every result, None included, must have a non-empty name.
    EXPECT_FALSE(RouteName(c.route).empty());
  }
}

}  // namespace
}  // namespace qlx::platform
