#pragma once

namespace ornGraphics {

// A 3D coordinate triple: a datum's x, y, z location, unit vectors of the
// net (x east, y north, z up), and the DXF port's 3D points.
template <typename T>
class ThreeDPoint {
public:
    ThreeDPoint() = default;
    ThreeDPoint(T x, T y, T z) : m_x(x), m_y(y), m_z(z) {}
    ThreeDPoint(const ThreeDPoint&) = default;
    ThreeDPoint& operator=(const ThreeDPoint&) = default;

    T x() const { return m_x; }
    T y() const { return m_y; }
    T z() const { return m_z; }
    T& x() { return m_x; }
    T& y() { return m_y; }
    T& z() { return m_z; }
    void setX(T x) { m_x = x; }
    void setY(T y) { m_y = y; }
    void setZ(T z) { m_z = z; }
    void set(T x, T y, T z) {
        m_x = x;
        m_y = y;
        m_z = z;
    }

    bool operator==(const ThreeDPoint& other) const {
        return m_x == other.m_x && m_y == other.m_y && m_z == other.m_z;
    }
    bool operator!=(const ThreeDPoint& other) const { return !(*this == other); }

private:
    T m_x{};
    T m_y{};
    T m_z{};
};

}  // namespace ornGraphics
