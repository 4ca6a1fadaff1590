#include "widgets/font_face.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace qlx::widgets {
namespace {

bool SameFace(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

const std::string* FindInstalled(std::string_view face, const std::vector<std::string>& installed) {
  for (const auto& candidate : installed) {
    if (SameFace(candidate, face)) return &candidate;
  }
  return nullptr;
}

// Faces of similar width and style, best first. The windows were drawn for the narrow Windows faces,
// so a narrow stand-in comes before a wide one: Liberation Sans keeps Arial's widths, while Verdana
// and DejaVu Sans (Linux's usual default) run a good fifth wider and push texts out of their boxes.
struct LookAlikes {
  std::string_view face;
  std::array<std::string_view, 5> similar;
};
constexpr std::array<LookAlikes, 6> kLookAlikes{{
    {"Segoe UI", {"Tahoma", "Arial", "Liberation Sans", "Verdana", "DejaVu Sans"}},
    {"Calibri", {"Carlito", "Segoe UI", "Tahoma", "Arial", "Liberation Sans"}},
    {"Tahoma", {"Segoe UI", "Arial", "Liberation Sans", "Verdana", "DejaVu Sans"}},
    {"Verdana", {"Tahoma", "DejaVu Sans", "Segoe UI", "Arial", "Liberation Sans"}},
    {"Arial", {"Liberation Sans", "Tahoma", "Segoe UI", "DejaVu Sans", ""}},
    {"MS Sans Serif", {"Microsoft Sans Serif", "Tahoma", "Arial", "Segoe UI", "Liberation Sans"}},
}};

constexpr std::array<std::string_view, 7> kInterfaceFaces{
    "Tahoma", "Segoe UI", "Microsoft Sans Serif", "Arial", "MS Shell Dlg 2", "Liberation Sans", "DejaVu Sans"};

}  // namespace

std::string ChooseFontFace(std::string_view requested, const std::vector<std::string>& installed) {
  if (const auto* exact = FindInstalled(requested, installed)) return *exact;
  for (const auto& entry : kLookAlikes) {
    if (!SameFace(entry.face, requested)) continue;
    for (auto similar : entry.similar) {
      if (similar.empty()) continue;
      if (const auto* found = FindInstalled(similar, installed)) return *found;
    }
  }
  for (auto face : kInterfaceFaces) {
    if (const auto* found = FindInstalled(face, installed)) return *found;
  }
  if (!installed.empty()) return installed.front();
  return std::string(requested);
}

}  // namespace qlx::widgets
