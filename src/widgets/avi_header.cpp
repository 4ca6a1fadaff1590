#include "widgets/avi_header.h"

#include <algorithm>
#include <cstdint>

namespace qlx::widgets {
namespace {

std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Searches the chunks of [begin, end) for `id`; a LIST chunk matches by its list type. Returns the
// offset of the chunk's data (after the list type for lists).
std::optional<std::size_t> FindChunk(std::string_view bytes, std::size_t begin, std::size_t end,
                                     std::string_view id, bool isList) {
  std::size_t at = begin;
  while (at + 8 <= end) {
    const std::string_view chunkId = bytes.substr(at, 4);
    const std::uint64_t size = ReadU32(bytes, at + 4);
    const std::size_t data = at + 8;
    if (data + size > end) return std::nullopt;
    if (isList && chunkId == "LIST" && size >= 4 && bytes.substr(data, 4) == id) return data + 4;
    if (!isList && chunkId == id) return data;
    at = data + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

}  // namespace

std::optional<ClipInfo> ReadClipInfo(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "AVI ") return std::nullopt;
  const std::size_t riffEnd = std::min<std::size_t>(bytes.size(), 8 + static_cast<std::size_t>(ReadU32(bytes, 4)));
  auto hdrl = FindChunk(bytes, 12, riffEnd, "hdrl", true);
  if (!hdrl) return std::nullopt;
  const std::size_t hdrlEnd = *hdrl - 4 + ReadU32(bytes, *hdrl - 8);
  auto avih = FindChunk(bytes, *hdrl, std::min(hdrlEnd, riffEnd), "avih", false);
  // The main header: ..., dwTotalFrames at 16, ..., dwWidth at 32, dwHeight at 36.
  if (!avih || ReadU32(bytes, *avih - 4) < 40) return std::nullopt;
  ClipInfo info;
  info.frameCount = static_cast<int>(ReadU32(bytes, *avih + 16));
  info.frameSize.width = static_cast<int>(ReadU32(bytes, *avih + 32));
  info.frameSize.height = static_cast<int>(ReadU32(bytes, *avih + 36));
  if (info.frameSize.width <= 0 || info.frameSize.height <= 0 || info.frameCount < 0) return std::nullopt;
  return info;
}

}  // namespace qlx::widgets
