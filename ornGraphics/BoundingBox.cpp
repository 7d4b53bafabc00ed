/*
 * Keeps an axis-aligned box whose corners are put in order after each set, copy and scale, while
 * the empty box from reset() keeps its minimum above its maximum so that valid() reports it. The
 * helpers order or widen one axis' pair of bounds, and contains, intersects and checkDistance work
 * only from the four bounds.
 */
#include "ornGraphics/BoundingBox.h"

#include <cmath>
#include <utility>

namespace ornGraphics {

namespace {

void orderPair(float& low, float& high) {
    if (low > high) {
        std::swap(low, high);
    }
}

// Each end moves by half the added extent: low 2, high 6 and factor 1.5 give extent 4 and half 1,
// so the bounds become 1 and 7. A factor below 1 makes half negative and shrinks the pair; factor
// 0 brings both ends to 4.
void scalePair(float& low, float& high, float factor) {
    const float extent = std::fabs(high - low);
    const float half = (extent * factor - extent) * 0.5f;
    low -= half;
    high += half;
    orderPair(low, high);
}

}  // namespace

BoundingBox::BoundingBox() {
    reset();
}

BoundingBox::BoundingBox(float x1, float y1, float x2, float y2) {
    set(x1, y1, x2, y2);
}

BoundingBox::BoundingBox(const TwoDPoint<float>& corner1, const TwoDPoint<float>& corner2) {
    set(corner1, corner2);
}

// An empty box is copied as it is: ordering it would turn "nothing" into a box
// that holds every point.
BoundingBox::BoundingBox(const BoundingBox& other)
    : m_minimum(other.m_minimum), m_maximum(other.m_maximum) {
    if (other.valid()) {
        validate();
    }
}

BoundingBox& BoundingBox::operator=(const BoundingBox& other) {
    if (this != &other) {
        m_minimum = other.m_minimum;
        m_maximum = other.m_maximum;
        if (other.valid()) {
            validate();
        }
    }
    return *this;
}

void BoundingBox::set(const TwoDPoint<float>& corner1, const TwoDPoint<float>& corner2) {
    m_minimum = corner1;
    m_maximum = corner2;
    validate();
}

void BoundingBox::set(float x1, float y1, float x2, float y2) {
    m_minimum.set(x1, y1);
    m_maximum.set(x2, y2);
    validate();
}

void BoundingBox::reset() {
    // Both axes are set with the minimum above the maximum, so valid() is false and no finite
    // point passes contains().
    m_minimum.set(Empty_Value, Empty_Value);
    m_maximum.set(-Empty_Value, -Empty_Value);
}

void BoundingBox::validate() {
    orderPair(m_minimum.x(), m_maximum.x());
    orderPair(m_minimum.y(), m_maximum.y());
}

bool BoundingBox::valid() const {
    return xMax() >= xMin() && yMax() >= yMin();
}

bool BoundingBox::contains(const TwoDPoint<float>& point) const {
    return xMin() <= point.x() && point.x() <= xMax() && yMin() <= point.y() && point.y() <= yMax();
}

// Only the two stored corners are tested, which covers the whole of other when other is ordered.
bool BoundingBox::contains(const BoundingBox& other) const {
    return contains(other.minimum()) && contains(other.maximum());
}

// An overlap test on both axes: corner tests alone miss boxes that cross
// each other without holding one another's corners.
bool BoundingBox::intersects(const BoundingBox& other) const {
    // An unordered box is turned away here, whatever its bounds.
    if (!valid() || !other.valid()) {
        return false;
    }
    return xMin() <= other.xMax() && other.xMin() <= xMax() && yMin() <= other.yMax() &&
           other.yMin() <= yMax();
}

bool BoundingBox::operator==(const BoundingBox& other) const {
    return m_minimum == other.m_minimum && m_maximum == other.m_maximum;
}

// Squared distances are compared with radius squared, so no square root is taken. With radius 2
// the limit is 4, and a corner at squared distance 4 passes the inside test but fails the outside
// one.
bool BoundingBox::checkDistance(const TwoDPoint<float>& point, double radius, bool outside) const {
    const double limit = radius * radius;
    const TwoDPoint<float> corners[4] = {
        {xMin(), yMin()}, {xMax(), yMax()}, {xMin(), yMax()}, {xMax(), yMin()}};
    for (const auto& corner : corners) {
        const float d = corner.squaredDistance(point);
        // Both tests are written as negations, so a NaN distance returns false in either mode.
        if (outside ? !(d > limit) : !(d <= limit)) {
            return false;
        }
    }
    return true;
}

void BoundingBox::scale(float fx, float fy) {
    // An empty box would have its bounds moved here, so it returns and the box stays empty.
    if (!valid()) {
        return;
    }
    // Taking the magnitude makes a negative factor scale the same as its positive value.
    scalePair(m_minimum.x(), m_maximum.x(), std::fabs(fx));
    scalePair(m_minimum.y(), m_maximum.y(), std::fabs(fy));
    validate();
}

}  // namespace ornGraphics
