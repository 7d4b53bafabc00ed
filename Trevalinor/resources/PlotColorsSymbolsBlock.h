#pragma once

// The template rows of the plot colours and symbols block, for the templates
// of the pages and dialogs built on it:
//
//   std::vector<owl::TControlTemplate> rows = {...the page's own controls...};
//   AppendRows(rows, PlotColorsRows(6067, "Choose plot colors"));
//   AppendRows(rows, PlotSymbolsRows(6068, "Choose plot symbols/sizes", 6069));
//
// A template may recaption or hide rows afterwards (the rose page's swatches).

#include <vector>

#include "platform/owl/Resources.h"

// A group box groupId with the nine swatches: the plot's text, frame,
// background and window colours on one row, the five data kinds on the next.
std::vector<owl::TControlTemplate> PlotColorsRows(int groupId, const char* title);
// A group box groupId with a row per data kind (faults, lineations, lines,
// planes, special): its label (firstLabelId, firstLabelId + 1, ...), symbol
// combo and size combo.
std::vector<owl::TControlTemplate> PlotSymbolsRows(int groupId, const char* title,
                                                   int firstLabelId);
// The swatch of a colour block: a notifying, bordered, centred static.
owl::TControlTemplate SwatchRow(int id, const char* caption, owl::uint layout = 0);
void AppendRows(std::vector<owl::TControlTemplate>& rows,
                const std::vector<owl::TControlTemplate>& more);
// The colours block, the symbols block and the OK and Cancel buttons, as the
// option pages with symbols end.
void AppendColorsSymbolsAndButtons(std::vector<owl::TControlTemplate>& rows, int colorsGroupId,
                                   int symbolsGroupId, int firstLabelId);
