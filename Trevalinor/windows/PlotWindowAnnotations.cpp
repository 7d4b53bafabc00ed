// The plot window's text annotations (added, changed and deleted by undoable
// commands; dragged directly) and its two clearing commands.

#include <exception>
#include <new>

#include "Trevalinor/dialogs/plotwindow/CreatePlotLabelDlg.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "Trevalinor/windows/TextPlotAnnotation.h"
#include "platform/owl/DC.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/PlotAnnotationParams.h"

namespace {

// Shared text of the failure notices for adding, modifying and deleting annotations and for
// clearing overlays; the contour clearing uses its own text.
const char* const Command_Failed = "An error occurred executing command";

// The settings' size: the text's extent in the annotation font.
void MeasureText(kxCore::TextPlotAnnotationParams& params, owl::TDC& dc) {
    // The width and height are set from the extent that AnnotationTextExtent measures on the given
    // DC, so the annotation's box is exactly as large as its text measures there.
    const owl::TSize extent = AnnotationTextExtent(dc, params.text());
    params.width(static_cast<float>(extent.cx));
    params.height(static_cast<float>(extent.cy));
}

}  // namespace

void TPlotMDIChild::CmAddAnnotation() {
    // The manager is made on the first add only; a failed allocation is reported and nothing else
    // happens, so no dialog opens.
    if (!Annotations) {
        try {
            Annotations = std::make_shared<kxCore::AnnotationManager>();
        } catch (const std::bad_alloc&) {
            Notify("Annotation error", "An error occurred initializing plot annotation");
            return;
        }
    }
    // A drawing DC is needed to measure the text further down; without one the command stops
    // before the dialog is shown.
    if (!CreateDrawingDC()) return;
    kxCore::TextPlotAnnotationParams params;
    TCreatePlotLabelDlg dialog(&params, this);
    dialog.SetEmptyTextTitle("Plot annotation error");
    {
        // The bracket is scoped to the dialog's Execute alone, so it ends before the text is
        // measured and the command runs; a cancel leaves without any command.
        TModalBracket bracket(Client);
        if (dialog.Execute() != owl::IDOK) return;
    }
    // A new annotation starts in the middle of the window, whatever the plot's size.
    const owl::TRect client = GetClientRect();
    // Integer halves of the client size give the center: a client area of 601 by 400 puts it at
    // (300, 200).
    params.center(
        {static_cast<float>(client.Width() / 2), static_cast<float>(client.Height() / 2)});
    MeasureText(params, *DrawingDC);
    params.visible(true);
    // Only the command adds the annotation, so the add can be undone; a false result is reported
    // to the user.
    if (!RunCommand(std::make_shared<CreateAnnotationPlotCommand>(this, params)))
        Notify("Plot annotation error", Command_Failed);
}

void TPlotMDIChild::CmModifyAnnotation() {
    if (!Annotations) return;
    const std::shared_ptr<kxCore::PlotAnnotation> annotation =
        Annotations->get(LastHitPoint.x, LastHitPoint.y);
    auto* text = dynamic_cast<kxCore::TextPlotAnnotation*>(annotation.get());
    // Only a text annotation under the last hit point is edited, and it must also become the
    // manager's current one, or nothing happens.
    if (!text || !Annotations->setCurrent(LastHitPoint.x, LastHitPoint.y)) return;
    auto params = std::make_shared<kxCore::TextPlotAnnotationParams>();
    // The dialog edits these filled-in settings rather than the annotation, so a cancel leaves the
    // annotation as it was.
    text->get(*params);
    TCreatePlotLabelDlg dialog(params.get(), this);
    dialog.SetEmptyTextTitle("Modify annotation error");
    {
        TModalBracket bracket(Client);
        if (dialog.Execute() != owl::IDOK) return;
    }
    if (!DrawingDC && !CreateDrawingDC()) return;
    // The center is taken from the annotation itself and only the size is measured again for the
    // new text, so an edit never moves it.
    params->center(annotation->centerPoint());
    MeasureText(*params, *DrawingDC);
    if (!RunCommand(std::make_shared<ModifyAnnotationPlotCommand>(this, annotation, params)))
        Notify("Modify plot annotation", Command_Failed);
}

void TPlotMDIChild::CmDeleteAnnotation() {
    if (!Annotations) return;
    std::shared_ptr<kxCore::PlotAnnotation> annotation =
        Annotations->get(LastHitPoint.x, LastHitPoint.y);
    // A click on empty space runs no command.
    if (!annotation) return;
    if (!RunCommand(std::make_shared<DeleteAnnotationPlotCommand>(this, std::move(annotation))))
        Notify("Plot annotation error", Command_Failed);
}

// A drag moves the annotation directly, without a command; a move to another
// place is still a change of the window that saving should know of.
void TPlotMDIChild::EndAnnotationDrag() {
    DraggingAnnotation = false;
    if (Annotations) {
        // The current annotation is shown again and a drawing DC is made before the next draw.
        Annotations->showCurrent(true);
        CreateDrawingDC();
        // A drop back at the drag start, such as a click without movement, leaves the changed mark
        // alone.
        if (LastHitPoint != DragStart) Changed = true;
    }
    // The window is repainted without erasing its background.
    Invalidate(false);
}

void TPlotMDIChild::CmClearContours() {
    // Without a good document id the notice is shown and no command is run.
    if (!GetDocumentId().good() || !RunCommand(std::make_shared<ClearContourPlotCommand>(this)))
        Notify("Clear plot contours", "An error occurred executing command.");
}

void TPlotMDIChild::CmClearOverlays() {
    // With no plot or no overlays no command is run, so no empty undo step is recorded.
    if (!WindowPlot || !WindowPlot->hasOverlays()) return;
    if (!RunCommand(std::make_shared<ClearOverlaysPlotCommand>(this)))
        Notify("Clear plot overlays", Command_Failed);
}

void TPlotMDIChild::CeClearContours(owl::TCommandEnabler& ce) {
    // The item is enabled only while the plot's state says its contours are drawn.
    ce.Enable(WindowPlot && WindowPlot->plotState().has(kxCore::PlotState::Contours_Drawn));
}
