#pragma once
// Resource numbers of the pop-up's pictures. Plain macros, so that the program's resource script can
// include this file and give each number its generated picture (see tools/assetgen); the window
// layer loads them by number.
//
// The device icons stand in for the system icon library where a system lacks it; a computer, a
// device without a type and an unknown type share one picture.
#define QLX_RES_DEVICE_COMPUTER 300
#define QLX_RES_DEVICE_PHONE 301
#define QLX_RES_DEVICE_PRINTER 302
#define QLX_RES_DEVICE_PLAYER 303
#define QLX_RES_DEVICE_CAMERA 304
#define QLX_RES_DEVICE_TABLET 305

// The refresh button's glyph, numbered like the main window's glyphs: the base plus the index of the
// size in 16, 20, 24, 32.
#define QLX_RES_GLYPH_REFRESH 240
