#include "ornShared/Matrix_1.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <ostream>

#include <newmat/newmat.h>

#include "ornShared/MathConstants.h"

namespace ornShared {

namespace {

// Same direction test for both initialize forms, done on the azimuth reduced
// to [0, 360) so that trends given as -100 or 460 still point south.
double reduceAzimuth(double trend) {
    double reduced = std::fmod(trend, 360.0);
    if (reduced < 0.0) {
        reduced += 360.0;
    }
    return reduced;
}

}  // namespace

Matrix_1::Matrix_1(const NEWMAT::DiagonalMatrix& diagonal) {
    *this = diagonal;
}

Matrix_1& Matrix_1::operator=(const NEWMAT::DiagonalMatrix& diagonal) {
    m_v[0] = diagonal(1, 1);
    m_v[1] = diagonal(2, 2);
    m_v[2] = diagonal(3, 3);
    return *this;
}

void Matrix_1::initialize(double x, double y, double z) {
    m_v[0] = x;
    m_v[1] = y;
    m_v[2] = z;
}

namespace {

// x = cos p sin t, |y| = cos p |cos t|, z = -sin p, computed as the stored data
// always were: through s = sin t and c = cos p only. At trends 90 and 270 a
// tiny north component keeps convertFromDC off an exact zero.
void directionCosinesOf(double s, double c, bool south, double v[3]) {
    v[0] = c * s;
    v[1] = (s == 1.0 || s == -1.0) ? 0.000001 : std::sqrt(1.0 - s * s) * c;
    if (south) {
        v[1] = -v[1];
    }
    v[2] = -std::sqrt(1.0 - c * c);
}

void directionCosines(double trend, double plunge, bool south, double v[3]) {
    directionCosinesOf(std::sin(trend * Deg_To_Rad), std::cos(plunge * Deg_To_Rad), south, v);
}

// The sines and cosines of the whole degrees 0 to 360, each the value the
// formula above gives for it: data and plots ask for whole degrees millions
// of times. The table is filled by the program, as the formula runs: a table
// the compiler filled would hold its own, more exact values.
struct WholeDegrees {
    std::array<double, 361> sine;
    std::array<double, 361> cosine;
};

WholeDegrees wholeDegreesTable;

const WholeDegrees& wholeDegrees() {
    static const bool filled = [] {
        // Each angle read back through a volatile, so the compiler neither
        // works a value out nor pairs a sine and cosine into another call.
        for (std::size_t d = 0; d <= 360; ++d) {
            volatile double degrees = static_cast<double>(d);
            wholeDegreesTable.sine[d] = std::sin(degrees * Deg_To_Rad);
        }
        for (std::size_t d = 0; d <= 360; ++d) {
            volatile double degrees = static_cast<double>(d);
            wholeDegreesTable.cosine[d] = std::cos(degrees * Deg_To_Rad);
        }
        return true;
    }();
    static_cast<void>(filled);
    return wholeDegreesTable;
}

}  // namespace

void Matrix_1::initialize(int trend, int plunge) {
    if (trend >= 0 && trend <= 360 && plunge >= 0 && plunge <= 360) {
        const WholeDegrees& table = wholeDegrees();
        const int reduced = trend == 360 ? 0 : trend;
        directionCosinesOf(table.sine[static_cast<std::size_t>(trend)],
                           table.cosine[static_cast<std::size_t>(plunge)],
                           reduced >= 91 && reduced <= 269, m_v);
        return;
    }
    const int reduced = static_cast<int>(reduceAzimuth(trend));
    directionCosines(trend, plunge, reduced >= 91 && reduced <= 269, m_v);
}

void Matrix_1::initialize(double trend, double plunge) {
    const double reduced = reduceAzimuth(trend);
    directionCosines(trend, plunge, reduced > 90.0 && reduced < 270.0, m_v);
}

void Matrix_1::reset() {
    m_v[0] = m_v[1] = m_v[2] = 0.0;
}

void Matrix_1::scale(double factor) {
    m_v[0] *= factor;
    m_v[1] *= factor;
    m_v[2] *= factor;
}

Matrix_1 Matrix_1::operator*(double factor) const {
    return Matrix_1(m_v[0] * factor, m_v[1] * factor, m_v[2] * factor);
}

Matrix_1 Matrix_1::operator+(const Matrix_1& other) const {
    return Matrix_1(m_v[0] + other.m_v[0], m_v[1] + other.m_v[1], m_v[2] + other.m_v[2]);
}

Matrix_1 Matrix_1::operator-(const Matrix_1& other) const {
    return Matrix_1(m_v[0] - other.m_v[0], m_v[1] - other.m_v[1], m_v[2] - other.m_v[2]);
}

Matrix_1& Matrix_1::operator+=(const Matrix_1& other) {
    m_v[0] += other.m_v[0];
    m_v[1] += other.m_v[1];
    m_v[2] += other.m_v[2];
    return *this;
}

Matrix_1& Matrix_1::operator+=(const Matrix_1* other) {
    return *this += *other;
}

double Matrix_1::vectorLength() const {
    return std::sqrt(m_v[0] * m_v[0] + m_v[1] * m_v[1] + m_v[2] * m_v[2]);
}

double Matrix_1::distance(const Matrix_1& other) const {
    if (&other == this) {
        return 0.0;
    }
    return (*this - other).vectorLength();
}

namespace {

double rawDot(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double clampUnit(double value) {
    if (value > 1.0) {
        return 1.0;
    }
    if (value < -1.0) {
        return -1.0;
    }
    return value;
}

}  // namespace

double Matrix_1::dotProduct(const Matrix_1& other) const {
    return clampUnit(rawDot(m_v, other.m_v));
}

void Matrix_1::normalize() {
    const double length = vectorLength();
    if (length != 0.0) {
        m_v[0] /= length;
        m_v[1] /= length;
        m_v[2] /= length;
    }
    for (int i = 0; i < 3; ++i) {
        if (m_v[i] > 1.0) {
            initialize(0.0, 0.0, 0.0);
            m_v[i] = 1.0;
            return;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (m_v[i] < -1.0) {
            initialize(0.0, 0.0, 0.0);
            m_v[i] = -1.0;
            return;
        }
    }
}

namespace {

// The cosine of the angle between two vectors of any length: the dot product
// is scaled by the lengths before it is clamped, so non-unit vectors get their
// true angle. 2 when a length is 0.
double normalisedCosine(const double a[3], double lengthA, const double b[3], double lengthB) {
    const double lengths = lengthA * lengthB;
    if (lengths == 0.0) {
        return 2.0;
    }
    return clampUnit(rawDot(a, b) / lengths);
}

}  // namespace

Matrix_1 Matrix_1::crossProduct(const Matrix_1& other) const {
    const double* a = m_v;
    const double* b = other.m_v;
    Matrix_1 c(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
    const double lengthA = vectorLength();
    const double lengthB = other.vectorLength();
    const double cosine = normalisedCosine(a, lengthA, b, lengthB);
    if (cosine > 1.0) {
        return Matrix_1(0.0, 0.0, 0.0);
    }
    const double divisor = lengthA * lengthB * std::sin(std::acos(cosine));
    if (divisor == 0.0) {
        return Matrix_1(0.0, 0.0, 0.0);
    }
    c.m_v[0] /= divisor;
    c.m_v[1] /= divisor;
    c.m_v[2] /= divisor;
    return c;
}

namespace {

// The arc cosine in radians, with the exact right angle and the exact 0 that
// callers compare against; rightAngle is the caller's unit.
double angleBetween(const double a[3], double lengthA, const double b[3], double lengthB,
                    double toUnit, double rightAngle) {
    const double cosine = normalisedCosine(a, lengthA, b, lengthB);
    if (cosine > 1.0 || cosine == 1.0) {
        return 0.0;
    }
    if (std::fabs(cosine) < 0.00001) {
        return rightAngle;
    }
    if (cosine >= -1.0 && cosine <= 1.0) {
        return std::acos(cosine) * toUnit;
    }
    return 0.0;
}

}  // namespace

double Matrix_1::vectorAngle(const Matrix_1& other) const {
    if (*this == other) {
        return 0.0;
    }
    return angleBetween(m_v, vectorLength(), other.m_v, other.vectorLength(), Rad_To_Deg, 90.0);
}

double Matrix_1::vectorAngle_Rad(const Matrix_1& other) const {
    if (*this == other) {
        return 0.0;
    }
    return angleBetween(m_v, vectorLength(), other.m_v, other.vectorLength(), 1.0, Half_Pi);
}

void Matrix_1::convertFromDC() {
    const double x = m_v[0];
    const double y = m_v[1];
    const double z = m_v[2];

    double plunge;
    if (z < -1.0) {
        plunge = 90.0;
    } else if (z > 1.0) {
        plunge = -90.0;  // rounding past straight up must not give NaN
    } else {
        plunge = std::asin(-z) * Rad_To_Deg;
    }

    // Vectors with no north component (axis-aligned eigenvectors, cross
    // products of horizontal lines) have a well-defined trend too: due east or
    // west, or 0 for a vertical line.
    const bool vertical = (x == 0.0 && y == 0.0);
    double trend;
    if (y != 0.0) {
        trend = std::atan(x / y) * Rad_To_Deg;
        if (y < 0.0) {
            trend += 180.0;
        } else if (x < 0.0) {
            trend += 360.0;
        }
    } else if (x > 0.0) {
        trend = 90.0;
    } else if (x < 0.0) {
        trend = 270.0;
    } else {
        trend = 0.0;
    }

    if (plunge < 0.0) {
        if (!vertical) {
            trend += 180.0;
        }
        plunge = -plunge;
    }
    // Azimuths live in [0, 360): due north is 0, never 360.
    if (trend >= 360.0) {
        trend -= 360.0;
    }
    m_v[0] = trend + 0.0;  // no negative zero
    m_v[1] = plunge + 0.0;
}

void Matrix_1::convertFromDC(double& trend, double& plunge) const {
    Matrix_1 copy(*this);
    copy.convertFromDC();
    trend = copy.m_v[0];
    plunge = copy.m_v[1];
}

void Matrix_1::cartesianToDC() {
    const double r2 = m_v[0] * m_v[0] + m_v[1] * m_v[1];
    const double k = std::sqrt(std::fabs(2.0 - r2));
    m_v[0] *= k;
    m_v[1] *= k;
    m_v[2] = r2 - 1.0;
}

bool Matrix_1::operator==(const Matrix_1& other) const {
    return m_v[0] == other.m_v[0] && m_v[1] == other.m_v[1] && m_v[2] == other.m_v[2];
}

bool Matrix_1::operator<(const Matrix_1& other) const {
    if (m_v[0] != other.m_v[0]) {
        return m_v[0] < other.m_v[0];
    }
    if (m_v[1] != other.m_v[1]) {
        return m_v[1] < other.m_v[1];
    }
    return m_v[2] < other.m_v[2];
}

std::ostream& operator<<(std::ostream& out, const Matrix_1& v) {
    return out << v[0] << '\t' << v[1] << '\t' << v[2] << '\n';
}

std::ostream& operator<<(std::ostream& out, const Matrix_1* v) {
    return out << *v;
}

}  // namespace ornShared
