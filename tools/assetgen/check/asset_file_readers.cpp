/*
 * Parses the asset files that the generator writes, namely an 8-bit AVI clip, icon files and
 * 32-bit bitmaps, checking their structure as it reads and throwing std::runtime_error with a
 * short reason on the first problem. Every read goes through Cursor, a little-endian reader
 * bounded to one byte range, so truncated or overlong fields fail instead of reading past the
 * data. ReadClip walks the RIFF tree with Chunks and ReadStreamList to fill a Clip. DecodeFrame
 * then turns one stored frame into top-down RGBA rows, either through DecodeRle8 or by copying
 * padded rows.
 */
#include "asset_file_readers.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qlx::assetcheck {
namespace {

// Being noreturn lets the checks below branch into it without a following return.
[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error(why); }

// Holds a reference to the buffer, so the bytes must outlive the cursor, and it only reads between
// begin and end.
class Cursor {
 public:
  Cursor(const Bytes& data, std::size_t begin, std::size_t end) : data_(data), pos_(begin), end_(end) {
    if (end > data.size() || begin > end) Fail("range outside the file");
  }
  std::size_t pos() const { return pos_; }
  std::size_t left() const { return end_ - pos_; }
  void Need(std::size_t n) const {
    if (left() < n) Fail("data ends early");
  }
  std::uint8_t U8() {
    Need(1);
    return data_[pos_++];
  }
  // The low byte is read in its own statement because the evaluation order of the operands of | is
  // unspecified. For example, bytes 34 12 give 0x1234.
  std::uint16_t U16() {
    std::uint16_t lo = U8();
    return static_cast<std::uint16_t>(lo | (U8() << 8));
  }
  // Like U16, the low half is read first on purpose, so bytes 78 56 34 12 give 0x12345678.
  std::uint32_t U32() {
    std::uint32_t lo = U16();
    return lo | (static_cast<std::uint32_t>(U16()) << 16);
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::string FourCc() {
    Need(4);
    std::string s(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
                  data_.begin() + static_cast<std::ptrdiff_t>(pos_ + 4));
    pos_ += 4;
    return s;
  }
  void Skip(std::size_t n) {
    Need(n);
    pos_ += n;
  }

 private:
  const Bytes& data_;
  std::size_t pos_;
  std::size_t end_;
};

struct RiffChunk {
  std::string id;
  std::size_t body = 0;  // offset of the body in the file
  // Body length as stored in the header, not counting the pad byte that follows an odd-sized body.
  std::size_t size = 0;
};

// The chunks between two offsets; a chunk that runs past its parent is an error.
std::vector<RiffChunk> Chunks(const Bytes& data, std::size_t begin, std::size_t end) {
  std::vector<RiffChunk> out;
  Cursor c(data, begin, end);
  // Each chunk has an 8-byte header (4-byte id, 4-byte size) followed by its body, so fewer than 8
  // remaining bytes ends the walk.
  while (c.left() >= 8) {
    RiffChunk chunk;
    chunk.id = c.FourCc();
    chunk.size = c.U32();
    chunk.body = c.pos();
    if (chunk.size > c.left()) Fail("chunk '" + chunk.id + "' runs past its parent");
    c.Skip(chunk.size);
    // Odd bodies are padded to even length. For example, a 5-byte body at offset 20 puts the next
    // header at 26. The pad is skipped only when bytes remain, so a final odd chunk without
    // padding is accepted.
    if (chunk.size % 2 != 0 && c.left() > 0) c.Skip(1);
    out.push_back(chunk);
  }
  // Between 1 and 7 leftover bytes cannot form a header, so they fail.
  if (c.left() != 0) Fail("stray bytes after the last chunk");
  return out;
}

std::string ListKind(const Bytes& data, const RiffChunk& chunk) {
  // A LIST body begins with its 4-character list type. A non-list or a body that is too short
  // yields an empty string, which matches no kind.
  if (chunk.id != "LIST" || chunk.size < 4) return {};
  return Cursor(data, chunk.body, chunk.body + 4).FourCc();
}

void ReadStreamList(const Bytes& data, const RiffChunk& strl, Clip& clip) {
  bool have_header = false, have_format = false;
  // The children begin after the 4-byte list type.
  for (const RiffChunk& leaf : Chunks(data, strl.body + 4, strl.body + strl.size)) {
    Cursor c(data, leaf.body, leaf.body + leaf.size);
    if (leaf.id == "strh") {
      if (leaf.size < 56) Fail("stream header too short");
      clip.stream_type = c.FourCc();
      clip.handler = c.FourCc();
      c.Skip(4 + 2 + 2 + 4);  // flags, priority, language, initial frames
      clip.scale = c.U32();
      clip.rate = c.U32();
      c.Skip(4);  // start
      clip.length = c.U32();
      c.Skip(4 + 4 + 4);  // buffer size, quality, sample size
      for (auto& v : clip.frame_rect) v = c.I16();
      have_header = true;
    } else if (leaf.id == "strf") {
      // The stream format must be a 40-byte BITMAPINFOHEADER (size field 40), followed by its
      // palette.
      if (leaf.size < 40 || c.U32() != 40) Fail("stream format is not a BITMAPINFOHEADER");
      clip.format_width = c.I32();
      clip.format_height = c.I32();
      if (c.U16() != 1) Fail("planes must be 1");
      clip.bit_count = c.U16();
      clip.compression = c.U32();
      clip.image_size = c.U32();
      // Skips the two pixels-per-metre fields; the 4 bytes skipped after the used-colour count are
      // the important-colour count.
      c.Skip(8);
      std::uint32_t used = c.U32();
      c.Skip(4);
      if (clip.bit_count != 8) Fail("clip is not 8-bit");
      // A colour count of zero means a full 256-entry palette. For example, a count of 16 needs 64
      // more bytes, since each entry is stored as blue, green, red and one unused byte.
      if (used == 0) used = 256;
      if (used > 256 || c.left() < used * 4) Fail("palette missing or too long");
      for (std::uint32_t i = 0; i < used; ++i) {
        Rgba colour;
        colour.b = c.U8();
        colour.g = c.U8();
        colour.r = c.U8();
        c.U8();
        colour.a = 255;
        clip.palette.push_back(colour);
      }
      have_format = true;
    }
  }
  if (!have_header || !have_format) Fail("stream list lacks strh or strf");
}

}  // namespace

Bytes ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot open " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Clip ReadClip(const Bytes& file) {
  Cursor head(file, 0, file.size());
  if (head.FourCc() != "RIFF") Fail("not a RIFF file");
  const std::uint32_t riff_size = head.U32();
  if (head.FourCc() != "AVI ") Fail("not an AVI file");
  // The RIFF size counts every byte after its own 8-byte header, so a 1000-byte file must declare
  // 992.
  if (static_cast<std::size_t>(riff_size) + 8 != file.size()) Fail("RIFF size does not match the file");

  Clip clip;
  bool have_main = false, have_movi = false;
  std::size_t movi_tag = 0;
  for (const RiffChunk& top : Chunks(file, 12, file.size())) {
    const std::string kind = ListKind(file, top);
    if (kind == "hdrl") {
      for (const RiffChunk& inner : Chunks(file, top.body + 4, top.body + top.size)) {
        if (inner.id == "avih") {
          if (inner.size < 56) Fail("main header too short");
          Cursor c(file, inner.body, inner.body + inner.size);
          clip.microseconds_per_frame = c.U32();
          c.Skip(8);  // bytes per second, padding
          clip.flags = c.U32();
          clip.total_frames = c.U32();
          c.Skip(4);  // initial frames
          clip.streams = c.U32();
          clip.suggested_buffer = c.U32();
          clip.width = c.U32();
          clip.height = c.U32();
          have_main = true;
        } else if (ListKind(file, inner) == "strl") {
          ReadStreamList(file, inner, clip);
        }
      }
    } else if (kind == "movi") {
      // Frame offsets are measured from the 'movi' list-type tag. For example, a frame whose
      // header follows that tag directly has its body at movi_tag + 12 and gets header_offset 4,
      // which matches the offsets that idx1 entries use.
      movi_tag = top.body;
      for (const RiffChunk& frame : Chunks(file, top.body + 4, top.body + top.size)) {
        Clip::Chunk chunk;
        chunk.id = frame.id;
        chunk.header_offset = frame.body - 8 - movi_tag;
        chunk.body.assign(file.begin() + static_cast<std::ptrdiff_t>(frame.body),
                          file.begin() + static_cast<std::ptrdiff_t>(frame.body + frame.size));
        clip.frames.push_back(std::move(chunk));
      }
      have_movi = true;
    } else if (top.id == "idx1") {
      // Each index entry is 16 bytes: id, flags, offset and size.
      if (top.size % 16 != 0) Fail("index size is not a whole number of entries");
      Cursor c(file, top.body, top.body + top.size);
      while (c.left() > 0) {
        Clip::IndexEntry e;
        e.id = c.FourCc();
        e.flags = c.U32();
        e.offset = c.U32();
        e.size = c.U32();
        clip.index.push_back(e);
      }
    }
  }
  if (!have_main) Fail("no main header");
  // Palette entries come only from a strf that was read in full, so an empty palette means no
  // stream format was found.
  if (clip.palette.empty()) Fail("no stream format");
  if (!have_movi) Fail("no 'movi' list");
  return clip;
}

std::vector<Bytes> DecodeRle8(const Bytes& data, int width, int height) {
  // Every pixel starts at zero. Alongside the pixels, written records each pixel the data sets, so
  // that gaps can be reported at the end.
  std::vector<Bytes> rows(static_cast<std::size_t>(height), Bytes(static_cast<std::size_t>(width), 0));
  std::vector<Bytes> written(rows);
  int x = 0, y = 0;
  std::size_t i = 0;
  auto put = [&](std::uint8_t value) {
    if (y >= height || x >= width) Fail("run-length data writes outside the frame");
    rows[y][x] = value;
    written[y][x] = 1;
    ++x;
  };
  for (;;) {
    // Codes come in byte pairs, and the data must end with the end-of-bitmap code. Bytes after
    // that code are ignored.
    if (i + 1 >= data.size()) Fail("run-length data ends before end-of-bitmap");
    const std::uint8_t count = data[i], value = data[i + 1];
    i += 2;
    if (count > 0) {
      for (int k = 0; k < count; ++k) put(value);
    } else if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      // A delta would leave pixels to an earlier frame, so each frame is required to stand alone.
      Fail("delta escape: frame is not self-contained");
    } else {
      if (i + value > data.size()) Fail("absolute stretch runs past the data");
      for (int k = 0; k < value; ++k) put(data[i + k]);
      // A literal stretch is padded to even length. For example, 00 03 followed by three pixels
      // and one pad byte advances i by 4.
      i += value + (value % 2);
    }
  }
  // Any pixel that neither a run nor a literal covered fails the frame, even though its value is
  // zero.
  for (const Bytes& row : written)
    for (std::uint8_t w : row)
      if (!w) Fail("run-length frame leaves pixels unwritten");
  return rows;
}

std::vector<std::vector<Rgba>> DecodeFrame(const Clip& clip, std::size_t n) {
  const int width = static_cast<int>(clip.format_width);
  const int height = static_cast<int>(clip.format_height);
  // A positive height marks bottom-up rows; top-down frames with a negative height are rejected.
  if (width <= 0 || height <= 0) Fail("frame size must be positive (bottom-up)");
  const Bytes& body = clip.frames.at(n).body;
  std::vector<Bytes> bottom_up;
  if (clip.compression == kBiRle8) {
    bottom_up = DecodeRle8(body, width, height);
  } else if (clip.compression == kBiRgb) {
    // Uncompressed rows are padded to 4 bytes. For example, width 10 gives stride 12, so a 10×3
    // frame must be exactly 36 bytes long.
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    if (body.size() != stride * static_cast<std::size_t>(height)) Fail("uncompressed frame has the wrong size");
    for (int y = 0; y < height; ++y)
      bottom_up.emplace_back(body.begin() + static_cast<std::ptrdiff_t>(y * stride),
                             body.begin() + static_cast<std::ptrdiff_t>(y * stride + width));
  } else {
    Fail("unknown compression");
  }
  std::vector<std::vector<Rgba>> rows;
  // Reversing the rows turns the stored bottom-up order into top-down, and each palette index
  // becomes its RGBA colour.
  for (auto row = bottom_up.rbegin(); row != bottom_up.rend(); ++row) {
    std::vector<Rgba> line;
    for (std::uint8_t index : *row) {
      if (index >= clip.palette.size()) Fail("pixel refers past the palette");
      line.push_back(clip.palette[index]);
    }
    rows.push_back(std::move(line));
  }
  return rows;
}

namespace {

// Rows of 32-bit BGRA bottom-up into a top-down picture.
Picture ReadBgra(Cursor& c, int width, int height) {
  Picture p;
  p.width = width;
  p.height = height;
  p.pixels.resize(static_cast<std::size_t>(width) * height);
  // The first stored row is the bottom one, so it fills the last row of the picture.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      Rgba& px = p.pixels[static_cast<std::size_t>(y) * width + x];
      px.b = c.U8();
      px.g = c.U8();
      px.r = c.U8();
      px.a = c.U8();
    }
  }
  return p;
}

}  // namespace

std::vector<IconImage> ReadIcon(const Bytes& file) {
  Cursor c(file, 0, file.size());
  // An icon directory starts with a reserved word of 0 and a type of 1. The || evaluates left to
  // right, so both words are read in order.
  if (c.U16() != 0 || c.U16() != 1) Fail("not an icon file");
  const int count = c.U16();
  if (count == 0) Fail("icon has no images");
  std::vector<IconImage> out;
  for (int i = 0; i < count; ++i) {
    IconImage image;
    const int w = c.U8(), h = c.U8();
    // A directory size byte of 0 stands for 256 pixels.
    image.width = w == 0 ? 256 : w;
    image.height = h == 0 ? 256 : h;
    c.Skip(2);  // colour count, reserved
    c.Skip(2);  // planes
    if (c.U16() != 32) Fail("icon entry is not 32-bit");
    const std::uint32_t size = c.U32();
    const std::uint32_t offset = c.U32();
    // The check is done in size_t so that the sum cannot wrap before it is compared with the file
    // size.
    if (static_cast<std::size_t>(offset) + size > file.size()) Fail("icon entry runs past the file");
    Cursor e(file, offset, offset + size);
    static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Entries that start with the 8-byte PNG signature are checked only as far as their IHDR size;
    // the pixels are not decoded.
    if (size >= 8 && std::equal(kPng, kPng + 8, file.begin() + offset)) {
      image.is_png = true;
      e.Skip(8);
      // IHDR: length, type, then width and height in network order.
      e.Skip(4);
      if (e.FourCc() != "IHDR") Fail("PNG entry lacks IHDR first");
      auto be32 = [&e] {
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v = (v << 8) | e.U8();
        return v;
      };
      if (static_cast<int>(be32()) != image.width || static_cast<int>(be32()) != image.height)
        Fail("PNG entry size differs from its directory entry");
    } else {
      if (e.U32() != 40) Fail("icon entry header is not a BITMAPINFOHEADER");
      // The header height covers both the colour image and the AND mask, so a 32×32 entry declares
      // height 64.
      if (e.I32() != image.width || e.I32() != image.height * 2) Fail("icon entry header has the wrong size");
      e.Skip(2);
      if (e.U16() != 32) Fail("icon entry bitmap is not 32-bit");
      // Skips the rest of the 40-byte header: compression, image size, resolution and the two
      // colour counts.
      e.Skip(24);
      image.picture = ReadBgra(e, image.width, image.height);
      // Mask rows hold 1 bit per pixel, padded to 32 bits. For example, width 48 gives 8 bytes per
      // row, so a 48×48 entry needs exactly 384 mask bytes.
      const std::size_t stride = ((static_cast<std::size_t>(image.width) + 31) / 32) * 4;
      if (e.left() != stride * image.height) Fail("AND mask has the wrong size");
      for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(stride);
        for (auto& b : row) b = e.U8();
        for (int x = 0; x < image.width; ++x) {
          // Bits run from the most significant bit of each byte. A set bit must match a fully
          // transparent pixel and a clear bit a pixel with any alpha; a mismatch clears the flag
          // instead of failing.
          const bool masked = (row[x / 8] >> (7 - x % 8)) & 1;
          if (masked != (image.picture.At(x, y).a == 0)) image.mask_matches_alpha = false;
        }
      }
    }
    out.push_back(std::move(image));
  }
  return out;
}

Picture ReadBitmap(const Bytes& file) {
  Cursor c(file, 0, file.size());
  if (c.FourCc().substr(0, 2) != "BM") Fail("not a bitmap file");
  // The info header starts at offset 14. Reading from offset 2 continues after the two-byte
  // signature, taking the file size, the 4 reserved bytes and the pixel offset.
  Cursor fh(file, 2, file.size());
  const std::uint32_t file_size = fh.U32();
  fh.Skip(4);
  const std::uint32_t pixel_offset = fh.U32();
  if (file_size != file.size()) Fail("bitmap size field does not match the file");
  if (fh.U32() != 40) Fail("bitmap header is not a BITMAPINFOHEADER");
  const std::int32_t width = fh.I32(), height = fh.I32();
  fh.Skip(2);
  if (fh.U16() != 32) Fail("bitmap is not 32-bit");
  if (fh.U32() != kBiRgb) Fail("bitmap is compressed");
  if (width <= 0 || height <= 0) Fail("bitmap must be bottom-up with a positive size");
  Cursor px(file, pixel_offset, file.size());
  // Rows of 32-bit pixels need no padding, so a 16×16 bitmap must have exactly 1024 bytes from the
  // pixel offset to the end of the file.
  if (px.left() != static_cast<std::size_t>(width) * height * 4) Fail("bitmap pixel data has the wrong size");
  return ReadBgra(px, width, height);
}

}  // namespace qlx::assetcheck
