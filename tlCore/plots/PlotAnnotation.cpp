/*
 * Keeps an annotation's box centred on its centre point and moves its settings to and from a
 * parameter record. Every geometry change ends in calcBB, which rebuilds the box from the centre
 * and a width and height. The constructors reset every setting before any sizing, so a new
 * annotation starts with an empty box.
 */
#include "tlCore/plots/PlotAnnotation.h"

#include "tlCore/plots/PlotAnnotationParams.h"

namespace kxCore {

namespace {

// Either negative extent marks the empty box; a box of zero width or height is not empty.
bool isEmpty(const ornGraphics::BoundingBox& box) {
    return box.width() < 0.0f || box.height() < 0.0f;
}

}  // namespace

PlotAnnotation::PlotAnnotation(const PlotAnnotationId& id) : m_id(id) {
    reset();
}

PlotAnnotation::PlotAnnotation(const PlotAnnotationId& id, const Point& center, float width,
                               float height)
    : m_id(id) {
    // Reset first, so the given size is the last word on the box.
    reset();
    set(center, width, height);
}

bool PlotAnnotation::operator==(const PlotAnnotation& other) const {
    return m_id == other.m_id && m_center.x() == other.m_center.x() &&
           m_center.y() == other.m_center.y() && m_bb == other.m_bb &&
           m_fillColor == other.m_fillColor && m_strokeColor == other.m_strokeColor &&
           m_showFrame == other.m_showFrame;
}

void PlotAnnotation::get(PlotAnnotationParams& params) const {
    params.center(m_center);
    params.visible(m_visible);
    params.filled(m_showFrame);
    params.fillColor(m_fillColor);
    params.showFrame(m_showFrame);
    params.strokeColor(m_strokeColor);
    params.width(m_bb.width());
    params.height(m_bb.height());
}

void PlotAnnotation::set(const PlotAnnotationParams& params) {
    // The centre is taken before the box is rebuilt, so the box is centred on the new centre.
    m_center = params.center();
    m_visible = params.visible();
    m_showFrame = params.showFrame();
    m_fillColor = params.fillColor();
    m_strokeColor = params.strokeColor();
    calcBB(params.width(), params.height());
}

std::shared_ptr<PlotAnnotationParams> PlotAnnotation::params() const {
    PlotAnnotationParams params;
    get(params);
    return params.cloneShared();
}

void PlotAnnotation::remapToPort(const ornGraphics::GraphicsPort&,
                                 const ornGraphics::GraphicsPort&) {}

void PlotAnnotation::set(const Point& center, float width, float height) {
    m_center = center;
    calcBB(width, height);
}

void PlotAnnotation::width(float width) {
    // Example: on an empty box at centre (0, 0), width(10) gives the box (-5, 0) to (5, 0), which
    // is no longer empty.
    calcBB(width, isEmpty(m_bb) ? 0.0f : m_bb.height());
}

void PlotAnnotation::height(float height) {
    calcBB(isEmpty(m_bb) ? 0.0f : m_bb.width(), height);
}

void PlotAnnotation::moveBy(float dx, float dy) {
    m_center.set(m_center.x() + dx, m_center.y() + dy);
    // The argument-free overload is used so that an empty box stays empty after the move.
    calcBB();
}

void PlotAnnotation::calcBB() {
    // The empty box's extent is a marker, not a size: re-centring it would
    // make a box that holds every point of the window.
    if (isEmpty(m_bb)) return;
    calcBB(m_bb.width(), m_bb.height());
}

void PlotAnnotation::calcBB(float width, float height) {
    // Example: centre (10, 20), width 4 and height 6 give the corners (8, 17) and (12, 23).
    const float halfWidth = width / 2.0f;
    const float halfHeight = height / 2.0f;
    m_bb.set(Point(m_center.x() - halfWidth, m_center.y() - halfHeight),
             Point(m_center.x() + halfWidth, m_center.y() + halfHeight));
}

void PlotAnnotation::reset() {
    m_center.set(0.0f, 0.0f);
    m_bb.reset();
    m_fillColor = Color(255, 255, 255);
    m_strokeColor = Color(0, 0, 0);
    m_showFrame = false;
    m_visible = true;
}

}  // namespace kxCore
