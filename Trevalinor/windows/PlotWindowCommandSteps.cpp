/*
 * Carries out the window's share of the plot commands around the library's do, redo and undo
 * steps: each helper runs the step it is given and only when that returns true redraws, refits or
 * re-captions the window. Redrawn shows a wait cursor, clears the image first and refits the room
 * for contour labels, while Annotated paints the annotations over the image as it stands. Resized
 * and ResizedBack keep the annotations, the window and its background in step with the plot's
 * size. CreateAnnotation builds a text annotation of the window's own type in place of the
 * library's do step.
 */
#include "Trevalinor/windows/PlotWindowCommandSteps.h"

#include <exception>

#include "Trevalinor/windows/TextPlotAnnotation.h"
#include "ornGraphics/GraphicsPort.h"
#include "ornShared/FloatToInt.h"
#include "platform/owl/CommonDialogs.h"
#include "platform/owl/DC.h"
#include "tlCommand/RenamePlotCommandMemento.h"
#include "tlCore/data/PlotDisplayParams.h"
#include "tlCore/plots/AnnotationCreatedPlotMemento.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/PlotParams.h"

namespace plotWindowSteps {

namespace {

void Finish(TPlotMDIChild& window) {
    window.Invalidate(true);
    // Invalidate(true) erases as it repaints, and the changed mark records that the window now
    // differs from what was saved.
    window.Changed = true;
}

void DrawAnnotations(TPlotMDIChild& window) {
    // Without a drawing DC the annotations are not drawn here and none is created.
    if (window.DrawingDC) window.DrawAnnotations(*window.DrawingDC, false);
}

// Contouring, clearing the contours and switching the labels change the room
// the contour labels need under the net: the window follows and the plot is
// drawn again on the new image.
void FitContourLabels(TPlotMDIChild& window) {
    // When the allowance the contour labels now need equals the one the window was fitted with,
    // nothing is resized or generated again.
    if (!window.Plot() || window.ContourLabelsAllowance() == window.LabelsAllowance) return;
    window.ResizeToPlot();
    window.Plot()->generatePlot();
}

void SetBackground(TPlotMDIChild& window) {
    const ornGraphics::RGBColor c = window.GetPlotParams().getPlotColors().getPlotBackgroundColor();
    window.SetBkgndColor(owl::TColor(c.r(), c.g(), c.b()));
}

}  // namespace

bool Redrawn(TPlotMDIChild& window, const Step& step, bool withAnnotations) {
    owl::TWaitCursor wait;
    window.ClearDisplay();
    // A failed step returns before any refit, annotation drawing or changed mark, leaving the
    // display cleared.
    if (!step()) return false;
    FitContourLabels(window);
    if (withAnnotations) DrawAnnotations(window);
    Finish(window);
    return true;
}

bool Annotated(TPlotMDIChild& window, const Step& step) {
    if (!step()) return false;
    DrawAnnotations(window);
    Finish(window);
    return true;
}

void Caption(TPlotMDIChild& window) {
    window.SetWindowCaption(window.GetTitle());
}

void Caption(TPlotMDIChild& window, const std::string& name) {
    window.SetWindowCaption(name);
}

bool RenamedFrom(const std::shared_ptr<ornShared::Memento>& memento, std::string& name) {
    // Only a rename memento carries the old name; any other kind, or none, returns false with name
    // untouched.
    auto old = std::dynamic_pointer_cast<tlCommand::RenamePlotCommandMemento>(memento);
    if (!old) return false;
    name = old->name();
    return true;
}

bool Resized(TPlotMDIChild& window,
             const std::function<bool(const std::shared_ptr<SizeChangedPlotMemento>&)>& step,
             std::shared_ptr<SizeChangedPlotMemento>& kept) {
    owl::TWaitCursor wait;
    // A new memento is made on every call, so a redo keeps a fresh one rather than reusing the
    // previous run's.
    kept = std::make_shared<SizeChangedPlotMemento>();
    std::shared_ptr<kxCore::Plot> plot = window.Plot();
    // The port is cloned before the step changes it; the clone is the old geometry the annotations
    // are remapped from.
    std::shared_ptr<ornGraphics::GraphicsPort> before =
        plot && plot->port() ? plot->port()->cloneShared() : nullptr;
    if (!step(kept)) return false;
    // Without a port both before and after the step, the annotations keep their old positions.
    if (before && window.Annotations && plot->port())
        window.Annotations->remapToPort(*before, *plot->port());
    window.ResizeToPlot();
    plot->generatePlot();
    SetBackground(window);
    window.Invalidate(true);
    return true;
}

bool ResizedBack(TPlotMDIChild& window, const std::shared_ptr<ornShared::Memento>& memento,
                 const Step& step) {
    owl::TWaitCursor wait;
    auto old = std::dynamic_pointer_cast<SizeChangedPlotMemento>(memento);
    if (!old) return false;
    // The window is sized back to the memento's size, converted by FloatToInt_Global, before the
    // library's undo runs.
    window.SetPlotSize(ornShared::FloatToInt_Global(old->size().xSize()),
                       ornShared::FloatToInt_Global(old->size().ySize()));
    if (!step()) return false;
    window.Plot()->generatePlot();
    SetBackground(window);
    window.Invalidate(true);
    return true;
}

// Compared with the window's own fitting: the display options it shares with
// the client already hold the setting the option sheet chose.
void FitLegend(TPlotMDIChild& window, const kxCore::PlotParams* params) {
    // Only a stereo plot whose requested legend switch differs from LegendFitted has the display
    // options changed and the window refitted, and StyleRedraw calls this before its redraw.
    if (window.Plot()->plotType() == kxCore::Stereo_Plot && params && window.DisplayParams &&
        params->getShowPlotLegend() != window.LegendFitted) {
        window.DisplayParams->setDisplayPlotLegend(params->getShowPlotLegend());
        window.ResizeToPlot();
    }
}

void FitToText(TPlotMDIChild& window, const std::shared_ptr<kxCore::PlotAnnotation>& annotation) {
    if (annotation && window.DrawingDC) FitAnnotationToText(*annotation, *window.DrawingDC);
}

bool CreateAnnotation(TPlotMDIChild& window,
                      const std::shared_ptr<kxCore::AnnotationManager>& manager,
                      const std::shared_ptr<const kxCore::PlotAnnotationParams>& params,
                      const std::function<void(std::shared_ptr<ornShared::Memento>)>& keep) {
    try {
        auto annotation = std::make_shared<TextPlotAnnotation>(kxCore::PlotAnnotationId(0));
        const auto* text = dynamic_cast<const kxCore::TextPlotAnnotationParams*>(params.get());
        // Settings of another kind or a missing manager fail before any memento is handed over.
        if (!text || !manager) return false;
        annotation->set(*text);
        auto created = std::make_shared<kxCore::AnnotationCreatedPlotMemento>();
        created->annotation(annotation);
        // The memento is handed to keep before the manager's add is tried.
        keep(created);
        if (!manager->add(annotation)) return false;
        // Fitting and drawing come after the add, and the changed mark last.
        FitToText(window, annotation);
        DrawAnnotations(window);
        Finish(window);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace plotWindowSteps
