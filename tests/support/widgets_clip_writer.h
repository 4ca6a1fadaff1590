#pragma once
// Small uncompressed AVI clips for tests of the animation control: 8-bit frames with a grey palette,
// frame n filled with the grey level n * 16, with the index the system's animation control reads.
#include <string>

namespace qlx::testing {

std::string MakeTestClip(int width, int height, int frames);

}  // namespace qlx::testing
