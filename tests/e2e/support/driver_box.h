#pragma once
// A rectangle as the UI driver prints it: "X Y W H" (an answer) or "X,Y,W,H" (a field of a record).
#include <algorithm>
#include <sstream>
#include <string>

namespace qlx::e2e {

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

inline Box ParseBox(std::string text) {
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream in(text);
  Box box;
  in >> box.x >> box.y >> box.width >> box.height;
  return box;
}

}  // namespace qlx::e2e
