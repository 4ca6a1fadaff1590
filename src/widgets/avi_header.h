#pragma once
// The frame size and count of an AVI clip, read from its main header, so that an animation control can
// take the clip's size before (or without) a window showing it.
#include <optional>
#include <string_view>

#include "widgets/geometry.h"

namespace qlx::widgets {

struct ClipInfo {
  Size frameSize;
  int frameCount = 0;
  bool operator==(const ClipInfo&) const = default;
};

// nullopt when the bytes are not a RIFF AVI file with a main header ("avih") inside its "hdrl" list.
std::optional<ClipInfo> ReadClipInfo(std::string_view fileBytes);

}  // namespace qlx::widgets
