/*
 * Its two group boxes and four radios; SelectedWindows is registered disabled.
 */
#pragma once

// Dialog 3084 "Highlight Selected Data ".
namespace HighlightIds {
constexpr int Dialog = 3084, ActionGroup = 6160, NewDataset = 3091, Highlight = 3092,
              WindowsGroup = 6161, AllWindows = 3087, SelectedWindows = 3086;
}
