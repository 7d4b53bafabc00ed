// The plot-symbol combo and the translation between combos and symbols or sizes.

#include <gtest/gtest.h>

#include <list>
#include <string>

#include "Trevalinor/dialogs/controls/GraphicsStyleCombos.h"
#include "Trevalinor/dialogs/controls/PlotSymbolsComboBox.h"
#include "Trevalinor/resources/GenericPlotOptIds.h"
#include "Trevalinor/shell/DialogControls.h"
#include "platform/owl/Dialog.h"
#include "tests/Trevalinor/dialogs/TestDialogs.h"

namespace {

using ornGraphics::Graphics_Size;
using ornGraphics::Graphics_Symbol;

// Hosts the two combos on the plot-option template so they have real windows. The symbol combo is
// built with 10 as its third argument.
class CombosDlg : public owl::TDialog {
public:
    CombosDlg()
        : owl::TDialog(nullptr, DialogTestTemplates::PlotOption),
          Symbols(this, GenericPlotOptIds::SymbolCombo, 10),
          Sizes(this, GenericPlotOptIds::SizeCombo) {}
    PlotSymbolsComboBox Symbols;
    owl::TComboBox Sizes;
};

struct Combos : public ::testing::Test {
    // The dialog is created before each test so its combos can be filled and read, and destroyed
    // afterwards.
    Combos() { dlg.Create(); }
    ~Combos() override { dlg.Destroy(); }
    // Reads the symbol combo's entries in list order.
    std::list<std::string> Entries() {
        std::list<std::string> names;
        GetComboBoxStrings(&dlg.Symbols, names);
        return names;
    }
    CombosDlg dlg;
};

TEST_F(Combos, TheListHoldsTheSymbolsInTheirOrder) {
    const std::list<std::string> points = {"Open Cir", "Filled Cir", "Open Sq",  "Filled Sq",
                                           "Cross",    "X",          "Hor Line", "Vert Line"};
    const std::list<std::string> all = {"Open Cir", "Filled Cir", "Open Sq",  "Filled Sq", "Cross",
                                        "X",        "Great Cir",  "Hor Line", "Vert Line"};
    struct Case {
        bool With, Only;
        std::list<std::string> Names;
    };
    // With adds "Great Cir" and sets GreatCircleAllowed. Only, when With is set, leaves "Great
    // Cir" alone, and without With it has no effect.
    for (const Case& c : {Case{false, false, points}, Case{false, true, points},
                          Case{true, false, all}, Case{true, true, {"Great Cir"}}}) {
        SCOPED_TRACE(std::to_string(c.With) + std::to_string(c.Only));
        // A selection is made first so the test can show that refilling the list always clears it.
        dlg.Symbols.SetSelIndex(0);
        dlg.Symbols.FillSymbolList(c.With, c.Only);
        EXPECT_EQ(Entries(), c.Names);
        EXPECT_EQ(dlg.Symbols.GetSelIndex(), -1);
        EXPECT_EQ(dlg.Symbols.GreatCircleAllowed, c.With);
    }
}

TEST_F(Combos, SizesTranslateBothWays) {
    FillSizeList(&dlg.Sizes);
    Graphics_Size size = ornGraphics::Size_7;
    // With nothing selected the read fails and leaves size as it was.
    EXPECT_FALSE(GetGraphicsSizeFromCombo(&dlg.Sizes, size));  // nothing selected
    EXPECT_EQ(size, ornGraphics::Size_7);
    // Sizes outside 1 to 5 show as "3".
    const std::pair<int, std::string> shown[] = {{0, "3"}, {1, "1"}, {2, "2"}, {3, "3"},
                                                 {4, "4"}, {5, "5"}, {6, "3"}, {12, "3"}};
    for (const auto& [value, text] : shown) {
        SCOPED_TRACE(value);
        // Each size is selected and read back; sizes outside 1 to 5 read back as 3.
        SelectGraphicsSizeInCombo(&dlg.Sizes, static_cast<Graphics_Size>(value));
        EXPECT_EQ(dlg.Sizes.GetText(), text);
        ASSERT_TRUE(GetGraphicsSizeFromCombo(&dlg.Sizes, size));
        EXPECT_EQ(size, std::stoi(text));
    }
    // A null combo makes the read return false, and selecting in a null combo is expected to
    // return without effect.
    EXPECT_FALSE(GetGraphicsSizeFromCombo(nullptr, size));
    SelectGraphicsSizeInCombo(nullptr, ornGraphics::Size_2);
}

TEST_F(Combos, SymbolsTranslateBothWays) {
    dlg.Symbols.FillSymbolList(true, false);
    // Each listed symbol must select an entry and read back as the same value.
    for (int value : {0, 1, 2, 3, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(value);
        SelectGraphicsSymbolInCombo(&dlg.Symbols, static_cast<Graphics_Symbol>(value));
        Graphics_Symbol symbol = ornGraphics::Symbol_None;
        ASSERT_TRUE(GetGraphicsSymbolFromCombo(&dlg.Symbols, symbol));
        EXPECT_EQ(symbol, value);
    }
    // A symbol without a name selects nothing; a combo without a choice reads no symbol.
    dlg.Symbols.FillSymbolList(false, false);
    SelectGraphicsSymbolInCombo(&dlg.Symbols, ornGraphics::Symbol_Open_Triangle);
    EXPECT_EQ(dlg.Symbols.GetSelIndex(), -1);
    Graphics_Symbol symbol = ornGraphics::Symbol_Cross;
    // With no selection the read returns false and still resets symbol to Symbol_None; the null
    // combo below returns false as well.
    EXPECT_FALSE(GetGraphicsSymbolFromCombo(&dlg.Symbols, symbol));
    EXPECT_EQ(symbol, ornGraphics::Symbol_None);
    EXPECT_FALSE(GetGraphicsSymbolFromCombo(nullptr, symbol));
    SelectGraphicsSymbolInCombo(nullptr, ornGraphics::Symbol_X);
}

}  // namespace
