#pragma once
// Whether the Internet is reachable, as the program's connect.dll judges it. A library that is missing
// or does not answer counts as "not reachable".
namespace qlx::platform {

class InternetProbe {
 public:
  virtual ~InternetProbe() = default;
  virtual bool IsInternetReachable() = 0;
};

}  // namespace qlx::platform
