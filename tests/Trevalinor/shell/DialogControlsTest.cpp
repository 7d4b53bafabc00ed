// The dialog control helpers on a dialog with every control kind.

#include <gtest/gtest.h>

#include <memory>

#include "Trevalinor/shell/DialogControls.h"
#include "platform/owl/Dialog.h"

namespace {

using owl::TControlKind;
constexpr int Dlg = 9701;

// Registered during static initialisation, before any fixture creates the dialog. The template
// holds one control of each kind: a check box, a radio group starting at Lower, a drop-down list
// and an editable combo, and single, extended and sorted multiple-select list boxes.
const bool dialogControlsTestRegistered = owl::RegisterDialogTemplate(
    {Dlg,
     "Helpers",
     200,
     150,
     {{3052, TControlKind::AutoCheckBox, "Plot net"},
      {3054, TControlKind::AutoRadioButton, "Lower", owl::WS_GROUP},
      {3055, TControlKind::AutoRadioButton, "Upper"},
      {922, TControlKind::Edit, ""},
      {923, TControlKind::Static, ""},
      {404, TControlKind::PushButton, "Delete"},
      {335, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST},
      {3089, TControlKind::ComboBox, "", owl::CBS_DROPDOWN},
      {406, TControlKind::ListBox, ""},
      {1019, TControlKind::ListBox, "", owl::LBS_EXTENDEDSEL},
      {1081, TControlKind::ListBox, "", owl::LBS_MULTIPLESEL | owl::LBS_SORT},
      {1, TControlKind::PushButton, "OK"}}});

class Helpers : public ::testing::Test {
protected:
    // The dialog is created before the lists are filled. The two list boxes get the same six
    // items, and the delimiter combo gets six names in alphabetical order.
    void SetUp() override {
        dlg.Create();
        FillComboBox(delim.get(), {"Colon", "Comma", "Period", "Semicolon", "Space", "Tab"});
        FillListBox(single.get(), {"a", "b", "c", "d", "e", "f"});
        FillListBox(extended.get(), {"a", "b", "c", "d", "e", "f"});
    }
    // Declared before the controls, so it is constructed first and destroyed after them. Each
    // control below is bound to the template id of its kind.
    owl::TDialog dlg{nullptr, Dlg};
    std::unique_ptr<owl::TCheckBox> check = std::make_unique<owl::TCheckBox>(&dlg, 3052);
    std::unique_ptr<owl::TRadioButton> lower = std::make_unique<owl::TRadioButton>(&dlg, 3054);
    std::unique_ptr<owl::TEdit> edit = std::make_unique<owl::TEdit>(&dlg, 922);
    std::unique_ptr<owl::TStatic> text = std::make_unique<owl::TStatic>(&dlg, 923);
    std::unique_ptr<owl::TButton> button = std::make_unique<owl::TButton>(&dlg, 404);
    std::unique_ptr<owl::TComboBox> delim = std::make_unique<owl::TComboBox>(&dlg, 335);
    // Editable combo, left empty by SetUp, so any text set on it is free text.
    std::unique_ptr<owl::TComboBox> size = std::make_unique<owl::TComboBox>(&dlg, 3089);
    std::unique_ptr<owl::TListBox> single = std::make_unique<owl::TListBox>(&dlg, 406);
    std::unique_ptr<owl::TListBox> extended = std::make_unique<owl::TListBox>(&dlg, 1019);
    // The sorted multiple-select list stays empty until its own test fills it.
    std::unique_ptr<owl::TListBox> sorted = std::make_unique<owl::TListBox>(&dlg, 1081);
};

TEST_F(Helpers, EachKindSetAndReadBack) {
    const std::string longText(700, 'x');  // longer than the old 512-byte reads
    // Each case pairs a helper that writes a control with one that reads it back, as text, so
    // every kind is checked in both directions.
    struct Case {
        const char* What;
        std::function<void()> Set;
        std::function<std::string()> Read;
        std::string Expected;
    };
    // Keeps only the text; the helper's success flag is dropped.
    auto text_of = [](owl::TWindow* w) {
        std::string s;
        GetControlText(w, s);
        return s;
    };
    // Cases run in order on the same controls. An indeterminate check box reads as off, and a
    // drop-down list reads back the text of its selected item.
    const Case cases[] = {
        {"check box on", [&] { SetCheckBoxState(check.get(), true); },
         [&] { return std::to_string(GetCheckBoxState(check.get())); }, "1"},
        {"check box off", [&] { SetCheckBoxState(check.get(), false); },
         [&] { return std::to_string(GetCheckBoxState(check.get())); }, "0"},
        {"indeterminate reads off", [&] { check->SetCheck(owl::BF_GRAYED); },
         [&] { return std::to_string(GetCheckBoxState(check.get())); }, "0"},
        {"radio", [&] { SetCheckBoxState(lower.get(), true); },
         [&] { return std::to_string(GetCheckBoxState(lower.get())); }, "1"},
        {"edit", [&] { SetControlText(edit.get(), "Plot 1"); }, [&] { return text_of(edit.get()); },
         "Plot 1"},
        {"edit, long text whole", [&] { SetControlText(edit.get(), longText); },
         [&] { return text_of(edit.get()); }, longText},
        {"static", [&] { SetControlText(text.get(), "Dataset"); },
         [&] { return text_of(text.get()); }, "Dataset"},
        {"button caption", [&] { SetControlText(button.get(), "Remove"); },
         [&] { return text_of(button.get()); }, "Remove"},
        {"drop-down list index", [&] { SetComboBoxSelIndex(delim.get(), 2); },
         [&] {
             std::string s;
             // Index 2 of the six delimiter names is "Period".
             GetComboBoxText(delim.get(), s);
             return s;
         },
         "Period"},
        {"drop-down list prefix", [&] { SetComboBoxText(delim.get(), "Tab"); },
         [&] {
             // Text on a drop-down list selects the matching entry, here "Tab", moving the
             // selection from "Period".
             std::string s;
             GetComboBoxText(delim.get(), s);
             return s;
         },
         "Tab"},
        {"editable combo text", [&] { SetComboBoxText(size.get(), "3"); },
         [&] {
             std::string s;
             GetComboBoxText(size.get(), s);
             return s;
         },
         "3"},
        {"single list", [&] { SetListBoxSelIndex(single.get(), 3); },
         [&] {
             // Index 3 of a to f is "d".
             std::string s;
             GetListBoxSelString(single.get(), s);
             return s;
         },
         "d"},
        {"extended list",
         [&] {
             // "E" matches "e" without regard to case, "b" matches, and "zz" matches nothing. The
             // read gives list order, "b" then "e".
             SelectListBoxStrings(extended.get(), {"E", "b", "zz"});
         },
         [&] {
             std::list<std::string> l;
             GetListBoxSelStrings(extended.get(), l);
             std::string s;
             for (auto& x : l) s += x;
             return s;
         },
         "be"},
    };
    // EXPECT rather than ASSERT, so every failing case is reported, labelled by its What.
    for (const Case& c : cases) {
        c.Set();
        EXPECT_EQ(c.Read(), c.Expected) << c.What;
    }
}

// A count of 6 keeps 5 characters. Empty text returns false and empties the string.
TEST_F(Helpers, GetControlTextWithACountKeepsCountLessOne) {
    std::string s;
    SetControlText(edit.get(), "123456789");
    EXPECT_TRUE(GetControlText(edit.get(), s, 6));
    EXPECT_EQ(s, "12345");
    SetControlText(edit.get(), "");
    EXPECT_FALSE(GetControlText(edit.get(), s, 6));
    EXPECT_EQ(s, "");
}

// Setting an index on a multiple-select list clears the selection instead of selecting 3. Reading
// a single string then yields the first selected, index 2 "c", of 2 and 5.
TEST_F(Helpers, SelectionIndexOnAMultipleListClearsIt) {
    extended->SetSel(1, true);
    SetListBoxSelIndex(extended.get(), 3);
    EXPECT_EQ(extended->GetSelCount(), 0);
    extended->SetSel(2, true);
    extended->SetSel(5, true);
    std::string s;
    EXPECT_TRUE(GetListBoxSelString(extended.get(), s));
    EXPECT_EQ(s, "c");
}

// An empty string and a string matching no entry both leave the selection at index 1.
TEST_F(Helpers, EmptyComboTextChangesNothing) {
    SetComboBoxSelIndex(delim.get(), 1);
    SetComboBoxText(delim.get(), "");
    EXPECT_EQ(delim->GetSelIndex(), 1);
    SetComboBoxText(delim.get(), "Nothing");
    EXPECT_EQ(delim->GetSelIndex(), 1);
}

// Empty entries are skipped. The second fill replaces the first, so an empty fill leaves nothing
// to read and returns false.
TEST_F(Helpers, ComboStringsSkipEmptyEntries) {
    FillComboBox(size.get(), {"1", "", "3"});
    std::list<std::string> l;
    EXPECT_TRUE(GetComboBoxStrings(size.get(), l));
    EXPECT_EQ(l, (std::list<std::string>{"1", "3"}));
    FillComboBox(size.get(), {});
    EXPECT_FALSE(GetComboBoxStrings(size.get(), l));
}

// The list sorts regardless of case: "Colon" before "comma" because l precedes m, and "Tab" last.
// Filling the data object replaces its strings and drops the earlier selection of index 0.
TEST_F(Helpers, ASortedListSortsWhatItIsFilledWith) {
    FillListBox(sorted.get(), {"Tab", "comma", "Colon"});
    EXPECT_EQ(sorted->GetString(0), "Colon");
    EXPECT_EQ(sorted->GetString(1), "comma");
    EXPECT_EQ(sorted->GetString(2), "Tab");
    owl::TListBoxData data;
    data.Select(0);
    FillListBoxData(&data, {"x", "y"});
    EXPECT_EQ(data.Strings, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(data.GetSelCount(), 0);
}

// Null controls read as false, and each output is emptied rather than left with its old value.
TEST(HelpersWithoutControls, NullControlsReadEmpty) {
    std::string s = "old";
    EXPECT_FALSE(GetControlText(nullptr, s));
    EXPECT_EQ(s, "");
    EXPECT_FALSE(GetCheckBoxState(nullptr));
    std::list<std::string> l{"x"};
    EXPECT_FALSE(GetListBoxSelStrings(nullptr, l));
    EXPECT_TRUE(l.empty());
}

}  // namespace
