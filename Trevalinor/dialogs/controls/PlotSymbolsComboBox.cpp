/*
 * A combo box that fills its list with plot-symbol names from the shared symbols table and records
 * whether the great circle was offered.
 */
#include "Trevalinor/dialogs/controls/PlotSymbolsComboBox.h"

#include <list>
#include <string>

#include "Trevalinor/shell/DialogControls.h"
#include "ornGraphics/GraphicsSymbolsTable.h"

PlotSymbolsComboBox::PlotSymbolsComboBox(owl::TWindow* parent, int resourceId, owl::uint textLimit,
                                         owl::TModule* module)
    : owl::TComboBox(parent, resourceId, textLimit, module) {}

void PlotSymbolsComboBox::FillSymbolList(bool withGreatCircle, bool greatCircleOnly) {
    std::list<std::string> names;
    ornGraphics::GraphicsSymbolsTable::instance().get(names, withGreatCircle, greatCircleOnly);
    FillComboBox(this, names);
    // Only withGreatCircle is recorded; greatCircleOnly is not kept.
    GreatCircleAllowed = withGreatCircle;
}
