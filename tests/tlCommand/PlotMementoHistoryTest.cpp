// Plot mementos kept in a command history outlive the plot they were taken
// from: they hold copies, never pointers into the plot.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "tests/support/core/PlotSnapshot.h"
#include "tests/support/core/TestPlot.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCommand/CommandStack.h"
#include "tlCore/plots/ContourChangedPlotMemento.h"
#include "tlCore/plots/DataChangedPlotMemento.h"
#include "tlCore/plots/DecorationChangedPlotMemento.h"
#include "tlCore/plots/OverlaysChangedPlotMemento.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"

using kxCore::Plot;
using testSupport::PlotSnapshot;
using testSupport::TestPlot;

namespace {

using Change = std::function<std::shared_ptr<ornShared::Memento>(Plot&)>;
using Restore = std::function<void(Plot&, ornShared::Memento&)>;

// A plot command that reaches its plot through a weak pointer, as the real
// ones reach it through the plot manager: once the plot is gone, its steps fail.
class PlotChangeCommand : public tlCommand::Command {
public:
    // The document id is fixed at 1; the plot is reached only through the weak pointer, never
    // owned.
    PlotChangeCommand(std::weak_ptr<Plot> plot, std::string name, Change change, Restore restore)
        : Command(kxCore::DocumentId(1)),
          m_plot(std::move(plot)),
          m_name(std::move(name)),
          m_change(std::move(change)),
          m_restore(std::move(restore)) {}

    std::string label() const override { return m_name; }
    // Copies share the weak pointer and both function objects, so they act on the same plot.
    std::unique_ptr<tlCommand::Command> clone() const override {
        return std::make_unique<PlotChangeCommand>(*this);
    }
    std::shared_ptr<tlCommand::Command> cloneShared() const override {
        return std::make_shared<PlotChangeCommand>(*this);
    }
    using Command::memento;

protected:
    // Once the plot is destroyed the lock fails and the step reports false to the history.
    bool doCommandImpl() override {
        const auto plot = m_plot.lock();
        if (!plot) return false;
        // The change function takes its memento before it changes the plot, and that memento
        // replaces any earlier one.
        memento(m_change(*plot));
        return true;
    }
    bool redoableImpl() const override { return true; }
    // Redo runs the change again and records a fresh memento.
    bool redoCommandImpl() override { return doCommandImpl(); }
    bool undoableImpl() const override { return hasMemento(); }
    // Needs both a live plot and a memento; the restore function gets the memento by reference.
    bool undoCommandImpl() override {
        const auto plot = m_plot.lock();
        if (!plot || !hasMemento()) return false;
        m_restore(*plot, *memento());
        return true;
    }
    bool validateImpl(std::string&) const override { return true; }

private:
    std::weak_ptr<Plot> m_plot;
    std::string m_name;
    Change m_change;
    Restore m_restore;
};

// Capture comes before the insert, so the memento holds the data as it was.
std::shared_ptr<PlotChangeCommand> plotData(const std::weak_ptr<Plot>& plot) {
    return std::make_shared<PlotChangeCommand>(
        plot, "Add Plot Data",
        [](Plot& p) {
            auto memento = std::make_shared<kxCore::DataChangedPlotMemento>();
            p.capture(*memento);
            p.insert(kxCore::PackedOrientation(15, 25), kxCore::GeoDataId(2, 9), kxCore::Plot_Line,
                     1.0f);
            return memento;
        },
        [](Plot& p, ornShared::Memento& m) {
            // Restores through the core data view; the dynamic_cast throws std::bad_cast if
            // another memento kind is passed.
            p.restore(static_cast<const kxCore::DataChangedPlotMementoCore&>(
                dynamic_cast<kxCore::DataChangedPlotMemento&>(m)));
        });
}

// The contour call itself fills the memento with what it replaced.
std::shared_ptr<PlotChangeCommand> contour(const std::weak_ptr<Plot>& plot) {
    return std::make_shared<PlotChangeCommand>(
        plot, "Contour Plot",
        [](Plot& p) {
            auto memento = std::make_shared<kxCore::ContourChangedPlotMemento>();
            p.contour(testSupport::sampleContourParams(5), memento.get());
            return memento;
        },
        [](Plot& p, ornShared::Memento& m) {
            auto& contour = dynamic_cast<kxCore::ContourChangedPlotMemento&>(m);
            // A memento with parameters means contours existed before, so they are made again with
            // those; otherwise the plot had none and they are cleared.
            if (contour.params())
                p.contour(*contour.params(), &contour);
            else
                p.clearContours(true, &contour);
        });
}

std::shared_ptr<PlotChangeCommand> clearOverlays(const std::weak_ptr<Plot>& plot) {
    return std::make_shared<PlotChangeCommand>(
        plot, "Clear Plot Overlays",
        [](Plot& p) {
            auto memento = std::make_shared<kxCore::OverlaysChangedPlotMemento>();
            p.clearOverlays(memento.get());
            return memento;
        },
        [](Plot& p, ornShared::Memento& m) {
            // Puts back the overlays the clear recorded.
            p.overlay(dynamic_cast<kxCore::OverlaysChangedPlotMemento&>(m).overlays(), true,
                      nullptr);
        });
}

std::shared_ptr<PlotChangeCommand> decorate(const std::weak_ptr<Plot>& plot) {
    return std::make_shared<PlotChangeCommand>(
        plot, "Add Analysis Results",
        [](Plot& p) {
            auto memento = std::make_shared<kxCore::DecorationChangedPlotMemento>();
            p.decorate({std::make_shared<testSupport::TestDecoration>("cone")}, memento.get());
            return memento;
        },
        [](Plot& p, ornShared::Memento& m) {
            p.restore(dynamic_cast<kxCore::DecorationChangedPlotMemento&>(m));
        });
}

// The parameters are cloned and only the fault colour is changed; both the parameter change and
// the state request go into the same memento.
std::shared_ptr<PlotChangeCommand> restyle(const std::weak_ptr<Plot>& plot) {
    return std::make_shared<PlotChangeCommand>(
        plot, "Plot Style",
        [](Plot& p) {
            auto memento = std::make_shared<kxCore::StyleChangedPlotMemento>();
            auto params = p.plotParams().clone();
            params->getPlotSymbols().setFaultColor(ornGraphics::RGBColor(3, 3, 3));
            p.plotParams(*params, memento.get());
            p.setPlotState(kxCore::PlotState(kxCore::PlotState::Fault_Color_Changed),
                           memento.get());
            return memento;
        },
        [](Plot& p, ornShared::Memento& m) {
            // Undo restores parameters, data through the core view and the plot state, in that
            // order.
            auto& style = dynamic_cast<kxCore::StyleChangedPlotMemento&>(m);
            p.plotParams(*style.params(), nullptr);
            p.restore(static_cast<const kxCore::DataChangedPlotMementoCore&>(style));
            p.plotState() = style.state();
        });
}

}  // namespace

TEST(PlotMementoHistory, HistoryOutlivesItsPlot) {
    std::shared_ptr<Plot> plot =
        testSupport::makePopulatedTestPlot(std::make_shared<testSupport::RecordingPort>());
    // The twin is cloned before any command runs and lives independently of the plot.
    const std::unique_ptr<Plot> twin = plot->clone();
    const PlotSnapshot before = PlotSnapshot::take(*plot);

    tlCommand::CommandStack history(32);
    const auto first = plotData(plot);
    ASSERT_TRUE(history.doCommand(first));
    ASSERT_TRUE(history.doCommand(contour(plot)));
    ASSERT_TRUE(history.doCommand(clearOverlays(plot)));
    ASSERT_TRUE(history.doCommand(decorate(plot)));
    ASSERT_TRUE(history.doCommand(restyle(plot)));
    // Two undos take back the style and decoration; the redo makes the decoration again, so the
    // stack holds both undo and redo entries when the plot goes.
    ASSERT_TRUE(history.undoCommand());
    ASSERT_TRUE(history.undoCommand());
    ASSERT_TRUE(history.redoCommand());

    // Drops the test's owning pointer; the commands hold only weak ones.
    plot.reset();

    // Both fail because the commands can no longer lock the plot.
    EXPECT_FALSE(history.undoCommand());
    EXPECT_FALSE(history.redoCommand());
    // The first command's memento still puts a plot back as it was before it.
    twin->insert(kxCore::PackedOrientation(1, 1), kxCore::GeoDataId(9, 9), kxCore::Plot_Fault,
                 1.0f);
    // The first command's memento outlives the plot: restored on the twin after an unrelated
    // insert, it yields the state from before any command.
    const auto memento = first->memento();
    ASSERT_TRUE(memento);
    twin->restore(static_cast<const kxCore::DataChangedPlotMementoCore&>(
        dynamic_cast<const kxCore::DataChangedPlotMemento&>(*memento)));
    EXPECT_TRUE(testSupport::samePlotState(before, PlotSnapshot::take(*twin)));

    // Copying and clearing a history whose mementos outlive their plot must not reach the
    // destroyed plot.
    const tlCommand::CommandStack copy(history);
    history.clear();
}
