#pragma once

// The window-side plot commands: each derives from its command-library class
// and wraps the library's do, redo and undo steps with what only the plot
// window can do (a wait cursor, clearing and invalidating its image, fitting
// or captioning the window, marking it changed). They are built for one plot
// window and run only on that window's document while the window is open.
// The contour and resize commands also keep the mementos that undo them.

#include <memory>
#include <string>

#include "ornShared/Cloneable.h"
#include "tlCommand/AddAnalysisResultsPlotCommand.h"
#include "tlCommand/AddDataPlotCommand.h"
#include "tlCommand/ClearContoursPlotCommand.h"
#include "tlCommand/ClearOverlaysPlotCommand.h"
#include "tlCommand/ContourPlotCommand.h"
#include "tlCommand/CreateOverlayPlotCommand.h"
#include "tlCommand/DeleteAnnotationPlotCommand.h"
#include "tlCommand/ModifyAnnotationPlotCommand.h"
#include "tlCommand/ModifyStylePlotCommand.h"
#include "tlCommand/QuickPlotCommand.h"
#include "tlCommand/RenamePlotCommand.h"
#include "tlCommand/ResizePlotCommand.h"
#include "tlCommand/ResizePlotCommandMemento.h"
#include "tlCore/plots/ContourChangedPlotMemento.h"

class TPlotMDIChild;

// The window's own kinds of the contour and size mementos.
class ContourChangedPlotMemento
    : public ornShared::Cloneable<ContourChangedPlotMemento, kxCore::ContourChangedPlotMemento,
                                  ornShared::Memento> {};

class SizeChangedPlotMemento
    : public ornShared::Cloneable<SizeChangedPlotMemento, tlCommand::ResizePlotCommandMemento,
                                  ornShared::Memento> {};

// Declares the clone pair and the three step overrides of a window-side command.
#define TREVALINOR_WINDOW_COMMAND_STEPS(Class)                        \
public:                                                               \
    std::unique_ptr<tlCommand::Command> clone() const override;       \
    std::shared_ptr<tlCommand::Command> cloneShared() const override; \
                                                                      \
protected:                                                            \
    bool doCommandImpl() override;                                    \
    bool redoCommandImpl() override;                                  \
    bool undoCommandImpl() override;                                  \
                                                                      \
private:                                                              \
    TPlotMDIChild* Window

class QuickPlotCommand : public tlCommand::QuickPlotCommand {
public:
    QuickPlotCommand(TPlotMDIChild* window, const Groups& groups, const kxCore::WhatToPlot& what);
    TREVALINOR_WINDOW_COMMAND_STEPS(QuickPlotCommand);
};

class AddAnalysisResultsPlotCommand : public tlCommand::AddAnalysisResultsPlotCommand {
public:
    AddAnalysisResultsPlotCommand(TPlotMDIChild* window, const Results& results,
                                  const Decorations& decorations,
                                  const kxCore::GenericBasePlotParams& style);
    TREVALINOR_WINDOW_COMMAND_STEPS(AddAnalysisResultsPlotCommand);
};

class AddDataPlotCommand : public tlCommand::AddDataPlotCommand {
public:
    AddDataPlotCommand(TPlotMDIChild* window, const DataList& data, const kxCore::WhatToPlot& what,
                       const kxCore::PlotParams& params);
    TREVALINOR_WINDOW_COMMAND_STEPS(AddDataPlotCommand);
};

class ClearContourPlotCommand : public tlCommand::ClearContoursPlotCommand {
public:
    explicit ClearContourPlotCommand(TPlotMDIChild* window);
    TREVALINOR_WINDOW_COMMAND_STEPS(ClearContourPlotCommand);
};

class ClearOverlaysPlotCommand : public tlCommand::ClearOverlaysPlotCommand {
public:
    explicit ClearOverlaysPlotCommand(TPlotMDIChild* window);
    TREVALINOR_WINDOW_COMMAND_STEPS(ClearOverlaysPlotCommand);
};

class ContourPlotCommand : public tlCommand::ContourPlotCommand {
public:
    ContourPlotCommand(TPlotMDIChild* window, const kxCore::ContourParams& settings);
    TREVALINOR_WINDOW_COMMAND_STEPS(ContourPlotCommand);
};

class CreateOverlayPlotCommand : public tlCommand::CreateOverlayPlotCommand {
public:
    CreateOverlayPlotCommand(TPlotMDIChild* window, int x, int y,
                             const ornGraphics::GraphicsStyle& style);
    TREVALINOR_WINDOW_COMMAND_STEPS(CreateOverlayPlotCommand);
};

// The annotation commands work on the window's annotation manager.
class DeleteAnnotationPlotCommand : public tlCommand::DeleteAnnotationPlotCommand {
public:
    DeleteAnnotationPlotCommand(TPlotMDIChild* window, AnnotationPtr annotation);
    TREVALINOR_WINDOW_COMMAND_STEPS(DeleteAnnotationPlotCommand);
};

class ModifyAnnotationPlotCommand : public tlCommand::ModifyAnnotationPlotCommand {
public:
    ModifyAnnotationPlotCommand(TPlotMDIChild* window, AnnotationPtr annotation, ParamsPtr params);
    TREVALINOR_WINDOW_COMMAND_STEPS(ModifyAnnotationPlotCommand);
};

class RenamePlotCommand : public tlCommand::RenamePlotCommand {
public:
    RenamePlotCommand(TPlotMDIChild* window, const std::string& name);
    TREVALINOR_WINDOW_COMMAND_STEPS(RenamePlotCommand);
};

class ResizePlotCommand : public tlCommand::ResizePlotCommand {
public:
    ResizePlotCommand(TPlotMDIChild* window, const kxCore::PlotSize& size);
    TREVALINOR_WINDOW_COMMAND_STEPS(ResizePlotCommand);
};

class StylePlotCommand : public tlCommand::ModifyStylePlotCommand {
public:
    StylePlotCommand(TPlotMDIChild* window, const kxCore::PlotParams& params,
                     const kxCore::PlotState& state);
    TREVALINOR_WINDOW_COMMAND_STEPS(StylePlotCommand);
};

#undef TREVALINOR_WINDOW_COMMAND_STEPS
