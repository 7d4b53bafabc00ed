#pragma once

// PlotSymbolsComboBox: the drop-down list (CBS_DROPDOWNLIST, unsorted) of
// plot-symbol names, in symbol order: "Open Cir", "Filled Cir", "Open Sq",
// "Filled Sq", "Cross", "X", ("Great Cir",) "Hor Line", "Vert Line". Planes
// and faults may be drawn as great circles on a stereo plot, so their combos
// are filled with the great circle allowed; everything else is a point.
//
//   PlotSymbolsComboBox* combo = new PlotSymbolsComboBox(this, FooIds::FaultSymbol, 10);
//   combo->FillSymbolList(true, false);                   // in SetupWindow
//   SelectGraphicsSymbolInCombo(combo, style.getSymbol());

#include "platform/owl/Controls.h"

class PlotSymbolsComboBox : public owl::TComboBox {
public:
    PlotSymbolsComboBox(owl::TWindow* parent, int resourceId, owl::uint textLimit = 0,
                        owl::TModule* module = nullptr);

    // Empties the list and its text, then adds the names: the eight point
    // symbols without withGreatCircle; all nine with it; "Great Cir" alone
    // with both. Nothing is selected afterwards.
    void FillSymbolList(bool withGreatCircle, bool greatCircleOnly);

    // The first argument of the last FillSymbolList.
    bool GreatCircleAllowed = false;
};
