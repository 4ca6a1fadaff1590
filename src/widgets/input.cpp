/*
 * Maps a typed character to a virtual-key code: a lower-case letter takes its upper-case code, so
 * 'a' gives 65, and any unlisted character gives 0.
 */
#include "widgets/input.h"

namespace qlx::widgets {

int KeyCodeOfCharacter(char32_t c) {
  if (c >= U'a' && c <= U'z') return static_cast<int>(c - U'a' + U'A');
  if ((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) return static_cast<int>(c);
  switch (c) {
    case U' ': return keys::Space;
    case U'\r': return keys::Return;
    case U'\t': return keys::Tab;
    case U'\b': return keys::Back;
    case 27: return keys::Escape;
    default: return 0;
  }
}

}  // namespace qlx::widgets
