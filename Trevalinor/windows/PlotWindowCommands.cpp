/*
 * Defines the window's own plot commands: each derives from the library command of the same kind,
 * holds the plot window it acts on, and wraps the library's do, redo and undo steps with that
 * window's redrawing. Three local wrappers set the pattern: fullWrapper clears the image under a
 * wait cursor and redraws after the step, mementoStep does the same while handing the step a fresh
 * contour memento that is kept only on success, and annotationWrapper paints the annotations over
 * the current image. The rename, resize and style commands write their sequences out in full. In
 * each wrapper and sequence the window follow-up runs only when the library step returns true, and
 * the clone macro gives every command copies that act on the same window.
 */
#include "Trevalinor/windows/PlotWindowCommands.h"

#include <functional>

#include "Trevalinor/windows/PlotWindow.h"
#include "ornGraphics/GraphicsPort.h"
#include "ornShared/FloatToInt.h"
#include "platform/owl/CommonDialogs.h"
#include "platform/owl/DC.h"
#include "tlCommand/RenamePlotCommandMemento.h"
#include "tlCore/data/PlotDisplayParams.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/PlotParams.h"

namespace {

using Step = std::function<bool()>;

// Invalidates with erase and marks the window changed.
void finish(TPlotMDIChild& window) {
    // Invalidate(true) erases the background as the window repaints.
    window.Invalidate(true);
    window.Changed = true;
}

void drawAnnotations(TPlotMDIChild& window) {
    // Without a drawing DC nothing is drawn here and no DC is made.
    if (window.DrawingDC) window.DrawAnnotations(*window.DrawingDC, false);
}

// Wait cursor, cleared image, the step, then (on success) the annotations
// when asked, invalidation and the changed mark.
bool fullWrapper(TPlotMDIChild& window, const Step& step, bool withAnnotations) {
    // The wait cursor object lives until the function returns, whichever way it leaves.
    owl::TWaitCursor wait;
    // The image is cleared before the step draws; when the step fails, the window is left cleared
    // and without the changed mark.
    window.ClearDisplay();
    if (!step()) return false;
    // Annotations are drawn after the step has drawn the plot, so they end up over its image.
    if (withAnnotations) drawAnnotations(window);
    finish(window);
    return true;
}

void setBackground(TPlotMDIChild& window) {
    // The window's background color is set to the plot's background color, so areas erased by an
    // Invalidate(true) match the plot.
    const ornGraphics::RGBColor c = window.GetPlotParams().getPlotColors().getPlotBackgroundColor();
    window.SetBkgndColor(owl::TColor(c.r(), c.g(), c.b()));
}

}  // namespace

// The clone pair of a window-side command: copies keep the same window.
#define TREVALINOR_WINDOW_COMMAND_CLONES(Class)                      \
    std::unique_ptr<tlCommand::Command> Class::clone() const {       \
        return std::make_unique<Class>(*this);                       \
    }                                                                \
    std::shared_ptr<tlCommand::Command> Class::cloneShared() const { \
        return std::make_shared<Class>(*this);                       \
    }

// Quick plot, analysis results and added data: the full wrapper throughout.
QuickPlotCommand::QuickPlotCommand(TPlotMDIChild* window, const Groups& groups,
                                   const kxCore::WhatToPlot& what)
    : tlCommand::QuickPlotCommand(window->GetDocumentId(), groups, what), Window(window) {}
// Copies share the plain Window pointer, so that window has to outlive every copy.
TREVALINOR_WINDOW_COMMAND_CLONES(QuickPlotCommand)
bool QuickPlotCommand::doCommandImpl() {
    // The false flag leaves the annotations undrawn after each of the three steps.
    return fullWrapper(
        *Window, [this] { return tlCommand::QuickPlotCommand::doCommandImpl(); }, false);
}
bool QuickPlotCommand::redoCommandImpl() {
    return fullWrapper(
        *Window, [this] { return tlCommand::QuickPlotCommand::redoCommandImpl(); }, false);
}
bool QuickPlotCommand::undoCommandImpl() {
    return fullWrapper(
        *Window, [this] { return tlCommand::QuickPlotCommand::undoCommandImpl(); }, false);
}

// The library part receives the window's document id when it is built, tying the command to that
// document.
AddAnalysisResultsPlotCommand::AddAnalysisResultsPlotCommand(
    TPlotMDIChild* window, const Results& results, const Decorations& decorations,
    const kxCore::GenericBasePlotParams& style)
    : tlCommand::AddAnalysisResultsPlotCommand(window->GetDocumentId(), results, decorations,
                                               style),
      Window(window) {}
TREVALINOR_WINDOW_COMMAND_CLONES(AddAnalysisResultsPlotCommand)
bool AddAnalysisResultsPlotCommand::doCommandImpl() {
    // As with the quick plot, no annotations are drawn after the analysis results.
    return fullWrapper(
        *Window, [this] { return tlCommand::AddAnalysisResultsPlotCommand::doCommandImpl(); },
        false);
}
bool AddAnalysisResultsPlotCommand::redoCommandImpl() {
    return fullWrapper(
        *Window, [this] { return tlCommand::AddAnalysisResultsPlotCommand::redoCommandImpl(); },
        false);
}
// Undo clears and redraws just as do does, so the image is rebuilt from the plot's state after the
// undo.
bool AddAnalysisResultsPlotCommand::undoCommandImpl() {
    return fullWrapper(
        *Window, [this] { return tlCommand::AddAnalysisResultsPlotCommand::undoCommandImpl(); },
        false);
}

// The data, what to plot and the plot settings go to the library command as given, with the
// window's document id.
AddDataPlotCommand::AddDataPlotCommand(TPlotMDIChild* window, const DataList& data,
                                       const kxCore::WhatToPlot& what,
                                       const kxCore::PlotParams& params)
    : tlCommand::AddDataPlotCommand(window->GetDocumentId(), data, what, params), Window(window) {}
TREVALINOR_WINDOW_COMMAND_CLONES(AddDataPlotCommand)
bool AddDataPlotCommand::doCommandImpl() {
    // The full wrapper without annotations for each step, as for the quick plot.
    return fullWrapper(
        *Window, [this] { return tlCommand::AddDataPlotCommand::doCommandImpl(); }, false);
}
bool AddDataPlotCommand::redoCommandImpl() {
    return fullWrapper(
        *Window, [this] { return tlCommand::AddDataPlotCommand::redoCommandImpl(); }, false);
}
bool AddDataPlotCommand::undoCommandImpl() {
    return fullWrapper(
        *Window, [this] { return tlCommand::AddDataPlotCommand::undoCommandImpl(); }, false);
}

// Overlays: the full wrapper with the annotations redrawn.
ClearOverlaysPlotCommand::ClearOverlaysPlotCommand(TPlotMDIChild* window)
    : tlCommand::ClearOverlaysPlotCommand(window->GetDocumentId()), Window(window) {}
TREVALINOR_WINDOW_COMMAND_CLONES(ClearOverlaysPlotCommand)
bool ClearOverlaysPlotCommand::doCommandImpl() {
    // The true flag draws the annotations again after each step, unlike the quick plot, analysis
    // and data commands.
    return fullWrapper(
        *Window, [this] { return tlCommand::ClearOverlaysPlotCommand::doCommandImpl(); }, true);
}
bool ClearOverlaysPlotCommand::redoCommandImpl() {
    return fullWrapper(
        *Window, [this] { return tlCommand::ClearOverlaysPlotCommand::redoCommandImpl(); }, true);
}
bool ClearOverlaysPlotCommand::undoCommandImpl() {
    return fullWrapper(
        *Window, [this] { return tlCommand::ClearOverlaysPlotCommand::undoCommandImpl(); }, true);
}

// The point (x, y) and the style pass to the library command as given.
CreateOverlayPlotCommand::CreateOverlayPlotCommand(TPlotMDIChild* window, int x, int y,
                                                   const ornGraphics::GraphicsStyle& style)
    : tlCommand::CreateOverlayPlotCommand(window->GetDocumentId(), x, y, style), Window(window) {}
TREVALINOR_WINDOW_COMMAND_CLONES(CreateOverlayPlotCommand)
bool CreateOverlayPlotCommand::doCommandImpl() {
    // Each step is wrapped with the annotations drawn again, as for clearing overlays.
    return fullWrapper(
        *Window, [this] { return tlCommand::CreateOverlayPlotCommand::doCommandImpl(); }, true);
}
bool CreateOverlayPlotCommand::redoCommandImpl() {
    return fullWrapper(
        *Window, [this] { return tlCommand::CreateOverlayPlotCommand::redoCommandImpl(); }, true);
}
bool CreateOverlayPlotCommand::undoCommandImpl() {
    return fullWrapper(
        *Window, [this] { return tlCommand::CreateOverlayPlotCommand::undoCommandImpl(); }, true);
}

namespace {

// Contours: do and redo run with a fresh window-side memento and keep it on
// success; a failed step leaves none behind.
template <class Run, class Keep>
bool mementoStep(TPlotMDIChild& window, const Run& run, const Keep& keep, bool withAnnotations) {
    // Same sequence as fullWrapper, with a memento made before the step and handed to it.
    owl::TWaitCursor wait;
    window.ClearDisplay();
    auto kept = std::make_shared<ContourChangedPlotMemento>();
    if (!run(kept)) return false;
    if (withAnnotations) drawAnnotations(window);
    finish(window);
    // Keep runs last, after the redraw, so a failed step leaves the command's stored memento as it
    // was.
    keep(kept);
    return true;
}

}  // namespace

ContourPlotCommand::ContourPlotCommand(TPlotMDIChild* window, const kxCore::ContourParams& settings)
    : tlCommand::ContourPlotCommand(window->GetDocumentId(), settings), Window(window) {}
TREVALINOR_WINDOW_COMMAND_CLONES(ContourPlotCommand)
bool ContourPlotCommand::doCommandImpl() {
    // Do fills a new memento through the library's do and stores it with memento(m) only when the
    // step succeeds.
    return mementoStep(
        *Window, [this](const auto& m) { return tlCommand::ContourPlotCommand::doCommandImpl(m); },
        [this](const auto& m) { memento(m); }, false);
}
// Redo also gets a fresh memento, and on success it replaces the one stored before.
bool ContourPlotCommand::redoCommandImpl() {
    return mementoStep(
        *Window,
        [this](const auto& m) { return tlCommand::ContourPlotCommand::redoCommandImpl(m); },
        [this](const auto& m) { memento(m); }, false);
}
// Undo takes no memento argument and uses the plain full wrapper without annotations.
bool ContourPlotCommand::undoCommandImpl() {
    return fullWrapper(
        *Window, [this] { return tlCommand::ContourPlotCommand::undoCommandImpl(); }, false);
}

// Only the window's document id goes to the library command; the contour settings are not needed
// to clear.
ClearContourPlotCommand::ClearContourPlotCommand(TPlotMDIChild* window)
    : tlCommand::ClearContoursPlotCommand(window->GetDocumentId()), Window(window) {}
TREVALINOR_WINDOW_COMMAND_CLONES(ClearContourPlotCommand)
bool ClearContourPlotCommand::doCommandImpl() {
    // Unlike contouring, clearing draws the annotations again after each step.
    return mementoStep(
        *Window,
        [this](const auto& m) { return tlCommand::ClearContoursPlotCommand::doCommandImpl(m); },
        [this](const auto& m) { memento(m); }, true);
}
bool ClearContourPlotCommand::redoCommandImpl() {
    return mementoStep(
        *Window,
        [this](const auto& m) { return tlCommand::ClearContoursPlotCommand::redoCommandImpl(m); },
        [this](const auto& m) { memento(m); }, true);
}
bool ClearContourPlotCommand::undoCommandImpl() {
    // Undo redraws the annotations as well, matching do and redo.
    return fullWrapper(
        *Window, [this] { return tlCommand::ClearContoursPlotCommand::undoCommandImpl(); }, true);
}

namespace {

// Annotations: no wait cursor and no clearing; the annotations are drawn over
// the image again, then invalidation and the changed mark.
bool annotationWrapper(TPlotMDIChild& window, const Step& step) {
    // No clearing and no wait cursor: the annotations are drawn over the existing image after the
    // step.
    if (!step()) return false;
    drawAnnotations(window);
    finish(window);
    return true;
}

}  // namespace

// The manager pointer is taken when the command is built, and CmDeleteAnnotation builds it only
// after checking that the manager exists.
DeleteAnnotationPlotCommand::DeleteAnnotationPlotCommand(TPlotMDIChild* window,
                                                         AnnotationPtr annotation)
    : tlCommand::DeleteAnnotationPlotCommand(window->GetDocumentId(), window->Annotations,
                                             std::move(annotation)),
      Window(window) {}
TREVALINOR_WINDOW_COMMAND_CLONES(DeleteAnnotationPlotCommand)
bool DeleteAnnotationPlotCommand::doCommandImpl() {
    return annotationWrapper(
        *Window, [this] { return tlCommand::DeleteAnnotationPlotCommand::doCommandImpl(); });
}
bool DeleteAnnotationPlotCommand::redoCommandImpl() {
    return annotationWrapper(
        *Window, [this] { return tlCommand::DeleteAnnotationPlotCommand::redoCommandImpl(); });
}
// Undo goes through the same wrapper, so the annotations are drawn at once in whatever state the
// library's undo leaves them.
bool DeleteAnnotationPlotCommand::undoCommandImpl() {
    return annotationWrapper(
        *Window, [this] { return tlCommand::DeleteAnnotationPlotCommand::undoCommandImpl(); });
}

// The re-fit of a modified annotation to its text comes with the window's own
// text annotations.
ModifyAnnotationPlotCommand::ModifyAnnotationPlotCommand(TPlotMDIChild* window,
                                                         AnnotationPtr annotation, ParamsPtr params)
    : tlCommand::ModifyAnnotationPlotCommand(window->GetDocumentId(), window->Annotations,
                                             std::move(annotation), std::move(params)),
      Window(window) {}
TREVALINOR_WINDOW_COMMAND_CLONES(ModifyAnnotationPlotCommand)
bool ModifyAnnotationPlotCommand::doCommandImpl() {
    // The settings were already measured by CmModifyAnnotation before this command was made; no
    // refit to the text happens here.
    return annotationWrapper(
        *Window, [this] { return tlCommand::ModifyAnnotationPlotCommand::doCommandImpl(); });
}
bool ModifyAnnotationPlotCommand::redoCommandImpl() {
    return annotationWrapper(
        *Window, [this] { return tlCommand::ModifyAnnotationPlotCommand::redoCommandImpl(); });
}
bool ModifyAnnotationPlotCommand::undoCommandImpl() {
    return annotationWrapper(
        *Window, [this] { return tlCommand::ModifyAnnotationPlotCommand::undoCommandImpl(); });
}

// Rename: the caption follows the plot's name; nothing is redrawn or marked.
RenamePlotCommand::RenamePlotCommand(TPlotMDIChild* window, const std::string& name)
    : tlCommand::RenamePlotCommand(window->GetDocumentId(), name), Window(window) {}
TREVALINOR_WINDOW_COMMAND_CLONES(RenamePlotCommand)
bool RenamePlotCommand::doCommandImpl() {
    // The caption is set only after the library's rename succeeds, from the title the window
    // reports afterwards.
    if (!tlCommand::RenamePlotCommand::doCommandImpl()) return false;
    Window->SetWindowCaption(Window->GetTitle());
    return true;
}
bool RenamePlotCommand::redoCommandImpl() {
    if (!tlCommand::RenamePlotCommand::redoCommandImpl()) return false;
    Window->SetWindowCaption(Window->GetTitle());
    return true;
}
bool RenamePlotCommand::undoCommandImpl() {
    // The old name is read from the memento before the library's undo runs, and the caption is set
    // from that saved name.
    auto old = std::dynamic_pointer_cast<tlCommand::RenamePlotCommandMemento>(memento());
    // Without a rename memento undo fails and nothing is changed.
    if (!old) return false;
    const std::string name = old->name();
    if (!tlCommand::RenamePlotCommand::undoCommandImpl()) return false;
    Window->SetWindowCaption(name);
    return true;
}

// Resize: the window, its image and its port follow the plot's new size and
// the plot is drawn again; the changed mark is left alone.
ResizePlotCommand::ResizePlotCommand(TPlotMDIChild* window, const kxCore::PlotSize& size)
    : tlCommand::ResizePlotCommand(window->GetDocumentId(), size), Window(window) {}
TREVALINOR_WINDOW_COMMAND_CLONES(ResizePlotCommand)
bool ResizePlotCommand::doCommandImpl() {
    owl::TWaitCursor wait;
    // The new memento is stored only after every window step has run.
    auto kept = std::make_shared<SizeChangedPlotMemento>();
    std::shared_ptr<kxCore::Plot> plot = Window->Plot();
    // The port is cloned before the library step changes it; the clone is the old geometry the
    // annotations are remapped from.
    std::shared_ptr<ornGraphics::GraphicsPort> before =
        plot && plot->port() ? plot->port()->cloneShared() : nullptr;
    if (!tlCommand::ResizePlotCommand::doCommandImpl(kept)) return false;
    // Without a port both before and after the step, the annotations are left at their old
    // positions.
    if (before && Window->Annotations && plot->port())
        Window->Annotations->remapToPort(*before, *plot->port());
    // The window is fitted to the plot before the plot image is generated again.
    Window->ResizeToPlot();
    plot->generatePlot();
    setBackground(*Window);
    Window->Invalidate(true);
    memento(kept);
    return true;
}
bool ResizePlotCommand::redoCommandImpl() {
    // Redo repeats do in full, so each redo makes and stores a new memento.
    return doCommandImpl();
}
bool ResizePlotCommand::undoCommandImpl() {
    owl::TWaitCursor wait;
    // The stored memento holds the size to go back to; without one undo fails and nothing changes.
    auto old = std::dynamic_pointer_cast<SizeChangedPlotMemento>(memento());
    if (!old) return false;
    // The window is sized back first, using the size converted by FloatToInt_Global, and the
    // library's undo and a new plot image follow.
    Window->SetPlotSize(ornShared::FloatToInt_Global(old->size().xSize()),
                        ornShared::FloatToInt_Global(old->size().ySize()));
    if (!tlCommand::ResizePlotCommand::undoCommandImpl()) return false;
    Window->Plot()->generatePlot();
    setBackground(*Window);
    // As in do, the changed mark is not set.
    Window->Invalidate(true);
    return true;
}

// Style: a stereo plot's legend switch re-fits the window on do.
StylePlotCommand::StylePlotCommand(TPlotMDIChild* window, const kxCore::PlotParams& params,
                                   const kxCore::PlotState& state)
    : tlCommand::ModifyStylePlotCommand(window->GetDocumentId(), params, state), Window(window) {}
TREVALINOR_WINDOW_COMMAND_CLONES(StylePlotCommand)
bool StylePlotCommand::doCommandImpl() {
    owl::TWaitCursor wait;
    if (!Window->Plot()) return false;
    // Only a stereo plot whose requested legend switch differs from the display options has them
    // updated and the window refitted, before the display is cleared and restyled.
    if (Window->Plot()->plotType() == kxCore::Stereo_Plot && params() && Window->DisplayParams &&
        params()->getShowPlotLegend() != Window->DisplayParams->getDisplayPlotLegend()) {
        Window->DisplayParams->setDisplayPlotLegend(params()->getShowPlotLegend());
        Window->ResizeToPlot();
    }
    Window->ClearDisplay();
    if (!tlCommand::ModifyStylePlotCommand::doCommandImpl()) return false;
    // A style change sets the changed mark but draws no annotations.
    finish(*Window);
    return true;
}
bool StylePlotCommand::redoCommandImpl() {
    owl::TWaitCursor wait;
    // Redo and undo skip the legend refit and only clear, restyle and mark.
    if (!Window->Plot()) return false;
    Window->ClearDisplay();
    if (!tlCommand::ModifyStylePlotCommand::redoCommandImpl()) return false;
    finish(*Window);
    return true;
}
bool StylePlotCommand::undoCommandImpl() {
    owl::TWaitCursor wait;
    if (!Window->Plot()) return false;
    Window->ClearDisplay();
    if (!tlCommand::ModifyStylePlotCommand::undoCommandImpl()) return false;
    finish(*Window);
    return true;
}
