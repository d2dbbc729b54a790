#pragma once

#include <span>
#include <string>

#include "platform/machine.h"

namespace suite {

/// Which printable characters a line takes. Every kind takes the blank.
enum FieldKind : int {
  FIELD_KIND_ANY = 0,
  FIELD_KIND_DIGITS = 1,
  FIELD_KIND_DECIMAL = 2,       ///< Digits and - .
  FIELD_KIND_DIGITS_PUNCT = 3,  ///< Digits and ( ) - . /
};

/// One line to be edited. It must lie wholly on the screen.
struct EditorField {
  int field_row = 1;
  int field_column = 1;
  bool field_escape_refused = false;
  std::string field_text{};
  int field_width = 1;
  FieldKind field_kind = FIELD_KIND_ANY;
};

struct EditorColours {
  Colour normal_fg;  ///< The colours that a normal finish leaves set.
  Colour normal_bg;
  Colour edit_fg;  ///< The colours of the lines.
  Colour edit_bg;
};

/// Lets the user edit the lines, of which there is at least one, all on the screen at once.
///
/// After Enter on the last line or Ctrl+F10 the texts have no zeros and no trailing blanks. After
/// Esc they are as they stood, each as long as its line is wide.
void edit_fields(Machine& machine, std::span<EditorField> fields, const EditorColours& colours);

}  // namespace suite
