/*
 * Builds the template rows that the plot option pages share: a colours group box with two rows of
 * swatches, and a symbols group box with a label, a symbol combo and a half-width size combo per
 * data kind. Each function returns a new vector. AppendColorsSymbolsAndButtons chains both blocks
 * and the OK and Cancel buttons onto a caller's rows. Because SameRow ties a control to the one
 * before it, the order of the entries is the layout.
 */
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"

#include "Trevalinor/resources/PlotColorsSymbolsIds.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
// One swatch is 48 by 14, a symbol combo is 56 wide and its size combo 28.
// InteractiveDataDialog.cpp keeps its own ComboWidth of 56, so changing this one leaves that
// dialog alone.
constexpr int SwatchWidth = 48, SwatchHeight = 14, ComboWidth = 56;

// An empty cell that ends a row and takes its spare width, so that the
// swatches and combos keep their own.
owl::TControlTemplate RowEnd() {
    // Every such cell takes id -1, so code cannot tell them apart or look one up by id.
    return {-1, TControlKind::Static, "", 0, false, SameRow};
}
}  // namespace

// With the default layout 0 the swatch starts a new row; SameRow puts it after the previous
// control, as PlotColorsRows does for every swatch except the first of each row.
owl::TControlTemplate SwatchRow(int id, const char* caption, owl::uint layout) {
    return {id,          TControlKind::Static,
            caption,     owl::SS_CENTER | owl::SS_NOTIFY | owl::SS_SUNKEN,
            false,       layout,
            0,           0,
            SwatchWidth, SwatchHeight};
}

// Yields twelve entries: the group box, four swatches, a RowEnd, five swatches and a RowEnd. The
// swatch ids come from PlotColorsSymbolsIds, not from the caller, so only the group box id varies.
std::vector<owl::TControlTemplate> PlotColorsRows(int groupId, const char* title) {
    return {{groupId, TControlKind::GroupBox, title},
            SwatchRow(PlotColorsSymbolsIds::PlotTextSwatch, "Plot text"),
            SwatchRow(PlotColorsSymbolsIds::PlotFrameSwatch, "Plot frame", SameRow),
            SwatchRow(PlotColorsSymbolsIds::PlotBackgroundSwatch, "Plot back.", SameRow),
            SwatchRow(PlotColorsSymbolsIds::WindowSwatch, "Window", SameRow),
            RowEnd(),
            SwatchRow(PlotColorsSymbolsIds::FaultSwatch, "Fault"),
            SwatchRow(PlotColorsSymbolsIds::LineationSwatch, "Lineation", SameRow),
            SwatchRow(PlotColorsSymbolsIds::LineSwatch, "Line", SameRow),
            SwatchRow(PlotColorsSymbolsIds::PlaneSwatch, "Plane", SameRow),
            SwatchRow(PlotColorsSymbolsIds::SpecialSwatch, "Special", SameRow),
            RowEnd()};
}

// Yields 21 entries: the group box, then four per kind. Labels are numbered in kind order from
// firstLabelId, so with 6069 Faults gets 6069 and Special 6073, and the caller must keep those
// five ids free for them.
std::vector<owl::TControlTemplate> PlotSymbolsRows(int groupId, const char* title,
                                                   int firstLabelId) {
    struct Kind {
        const char* Label;
        int Symbol, Size;
    };
    const Kind kinds[] = {
        {"Faults:", PlotColorsSymbolsIds::FaultSymbol, PlotColorsSymbolsIds::FaultSize},
        {"Lineations:", PlotColorsSymbolsIds::LineationSymbol, PlotColorsSymbolsIds::LineationSize},
        {"Lines:", PlotColorsSymbolsIds::LineSymbol, PlotColorsSymbolsIds::LineSize},
        {"Planes:", PlotColorsSymbolsIds::PlaneSymbol, PlotColorsSymbolsIds::PlaneSize},
        {"Special:", PlotColorsSymbolsIds::SpecialSymbol, PlotColorsSymbolsIds::SpecialSize}};
    std::vector<owl::TControlTemplate> rows = {{groupId, TControlKind::GroupBox, title}};
    int labelId = firstLabelId;
    for (const Kind& k : kinds) {
        rows.push_back({labelId++, TControlKind::Static, k.Label});
        // The symbol combo opens the kind's row of combos; the size combo follows it on the same
        // row at half width, and RowEnd closes the row.
        rows.push_back({k.Symbol, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, 0, 0, 0,
                        ComboWidth});
        rows.push_back({k.Size, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow,
                        0, 0, ComboWidth / 2});
        rows.push_back(RowEnd());
    }
    return rows;
}

void AppendRows(std::vector<owl::TControlTemplate>& rows,
                const std::vector<owl::TControlTemplate>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

void AppendColorsSymbolsAndButtons(std::vector<owl::TControlTemplate>& rows, int colorsGroupId,
                                   int symbolsGroupId, int firstLabelId) {
    AppendRows(rows, PlotColorsRows(colorsGroupId, "Choose plot colors"));
    AppendRows(rows, PlotSymbolsRows(symbolsGroupId, "Choose plot symbols/sizes", firstLabelId));
    AppendRows(rows, {{owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
                      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}});
}
