// Every dialog and property sheet of the program opened over the main window,
// as a person opens it: centred on the main window, wholly on the screen (also
// when the main window hangs off it), at its template's size unless its layout
// needs more to show every control whole, and never cut below that.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/owl/Dialog.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/PropertySheet.h"
#include "platform/owl/detail/DialogData.h"
#include "tests/Trevalinor/resources/ProgramDialogs.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/gui/Driver.h"

namespace {

using programDialogs::DialogRow;
using programDialogs::SheetRow;

struct Placement {
    const char* Name;
    QRect Frame;   // the main window's frame
    bool Centred;  // a dialog centred on it fits on the screen
};

// The offscreen screen is 800 x 800.
const Placement Placements[] = {
    {"main window in the middle", QRect(50, 40, 700, 700), true},
    {"main window hanging off the bottom right", QRect(460, 520, 700, 500), false},
};

// How a dialog was seen while it was open.
struct Seen {
    QRect Frame;
    QSize Size, Least, TemplateSize;
    int HeightForWidth = 0;
    bool Shown = false;
    // Controls shown only in part (cut by the dialog or a group box).
    std::vector<int> Cut;
};

Seen Look(owl::TWindow& window, const owl::TDialogTemplate* tmpl) {
    QWidget* w = window.GetHandle();
    Seen seen;
    seen.Shown = true;
    seen.Frame = w->frameGeometry();
    seen.Size = w->size();
    // The least size the layout (and any control placed by position) needs.
    seen.Least = w->minimumSizeHint().expandedTo(w->minimumSize());
    if (const QLayout* layout = w->layout(); layout && layout->hasHeightForWidth())
        seen.HeightForWidth = layout->totalHeightForWidth(seen.Size.width());
    if (tmpl) seen.TemplateSize = owl::detail::TemplateSize(*tmpl, w);
    if (auto* dialog = dynamic_cast<owl::TDialog*>(&window)) {
        for (int id : dialog->GetItemIds()) {
            const QWidget* control = dialog->GetDlgItem(id);
            if (control && control->isVisibleTo(w) && !control->rect().isEmpty() &&
                control->visibleRegion().boundingRect() != control->rect()) {
                seen.Cut.push_back(id);
            }
        }
    }
    return seen;
}

class DialogGeometry : public testSupport::CleanCoreTest {
protected:
    void Open(const Placement& placement) {
        frame = std::make_unique<owl::TFrameWindow>(nullptr, "Trevalinor");
        frame->Create();
        frame->GetHandle()->setGeometry(placement.Frame);
        frame->ShowWindow(owl::SW_SHOW);
    }
    void TearDown() override {
        frame.reset();
        CleanCoreTest::TearDown();
    }
    // Wholly on the screen, and centred on the main window unless that
    // would leave the screen: then it stands against the edge nearest the
    // main window's middle.
    void ExpectPlaced(const Seen& seen, const Placement& placement) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(seen.Frame))
            << "frame " << seen.Frame.x() << "," << seen.Frame.y() << " " << seen.Frame.width()
            << "x" << seen.Frame.height();
        const QPoint offset = seen.Frame.center() - placement.Frame.center();
        if (placement.Centred) {
            EXPECT_LE(std::abs(offset.x()), 1);
            EXPECT_LE(std::abs(offset.y()), 1);
        } else {
            EXPECT_TRUE(std::abs(offset.x()) <= 1 || seen.Frame.right() == screen.right());
            EXPECT_TRUE(std::abs(offset.y()) <= 1 || seen.Frame.bottom() == screen.bottom());
        }
    }

    // Nothing is cut off, and nothing is larger than the template unless the
    // layout needs it; a dialog that needs more than the screen spans it.
    static void ExpectSized(const Seen& seen) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize frame = seen.Frame.size() - seen.Size;
        const QSize least(seen.Least.width(), std::max(seen.Least.height(), seen.HeightForWidth));
        const bool fits = least.width() + frame.width() <= screen.width() &&
                          least.height() + frame.height() <= screen.height();
        if (fits) {
            EXPECT_EQ(seen.Cut, std::vector<int>()) << "controls cut off";
        }
        if (least.width() + frame.width() <= screen.width()) {
            EXPECT_GE(seen.Size.width(), least.width());
            EXPECT_LE(seen.Size.width(), std::max(seen.TemplateSize.width(), least.width()));
        } else {
            EXPECT_EQ(seen.Frame.width(), screen.width());
        }
        if (least.height() + frame.height() <= screen.height()) {
            EXPECT_GE(seen.Size.height(), least.height());
            EXPECT_LE(seen.Size.height(), std::max(seen.TemplateSize.height(), least.height()));
        } else {
            EXPECT_EQ(seen.Frame.height(), screen.height());
        }
    }

    std::unique_ptr<owl::TFrameWindow> frame;
};

int CloseButton(const owl::TDialogTemplate& tmpl) {
    for (const owl::TControlTemplate& c : tmpl.Controls) {
        if (c.Id == owl::IDCANCEL) return owl::IDCANCEL;
    }
    return owl::IDOK;
}

TEST_F(DialogGeometry, EveryDialogOpensCentredWhollyOnTheScreenAtItsTemplatesSize) {
    int opened = 0;
    for (const Placement& placement : Placements) {
        SCOPED_TRACE(placement.Name);
        Open(placement);
        for (const DialogRow& row : programDialogs::ProgramDialogs()) {
            SCOPED_TRACE(row.Name);
            std::unique_ptr<owl::TDialog> dialog = row.Make(frame.get());
            // Pages open in their sheets (below).
            if (dynamic_cast<owl::TPropertyPage*>(dialog.get())) continue;
            const owl::TDialogTemplate* tmpl = dialog->GetTemplate();
            ASSERT_NE(tmpl, nullptr);
            Seen seen;
            if (row.Modeless) {
                dialog->Create();
                dialog->ShowWindow(owl::SW_SHOW);
                seen = Look(*dialog, tmpl);
                dialog->Destroy(owl::IDCANCEL);
            } else {
                owl::testing::Driver driver;
                driver.ExpectDialog(tmpl->Id)
                    .Do([&](owl::TWindow& w) { seen = Look(w, tmpl); })
                    .Press(CloseButton(*tmpl));
                dialog->Execute();
            }
            ASSERT_TRUE(seen.Shown);
            ++opened;
            ExpectPlaced(seen, placement);
            ExpectSized(seen);
        }
    }
    EXPECT_GT(opened, 0);
}

TEST_F(DialogGeometry, EverySheetOpensCentredWhollyOnTheScreenWithRoomForEachPage) {
    for (const Placement& placement : Placements) {
        SCOPED_TRACE(placement.Name);
        Open(placement);
        for (const SheetRow& row : programDialogs::ProgramSheets()) {
            SCOPED_TRACE(row.Name);
            programDialogs::ProgramSheet made = row.Make(frame.get());
            std::vector<Seen> sheetSeen;
            std::vector<QSize> pageSizes, pageShown, pageTemplates;
            owl::testing::Driver driver;
            owl::testing::DialogScript& script = driver.ExpectSheet(made.Sheet->GetCaption());
            for (std::size_t i = 0; i < made.Pages.size(); ++i) {
                owl::TPropertyPage* page = made.Pages[i].get();
                script.Page(static_cast<int>(i)).Do([&, page](owl::TWindow& sheet) {
                    sheetSeen.push_back(Look(sheet, nullptr));
                    const QWidget* area = page->GetHandle();
                    if (!area) return ADD_FAILURE() << "page not shown";
                    pageSizes.push_back(area->size());
                    // The page shows whole within its sheet.
                    pageShown.push_back(area->visibleRegion().boundingRect().size());
                    pageTemplates.push_back(owl::detail::TemplateSize(*page->GetTemplate(), area)
                                                .expandedTo(area->minimumSizeHint()));
                });
            }
            script.Press(owl::IDCANCEL);
            made.Sheet->Execute();
            ASSERT_EQ(sheetSeen.size(), made.Pages.size());
            for (std::size_t i = 0; i < made.Pages.size(); ++i) {
                SCOPED_TRACE("page " + std::to_string(i));
                ExpectPlaced(sheetSeen[i], placement);
                ExpectSized(sheetSeen[i]);
                EXPECT_TRUE(pageShown[i] == pageSizes[i])
                    << "shown " << pageShown[i].width() << "x" << pageShown[i].height() << " of "
                    << pageSizes[i].width() << "x" << pageSizes[i].height();
                // Each page has at least its template's room.
                EXPECT_GE(pageSizes[i].width(), pageTemplates[i].width());
                EXPECT_GE(pageSizes[i].height(), pageTemplates[i].height());
            }
            // The sheet opens no larger than its first page needs.
            EXPECT_EQ(sheetSeen.front().Size, sheetSeen.front().Least);
        }
    }
}

}  // namespace
