#pragma once

// What the plot option page tests share: the window an option sheet belongs
// to, which counts the apply notices its pages send (there is no main window
// in the tests, so they reach the sheet's parent), and the sheet on show.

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

}  // namespace optionSheetTest
