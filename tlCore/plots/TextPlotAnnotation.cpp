/*
 * Keeps a text annotation's string and colour on top of the common annotation state, and moves
 * them to and from parameter records. The generic get and set test the record's real type with
 * dynamic_cast and send text records to the typed overloads, which handle the common part first
 * and then the text fields. params() fills a fresh text record through get and returns it by
 * cloneShared. draw only outlines and fills the bounding box, centred on the centre point.
 */
#include "tlCore/plots/TextPlotAnnotation.h"

#include "ornGraphics/GraphicsPort.h"
#include "ornGraphics/GraphicsStyle.h"
#include "tlCore/plots/PlotAnnotationParams.h"

namespace kxCore {

TextPlotAnnotation::TextPlotAnnotation(const PlotAnnotationId& id) : Cloneable(id) {
    // Starts with empty text and black text colour; the three-argument constructor skips reset and
    // keeps the values it is given.
    reset();
}

TextPlotAnnotation::TextPlotAnnotation(const PlotAnnotationId& id, const std::string& text,
                                       const Color& textColor)
    : Cloneable(id), m_text(text), m_textColor(textColor) {}

void TextPlotAnnotation::get(PlotAnnotationParams& params) const {
    if (auto* text = dynamic_cast<TextPlotAnnotationParams*>(&params)) {
        get(*text);
        return;
    }
    PlotAnnotation::get(params);
}

void TextPlotAnnotation::set(const PlotAnnotationParams& params) {
    if (const auto* text = dynamic_cast<const TextPlotAnnotationParams*>(&params)) {
        set(*text);
        return;
    }
    PlotAnnotation::set(params);
}

void TextPlotAnnotation::get(TextPlotAnnotationParams& params) const {
    PlotAnnotation::get(params);
    params.text(m_text);
    params.textColor(m_textColor);
}

void TextPlotAnnotation::set(const TextPlotAnnotationParams& params) {
    PlotAnnotation::set(params);
    m_text = params.text();
    m_textColor = params.textColor();
}

std::shared_ptr<PlotAnnotationParams> TextPlotAnnotation::params() const {
    TextPlotAnnotationParams params;
    get(params);
    return params.cloneShared();
}

void TextPlotAnnotation::draw(ornGraphics::GraphicsPort& port, bool) {
    ornGraphics::GraphicsStyle outline;
    ornGraphics::GraphicsStyle fill;
    outline.setColor(m_textColor);
    fill.setColor(fillColor());
    // Example: a 40 by 10 box centred at (100, 50) gives corners (80, 45) and (120, 55).
    const float halfWidth = bb().width() / 2.0f;
    const float halfHeight = bb().height() / 2.0f;
    const Point& center = centerPoint();
    const Point corner1(center.x() - halfWidth, center.y() - halfHeight);
    const Point corner2(center.x() + halfWidth, center.y() + halfHeight);
    port.rectangle(corner1, corner2, outline, fill, showFrame(), false, showFrame());
}

bool TextPlotAnnotation::operator==(const TextPlotAnnotation& other) const {
    return PlotAnnotation::operator==(other) && m_text == other.m_text &&
           m_textColor == other.m_textColor;
}

void TextPlotAnnotation::text(const std::string& text) {
    m_text = text;
    resetBB();
}

void TextPlotAnnotation::reset() {
    m_text.clear();
    m_textColor = Color(0, 0, 0);
}

}  // namespace kxCore
