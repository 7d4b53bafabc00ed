#pragma once

// What the plot option page tests share: the window an option sheet belongs
// to, which counts the apply notices its pages send (there is no main window
// in the tests, so they reach the sheet's parent), the sheet on show, and
// readers of the controls of the page on show.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "Trevalinor/resources/PrivateCommandIds.h"
#include "platform/owl/PropertySheet.h"
#include "platform/owl/Window.h"

namespace optionSheetTest {

class ApplyReceiver : public owl::TWindow {
public:
    ApplyReceiver() : owl::TWindow(nullptr, "receiver") {}
    std::vector<int> Notices;
    std::function<void()> OnNotice;

protected:
    void CmRose() { Notice(CM_APPLYROSE); }
    void CmStereo() { Notice(CM_APPLYSTEREO); }
    void CmTangent() { Notice(CM_APPLYTANGENT); }
    void Notice(int id) {
        Notices.push_back(id);
        if (OnNotice) OnNotice();
    }
    DECLARE_RESPONSE_TABLE(ApplyReceiver);
};

// A sheet on show and its page under test, for the scripts' looks.
struct ShownSheet {
    // Runs the sheet; true when it closed with OK.
    bool RunSheet(owl::TPropertySheet& sheet, owl::TWindow& page) {
        Sheet = &sheet;
        Page = &page;
        const bool ok = sheet.Execute() != 0;
        Sheet = nullptr;
        Page = nullptr;
        return ok;
    }
    owl::TPropertySheet* Sheet = nullptr;
    owl::TWindow* Page = nullptr;
};

inline QAbstractButton* Button(owl::TWindow& w, int id) {
    return static_cast<QAbstractButton*>(w.GetDlgItem(id));
}
inline bool Checked(owl::TWindow& w, int id) {
    return Button(w, id)->isChecked();
}
inline bool Enabled(owl::TWindow& w, int id) {
    return w.GetDlgItem(id)->isEnabled();
}
inline std::string ComboText(owl::TWindow& w, int id) {
    return static_cast<QComboBox*>(w.GetDlgItem(id))->currentText().toStdString();
}
inline std::vector<std::string> ComboEntries(owl::TWindow& w, int id) {
    auto* combo = static_cast<QComboBox*>(w.GetDlgItem(id));
    std::vector<std::string> names;
    for (int i = 0; i < combo->count(); ++i) names.push_back(combo->itemText(i).toStdString());
    return names;
}
inline std::string EditText(owl::TWindow& w, int id) {
    return static_cast<QLineEdit*>(w.GetDlgItem(id))->text().toStdString();
}

}  // namespace optionSheetTest
