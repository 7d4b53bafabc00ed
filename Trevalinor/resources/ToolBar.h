#pragma once

// The main window's tool bar, left to right: each button's command and glyph
// (the image registered under that number); an entry with command 0 is a
// separator.

#include <vector>

struct ToolBarEntry {
    int Command;
    int Glyph;
};

const std::vector<ToolBarEntry>& ToolBarLayout();
