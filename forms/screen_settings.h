#pragma once

#include <array>

#include "platform/screen.h"

namespace suite::forms {

/// The entries of ScreenSettings. Each is a colour unless it says otherwise.
enum Setting {
  SETTING_ACCESS_LETTER_COLOUR = 0,
  SETTING_DISABLED_COLOUR = 1,
  SETTING_FOCUS_FOREGROUND = 2,
  SETTING_SHADOWS = 3,  ///< A switch.
  SETTING_SHADOW_COLOUR = 4,
  SETTING_DESKTOP_BACKGROUND = 5,
  SETTING_DESKTOP_FOREGROUND = 6,
  SETTING_DESKTOP_FILL = 7,  ///< A character.
  SETTING_FOCUS_BACKGROUND = 8,
  SETTING_SELECTION_FOREGROUND = 9,
  SETTING_SELECTION_BACKGROUND = 10,
  SETTING_SCROLL_BAR_FOREGROUND = 11,
  SETTING_SCROLL_BAR_BACKGROUND = 12,
  SETTING_INACTIVE_TITLE_BACKGROUND = 13,
  SETTING_INACTIVE_TITLE_FOREGROUND = 14,
  SETTING_CLOSE_BOXES = 15,  ///< A switch.
  SETTING_ACTIVE_TITLE_BACKGROUND = 16,
  SETTING_ACTIVE_TITLE_FOREGROUND = 17,
};

/// The display settings that hold for the whole screen.
class ScreenSettings {
 public:
  ScreenSettings() {
    entries_[SETTING_SHADOWS] = 1;
    entries_[SETTING_CLOSE_BOXES] = 1;
    entries_[SETTING_DESKTOP_FILL] = ' ';
    set(SETTING_ACCESS_LETTER_COLOUR, Colour::white);
    set(SETTING_DISABLED_COLOUR, Colour::dark_grey);
    set(SETTING_FOCUS_FOREGROUND, Colour::white);
    set(SETTING_DESKTOP_FOREGROUND, Colour::light_grey);
    set(SETTING_SELECTION_FOREGROUND, Colour::white);
    set(SETTING_SCROLL_BAR_BACKGROUND, Colour::light_grey);
    set(SETTING_INACTIVE_TITLE_BACKGROUND, Colour::light_grey);
    set(SETTING_ACTIVE_TITLE_FOREGROUND, Colour::white);
  }

  int operator[](Setting setting) const { return entries_[setting]; }
  Colour colour(Setting setting) const { return static_cast<Colour>(entries_[setting]); }
  void set(Setting setting, Colour value) { entries_[setting] = static_cast<int>(value); }

 private:
  std::array<int, 18> entries_{};  // Every colour not set above is black.
};

}  // namespace suite::forms
