// Every dialog of the program built against its template: creating it binds
// each of its control objects to a control of the template, and a control the
// template lacks (or of another kind) fails the build of the dialog. A new
// dialog adds one row to ProgramDialogs.cpp; its own test file then scripts
// OK, Cancel and the bad inputs (see GenericBasesTest.cpp).

#include <gtest/gtest.h>

#include <memory>

#include "platform/owl/Dialog.h"
#include "tests/Trevalinor/resources/ProgramDialogs.h"

namespace {

using programDialogs::DialogRow;

TEST(DialogTemplates, EveryDialogBuildsAgainstItsTemplate) {
    for (const DialogRow& row : programDialogs::ProgramDialogs()) {
        SCOPED_TRACE(row.Name);
        std::unique_ptr<owl::TDialog> dialog = row.Make(nullptr);
        ASSERT_NE(dialog->GetTemplate(), nullptr) << "no template";
        EXPECT_NO_THROW(dialog->Create());
        EXPECT_TRUE(dialog->IsWindow());
        for (owl::TWindow* control : dialog->GetChildren()) {
            EXPECT_TRUE(control->IsWindow()) << "control " << control->GetId() << " is not bound";
            EXPECT_NE(dialog->GetDlgItem(control->GetId()), nullptr);
        }
        dialog->Destroy(owl::IDCANCEL);
        EXPECT_FALSE(dialog->IsWindow());
    }
}

}  // namespace
