#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tlCommand/Command.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/plots/PlotParams.h"
#include "tlCore/plots/WhatToPlot.h"

namespace tlCommand {

// Adds data to a plot with the styles of the command's own parameters. The
// symbols fitted to what is asked for are also set in the plot's parameters.
// The do step records the plot's data layers first, so undo puts them back;
// redo runs the do step again.
class AddDataPlotCommand : public Command {
public:
    using DataList = std::vector<std::shared_ptr<kxCore::GeoData>>;

    AddDataPlotCommand(const kxCore::DocumentId& document, const DataList& data,
                       const kxCore::WhatToPlot& what, const kxCore::PlotParams& params);
    ~AddDataPlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    // The copy has its own parameters; the data are shared.
    AddDataPlotCommand(const AddDataPlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

    // The command's own parameters, as fitted by the last do step.
    std::shared_ptr<const kxCore::PlotParams> params() const { return m_params; }

private:
    DataList m_data;
    kxCore::WhatToPlot m_what;
    std::shared_ptr<kxCore::PlotParams> m_params;
    // The plot's parameters before the do step fitted its symbols and styles.
    std::shared_ptr<kxCore::PlotParams> m_previousParams;
};

}  // namespace tlCommand
