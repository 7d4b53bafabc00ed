// Every plot command, through the command manager: undo puts the plot and its
// window's annotations back exactly, redo makes the same change again, and a
// full history of 32 with the oldest entries dropping off keeps doing so. The
// sanitizers watch that no command reaches into a memento or a plot that the
// history or the plot manager has freed.

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/core/TestAccess.h"
#include "tests/support/core/TestPlot.h"
#include "tests/tlCommand/PlotCommandScene.h"
#include "tlCommand/AddAnalysisResultsPlotCommand.h"
#include "tlCommand/AddDataPlotCommand.h"
#include "tlCommand/ClearOverlaysPlotCommand.h"
#include "tlCommand/CommandManager.h"
#include "tlCommand/CreateAnnotationPlotCommand.h"
#include "tlCommand/CreateOverlayPlotCommand.h"
#include "tlCommand/DeleteAnnotationPlotCommand.h"
#include "tlCommand/ModifyAnnotationPlotCommand.h"
#include "tlCommand/ModifyStylePlotCommand.h"
#include "tlCommand/MoveAnnotationPlotCommand.h"
#include "tlCommand/QuickPlotCommand.h"
#include "tlCommand/RenamePlotCommand.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/plots/PlotManager.h"

using ornGraphics::RGBColor;
using plotCommandScene::Scene;
using plotCommandScene::WholeState;
using tlCommand::Command;
using tlCommand::CommandManager;

namespace {

using CommandPtr = std::shared_ptr<Command>;

// Keeps only the low eight bits, so colour channels built from large indices wrap instead of
// overflowing. For example, 7 * 39 = 273 gives 17.
std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value & 0xff);
}

// One row of the parameterised suite. make builds each command just before it is done, so it sees
// the scene as the earlier commands left it.
struct CommandCase {
    const char* name;
    const char* label;
    // The i-th command of a history, made just before it is done.
    std::function<CommandPtr(Scene&, int)> make;
    // False for the commands whose steps change nothing.
    bool changes = true;
    // False for the annotation commands, which act on the window's annotations.
    bool needsPlot = true;
    // Extra set-up before the first command.
    std::function<void(Scene&)> prepare = nullptr;
};

// Lets googletest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

// Cycles the plotting options with the variant. Variant mod 3 chooses planes as planes (0), as
// poles (1) or as dip directions (2), and odd variants plot faults as poles. For example, variant
// 5 gives planes as dip directions and faults as poles.
kxCore::WhatToPlot planesFaultsLines(int variant) {
    kxCore::WhatToPlot what;
    what.types().planes(true);
    what.types().faults(true);
    what.types().lines(true);
    what.types().lineations(true);
    what.types().special(true);
    what.setPlotPolesToPlanes(variant % 3 == 1);
    what.setPlotDipDirPlanes(variant % 3 == 2);
    what.setPlotPolesToFaults(variant % 2 == 1);
    return what;
}

// Starts from the text settings for variant + 7, then changes the text, and hides the annotation
// when variant mod 4 is 3 (for example, variants 3 and 7).
kxCore::TextPlotAnnotationParams changedSettings(int variant) {
    kxCore::TextPlotAnnotationParams settings = plotCommandScene::textSettings(variant + 7);
    settings.text("Changed " + std::to_string(variant));
    settings.visible(variant % 4 != 3);
    return settings;
}

// A function-local static, so the cases are built once and outlive every test that reads them
// through ValuesIn.
const std::vector<CommandCase>& commandCases() {
    static const std::vector<CommandCase> cases = {
        {"QuickPlot", "Add QuickPlot Data",
         [](Scene& scene, int i) -> CommandPtr {
             const auto& data = scene.data();
             // The second group holds a null entry; the do step must still succeed with it.
             tlCommand::QuickPlotCommand::Groups groups{
                 {{data[0], data[2]}, RGBColor(byte(5 * i), 0, 0)},
                 {{data[1], data[3], nullptr}, RGBColor(0, byte(5 * i), 0)}};
             return std::make_shared<tlCommand::QuickPlotCommand>(scene.id(), groups,
                                                                  planesFaultsLines(i));
         }},
        {"AddData", "Add Plot Data",
         [](Scene& scene, int i) -> CommandPtr {
             kxCore::StereoPlotParams styles;
             styles.getPlotSymbols().setPlaneColor(RGBColor(byte(7 * i), 50, 50));
             styles.getPlotSymbols().setFaultSize(i % 2 ? ornGraphics::Size_5
                                                        : ornGraphics::Size_2);
             // The variant is i + 1, so AddData uses other plotting options than QuickPlot does
             // for the same i.
             return std::make_shared<tlCommand::AddDataPlotCommand>(
                 scene.id(), scene.data(), planesFaultsLines(i + 1), styles);
         }},
        {"AddAnalysisResults", "Add Analysis Results",
         [](Scene& scene, int i) -> CommandPtr {
             kxCore::GenericBasePlotParams style;
             style.setColor(RGBColor(0, byte(3 * i), 90));
             // The plot type alternates between special and line with i, which also changes the
             // results' style from one command to the next.
             style.setType(i % 2 ? kxCore::Plot_Special : kxCore::Plot_Line);
             std::list<kxCore::SpecialData> results;
             // Azimuths wrap at 360. For example, i = 39 gives 390 % 360 = 30, and the second
             // result gives 480 % 360 = 120.
             results.emplace_back((10 * i) % 360, 30, kxCore::GDTypes::GDType_Fish, "mean");
             results.emplace_back((10 * i + 90) % 360, 60, kxCore::GDTypes::GDType_Eig1, "");
             return std::make_shared<tlCommand::AddAnalysisResultsPlotCommand>(
                 scene.id(), results,
                 tlCommand::AddAnalysisResultsPlotCommand::Decorations{
                     std::make_shared<testSupport::TestDecoration>("cone " + std::to_string(i))},
                 style);
         }},
        {"Contour", "Contour Plot",
         [](Scene& scene, int i) -> CommandPtr {
             // The contour parameter cycles through 2, 3 and 4 with i.
             return std::make_shared<plotCommandScene::KeepingContour>(
                 scene.id(), testSupport::sampleContourParams(2 + i % 3));
         }},
        {"ClearContours", "Clear Plot Contours",
         [](Scene& scene, int) -> CommandPtr {
             return std::make_shared<plotCommandScene::KeepingClearContours>(scene.id());
         }},
        {"CreateOverlay", "Create Plot Overlay",
         [](Scene& scene, int i) -> CommandPtr {
             // The offsets vary with i, from -50 to 54 horizontally and from -40 to 28 vertically,
             // so successive overlays land at different places.
             const auto [x, y] = scene.pixel((i % 9) * 13 - 50, (i % 5) * 17 - 40);
             ornGraphics::GraphicsStyle style(
                 RGBColor(byte(4 * i), 0, 120), ornGraphics::Style_Solid, ornGraphics::Size_2,
                 i % 2 ? ornGraphics::Symbol_Great_Circle : ornGraphics::Symbol_Filled_Square);
             return std::make_shared<tlCommand::CreateOverlayPlotCommand>(scene.id(), x, y, style);
         }},
        {"ClearOverlays", "Clear Plot Overlays",
         [](Scene& scene, int) -> CommandPtr {
             return std::make_shared<tlCommand::ClearOverlaysPlotCommand>(scene.id());
         }},
        {"CreateAnnotation", "Create Plot Annotation",
         [](Scene& scene, int i) -> CommandPtr {
             // Annotation commands are marked as not needing the plot, which the destroyed-plot
             // test relies on.
             return std::make_shared<tlCommand::CreateAnnotationPlotCommand>(
                 scene.id(), scene.annotations(), plotCommandScene::textSettings(10 + i));
         },
         true, false},
        {"DeleteAnnotation", "Delete Plot Annotation",
         [](Scene& scene, int i) -> CommandPtr {
             // The index wraps around the annotation list, so any i picks a valid entry.
             const auto& list = scene.annotationList();
             return std::make_shared<tlCommand::DeleteAnnotationPlotCommand>(
                 scene.id(), scene.annotations(), list[static_cast<std::size_t>(i) % list.size()]);
         },
         true, false,
         [](Scene& scene) {
             // Enough to delete one at every step of a full history.
             for (int i = 0; i < 40; ++i) {
                 auto annotation = std::make_shared<kxCore::TextPlotAnnotation>(
                     kxCore::PlotAnnotationId(static_cast<std::uint32_t>(200 + i)));
                 annotation->set(plotCommandScene::textSettings(20 + i));
                 scene.annotations()->add(annotation);
             }
         }},
        {"ModifyAnnotation", "Modify Plot Annotation",
         [](Scene& scene, int i) -> CommandPtr {
             const auto& list = scene.annotationList();
             return std::make_shared<tlCommand::ModifyAnnotationPlotCommand>(
                 scene.id(), scene.annotations(), list[static_cast<std::size_t>(i) % list.size()],
                 changedSettings(i).cloneShared());
         },
         true, false},
        {"MoveAnnotation", "Move Plot Annotation",
         [](Scene& scene, int i) -> CommandPtr {
             // Always moves the first annotation. The case is flagged as changing nothing, so the
             // first test skips its check that the state differs.
             return std::make_shared<tlCommand::MoveAnnotationPlotCommand>(
                 scene.id(), scene.annotations(), scene.annotationList().front(),
                 ornGraphics::TwoDPoint<float>(static_cast<float>(i), 2.0f));
         },
         false, false},
        {"ModifyStyle", "Plot Style",
         [](Scene& scene, int i) -> CommandPtr {
             kxCore::StereoPlot& plot = scene.plot();
             // A copy of the plot's current parameters; only the copy is changed, and the command
             // applies it.
             kxCore::StereoPlotParams params = plot.plotParams();
             kxCore::PlotSymbols& symbols = params.getPlotSymbols();
             symbols.setLineColor(RGBColor(byte(6 * i), 0, 99));
             symbols.setFaultSize(i % 3 ? ornGraphics::Size_6 : ornGraphics::Size_1);
             symbols.setSpecialSymbol(i % 2 ? ornGraphics::Symbol_Open_Square
                                            : ornGraphics::Symbol_X);
             params.setShowPlotLegend(i % 2 == 0);
             // Each flag marks a part of the parameters changed above. They are combined with the
             // plot's current state bits when the command is built.
             unsigned int flags = kxCore::PlotState::Line_Color_Changed |
                                  kxCore::PlotState::Fault_Size_Changed |
                                  kxCore::PlotState::Special_Symbol_Changed |
                                  kxCore::PlotState::Display_Options_Changed;
             // Every other style turns the hemisphere over, overlays included.
             if (i % 2) {
                 params.setIsLowerHem(!params.getIsLowerHem());
                 flags |= kxCore::PlotState::Hemisphere_Changed;
             }
             return std::make_shared<tlCommand::ModifyStylePlotCommand>(
                 scene.id(), params, kxCore::PlotState(plot.plotState().get() | flags));
         }},
        {"Rename", "Plot Name",
         [](Scene& scene, int i) -> CommandPtr {
             return std::make_shared<tlCommand::RenamePlotCommand>(scene.id(),
                                                                   "Section " + std::to_string(i));
         }},
        {"Resize", "Resize Plot",
         [](Scene& scene, int i) -> CommandPtr {
             // Width and height grow with i, so each resize in a history differs from the one
             // before.
             const float f = static_cast<float>(i);
             return std::make_shared<plotCommandScene::KeepingResize>(
                 scene.id(), kxCore::PlotSize(300.0f + f, 280.0f + 2.0f * f, 10.0f, 12.0f,
                                              kxCore::PlotSize::Point(0.0f, 0.0f)));
         }},
    };
    return cases;
}

// Each test gets a fresh Scene, but the command manager is a single shared instance. Its history
// therefore outlasts a test unless it is cleared.
class PlotCommandHistory : public ::testing::TestWithParam<CommandCase> {
protected:
    void SetUp() override {
        // Runs before any command is made, so that make can rely on what the case set up.
        if (GetParam().prepare) GetParam().prepare(scene);
    }

    CommandPtr make(int i) { return GetParam().make(scene, i); }
    CommandManager& manager() { return CommandManager::instance(); }

    Scene scene;
};

// Names each instantiation after its case, so the names must be unique.
std::string caseName(const ::testing::TestParamInfo<CommandCase>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(PlotCommandHistory, UndoPutsTheStateBackAndRedoRepeatsTheChange) {
    const WholeState before = scene.take();
    const CommandPtr command = make(0);
    EXPECT_EQ(command->label(), GetParam().label);
    // Pre-filled, so the check afterwards shows that validate empties the message.
    std::string message = "left over";
    EXPECT_TRUE(command->validate(message));
    EXPECT_EQ(message, "");

    ASSERT_TRUE(manager().doCommand(scene.id(), command));
    const WholeState after = scene.take();
    // Only the cases flagged as changing something must leave a different state.
    if (GetParam().changes) {
        EXPECT_NE(after, before);
    }
    EXPECT_EQ(manager().undoLabel(scene.id()), GetParam().label);

    // Two rounds show that undo and redo can be repeated on the same command, not just done once.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_TRUE(manager().undoCommand(scene.id()));
        EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
        EXPECT_EQ(manager().redoLabel(scene.id()), GetParam().label);
        ASSERT_TRUE(manager().redoCommand(scene.id()));
        EXPECT_TRUE(plotCommandScene::sameState(after, scene.take()));
    }
}

// Forty commands through a history of 32: the oldest eight drop off, undo
// walks back through the 32 kept ones, state by state, and redo forward again.
TEST_P(PlotCommandHistory, FullHistoryOf32WithTheOldestDroppingOff) {
    // Forty commands into a history that keeps 32 entries.
    constexpr int Done = 40;
    std::vector<WholeState> states;
    for (int i = 0; i < Done; ++i) {
        // states[i] is the state just before command i; after the loop, states[40] is the final
        // state.
        states.push_back(scene.take());
        ASSERT_TRUE(manager().doCommand(scene.id(), make(i))) << "command " << i;
    }
    states.push_back(scene.take());
    EXPECT_EQ(manager().size(scene.id()), 32u);

    for (int k = 1; k <= 32; ++k) {
        ASSERT_TRUE(manager().undoCommand(scene.id())) << "undo " << k;
        // After k undos the state equals states[40 - k]. For example, k = 1 gives states[39] and k
        // = 32 gives states[8].
        ASSERT_TRUE(plotCommandScene::sameState(states[Done - k], scene.take())) << "undo " << k;
    }
    // The eight oldest commands were dropped, so a 33rd undo fails and the state stays at
    // states[8].
    EXPECT_FALSE(manager().undoCommand(scene.id()));
    EXPECT_TRUE(plotCommandScene::sameState(states[Done - 32], scene.take()));

    for (int k = 1; k <= 32; ++k) {
        ASSERT_TRUE(manager().redoCommand(scene.id())) << "redo " << k;
        // Redo k brings back states[8 + k], so k = 32 ends at states[40].
        ASSERT_TRUE(plotCommandScene::sameState(states[Done - 32 + k], scene.take()))
            << "redo " << k;
    }
    EXPECT_FALSE(manager().redoCommand(scene.id()));

    // Half undone, then a new command drops the undone half; then the whole
    // history goes, commands, mementos and all, while the plot lives on.
    for (int k = 0; k < 16; ++k) ASSERT_TRUE(manager().undoCommand(scene.id()));
    ASSERT_TRUE(manager().doCommand(scene.id(), make(Done)));
    EXPECT_EQ(manager().size(scene.id()), 17u);
    ASSERT_TRUE(manager().undoCommand(scene.id()));
    // Undoing the new command goes back to states[24], which is Done - 16.
    EXPECT_TRUE(plotCommandScene::sameState(states[Done - 16], scene.take()));
    // Clearing frees the commands and their mementos but does not touch the plot.
    manager().clear();
    EXPECT_TRUE(plotCommandScene::sameState(states[Done - 16], scene.take()));
}

// Once the window closes, the plot manager lets its plot go while the history
// keeps the commands: each step that needs the plot fails cleanly.
TEST_P(PlotCommandHistory, CommandsOnADestroyedPlotFail) {
    // One command done and one undone: the history now holds one undo entry and one redo entry.
    ASSERT_TRUE(manager().doCommand(scene.id(), make(0)));
    ASSERT_TRUE(manager().doCommand(scene.id(), make(1)));
    ASSERT_TRUE(manager().undoCommand(scene.id()));
    const bool needsPlot = GetParam().needsPlot;
    // Made before the plot is destroyed, since making a command may read the plot through the
    // scene.
    const CommandPtr late = make(2);

    kxCore::PlotManager::instance().destroy(scene.id());
    ASSERT_FALSE(kxCore::PlotManager::instance().plot(scene.id()));

    // Redo and both undos succeed only for the annotation commands, which act on the window's
    // annotations rather than the plot.
    EXPECT_EQ(manager().redoCommand(scene.id()), !needsPlot);
    EXPECT_EQ(manager().undoCommand(scene.id()), !needsPlot);
    EXPECT_EQ(manager().undoCommand(scene.id()), !needsPlot);
    if (needsPlot) {
        // A do step on a missing plot fails without taking a memento.
        EXPECT_FALSE(late->doCommand());
        EXPECT_FALSE(late->hasMemento());
    }
    // Clears the shared history so that it does not carry into the next test.
    manager().clear();
}

// One instantiation for each case, named by caseName.
INSTANTIATE_TEST_SUITE_P(EveryCommand, PlotCommandHistory, ::testing::ValuesIn(commandCases()),
                         caseName);
