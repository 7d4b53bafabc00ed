#pragma once

// The window-side plot commands: each is its command-library class run inside
// one of the window's wrappers (WindowPlotCommand.h, PlotWindowCommandSteps.h).
// They are built for one plot window and run only on that window's document
// while the window is open. The contour and resize commands also keep the
// mementos that undo them.

#include "Trevalinor/windows/PlotWindowCommandSteps.h"
#include "Trevalinor/windows/WindowPlotCommand.h"
#include "tlCommand/AddAnalysisResultsPlotCommand.h"
#include "tlCommand/AddDataPlotCommand.h"
#include "tlCommand/ClearContoursPlotCommand.h"
#include "tlCommand/ClearOverlaysPlotCommand.h"
#include "tlCommand/ContourPlotCommand.h"
#include "tlCommand/CreateAnnotationPlotCommand.h"
#include "tlCommand/CreateOverlayPlotCommand.h"
#include "tlCommand/DeleteAnnotationPlotCommand.h"
#include "tlCommand/ModifyAnnotationPlotCommand.h"
#include "tlCommand/ModifyStylePlotCommand.h"
#include "tlCommand/QuickPlotCommand.h"
#include "tlCommand/RenamePlotCommand.h"
#include "tlCommand/ResizePlotCommand.h"

// Quick plot, analysis results and added data: (window, the library's arguments).
class QuickPlotCommand
    : public WindowPlotCommand<QuickPlotCommand, tlCommand::QuickPlotCommand, Redraw<false>> {
    using WindowPlotCommand::WindowPlotCommand;
};

class AddAnalysisResultsPlotCommand
    : public WindowPlotCommand<AddAnalysisResultsPlotCommand,
                               tlCommand::AddAnalysisResultsPlotCommand, Redraw<false>> {
    using WindowPlotCommand::WindowPlotCommand;
};

class AddDataPlotCommand
    : public WindowPlotCommand<AddDataPlotCommand, tlCommand::AddDataPlotCommand, Redraw<false>> {
    using WindowPlotCommand::WindowPlotCommand;
};

// Overlays: the annotations are drawn again.
class ClearOverlaysPlotCommand
    : public WindowPlotCommand<ClearOverlaysPlotCommand, tlCommand::ClearOverlaysPlotCommand,
                               Redraw<true>> {
    using WindowPlotCommand::WindowPlotCommand;
};

class CreateOverlayPlotCommand
    : public WindowPlotCommand<CreateOverlayPlotCommand, tlCommand::CreateOverlayPlotCommand,
                               Redraw<true>> {
    using WindowPlotCommand::WindowPlotCommand;
};

// Contours keep the memento that undoes them.
class ContourPlotCommand
    : public WindowPlotCommand<ContourPlotCommand, tlCommand::ContourPlotCommand,
                               ContourRedraw<false>> {
    using WindowPlotCommand::WindowPlotCommand;
};

class ClearContourPlotCommand
    : public WindowPlotCommand<ClearContourPlotCommand, tlCommand::ClearContoursPlotCommand,
                               ContourRedraw<true>> {
    using WindowPlotCommand::WindowPlotCommand;
};

// The annotation commands work on the window's annotation manager.
class CreateAnnotationPlotCommand
    : public WindowPlotCommand<CreateAnnotationPlotCommand, tlCommand::CreateAnnotationPlotCommand,
                               AnnotationCreate> {
public:
    using tlCommand::CreateAnnotationPlotCommand::manager;  // for its wrapper
    using tlCommand::CreateAnnotationPlotCommand::params;
    CreateAnnotationPlotCommand(TPlotMDIChild* window,
                                const kxCore::TextPlotAnnotationParams& params)
        : WindowPlotCommand(window, window->Annotations, params) {}
};

class DeleteAnnotationPlotCommand
    : public WindowPlotCommand<DeleteAnnotationPlotCommand, tlCommand::DeleteAnnotationPlotCommand,
                               AnnotationRedraw> {
public:
    DeleteAnnotationPlotCommand(TPlotMDIChild* window, AnnotationPtr annotation)
        : WindowPlotCommand(window, window->Annotations, std::move(annotation)) {}
};

// A modified annotation is fitted to its new text.
class ModifyAnnotationPlotCommand
    : public WindowPlotCommand<ModifyAnnotationPlotCommand, tlCommand::ModifyAnnotationPlotCommand,
                               AnnotationRefit> {
public:
    using tlCommand::ModifyAnnotationPlotCommand::annotation;  // for its wrapper
    ModifyAnnotationPlotCommand(TPlotMDIChild* window, AnnotationPtr annotation, ParamsPtr params)
        : WindowPlotCommand(window, window->Annotations, std::move(annotation), std::move(params)) {
    }
};

class RenamePlotCommand
    : public WindowPlotCommand<RenamePlotCommand, tlCommand::RenamePlotCommand, CaptionFollows> {
    using WindowPlotCommand::WindowPlotCommand;
};

class ResizePlotCommand
    : public WindowPlotCommand<ResizePlotCommand, tlCommand::ResizePlotCommand, PlotRefit> {
    using WindowPlotCommand::WindowPlotCommand;
};

class StylePlotCommand
    : public WindowPlotCommand<StylePlotCommand, tlCommand::ModifyStylePlotCommand, StyleRedraw> {
public:
    using tlCommand::ModifyStylePlotCommand::params;  // for its wrapper
    using WindowPlotCommand::WindowPlotCommand;
};
