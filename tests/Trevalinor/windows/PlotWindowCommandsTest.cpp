// The window-side plot commands: what each adds to its library step on the
// plot window (caption, fitting, the changed mark, the mementos it keeps).

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "Trevalinor/windows/PlotWindowCommands.h"
#include "tests/Trevalinor/windows/PlotWindowFixture.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/StereoPlotParams.h"
#include "tlCore/plots/TextPlotAnnotation.h"

namespace plotWindowTest {
namespace {

using tlCommand::CommandManager;

// Contour settings for the Kamb method at 2 sigma, contouring planes only, on a grid of the given
// size.
kxCore::ContourParams Kamb(unsigned grid) {
    kxCore::ContourParams settings;
    settings.contourMethod() = kxCore::Contour_Kamb;
    settings.signifSigma() = 2.0;
    settings.gridSize() = grid;
    settings.types().planes(true);
    return settings;
}

// A square plot whose frame is offset by 22 on both axes.
kxCore::PlotSize Square(float side) {
    return kxCore::PlotSize(side, side, 22, 22, kxCore::PlotSize::Point(0, 0));
}

// A resize whose memento is the library's own kind, not the window's.
class ForeignMementoResize : public ResizePlotCommand {
public:
    using ResizePlotCommand::ResizePlotCommand;

protected:
    // When the base step fails, its result passes through and the memento stays as it was. Only
    // after a success is the memento swapped for the library's type.
    bool doCommandImpl() override {
        if (!ResizePlotCommand::doCommandImpl()) return false;
        memento(std::make_shared<tlCommand::ResizePlotCommandMemento>());
        return true;
    }
};

// Resizing changes the window's size but does not set the changed mark.
TEST_F(PlotWindowTest, AResizeFitsTheWindowAndLeavesTheChangedMarkAlone) {
    TPlotMDIChild* window = OpenStereoWindow();
    const kxCore::DocumentId doc = window->GetDocumentId();
    auto resize = std::make_shared<ResizePlotCommand>(window, Square(300));
    ASSERT_TRUE(CommandManager::instance().doCommand(doc, resize));
    EXPECT_FALSE(window->Changed);
    EXPECT_EQ(window->GetWindowRect().Width(), 354);
    EXPECT_EQ(window->GetWindowRect().Height(), 373);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<const SizeChangedPlotMemento>(std::as_const(*resize).memento()));
    ASSERT_TRUE(CommandManager::instance().undoCommand(doc));
    // Undo returns to the opening plot size of 400. The window is 100 wider, matching the
    // difference between 400 and 300.
    EXPECT_EQ(window->GetWindowRect().Width(), 454);
    EXPECT_FLOAT_EQ(window->GetPlotParams().getPlotSize().xSize(), 400.0f);
    ASSERT_TRUE(CommandManager::instance().redoCommand(doc));
    EXPECT_FLOAT_EQ(window->GetPlotParams().getPlotSize().xSize(), 300.0f);
    EXPECT_FALSE(window->Changed);
}

TEST_F(PlotWindowTest, AResizeUndoesOnlyWithTheWindowsOwnMemento) {
    TPlotMDIChild* window = OpenStereoWindow();
    const kxCore::DocumentId doc = window->GetDocumentId();
    ASSERT_TRUE(CommandManager::instance().doCommand(
        doc, std::make_shared<ForeignMementoResize>(window, Square(300))));
    // The library's memento carries nothing for the window, so undo fails and the plot keeps its
    // new size of 300.
    EXPECT_FALSE(CommandManager::instance().undoCommand(doc));
    EXPECT_FLOAT_EQ(window->GetPlotParams().getPlotSize().xSize(), 300.0f);
}

TEST_F(PlotWindowTest, RenamingCaptionsTheWindowWithoutMarkingIt) {
    TPlotMDIChild* window = OpenStereoWindow("Old");
    const kxCore::DocumentId doc = window->GetDocumentId();
    ASSERT_TRUE(CommandManager::instance().doCommand(
        doc, std::make_shared<RenamePlotCommand>(window, "New")));
    // The caption is the plot title followed by " (Plot)". Undo restores both the caption and the
    // title.
    EXPECT_EQ(window->GetCaption(), "New (Plot)");
    EXPECT_FALSE(window->Changed);
    ASSERT_TRUE(CommandManager::instance().undoCommand(doc));
    EXPECT_EQ(window->GetCaption(), "Old (Plot)");
    EXPECT_EQ(window->GetTitle(), "Old");
    ASSERT_TRUE(CommandManager::instance().redoCommand(doc));
    EXPECT_EQ(window->GetCaption(), "New (Plot)");
}

TEST_F(PlotWindowTest, ContouringKeepsTheWindowsMementoAndUndoes) {
    TPlotMDIChild* window = OpenStereoWindow();
    const kxCore::DocumentId doc = window->GetDocumentId();
    ASSERT_TRUE(PlotData(*window, LoadClusteredData(), true));
    // Cleared after plotting so that the check below sees only the contour's mark.
    window->Changed = false;
    auto contour = std::make_shared<ContourPlotCommand>(window, Kamb(50));
    ASSERT_TRUE(CommandManager::instance().doCommand(doc, contour));
    EXPECT_TRUE(window->Changed);
    // The contour command must keep the window's own contour memento.
    EXPECT_TRUE(std::dynamic_pointer_cast<const ContourChangedPlotMemento>(
        std::as_const(*contour).memento()));
    kxCore::ContourParams shown;
    EXPECT_TRUE(window->GetContourParams(shown));
    EXPECT_TRUE(window->SendCommand(1351));  // Clear Plot Contours
    EXPECT_FALSE(window->GetContourParams(shown));
    // The first undo reverses the clear, which shows the clear went through the history. The
    // second undo reverses the contour itself.
    ASSERT_TRUE(CommandManager::instance().undoCommand(doc));
    EXPECT_TRUE(window->GetContourParams(shown));
    ASSERT_TRUE(CommandManager::instance().undoCommand(doc));
    EXPECT_FALSE(window->GetContourParams(shown));
}

TEST_F(PlotWindowTest, AFailedContourLeavesNoMementoAndNoMark) {
    TPlotMDIChild* window = OpenStereoWindow();
    ASSERT_TRUE(PlotData(*window, LoadClusteredData(), true));
    window->Changed = false;
    // The library step finds no plot under the window's document.
    kxCore::PlotManager::instance().destroy(window->GetDocumentId());
    auto contour = std::make_shared<ContourPlotCommand>(window, Kamb(50));
    // Runs the command directly, outside the manager, so the test can check that a failed step
    // keeps no memento and leaves the mark unset.
    EXPECT_FALSE(contour->doCommand());
    EXPECT_FALSE(contour->hasMemento());
    EXPECT_FALSE(window->Changed);
}

TEST_F(PlotWindowTest, TurningTheLegendOnAStereoPlotRefitsTheWindowOnDoOnly) {
    TPlotMDIChild* window = OpenStereoWindow();
    const kxCore::DocumentId doc = window->GetDocumentId();
    auto params = window->GetPlotParams().clone();
    params->setShowPlotLegend(true);
    ASSERT_TRUE(CommandManager::instance().doCommand(
        doc, std::make_shared<StylePlotCommand>(window, *params, kxCore::PlotState())));
    // On do, the window turns on the client's legend flag.
    EXPECT_TRUE(client->PlotDisplay.getDisplayPlotLegend());
    // With the legend shown the window is 100 wider than the 454 it has at the opening size.
    EXPECT_EQ(window->GetWindowRect().Width(), 554);
    EXPECT_TRUE(window->Changed);
    ASSERT_TRUE(CommandManager::instance().undoCommand(doc));
    // Undo leaves the window's width as it was; the window is refit only on do.
    EXPECT_EQ(window->GetWindowRect().Width(), 554);
}

TEST_F(PlotWindowTest, DeletingAnAnnotationMarksTheWindowAndUndoes) {
    TPlotMDIChild* window = OpenStereoWindow();
    const kxCore::DocumentId doc = window->GetDocumentId();
    // A fresh manager holding the single annotation, with id 1, replaces whatever the window had.
    window->Annotations = std::make_shared<kxCore::AnnotationManager>();
    auto note = std::make_shared<kxCore::TextPlotAnnotation>(kxCore::PlotAnnotationId(1));
    ASSERT_TRUE(window->Annotations->add(note));
    ASSERT_TRUE(CommandManager::instance().doCommand(
        doc, std::make_shared<DeleteAnnotationPlotCommand>(window, note)));
    EXPECT_FALSE(window->Annotations->hasAnnotations());
    // Deleting an annotation sets the changed mark, and undo puts the annotation back.
    EXPECT_TRUE(window->Changed);
    ASSERT_TRUE(CommandManager::instance().undoCommand(doc));
    EXPECT_TRUE(window->Annotations->hasAnnotations());
}

}  // namespace
}  // namespace plotWindowTest
