#pragma once
// The windows name their fonts (Segoe UI, Tahoma, Calibri); a machine may lack one. This picks the
// installed face that comes closest, so text keeps a similar look and width instead of falling back to
// whatever the system substitutes.
#include <string>
#include <string_view>
#include <vector>

namespace qlx::widgets {

// The face to create for `requested` given the installed faces: the requested face itself when it is
// installed (in the installed spelling), else its first installed look-alike, else a common interface
// face, else the first installed face. With nothing installed the request is returned unchanged.
std::string ChooseFontFace(std::string_view requested, const std::vector<std::string>& installed);

}  // namespace qlx::widgets
