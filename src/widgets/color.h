#pragma once
// Colours are either plain red-green-blue values or references to the system's colour scheme, which
// the backend resolves when it paints (so a theme change is followed).
#include <cstdint>

namespace qlx::widgets {

enum class SystemColor {
  Window,         // background of edits and lists ("window white")
  WindowText,
  ButtonFace,     // background of forms and buttons
  ButtonShadow,   // the grey of disabled or secondary text
  ButtonText,
  GrayText,
  Highlight,
  HighlightText,
  HotLight,       // the colour of links
  ActiveBorder,
  InfoBackground,
};

class Color {
 public:
  enum class Kind { Default, Rgb, System };

  // "Whatever this control normally uses": a form's button face, a list's window white, a text's
  // window-text colour.
  static constexpr Color Default() { return Color(Kind::Default, 0, SystemColor::Window); }
  static constexpr Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Color(Kind::Rgb, static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8) |
                                (static_cast<std::uint32_t>(blue) << 16),
                 SystemColor::Window);
  }
  static constexpr Color System(SystemColor which) { return Color(Kind::System, 0, which); }

  constexpr Kind kind() const { return kind_; }
  constexpr bool IsDefault() const { return kind_ == Kind::Default; }
  constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(rgb_ & 0xFF); }
  constexpr std::uint8_t green() const { return static_cast<std::uint8_t>((rgb_ >> 8) & 0xFF); }
  constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>((rgb_ >> 16) & 0xFF); }
  // 0x00BBGGRR, the layout Windows uses for its colour values.
  constexpr std::uint32_t bgr() const { return rgb_; }
  constexpr SystemColor system() const { return system_; }

  constexpr bool operator==(const Color& other) const {
    if (kind_ != other.kind_) return false;
    if (kind_ == Kind::Rgb) return rgb_ == other.rgb_;
    if (kind_ == Kind::System) return system_ == other.system_;
    return true;
  }

 private:
  constexpr Color(Kind kind, std::uint32_t rgb, SystemColor system) : kind_(kind), rgb_(rgb), system_(system) {}

  Kind kind_;
  std::uint32_t rgb_;
  SystemColor system_;
};

}  // namespace qlx::widgets
