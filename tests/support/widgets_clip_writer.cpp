/*
 * Builds an AVI file in memory as nested RIFF chunks with little-endian fields. Bytes appends
 * integers and four-character ids, Chunk wraps a body with its id and size, and List nests chunks
 * under a list type. MakeTestClip fills the main header, the stream header and the format with its
 * palette. It then writes one "00db" chunk per frame and an idx1 index whose offsets follow those
 * chunks.
 */
#include "support/widgets_clip_writer.h"

#include <cstdint>
#include <vector>

namespace qlx::testing {
namespace {

class Bytes {
 public:
  void U32(std::uint32_t value) {
    // Low byte first: 0x12345678 is appended as 78 56 34 12.
    for (int i = 0; i < 4; ++i) data_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
  void U16(std::uint16_t value) {
    data_.push_back(static_cast<char>(value & 0xFF));
    data_.push_back(static_cast<char>(value >> 8));
  }
  // Only four characters are copied, so the string literal's terminating NUL is left out.
  void Id(const char (&id)[5]) { data_.append(id, 4); }
  void Raw(const std::string& bytes) { data_ += bytes; }
  const std::string& str() const { return data_; }

 private:
  std::string data_;
};

std::string Chunk(const char (&id)[5], const std::string& body) {
  Bytes out;
  out.Id(id);
  // The size field holds the body length without the pad byte.
  out.U32(static_cast<std::uint32_t>(body.size()));
  out.Raw(body);
  // Odd bodies get one pad byte: a 5-byte body gives size field 5 and 14 bytes in all (4 + 4 + 5 +
  // 1).
  if (body.size() % 2) out.Raw(std::string(1, '\0'));
  return out.str();
}

std::string List(const char (&type)[5], const std::string& body) {
  Bytes inner;
  inner.Id(type);
  inner.Raw(body);
  // The list's chunk size counts its 4-byte type as well as the nested chunks.
  return Chunk("LIST", inner.str());
}

}  // namespace

std::string MakeTestClip(int width, int height, int frames) {
  // Rows are rounded up to a multiple of 4 bytes: width 5 gives stride 8, and with height 3
  // frameSize is 24.
  const int stride = (width + 3) / 4 * 4;
  const auto frameSize = static_cast<std::uint32_t>(stride * height);

  Bytes avih;
  avih.U32(100000);                  // microseconds per frame
  avih.U32(frameSize * 10);          // maximum bytes per second
  avih.U32(0);                       // padding granularity
  avih.U32(0x10);                    // has an index
  avih.U32(static_cast<std::uint32_t>(frames));
  avih.U32(0);                       // initial frames
  avih.U32(1);                       // streams
  avih.U32(frameSize);               // suggested buffer size
  avih.U32(static_cast<std::uint32_t>(width));
  avih.U32(static_cast<std::uint32_t>(height));
  for (int i = 0; i < 4; ++i) avih.U32(0);

  Bytes strh;
  strh.Id("vids");
  strh.Id("DIB ");
  strh.U32(0);    // flags
  strh.U16(0);    // priority
  strh.U16(0);    // language
  strh.U32(0);    // initial frames
  strh.U32(1);    // scale
  strh.U32(10);   // rate: ten frames a second
  strh.U32(0);    // start
  strh.U32(static_cast<std::uint32_t>(frames));
  strh.U32(frameSize);
  strh.U32(0xFFFFFFFF);  // quality
  strh.U32(0);           // sample size
  strh.U16(0);
  strh.U16(0);
  strh.U16(static_cast<std::uint16_t>(width));
  strh.U16(static_cast<std::uint16_t>(height));

  Bytes strf;
  strf.U32(40);
  strf.U32(static_cast<std::uint32_t>(width));
  strf.U32(static_cast<std::uint32_t>(height));
  strf.U16(1);
  strf.U16(8);
  strf.U32(0);  // uncompressed
  strf.U32(frameSize);
  strf.U32(0);
  strf.U32(0);
  strf.U32(256);
  strf.U32(0);
  for (int i = 0; i < 256; ++i) {
    const auto level = static_cast<std::uint32_t>(i);
    // Entry i holds i in each of its three low bytes and zero in the top byte, so palette index i
    // is grey level i.
    strf.U32(level | (level << 8) | (level << 16));
  }

  const std::string hdrl =
      List("hdrl", Chunk("avih", avih.str()) + List("strl", Chunk("strh", strh.str()) + Chunk("strf", strf.str())));

  std::string movi;
  Bytes index;
  std::uint32_t offset = 4;  // offsets count from the "movi" list type
  for (int frame = 0; frame < frames; ++frame) {
    // Frame n's bytes are (n * 16) & 0xFF, so frame 16 wraps back to level 0.
    const std::string pixels(frameSize, static_cast<char>((frame * 16) & 0xFF));
    const std::string chunk = Chunk("00db", pixels);
    index.Id("00db");
    index.U32(0x10);  // key frame
    index.U32(offset);
    index.U32(frameSize);
    // chunk.size() counts the 8-byte header and any pad byte, so with frameSize 24 the offsets run
    // 4, 36, 68.
    offset += static_cast<std::uint32_t>(chunk.size());
    movi += chunk;
  }

  Bytes riffBody;
  riffBody.Id("AVI ");
  riffBody.Raw(hdrl);
  riffBody.Raw(List("movi", movi));
  riffBody.Raw(Chunk("idx1", index.str()));
  return Chunk("RIFF", riffBody.str());
}

}  // namespace qlx::testing
