#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "tlCommand/Command.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/plots/DecorationChangedPlotMemento.h"
#include "tlCore/plots/GenericBasePlotParams.h"
#include "tlCore/plots/kxPlotDecoration.h"

namespace tlCommand {

// Adds the result items of an analysis, in one style and as one kind of
// datum, and its decorations (confidence cones) to a plot. The do step
// records the data layers and the decorations first, so undo puts both back;
// redo runs the do step again.
class AddAnalysisResultsPlotCommand : public Command {
public:
    using Results = std::list<kxCore::SpecialData>;
    using Decorations = std::vector<std::shared_ptr<kxCore::kxPlotDecoration>>;

    // The results are copied with their ids.
    AddAnalysisResultsPlotCommand(const kxCore::DocumentId& document, const Results& results,
                                  const Decorations& decorations,
                                  const kxCore::GenericBasePlotParams& style);
    ~AddAnalysisResultsPlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    // The copy has its own results, style and decoration memento; the
    // decorations are shared.
    AddAnalysisResultsPlotCommand(const AddAnalysisResultsPlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

private:
    static Results copyOf(const Results& results);

    Results m_results;
    Decorations m_decorations;
    kxCore::GenericBasePlotParams m_style;
    std::shared_ptr<kxCore::DecorationChangedPlotMemento> m_decorationMemento;
};

}  // namespace tlCommand
