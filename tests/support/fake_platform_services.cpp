/*
 * Implements the start-up list, web client and desktop shell fakes. Each call is recorded first
 * and then answered from fields the test set, so a call that fails or finds nothing still appears
 * in the record.
 */
#include "support/fake_platform_services.h"

#include <algorithm>

namespace qlx::testing {

using platform::StartupValue;

StartupValue FakeStartupList::Read(std::string_view name) {
  calls.push_back({Call::Kind::Read, std::string(name), {}});
  // Unavailable is checked before the map, so a stored value is hidden while the list cannot be
  // opened.
  if (unavailable) return {StartupValue::State::Unavailable, {}};
  const auto found = values.find(name);
  if (found == values.end()) return {StartupValue::State::Absent, {}};
  return {StartupValue::State::Present, found->second};
}

bool FakeStartupList::Write(std::string_view name, std::string_view data) {
  calls.push_back({Call::Kind::Write, std::string(name), std::string(data)});
  if (unavailable || failWrite) return false;
  values.insert_or_assign(std::string(name), std::string(data));
  return true;
}

bool FakeStartupList::Remove(std::string_view name) {
  calls.push_back({Call::Kind::Remove, std::string(name), {}});
  if (unavailable || failRemove) return false;
  const auto found = values.find(name);
  // Removing a name that is not stored still returns true.
  if (found != values.end()) values.erase(found);
  return true;
}

platform::WebPage FakeWebClient::Get(const platform::WebRequest& request) {
  requests.push_back({std::string(request.url), request.receiveTimeoutMs, request.maxBodyBytes,
                      request.connectTimeoutMs, request.deadlineMs});
  platform::WebPage page = answer;
  // Only a body longer than the cap is cut: a 10-byte answer under maxBodyBytes 4 comes back with
  // 4 bytes, and a 3-byte one stays at 3.
  page.body.resize(std::min(page.body.size(), request.maxBodyBytes));
  return page;
}

bool RecordingDesktopShell::OpenAddress(std::string_view url) {
  openedAddresses.emplace_back(url);
  return answer;
}

bool RecordingDesktopShell::ActivateUsKeyboardLayout() {
  ++layoutActivations;
  return answer;
}

}  // namespace qlx::testing
