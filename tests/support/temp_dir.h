#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.
#include <string>

namespace qlx::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // path() joined with a name by the platform's separator.
  std::string File(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace qlx::testing
