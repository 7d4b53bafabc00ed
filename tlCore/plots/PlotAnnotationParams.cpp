/*
 * Builds and copies annotation setting records. A text record hands the common settings to its
 * base and stores its text and text colour itself.
 */
#include "tlCore/plots/PlotAnnotationParams.h"

namespace kxCore {

// The sizes come in the record's own order, height before width; swapping them at a call site
// swaps the box's sides.
PlotAnnotationParams::PlotAnnotationParams(const Point& center, float height, float width,
                                           const Color& fill, const Color& stroke, bool filled,
                                           bool showFrame, bool visible)
    : m_center(center),
      m_height(height),
      m_width(width),
      m_fillColor(fill),
      m_strokeColor(stroke),
      m_filled(filled),
      m_showFrame(showFrame),
      m_visible(visible) {}

std::unique_ptr<PlotAnnotationParams> PlotAnnotationParams::clone() const {
    return std::make_unique<PlotAnnotationParams>(*this);
}

// The shared copy is of the base record only; the text record's copies come from its Cloneable
// base.
std::shared_ptr<PlotAnnotationParams> PlotAnnotationParams::cloneShared() const {
    return std::make_shared<PlotAnnotationParams>(*this);
}

TextPlotAnnotationParams::TextPlotAnnotationParams(const Point& center, float height, float width,
                                                   const Color& fill, const Color& stroke,
                                                   bool filled, bool showFrame, bool visible,
                                                   const std::string& text, const Color& textColor)
    : Cloneable(center, height, width, fill, stroke, filled, showFrame, visible),
      m_text(text),
      m_textColor(textColor) {}

}  // namespace kxCore
