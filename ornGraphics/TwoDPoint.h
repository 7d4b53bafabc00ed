#pragma once

#include <cmath>
#include <type_traits>

namespace ornGraphics {

// A plain 2D coordinate pair. TwoDPoint<float> carries plot and port
// coordinates, TwoDPoint<int> window-client pixels, TwoDPoint<double> positions
// on the unit net (and the trend/plunge pairs the conversions return).
template <typename T>
class TwoDPoint {
public:
    TwoDPoint() = default;
    TwoDPoint(T x, T y) : m_x(x), m_y(y) {}
    TwoDPoint(const TwoDPoint&) = default;
    TwoDPoint& operator=(const TwoDPoint&) = default;

    T x() const { return m_x; }
    T y() const { return m_y; }
    T& x() { return m_x; }
    T& y() { return m_y; }
    void setX(T x) { m_x = x; }
    void setY(T y) { m_y = y; }
    void set(T x, T y) {
        m_x = x;
        m_y = y;
    }

    // Exact comparison: paths join and de-duplicate on exactly equal points.
    bool operator==(const TwoDPoint& other) const { return m_x == other.m_x && m_y == other.m_y; }
    bool operator!=(const TwoDPoint& other) const { return !(*this == other); }
    bool operator<(const TwoDPoint& other) const {
        return m_x < other.m_x || (m_x == other.m_x && m_y < other.m_y);
    }

    TwoDPoint& operator+=(const TwoDPoint& other) {
        m_x += other.m_x;
        m_y += other.m_y;
        return *this;
    }

    float squaredDistance(const TwoDPoint& other) const {
        const float dx = static_cast<float>(other.m_x - m_x);
        const float dy = static_cast<float>(other.m_y - m_y);
        return dx * dx + dy * dy;
    }

    void scale(T factor) {
        m_x *= factor;
        m_y *= factor;
    }

    // Clockwise about the origin by degrees (y upward).
    void rotateClockwise(double degrees) requires(std::is_same_v<T, double>) {
        const double a = degrees * 0.0174532925199433;
        const double c = std::cos(a);
        const double s = std::sin(a);
        const double x = m_x * c + m_y * s;
        const double y = -m_x * s + m_y * c;
        m_x = x;
        m_y = y;
    }

private:
    T m_x{};
    T m_y{};
};

}  // namespace ornGraphics
