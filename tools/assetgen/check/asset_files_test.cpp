// Reads back every generated picture file with readers of its own and checks what the program
// relies on: sizes, frame counts, index entries, masks, and what each picture means.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "asset_file_readers.h"
#include "assets.h"

namespace qlx::assetcheck {
namespace {

using qlx::assets::Asset;
using qlx::assets::Kind;

// Builds the file path from the listing. Assets whose folder is "data" come from QLX_TEST_DATA_DIR
// and all others from QLX_TEST_ASSETS_DIR, joined to the file name with a forward slash.
std::string PathOf(const Asset& asset) {
  const std::string folder = asset.folder == "data" ? QLX_TEST_DATA_DIR : QLX_TEST_ASSETS_DIR;
  return folder + "/" + std::string(asset.file);
}

// Linear search of qlx::assets::kAll by name. A misspelled name throws runtime_error with the
// name, so the test fails rather than checking some other asset.
const Asset& Named(std::string_view name) {
  for (const Asset& a : qlx::assets::kAll)
    if (a.name == name) return a;
  throw std::runtime_error("no asset " + std::string(name));
}

// Scans the column band [left, left + width) over every row. It is true only when at least one
// pixel has alpha 255 and at least one has alpha 0; partial alpha counts for neither. At does no
// bounds check, so the band must lie inside the picture.
bool HasOpaqueAndClear(const Picture& p, int left, int width) {
  bool opaque = false, clear = false;
  for (int y = 0; y < p.height; ++y)
    for (int x = left; x < left + width; ++x) {
      opaque = opaque || p.At(x, y).a == 255;
      clear = clear || p.At(x, y).a == 0;
    }
  return opaque && clear;
}

// Holds every header field, index entry and frame of a clip against the asset's listed width,
// height and count.
void CheckClip(const Asset& asset, const Clip& clip) {
  const auto frames = static_cast<std::uint32_t>(asset.count);
  const auto w = static_cast<std::uint32_t>(asset.width), h = static_cast<std::uint32_t>(asset.height);
  EXPECT_EQ(clip.total_frames, frames);
  EXPECT_EQ(clip.streams, 1u);
  EXPECT_NE(clip.flags & kAvifHasIndex, 0u);
  EXPECT_EQ(clip.width, w);
  EXPECT_EQ(clip.height, h);
  EXPECT_GT(clip.microseconds_per_frame, 0u);
  EXPECT_EQ(clip.stream_type, "vids");
  EXPECT_EQ(clip.length, frames);
  // The stream rectangle must be exactly (0, 0, w, h), with the listed size narrowed to int16.
  EXPECT_EQ(clip.frame_rect, (std::array<std::int16_t, 4>{0, 0, static_cast<std::int16_t>(w),
                                                          static_cast<std::int16_t>(h)}));
  EXPECT_EQ(clip.format_width, asset.width);
  EXPECT_EQ(clip.format_height, asset.height);  // positive: bottom-up, as run-length data must be
  // ASSERT rather than EXPECT: the expected handler and chunk id below are chosen by this field,
  // and any other value would make them meaningless.
  ASSERT_TRUE(clip.compression == kBiRle8 || clip.compression == kBiRgb);
  EXPECT_EQ(clip.handler, clip.compression == kBiRle8 ? "RLE " : "DIB ");
  EXPECT_EQ(clip.palette.size(), 256u);

  // The animation control takes every chunk in 'movi' as a frame.
  ASSERT_EQ(clip.frames.size(), frames);
  // Both vectors are indexed by the same i in the loop, so their sizes must match before it
  // starts.
  ASSERT_EQ(clip.index.size(), frames);
  // Stream 00, with "dc" for run-length chunks and "db" for uncompressed ones.
  const std::string frame_id = clip.compression == kBiRle8 ? "00dc" : "00db";
  for (std::size_t i = 0; i < clip.frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    const Clip::Chunk& chunk = clip.frames[i];
    EXPECT_EQ(chunk.id, frame_id);
    EXPECT_EQ(clip.index[i].id, frame_id);
    EXPECT_EQ(clip.index[i].flags & kAviifKeyframe, kAviifKeyframe);
    // Both offsets count from the 'movi' tag, so each index entry must point at the id of the
    // chunk at the same position.
    EXPECT_EQ(clip.index[i].offset, chunk.header_offset);
    EXPECT_EQ(clip.index[i].size, chunk.body.size());
    // The main header's suggested buffer must hold the largest chunk.
    EXPECT_LE(chunk.body.size(), clip.suggested_buffer);
    // A reader that decodes every frame with the one stream format must never stop short.
    if (clip.compression == kBiRle8) {
      EXPECT_LE(chunk.body.size(), clip.image_size);
    }
    // Every frame must decode to exactly h rows of w colours.
    const auto rows = DecodeFrame(clip, i);
    ASSERT_EQ(rows.size(), h);
    for (const auto& row : rows) ASSERT_EQ(row.size(), w);
  }
}

// One test instance per entry of kAll, named after the asset.
class EveryAsset : public ::testing::TestWithParam<Asset> {};

TEST_P(EveryAsset, ParsesWithItsListedSizeAndCount) {
  const Asset& asset = GetParam();
  const Bytes file = ReadWholeFile(PathOf(asset));
  switch (asset.kind) {
    case Kind::kClip:
      CheckClip(asset, ReadClip(file));
      break;
    case Kind::kIcon: {
      const auto images = ReadIcon(file);
      ASSERT_EQ(images.size(), static_cast<std::size_t>(asset.count));
      std::set<int> sizes;
      for (const IconImage& image : images) {
        SCOPED_TRACE("size " + std::to_string(image.width));
        EXPECT_EQ(image.width, image.height);
        // An icon's count is its number of stored images. Every non-PNG image must have an AND
        // mask that agrees with alpha and some fully opaque and fully clear pixels.
        EXPECT_EQ(image.is_png, image.width == 256);  // only the largest size is stored as PNG
        sizes.insert(image.width);
        if (!image.is_png) {
          EXPECT_TRUE(image.mask_matches_alpha);
          EXPECT_TRUE(HasOpaqueAndClear(image.picture, 0, image.width));
        }
      }
      // The set drops repeated widths, so a smaller set means one size is stored twice.
      EXPECT_EQ(sizes.size(), images.size()) << "an icon size is stored twice";
      // rbegin is the largest stored size, which must be the listed width.
      EXPECT_EQ(*sizes.rbegin(), asset.width);
      break;
    }
    case Kind::kBitmap: {
      const Picture picture = ReadBitmap(file);
      // Bitmaps are strips of count square cells laid side by side.
      ASSERT_EQ(picture.width, asset.width * asset.count);
      ASSERT_EQ(picture.height, asset.height);
      for (int cell = 0; cell < asset.count; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        EXPECT_TRUE(HasOpaqueAndClear(picture, cell * asset.width, asset.width));
      }
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Generated, EveryAsset, ::testing::ValuesIn(qlx::assets::kAll),
                         [](const ::testing::TestParamInfo<Asset>& info) { return std::string(info.param.name); });

TEST(GeneratedAssets, NamesFilesAndResourcesAreUnique) {
  std::set<std::string_view> names, files, resources;
  for (const Asset& a : qlx::assets::kAll) {
    EXPECT_TRUE(names.insert(a.name).second) << a.name;
    EXPECT_TRUE(files.insert(a.file).second) << a.file;
    // Clips are read from disk and have no resource name, while every other kind must have one.
    // Uniqueness is checked only among the non-empty names.
    EXPECT_EQ(a.resource.empty(), a.kind == Kind::kClip) << a.name;
    if (!a.resource.empty()) {
      EXPECT_TRUE(resources.insert(a.resource).second) << a.resource;
    }
  }
}

// Rereads and reparses the whole clip for every frame asked for.
std::vector<std::vector<Rgba>> Frame(const Asset& asset, std::size_t n) {
  return DecodeFrame(ReadClip(ReadWholeFile(PathOf(asset))), n);
}

TEST(AccessPointClip, EveryFrameMovesOnAndTheCornersStayTheWindowFace) {
  const Asset& asset = Named("access_point_clip");
  const Clip clip = ReadClip(ReadWholeFile(PathOf(asset)));
  // An opaque (240, 240, 240); all four corners of every frame must be this colour.
  const Rgba face{240, 240, 240, 255};
  std::vector<std::vector<Rgba>> previous;
  for (std::size_t i = 0; i < clip.frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    const auto rows = DecodeFrame(clip, i);
    // The transparent mode of the animation control keys on the top-left pixel.
    EXPECT_EQ(rows.front().front(), face);
    EXPECT_EQ(rows.front().back(), face);
    EXPECT_EQ(rows.back().front(), face);
    EXPECT_EQ(rows.back().back(), face);
    if (i > 0) {
      // Compares whole frames, so each frame must differ from the one before it in at least one
      // pixel.
      EXPECT_NE(rows, previous);
    }
    previous = rows;
  }
}

TEST(InternetClip, FrameOneIsTheBrightGlobeAndFrameTwoTheGreyOne) {
  const Asset& asset = Named("internet_clip");
  const auto online = Frame(asset, 0), offline = Frame(asset, 1);
  // A point on the globe away from its grid lines and badge.
  const std::size_t x = static_cast<std::size_t>(asset.width) * 38 / 100;
  const std::size_t y = static_cast<std::size_t>(asset.height) * 40 / 100;
  const Rgba lit = online[y][x], grey = offline[y][x];
  // Both operands are promoted to int, so lit.r + 60 cannot wrap.
  EXPECT_GT(lit.b, lit.r + 60) << "frame 1 should be a blue globe";
  EXPECT_LT(std::abs(grey.b - grey.r), 40) << "frame 2 should be a grey globe";
  // The top-left pixel, which is background, must not change between the two frames.
  EXPECT_EQ(online[0][0], offline[0][0]);
}

enum class Hue { kRed, kGreen, kOrange, kOther };

// The tests run in order and the first match wins. (220, 100, 40) is red because g < 110, while
// (220, 140, 40) fails red and green and lands on orange.
Hue HueOf(Rgba c) {
  if (c.r > 190 && c.g < 110 && c.b < 90) return Hue::kRed;
  if (c.g > c.r + 60 && c.g > c.b + 30) return Hue::kGreen;
  if (c.r > 200 && c.g > 110 && c.g < 180 && c.b < 60) return Hue::kOrange;
  return Hue::kOther;
}

TEST(StatusStrips, CellsFollowTheDeviceListImageIndices) {
  for (const char* name : {"status_16", "status_32"}) {
    SCOPED_TRACE(name);
    const Asset& asset = Named(name);
    const Picture strip = ReadBitmap(ReadWholeFile(PathOf(asset)));
    const struct {
      int cell;
      Hue hue;
    } cases[] = {{qlx::assets::kStatusNoAddress, Hue::kRed},
                 {qlx::assets::kStatusOnline, Hue::kGreen},
                 {qlx::assets::kStatusNoInternet, Hue::kOrange}};
    for (const auto& c : cases) {
      // Inside the tile at its left edge, clear of the white mark.
      const Rgba tile = strip.At(c.cell * asset.width + asset.width / 6, asset.height / 2);
      EXPECT_EQ(HueOf(tile), c.hue) << "cell " << c.cell;
    }
  }
}

// Copies a size × size square, row by row, from the cell starting at x = cell * size. It assumes
// square cells.
std::vector<Rgba> Cell(const Picture& strip, int cell, int size) {
  std::vector<Rgba> out;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) out.push_back(strip.At(cell * size + x, y));
  return out;
}

TEST(DeviceTypeStrips, TypesZeroAndOneShareThePictureAndTheOthersDiffer) {
  for (const char* name : {"device_types_16", "device_types_32"}) {
    SCOPED_TRACE(name);
    const Asset& asset = Named(name);
    ASSERT_EQ(asset.count, qlx::assets::kDeviceTypeCount);
    const Picture strip = ReadBitmap(ReadWholeFile(PathOf(asset)));
    EXPECT_EQ(Cell(strip, 0, asset.width), Cell(strip, 1, asset.width));
    // Cells 1 to count − 1 are flattened to bytes. The set reaches count − 1 only if all of them
    // differ, and cell 0 is left out because it equals cell 1.
    std::set<std::vector<std::uint8_t>> distinct;
    for (int type = 1; type < asset.count; ++type) {
      std::vector<std::uint8_t> bytes;
      for (const Rgba& p : Cell(strip, type, asset.width)) bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
      distinct.insert(bytes);
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(asset.count - 1));
  }
}

TEST(DeviceTypeCell, StoredTypesOutsideTheListShowTheComputer) {
  const struct {
    int stored;
    int cell;
  } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {6, 6}, {7, 0}, {1000, 0}};
  for (const auto& c : cases) EXPECT_EQ(qlx::assets::DeviceTypeCell(c.stored), c.cell) << c.stored;
  for (std::wstring_view icon : qlx::assets::kDeviceTypeIcons) EXPECT_FALSE(icon.empty());
  EXPECT_EQ(qlx::assets::kDeviceTypeIcons[0], qlx::assets::kDeviceTypeIcons[1]);
}

// The checks above are only worth something if the readers refuse damaged files.
TEST(Readers, RefuseDamagedFiles) {
  const Bytes clip = ReadWholeFile(PathOf(Named("access_point_clip")));
  const Bytes icon = ReadWholeFile(PathOf(Named("app_icon")));
  const Bytes bitmap = ReadWholeFile(PathOf(Named("status_16")));

  // Drops the last 100 bytes, so some declared chunk runs past the end.
  Bytes truncated_clip(clip.begin(), clip.end() - 100);
  EXPECT_THROW(ReadClip(truncated_clip), std::runtime_error);
  Bytes wrong_riff_size = clip;
  // Byte 4 is the low byte of the little-endian size that follows "RIFF". Flipping bit 1 moves the
  // declared size by 2.
  wrong_riff_size[4] ^= 0x02;
  EXPECT_THROW(ReadClip(wrong_riff_size), std::runtime_error);

  // BI_RLE8 pairs: (n, c) writes n copies of c, (0, 0) ends a line, (0, 1) ends the bitmap, and
  // (0, n ≥ 3) starts n literal bytes. Here the data stops without (0, 1).
  const Bytes no_end_of_bitmap = {3, 7, 0, 0, 3, 7};
  EXPECT_THROW(DecodeRle8(no_end_of_bitmap, 3, 2), std::runtime_error);
  // A run of 4 in a row 3 wide.
  const Bytes row_overflow = {4, 7, 0, 0, 3, 7, 0, 1};
  EXPECT_THROW(DecodeRle8(row_overflow, 3, 2), std::runtime_error);
  // Ends the bitmap after one row of the two.
  const Bytes pixels_left_out = {3, 7, 0, 1};
  EXPECT_THROW(DecodeRle8(pixels_left_out, 3, 2), std::runtime_error);
  // Three 7s, then end of line, then a literal run of 1, 2, 3 padded by one byte to an even
  // length, then end of bitmap. The rows come back bottom first.
  const Bytes good = {3, 7, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1};
  EXPECT_EQ(DecodeRle8(good, 3, 2), (std::vector<Bytes>{{7, 7, 7}, {1, 2, 3}}));

  Bytes icon_count_too_high = icon;
  // Byte 4 is the low byte of the icon directory's image count. 40 claims more entries than the
  // file holds.
  icon_count_too_high[4] = 40;
  EXPECT_THROW(ReadIcon(icon_count_too_high), std::runtime_error);
  // Cutting 4 bytes removes one 32-bit pixel from the pixel array.
  Bytes bitmap_cut(bitmap.begin(), bitmap.end() - 4);
  EXPECT_THROW(ReadBitmap(bitmap_cut), std::runtime_error);
}

}  // namespace
}  // namespace qlx::assetcheck
