#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tlCommand/Command.h"
#include "tlCore/data/GeoData.h"

namespace tlCommand {

// Notes data that leave a plot and changes nothing: its steps succeed, it can
// be redone while it holds data, and it never holds a memento, so it can never
// be undone.
class DeleteDataPlotCommand : public Command {
public:
    using DataList = std::vector<std::shared_ptr<kxCore::GeoData>>;

    DeleteDataPlotCommand(const kxCore::DocumentId& document, const DataList& data);
    ~DeleteDataPlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    DeleteDataPlotCommand(const DeleteDataPlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

private:
    DataList m_data;
};

}  // namespace tlCommand
