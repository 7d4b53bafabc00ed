#pragma once

// TextPlotAnnotation: the plot window's text annotation. Its centre and box
// are in the window's client pixels. On the screen, the clipboard, image
// copies and the printer it is measured and drawn with the annotation font
// (DrawOnDC, FitToText); into DXF and Illustrator files it is written through
// the file's port (draw). The free functions below draw, measure and find the
// annotations of a window's manager.

#include <string>

#include "ornShared/Cloneable.h"
#include "platform/owl/Geometry.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/TextPlotAnnotation.h"

namespace owl {
class TDC;
}

class TextPlotAnnotation
    : public ornShared::Cloneable<TextPlotAnnotation, kxCore::TextPlotAnnotation,
                                  kxCore::PlotAnnotation> {
public:
    using Cloneable::Cloneable;

    // The box, and unless outlined the text in its colour, through a file's port.
    void draw(ornGraphics::GraphicsPort& port, bool outline) override;
    // Carries the box and the centre from one port's client space to another's,
    // so that the annotation keeps its place on a plot of another size.
    void remapToPort(const ornGraphics::GraphicsPort& from,
                     const ornGraphics::GraphicsPort& to) override;

    // Outlined: the frame alone. Otherwise the box (when shown) and the text
    // centred on the centre, transparent, in the text colour. The DC carries
    // the annotation font.
    void DrawOnDC(owl::TDC& dc, bool outline) const;
    void DrawFrameOnDC(owl::TDC& dc, bool filled) const;
    // The box about the centre: two "6" wider than the text and a fifth taller
    // above and below.
    void FitToText(owl::TDC& dc);
};

// Each of these selects the annotation font into the DC for its work and
// puts the DC's font back afterwards.
void SetupAnnotationFont(owl::TDC& dc);
// Every visible text annotation, in the manager's order; except, when given,
// is left out (the one being dragged).
void DrawVisibleAnnotations(const kxCore::AnnotationManager& manager, owl::TDC& dc, bool outline,
                            const kxCore::PlotAnnotation* except = nullptr);
// The manager's current annotation, when it is a visible text annotation.
void DrawCurrentAnnotation(const kxCore::AnnotationManager& manager, owl::TDC& dc, bool outline);
// Fits a text annotation (any other is left as it is), or all of a manager's.
void FitAnnotationToText(kxCore::PlotAnnotation& annotation, owl::TDC& dc);
void FitAnnotationsToText(const kxCore::AnnotationManager& manager, owl::TDC& dc);
// The pixel extent of an annotation's text in the annotation font.
owl::TSize AnnotationTextExtent(owl::TDC& dc, const std::string& text);
