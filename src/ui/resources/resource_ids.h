#pragma once
// Every number of the program's resource script (quillox.rc beside this file). The script and the
// windows include this one header, so a picture's number is written once. Plain macros: the resource
// compiler reads this file as well; what only C++ needs stands below, out of its sight.
//
// A glyph comes in four sizes, 16, 20, 24 and 32 pixels, numbered from its kind's base in that order;
// the windows pick one by adding the index of the size to the base.

// The program icon: the windows' and the tray's, and the first the shell sees in the file.
#define QLX_RES_PROGRAM_ICON 1

// The flat buttons' glyphs.
#define QLX_RES_GLYPH_SHOW 200
#define QLX_RES_GLYPH_SHOW_16 200
#define QLX_RES_GLYPH_SHOW_20 201
#define QLX_RES_GLYPH_SHOW_24 202
#define QLX_RES_GLYPH_SHOW_32 203
#define QLX_RES_GLYPH_HIDE 210
#define QLX_RES_GLYPH_HIDE_16 210
#define QLX_RES_GLYPH_HIDE_20 211
#define QLX_RES_GLYPH_HIDE_24 212
#define QLX_RES_GLYPH_HIDE_32 213
#define QLX_RES_GLYPH_SLEEP 220
#define QLX_RES_GLYPH_SLEEP_16 220
#define QLX_RES_GLYPH_SLEEP_20 221
#define QLX_RES_GLYPH_SLEEP_24 222
#define QLX_RES_GLYPH_SLEEP_32 223
#define QLX_RES_GLYPH_SETTINGS 230
#define QLX_RES_GLYPH_SETTINGS_16 230
#define QLX_RES_GLYPH_SETTINGS_20 231
#define QLX_RES_GLYPH_SETTINGS_24 232
#define QLX_RES_GLYPH_SETTINGS_32 233
#define QLX_RES_GLYPH_REFRESH 240
#define QLX_RES_GLYPH_REFRESH_16 240
#define QLX_RES_GLYPH_REFRESH_20 241
#define QLX_RES_GLYPH_REFRESH_24 242
#define QLX_RES_GLYPH_REFRESH_32 243

// The device list's status pictures: one 16-pixel strip, its cells in the order of
// devices::StatusImage (no address yet, online, no Internet).
#define QLX_RES_STATUS_STRIP 250
#define QLX_STATUS_PICTURE_COUNT 3

// The countdown window's picture and the About page's.
#define QLX_RES_SLEEP_PICTURE 260
#define QLX_RES_ABOUT_PICTURE 261

// The device pictures that stand in for the system's icon library where a system lacks it; a
// computer, a device without a type and an unknown type share one.
#define QLX_RES_DEVICE_COMPUTER 300
#define QLX_RES_DEVICE_PHONE 301
#define QLX_RES_DEVICE_PRINTER 302
#define QLX_RES_DEVICE_PLAYER 303
#define QLX_RES_DEVICE_CAMERA 304
#define QLX_RES_DEVICE_TABLET 305

#ifndef RC_INVOKED
#include "widgets/geometry.h"

namespace qlx::ui {
// The sizes the two 32-bit pictures are drawn in.
inline constexpr widgets::Size kSleepPictureSize = {48, 48};
inline constexpr widgets::Size kAboutPictureSize = {128, 128};
}  // namespace qlx::ui
#endif
