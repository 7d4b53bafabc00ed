#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ornGraphics/RGBColor.h"
#include "tlCommand/Command.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/plots/Plot.h"
#include "tlCore/plots/WhatToPlot.h"

namespace tlCommand {

// Plots groups of data, each group in its own colour, with the symbols and
// sizes of the plot's own parameters. The do step records the plot's data
// layers first, so undo puts them back; redo runs the do step again.
class QuickPlotCommand : public Command {
public:
    using DataList = std::vector<std::shared_ptr<kxCore::GeoData>>;
    using Group = std::pair<DataList, ornGraphics::RGBColor>;
    using Groups = std::list<Group>;

    QuickPlotCommand(const kxCore::DocumentId& document, const Groups& groups,
                     const kxCore::WhatToPlot& what);
    ~QuickPlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    QuickPlotCommand(const QuickPlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

private:
    void generateOnPlot(kxCore::Plot& plot, const Group& group);

    Groups m_groups;
    kxCore::WhatToPlot m_what;
    // The plot's parameters before the do step fitted its symbols and styles.
    std::shared_ptr<kxCore::PlotParams> m_previousParams;
};

}  // namespace tlCommand
