/*
 * Lets the user edit a set of screen lines with a cursor, an insert mode and a one-line clipboard.
 * FieldEditor::run fits and draws the lines, then reads input until editing is false; a key is
 * typed, deletes to the left, leaves, or is looked up in obey. While editing, changes of text go
 * through set_text, which restores the line's width and redraws it, and cursor moves go through
 * move_cursor or go_to_field, which clamp them. The caller's texts are changed in place, so there
 * is no copy to go back to after Esc.
 */
#include "common/field_editor.h"

#include <algorithm>
#include <string_view>

#include "platform/text.h"

namespace suite {
namespace {

constexpr Cursor OVERWRITE_CURSOR = Cursor::underline;
constexpr Cursor INSERT_CURSOR = Cursor::half_block;

// Maps a letter to its control character: 'A' gives 1, 'D' gives 4. It holds for capital letters
// only.
constexpr int ctrl(char letter) {
  return letter - 'A' + 1;
}

constexpr int code(Scan scan) {
  return static_cast<int>(scan);
}

bool is_printable(char character) {
  return character >= ' ' && character <= '~';
}

// Checks one character at a time and not the form of the whole text, so a decimal line also takes
// "1-2..".
bool accepts(FieldKind kind, char character) {
  const auto is_one_of = [&](std::string_view set) { return set.find(character) != set.npos; };
  switch (kind) {
    case FIELD_KIND_DIGITS: return is_one_of(" 0123456789");
    case FIELD_KIND_DECIMAL: return is_one_of(" 0123456789-.");
    case FIELD_KIND_DIGITS_PUNCT: return is_one_of(" 0123456789()-./");
    default: return true;
  }
}

/// While it runs, every text is exactly as long as its line is wide.
class FieldEditor {
 public:
  FieldEditor(Machine& machine_in_use, std::span<EditorField> lines, EditorColours chosen_colours)
      : machine(machine_in_use), fields(lines), colours(chosen_colours) {}

  void run() {
    machine.screen.set_colours(colours.edit_fg, colours.edit_bg);
    // current_field is the loop variable because text() and set_text work on the current line. The
    // loop leaves it one past the last line, so first_field must follow before anything else uses
    // line().
    for (current_field = 1; current_field <= field_count(); ++current_field) set_text(text());
    first_field();
    while (editing) {
      machine.screen.move_to({line().field_row, cursor_column});
      machine.screen.set_cursor(insert_mode ? INSERT_CURSOR : OVERWRITE_CURSOR);
      const Input input = machine.keyboard.next_input();
      if (const auto* key = std::get_if<Key>(&input)) take(*key);
      if (const auto* paste = std::get_if<Paste>(&input)) take(*paste);
    }
  }

 private:
  void take(Key key) {
    if (key.character == ESCAPE) {
      leave_editor();
    } else if (is_printable(key.character)) {
      type(key.character);
    } else if (key.character == BACKSPACE) {
      delete_left();
    } else {
      // Whatever is neither printable, Esc nor Backspace ends up here; obey ignores codes it does
      // not know.
      obey(key.is_extended() ? code(key.scan) : key.character);
    }
  }

  /// As if typed, up to the line break that ends the editing. The rest is dropped.
  void take(const Paste& paste) {
    for (const char character : paste.text) {
      // Checked for each character, because an Enter or Esc within the paste may have ended the
      // editing and finish_editing has then cut the texts short.
      if (editing) take(Key{character});
    }
  }

  /// Control characters and scan codes share one range, so Alt+R acts as Ctrl+S, Alt+O as Ctrl+X.
  void obey(int key_code) {
    switch (key_code) {
      case ctrl('D'):
      case code(Scan::right): return cursor_right();
      case ctrl('S'):
      case code(Scan::left): return cursor_left();
      case code(Scan::home): return cursor_to_text_start();
      case code(Scan::end): return cursor_to_text_end();
      case code(Scan::ctrl_home): return cursor_to_line_start();
      case code(Scan::ctrl_end): return cursor_to_line_end();
      case ctrl('X'):
      case code(Scan::down): return next_field();
      case ctrl('E'):
      case code(Scan::up): return previous_field();
      case code(Scan::page_up): return first_field();
      case code(Scan::page_down): return last_field();
      case code(Scan::insert): return toggle_insert();
      case code(Scan::del): return delete_char();
      case code(Scan::ctrl_f3): return clear_field();
      case code(Scan::ctrl_f4): return copy_field();
      case code(Scan::ctrl_f5): return paste_field();
      case code(Scan::ctrl_f6): return centre_field();
      case code(Scan::ctrl_f10): return finish_editing();
      case ENTER: return current_field == field_count() ? finish_editing() : next_field();
      default: return;
    }
  }

  void cursor_right() { move_cursor(offset() + 1); }
  void cursor_left() { move_cursor(offset() - 1); }
  void cursor_to_line_start() { move_cursor(0); }
  void cursor_to_line_end() { move_cursor(width()); }

  void cursor_to_text_start() {
    const int rest = length(without_leading_blanks(text()));
    move_cursor(rest == 0 ? 0 : width() - rest);
  }

  // Goes to the cell behind the last character. On a full line that cell does not exist, and
  // move_cursor stops at the last one; a blank line also gives the last cell.
  void cursor_to_text_end() {
    const int used = length(without_trailing_blanks(text()));
    move_cursor(used == 0 ? width() : used);
  }

  void next_field() { go_to_field(current_field + 1); }
  void previous_field() { go_to_field(current_field - 1); }
  void first_field() { go_to_field(1); }
  void last_field() { go_to_field(field_count()); }

  void toggle_insert() { insert_mode = !insert_mode; }

  void type(char character) {
    if (!accepts(line().field_kind, character)) return machine.speaker.beep();
    set_text(text().replace(offset(), insert_mode ? 0 : 1, 1, character));
    // In the last cell the cursor stays put, so the next character lands there again; typing does
    // not run on into the next line.
    cursor_right();
  }

  // The text behind the cursor moves left and set_text adds a blank at the end.
  void delete_char() { set_text(text().erase(offset(), 1)); }

  void delete_left() {
    // Without this test cursor_left would stay at 0 and delete_char would take the character under
    // the cursor.
    if (offset() == 0) return;
    cursor_left();
    delete_char();
  }

  void clear_field() {
    set_text("");
    cursor_to_line_start();
  }

  void copy_field() { clipboard = text(); }
  // The clipboard holds a whole line with its blanks, and set_text cuts or fills it to the width
  // of this one.
  void paste_field() { set_text(clipboard); }

  void centre_field() {
    const std::string_view words = without_leading_blanks(without_trailing_blanks(text()));
    set_text(blanks((width() - length(words)) / 2).append(words));
    next_field();
  }

  void finish_editing() {
    for (EditorField& field : fields) {
      // Zeros become blanks first, so that those at the end of a text are trimmed too.
      std::ranges::replace(field.field_text, '\0', ' ');
      field.field_text.resize(without_trailing_blanks(field.field_text).size());
    }
    machine.screen.set_cursor(Cursor::hidden);
    machine.screen.set_colours(colours.normal_fg, colours.normal_bg);
    editing = false;
  }

  void leave_editor() {
    // The refusal belongs to the current line, so Esc may work on one line and beep on another.
    if (line().field_escape_refused) return machine.speaker.beep();
    editing = false;
  }

  int field_count() const { return static_cast<int>(fields.size()); }
  EditorField& line() const { return fields[current_field - 1]; }
  std::string& text() const { return line().field_text; }
  int width() const { return line().field_width; }
  /// How many characters of the line stand left of the cursor.
  int offset() const { return cursor_column - line().field_column; }

  void move_cursor(int new_offset) {
    // Keeps the cursor within the line, at offsets 0 to width - 1, so offset() always names an
    // existing character while editing.
    cursor_column = line().field_column + std::clamp(new_offset, 0, width() - 1);
  }

  void go_to_field(int number) {
    // Moving beyond the first or last line stays on it, but still puts the cursor at its start.
    // The clamp needs at least one line.
    current_field = std::clamp(number, 1, field_count());
    cursor_to_line_start();
  }

  /// Fits `new_text` to the line and draws it.
  void set_text(std::string_view new_text) {
    // new_text may be a view of text() itself, as in type and delete_char, so the fitted result
    // must be complete before the line is overwritten.
    text() = fitted(new_text, width());
    machine.screen.write_at({line().field_row, line().field_column}, text());
  }

  Machine& machine;
  std::span<EditorField> fields;
  EditorColours colours;

  bool editing = true;
  bool insert_mode = false;
  int current_field = 1;
  int cursor_column = 1;
  std::string clipboard;
};

}  // namespace

void edit_fields(Machine& machine, std::span<EditorField> fields, const EditorColours& colours) {
  FieldEditor(machine, fields, colours).run();
}

}  // namespace suite
