// The plot window's text annotations: added, dragged, modified and deleted
// with the mouse, each change but the drag undoable, drawn over the plot and
// never into its image, and kept at their place on the plot when the window
// is resized.

#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>

#include "Trevalinor/resources/ChooseNameIds.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/CreatePlotLabelIds.h"
#include "Trevalinor/windows/TextPlotAnnotation.h"
#include "tests/Trevalinor/windows/PlotWindowUi.h"
#include "tests/support/gui/Mouse.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/plots/AnnotationManager.h"

namespace plotWindowTest {
namespace {

using owl::testing::RightClick;
using tlCommand::CommandManager;
namespace Label = CreatePlotLabelIds;

// The box of an annotation on the screen, a pixel round it included.
QRect Box(const kxCore::PlotAnnotation& a) {
    // Floor and ceil widen the box to whole pixels, and the extra pixel catches antialiased edges;
    // a box from 10.4 to 30.6 becomes 9 to 32.
    return QRect(QPoint(static_cast<int>(std::floor(a.bb().xMin())) - 1,
                        static_cast<int>(std::floor(a.bb().yMin())) - 1),
                 QPoint(static_cast<int>(std::ceil(a.bb().xMax())) + 1,
                        static_cast<int>(std::ceil(a.bb().yMax())) + 1));
}

// Rounds to the nearest pixel, so a centre at 99.5 clicks at 100.
owl::TPoint Centre(const kxCore::PlotAnnotation& a) {
    return {static_cast<int>(std::lround(a.centerPoint().x())),
            static_cast<int>(std::lround(a.centerPoint().y()))};
}

class PlotAnnotations : public PlotWindowUiTest {
protected:
    // The box an annotation of the text gets: two "6" wider, a fifth taller.
    static owl::TSize Fitted(TPlotMDIChild& window, const std::string& text) {
        // For example, an extent of 80 by 15 for the text with "66" added gives a box of 80 by 18.
        const owl::TSize extent = AnnotationTextExtent(*window.DrawingDC, text + "66");
        return {extent.cx, static_cast<int>(std::lround(1.2 * extent.cy))};
    }
};

TEST_F(PlotAnnotations, AddDragModifyAndDeleteEachUndoneButTheDrag) {
    TPlotMDIChild* window = PlottedStereoWindow();
    // Image is the window's plot image without the overlay, taken before any annotation, and
    // serves as the reference for every comparison below.
    const QImage plot = Image(*window);
    const kxCore::DocumentId doc = window->GetDocumentId();
    CommandManager& history = CommandManager::instance();

    // Added in the middle of the window, its box fitted to its text.
    const auto annotation = AddAnnotation(*window, "Cluster A");
    ASSERT_TRUE(annotation);
    const owl::TRect client = window->GetClientRect();
    EXPECT_EQ(Centre(*annotation), owl::TPoint(client.Width() / 2, client.Height() / 2));
    EXPECT_EQ(static_cast<int>(std::lround(annotation->bb().width())),
              Fitted(*window, "Cluster A").cx);
    EXPECT_EQ(static_cast<int>(std::lround(annotation->bb().height())),
              Fitted(*window, "Cluster A").cy);
    // A plotted window already holds one history entry (the empty-text test checks this), so the
    // add is the second.
    EXPECT_EQ(history.size(doc), 2u);
    // The annotation is drawn only in the shown view and leaves the plot image untouched.
    EXPECT_EQ(Image(*window), plot);
    const QImage annotated = Shown(*window);
    // Inside the annotation's box the shown view differs from the bare plot, which proves the
    // annotation is drawn.
    EXPECT_NE(Part(annotated, Box(*annotation)), Part(plot, Box(*annotation)));
    ASSERT_TRUE(history.undoCommand(doc));
    // Undo removes the annotation, and redo must bring back the same object, not a copy.
    EXPECT_FALSE(window->Annotations->hasAnnotations());
    EXPECT_EQ(Shown(*window), plot);
    ASSERT_TRUE(history.redoCommand(doc));
    ASSERT_EQ(window->Annotations->annotations().size(), 1u);
    EXPECT_EQ(window->Annotations->annotations()[0], annotation);
    EXPECT_EQ(Shown(*window), annotated);

    // Dragged: the old place shows the plot again at every step, whole.
    window->Changed = false;
    const owl::TPoint start = Centre(*annotation);
    const QRect first = Box(*annotation);
    owl::testing::MouseDown(*window, start);
    for (int step = 1; step <= 4; ++step) {
        owl::testing::MouseMove(*window, {start.x + 15 * step, start.y + 30 * step});
        const QImage shown = Shown(*window);
        // At each step the old box must show exactly the plot again, with no trail left from
        // earlier positions.
        EXPECT_EQ(Part(shown, first), Part(plot, first)) << "step " << step;
        EXPECT_NE(Part(shown, Box(*annotation)), Part(plot, Box(*annotation))) << "step " << step;
    }
    // The release lands on the fourth step's point, 4 × 15 and 4 × 30 from the start.
    owl::testing::MouseUp(*window, {start.x + 60, start.y + 120});
    EXPECT_EQ(Centre(*annotation), owl::TPoint(start.x + 60, start.y + 120));
    EXPECT_TRUE(window->Changed);
    // The drag marks the window but adds no history entry.
    EXPECT_EQ(history.size(doc), 2u);
    EXPECT_EQ(Image(*window), plot);
    const QImage dragged = Shown(*window);
    // Writes the dragged view as a PNG in the working directory, and the test fails if the save
    // does.
    ASSERT_TRUE(dragged.save("plot_window_annotation.png"));
    EXPECT_EQ(Part(dragged, first), Part(plot, first));

    // Modified by a double click: a new text and a box fitted to it.
    std::string shownText;
    // The dialog script is queued before the double click opens the dialog. Do reads the edit's
    // current text before SetText replaces it, so shownText holds the text the dialog opened with.
    driver.ExpectDialog(Label::Dialog)
        .Do([&](owl::TWindow& w) {
            shownText =
                w.GetDlgItem(ChooseNameIds::NameEdit)->property("text").toString().toStdString();
        })
        .SetText(ChooseNameIds::NameEdit, "Fold hinge")
        .Press(owl::IDOK);
    owl::testing::DoubleClick(*window, Centre(*annotation));
    EXPECT_EQ(shownText, "Cluster A");
    auto* text = dynamic_cast<TextPlotAnnotation*>(annotation.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Fold hinge");
    EXPECT_EQ(static_cast<int>(std::lround(annotation->bb().width())),
              Fitted(*window, "Fold hinge").cx);
    // Refitting the box to the new text keeps its centre where the drag left it.
    EXPECT_EQ(Centre(*annotation), owl::TPoint(start.x + 60, start.y + 120));
    EXPECT_EQ(history.size(doc), 3u);
    ASSERT_TRUE(history.undoCommand(doc));
    EXPECT_EQ(text->text(), "Cluster A");
    ASSERT_TRUE(history.redoCommand(doc));
    EXPECT_EQ(text->text(), "Fold hinge");
    const QImage modified = Shown(*window);

    // Deleted from the menu of a right click on it.
    driver.ExpectPopupMenu(CM_DELETEANNOTATION);
    RightClick(*window, Centre(*annotation));
    const auto& items = driver.PopupMenus().back();
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const owl::TPopupMenuItem& i) {
        return i.Id == CM_MODIFYANNOTATION;
    }));
    EXPECT_FALSE(window->Annotations->hasAnnotations());
    EXPECT_EQ(Shown(*window), plot);
    ASSERT_TRUE(history.undoCommand(doc));
    EXPECT_EQ(window->Annotations->annotations().size(), 1u);
    EXPECT_EQ(Shown(*window), modified);
}

// Drags the annotation onto the pole point, resizes the window, and checks that the annotation
// moves with the plot's scale.
TEST_F(PlotAnnotations, ResizingKeepsAnAnnotationAtItsPlaceOnThePlot) {
    TPlotMDIChild* window = PlottedStereoWindow();
    const auto annotation = AddAnnotation(*window, "Poles");
    ASSERT_TRUE(annotation);
    const owl::TPoint start = Centre(*annotation);
    Drag(*window, {start, {PoleX, PoleY}});
    ASSERT_EQ(Centre(*annotation), owl::TPoint(PoleX, PoleY));
    // From a plot of 400 pixels about (222, 222) to one of 600 about (322, 322).
    window->ResizeWindow(654, 573);
    window->EvExitSizeMove();
    ASSERT_FLOAT_EQ(window->GetPlotParams().getPlotSize().xSize(), 600.0f);
    // The plot grows from 400 to 600 pixels, a factor of 1.5, and its centre moves from 22 + 200
    // to 22 + 300. A point 50 right of the old centre should end 75 right of the new one.
    EXPECT_NEAR(annotation->centerPoint().x(), 322 + 1.5 * (PoleX - 222), 1.0);
    EXPECT_NEAR(annotation->centerPoint().y(), 322 + 1.5 * (PoleY - 222), 1.0);
    // Only the position scales; the box keeps the size that fits its text.
    EXPECT_NEAR(annotation->bb().width(), Fitted(*window, "Poles").cx, 1.0);
    // The resize is on the history, and undoing it returns the annotation to the pole point.
    ASSERT_TRUE(CommandManager::instance().undoCommand(window->GetDocumentId()));
    EXPECT_NEAR(annotation->centerPoint().x(), PoleX, 1.0);
    EXPECT_NEAR(annotation->centerPoint().y(), PoleY, 1.0);
}

TEST_F(PlotAnnotations, AnEmptyTextAddsNothing) {
    TPlotMDIChild* window = PlottedStereoWindow();
    // The script enters an empty text and presses OK, then Cancel. The error message in between is
    // acknowledged with OK.
    driver.ExpectDialog(Label::Dialog)
        .SetText(ChooseNameIds::NameEdit, "")
        .Press(owl::IDOK)
        .Press(owl::IDCANCEL);
    driver.ExpectMessage(owl::IDOK);
    window->SendCommand(CM_ADDANNOTATION);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Plot annotation error");
    EXPECT_EQ(driver.Messages()[0].Text, "Cannot create empty annotation");
    ASSERT_TRUE(window->Annotations);
    EXPECT_FALSE(window->Annotations->hasAnnotations());
    // The history keeps only the plotted window's single entry.
    EXPECT_EQ(CommandManager::instance().size(window->GetDocumentId()), 1u);
}

}  // namespace
}  // namespace plotWindowTest
