#pragma once
// Readers of the generated picture files, written apart from the generator so that a fault in one
// is caught by the other: the RIFF structure of AVI clips, run-length frames, icons and bitmaps.
// Every reader throws std::runtime_error with the reason when the bytes are malformed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qlx::assetcheck {

using Bytes = std::vector<std::uint8_t>;

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

Bytes ReadWholeFile(const std::string& path);

struct Clip {
  struct Chunk {
    std::string id;
    std::size_t header_offset = 0;  // offset of the chunk's id, counted from the 'movi' tag
    Bytes body;
  };
  struct IndexEntry {
    std::string id;
    std::uint32_t flags = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
  };
  // Main header.
  std::uint32_t microseconds_per_frame = 0;
  std::uint32_t flags = 0;
  std::uint32_t total_frames = 0;
  std::uint32_t streams = 0;
  std::uint32_t suggested_buffer = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // Stream header.
  std::string stream_type;
  std::string handler;
  std::uint32_t scale = 0;
  std::uint32_t rate = 0;
  std::uint32_t length = 0;
  std::array<std::int16_t, 4> frame_rect{};
  // Stream format.
  std::int32_t format_width = 0;
  std::int32_t format_height = 0;
  std::uint16_t bit_count = 0;
  std::uint32_t compression = 0;
  std::uint32_t image_size = 0;
  std::vector<Rgba> palette;
  // Data.
  std::vector<Chunk> frames;  // every chunk of 'movi', in order
  std::vector<IndexEntry> index;
};

inline constexpr std::uint32_t kBiRgb = 0;
inline constexpr std::uint32_t kBiRle8 = 1;
inline constexpr std::uint32_t kAvifHasIndex = 0x10;
inline constexpr std::uint32_t kAviifKeyframe = 0x10;

Clip ReadClip(const Bytes& file);

// Rows of palette indices, bottom row first, from one BI_RLE8 frame; every pixel must be written and
// the data must end with end-of-bitmap.
std::vector<Bytes> DecodeRle8(const Bytes& data, int width, int height);

// Frame `n` of the clip as rows of colours, top row first.
std::vector<std::vector<Rgba>> DecodeFrame(const Clip& clip, std::size_t n);

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // top row first
  Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct IconImage {
  int width = 0;
  int height = 0;
  bool is_png = false;
  Picture picture;                 // empty for PNG entries
  bool mask_matches_alpha = true;  // AND-mask bit set exactly where alpha is 0
};

std::vector<IconImage> ReadIcon(const Bytes& file);

// A 32-bit BI_RGB bitmap file with its alpha byte.
Picture ReadBitmap(const Bytes& file);

}  // namespace qlx::assetcheck
