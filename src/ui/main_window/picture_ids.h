#pragma once
// Resource numbers of the main window's pictures: the program icon (window and tray) and the glyphs
// of its flat buttons. Plain macros, so that the program's resource script can include this file and
// give each number its generated picture (see tools/assetgen); the window layer loads them by number.
//
// A glyph's number is its kind's base plus the index of its size in 16, 20, 24, 32.
#define QLX_RES_PROGRAM_ICON 1

#define QLX_RES_GLYPH_SHOW 200
#define QLX_RES_GLYPH_HIDE 210
#define QLX_RES_GLYPH_SLEEP 220
#define QLX_RES_GLYPH_SETTINGS 230

// The device list's status pictures: one 16-pixel strip, its cells in the order of devices::StatusImage
// (no address yet, online, no Internet).
#define QLX_RES_STATUS_STRIP 250
#define QLX_STATUS_PICTURE_COUNT 3
