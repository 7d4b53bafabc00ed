// Shows a dialog built from a template table, for a person to look at
// (scripts/screenshot.sh build/test/bin/template_dialog_demo).

#include <QApplication>

#include "platform/owl/Application.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

namespace {

using owl::TControlKind;

// Registering through a namespace-scope constant runs at static initialisation, so template 300 is
// in place before main builds DemoDlg, whose base constructor asks for that same number. Entries
// with -1 carry no control number; the ones the dialog binds by number are 306, 307, 406 and 329.
const bool templateDialogDemoRegistered = owl::RegisterDialogTemplate(
    {300,
     "Define Custom Format",
     240,
     160,
     {{-1, TControlKind::GroupBox, "Options"},
      {327, TControlKind::AutoCheckBox, "Treat multiple delimeters as one"},
      {315, TControlKind::AutoCheckBox, "Skip white spaces"},
      {314, TControlKind::AutoCheckBox, "Suppress error reporting"},
      {-1, TControlKind::GroupBox, "Column delimeters", 0, false, owl::TLayout::SameRow},
      {329, TControlKind::AutoCheckBox, "Tab"},
      {328, TControlKind::AutoCheckBox, "Space"},
      {330, TControlKind::AutoCheckBox, "Comma", 0, false, owl::TLayout::SameRow},
      {331, TControlKind::AutoCheckBox, "Colon", 0, false, owl::TLayout::SameRow},
      {-1, TControlKind::GroupBox, "Data type of each column"},
      {-1, TControlKind::Static, "Column 1:"},
      {306, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST},
      {-1, TControlKind::Static, "Column 2:"},
      {307, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST},
      {-1, TControlKind::Static, "Name:", 0, false, owl::TLayout::EndGroup},
      {922, TControlKind::Edit, "Rose 1"},
      {406, TControlKind::ListBox, ""},
      {301, TControlKind::Static, "/data/faults.txt"},
      {1, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {2, TControlKind::PushButton, "Cancel"}}});

// Each member is tied to a control of template 300 by its number, so changing a number here means
// changing the matching entry in the table above.
class DemoDlg : public owl::TDialog {
public:
    DemoDlg()
        : owl::TDialog(nullptr, 300),
          Col1(this, 306),
          Col2(this, 307),
          List(this, 406),
          Tab(this, 329) {}

protected:
    // The base call comes first and the controls bound in the constructor are filled after it.
    // Index 0 and 1 select Dip direction and Dip, the list shows Station B, and the Tab box starts
    // checked.
    void SetupWindow() override {
        owl::TDialog::SetupWindow();
        for (const char* s : {"Dip direction", "Dip", "Strike", "Plunge", "Trend"}) {
            Col1.AddString(s);
            Col2.AddString(s);
        }
        Col1.SetSelIndex(0);
        Col2.SetSelIndex(1);
        for (const char* s : {"Station A", "Station B", "Station C"}) List.AddString(s);
        List.SetSelIndex(1);
        Tab.Check();
    }
    owl::TComboBox Col1, Col2;
    owl::TListBox List;
    owl::TCheckBox Tab;
};

}  // namespace

// The exit status is 0 only when the dialog ends with OK, so a script can tell OK from Cancel.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    DemoDlg dlg;
    return dlg.Execute() == owl::IDOK ? 0 : 1;
}
