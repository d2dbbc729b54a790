#pragma once

#include "forms/controls.h"
#include "forms/design.h"

// The design of the help window: a bar of five buttons over the text area.

namespace suite::help {

constexpr forms::ControlId<forms::ScrollBar> hscHelp(1);
constexpr forms::ControlId<forms::ScrollBar> vscHelp(2);
constexpr forms::ControlId<forms::Picture> pctBackground(3);
constexpr forms::ControlId<forms::Button> cmdButtonBar(4);

enum ButtonIndex { BUTTON_CONTENTS, BUTTON_SEARCH, BUTTON_BACK, BUTTON_HISTORY, BUTTON_CLOSE };
constexpr int BUTTON_COUNT = 5;
constexpr int BUTTON_SPACING = 13;
constexpr int BUTTON_HEIGHT = 3;

// The text area is the only tab stop, so Tab stays there and selects links.
inline constexpr forms::ControlDesign HELP_WINDOW_CONTROLS[] = {
    // clang-format off
    //                              top left height width
    {pctBackground,                 { 3,  0,  14,    64}, forms::TAB_STOP},
    {cmdButtonBar[BUTTON_CONTENTS], { 0,  0,   3,    12}, forms::DISABLED, "&Contents"},
    {cmdButtonBar[BUTTON_SEARCH],   { 0, 13,   3,    12}, forms::DISABLED, "&Search..."},
    {cmdButtonBar[BUTTON_BACK],     { 0, 26,   3,    12}, forms::DISABLED, "&Back"},
    {cmdButtonBar[BUTTON_HISTORY],  { 0, 39,   3,    12}, forms::DISABLED, "His&tory..."},
    {cmdButtonBar[BUTTON_CLOSE],    { 0, 52,   3,    12}, {},              "C&lose Help"},
    {hscHelp,                       {20,  8,   1,    63}, {}, {}, {.page_step = 20}},
    {vscHelp,                       { 3, 72,  16,     1}, {}, {}, {.page_step = 1}},
    // clang-format on
};

inline constexpr forms::WindowDesign HELP_WINDOW_DESIGN = {
    .title = "Help",
    .bounds = {.top = 2, .left = 7, .height = 19, .width = 66},
    .foreground = Colour::black,
    .background = Colour::light_grey,
    .controls = HELP_WINDOW_CONTROLS};

}  // namespace suite::help
