/*
 * Implements the plot geometry. A normalised or client position becomes a radius and a trend, the
 * radius becomes plunge or dip by the net's projection, and trend and plunge map onto the unit
 * sphere. Normalised conversions use doubles and may fold a point from beyond the rim; client
 * conversions start from pixels in floats and return whole degrees.
 */
#include "ornGraphics/PointUtility.h"

#include <cmath>

#include "ornShared/FloatToInt.h"
#include "ornShared/MathConstants.h"
#include "ornShared/Matrix_1.h"

namespace ornGraphics::PointUtility {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Deg = ornShared::Rad_To_Deg;
constexpr double Rad = ornShared::Deg_To_Rad;
constexpr double Tan_65_Radians = 1.1344640137963145;
constexpr double Zero_Radius = 1e-8;
// The degree factor leaves exact directions a hair below a whole number;
// whole-degree truncation must not lose a degree to that.
constexpr double Truncation_Tolerance = 1e-9;

// Equals the square root of two; r / sqrtTwo() at the rim r = 1 gives asin 45 degrees, so
// equal-area plunge 0.
double sqrtTwo() {
    static const double value = 2.0 / std::pow(2.0, 0.5);
    return value;
}

double tan65() {
    static const double value = std::tan(Tan_65_Radians);
    return value;
}

// asin and acos need [-1, 1], which rounding of the ratios can overshoot.
double clamped(double value) {
    clamp(value, -1.0, 1.0);
    return value;
}

// With the tolerance, 89.9999999999 truncates to 90 while 89.6 stays 89.
int truncateDegrees(double degrees) {
    return static_cast<int>(degrees + Truncation_Tolerance);
}

// Steps 1 and 2 of the normalised conversions: the radius, folding a point
// beyond the rim onto the opposite side. False when the point cannot be read.
bool normalisedRadius(TwoDPoint<double>& p, bool fold, double& r) {
    r = std::sqrt(p.x() * p.x() + p.y() * p.y());
    // A NaN or infinite coordinate makes r non-finite, and the point is refused.
    if (!std::isfinite(r)) {
        return false;
    }
    if (r > 1.0) {
        // Beyond 2 the folded radius would turn negative and the plunge pass 90.
        if (!fold || r > 2.0) {
            return false;
        }
        const double bearing =
            angleFromNorth(TwoDPoint<float>(0.0f, 0.0f),
                           TwoDPoint<float>(static_cast<float>(p.x()), static_cast<float>(p.y()))) *
            Deg;
        // The point is set at 2 - r on the bearing opposite its own, so r = 1.2 becomes a point
        // 0.8 from the centre on the far side.
        p.set(0.0, 2.0 - r);
        p.rotateClockwise(std::fmod(bearing + 180.0, 360.0));
        r = 2.0 - r;
    }
    return true;
}

double normalisedTrend(const TwoDPoint<double>& p, double r) {
    // A zero radius uses Zero_Radius to avoid dividing by zero; the centre then takes the acos
    // branch and reads trend 180.
    const double d = r == 0.0 ? Zero_Radius : r;
    double a = 0.0;
    if (p.y() > 0.0) {
        a = std::asin(clamped(p.y() / d)) * Deg;
        if (p.x() < 0.0) {
            a = 180.0 - a;
        }
    } else {
        a = 360.0 - std::acos(clamped(p.x() / d)) * Deg;
    }
    // a is the counter-clockwise angle from east in degrees; 450 - a turns it into a bearing
    // clockwise from north, so a = 90 gives 0 and a = 360 (east) gives 90.
    double trend = std::fmod(450.0 - a, 360.0);
    return trend < 1e-10 ? 0.0 : trend;
}

// Normalises a client point; r in single precision.
void normaliseClient(float halfWidth, float halfHeight, const TwoDPoint<float>& centre,
                     const TwoDPoint<int>& point, float& xn, float& yn, float& r) {
    // Client y grows downward, so dy is centre minus point, making north positive.
    const float dx = static_cast<float>(point.x()) - centre.x();
    const float dy = centre.y() - static_cast<float>(point.y());
    xn = dx / halfWidth;
    yn = dy / halfHeight;
    r = std::sqrt(xn * xn + yn * yn);
}

int wholeDegreeTrend(float xn, float yn, float r) {
    const float d = r == 0.0f ? static_cast<float>(Zero_Radius) : r;
    int a = 0;
    if (yn > 0.0f) {
        a = truncateDegrees(std::asin(clamped(static_cast<double>(yn / d))) * Deg);
        if (xn < 0.0f) {
            a = 180 - a;
        }
    } else {
        a = 360 - truncateDegrees(std::acos(clamped(static_cast<double>(xn / d))) * Deg);
    }
    // The same bearing conversion as normalisedTrend, in whole degrees: a = 90 gives 0.
    return ((450 - a) % 360 + 360) % 360;
}

// computeLocationOnSphere for trend and plunge in degrees.
void locationOnSphere(double trend, double plunge, ThreeDPoint<double>& out) {
    // A positive plunge gives negative z, a line into the lower hemisphere; h is its horizontal
    // length.
    const double z = -std::sin(plunge * Rad);
    const double h = std::sqrt(1.0 - z * z);
    if (h > 1e-5) {
        // a turns the bearing into an angle counter-clockwise from east: trend 0 gives (0, h, z),
        // and trend 90 gives (h, 0, z).
        double t = trend - 90.0;
        if (t < 0.0) {
            t += 360.0;
        }
        const double a = (360.0 - t) * Rad;
        out.set(h * std::cos(a), h * std::sin(a), z);
    } else {
        out.set(0.0, 0.0, -1.0);
    }
}

}  // namespace

bool clamp(double& value, double low, double high) {
    if (value < low) {
        value = low;
        return false;
    }
    if (value > high) {
        value = high;
        return false;
    }
    return true;
}

double angleFromNorth(const TwoDPoint<float>& from, const TwoDPoint<float>& to) {
    const float dx = to.x() - from.x();
    const float dy = to.y() - from.y();
    // Axis-aligned offsets are answered without dividing; coincident points give pi.
    if (dx == 0.0f) {
        return from.y() < to.y() ? 0.0 : Pi;
    }
    if (dy == 0.0f) {
        return to.x() > from.x() ? Pi / 2.0 : 3.0 * Pi / 2.0;
    }
    // atan alone spans only a half turn, so the sign of dy picks the half: (1, 1) gives pi/4, (-1,
    // -1) gives 5pi/4 and (-1, 1) gives 7pi/4.
    const double a = std::atan(static_cast<double>(dy) / static_cast<double>(dx));
    if ((dy > 0.0f && a > 0.0) || (dy < 0.0f && a <= 0.0)) {
        return Pi / 2.0 - a;
    }
    return 3.0 * Pi / 2.0 - a;
}

void computeLocationOnSphere(int trend, int plunge, ThreeDPoint<double>& out) {
    locationOnSphere(trend, plunge, out);
}

void computeLocationOnSphere(const ornShared::Matrix_1& direction, ThreeDPoint<double>& out) {
    double trend = 0.0;
    double plunge = 0.0;
    direction.convertFromDC(trend, plunge);
    locationOnSphere(trend, plunge, out);
}

void computeRTheta(int trend, int plunge, TwoDPoint<float>& out) {
    computeRTheta(static_cast<float>(trend), static_cast<float>(plunge), out);
}

void computeRTheta(float trend, float plunge, TwoDPoint<float>& out) {
    constexpr float Degree_Radians = static_cast<float>(Pi / 180.0);
    // Plunge 90 lands at the centre, r = 0, and plunge 0 on the rim, r = 1.
    out.set((90.0f - plunge) / 90.0f, trend * Degree_Radians);
}

bool convertNormalizedPointToTP(TwoDPoint<double>& point, bool stereonet, bool equalArea,
                                bool fold) {
    // A copy, because folding moves it; point is written only on success.
    TwoDPoint<double> p = point;
    double r = 0.0;
    if (!normalisedRadius(p, fold, r)) {
        return false;
    }
    double plunge = 0.0;
    // On both stereo nets the rim reads plunge 0: 90 - 2 asin(1 / sqrt 2) and 90 - 2 atan(1) are
    // both 0 degrees; the tangent scale instead starts at 0 in the centre.
    if (stereonet && equalArea) {
        plunge = 90.0 - 2.0 * std::asin(clamped(r / sqrtTwo())) * Deg;
    } else if (stereonet) {
        plunge = 90.0 - 2.0 * std::atan(r) * Deg;
    } else {
        plunge = std::atan(r * tan65()) * Deg;
    }
    const double trend = normalisedTrend(p, r);
    point.set(trend, plunge < 1e-10 ? 0.0 : plunge);
    return true;
}

bool convertNormalizedPointToPolarTP(TwoDPoint<double>& point, bool tangentScale, bool fold) {
    TwoDPoint<double> p = point;
    double r = 0.0;
    if (!normalisedRadius(p, fold, r)) {
        return false;
    }
    // On the linear scale dip falls from 90 at the centre to 0 at the rim, r = 0.5 giving 45.
    const double dip = tangentScale ? std::atan(r * tan65()) * Deg : 90.0 - 90.0 * r;
    const double trend = normalisedTrend(p, r);
    point.set(trend, dip < 1e-10 ? 0.0 : dip);
    return true;
}

bool convertPointToTP(float halfWidth, float halfHeight, const TwoDPoint<float>& centre,
                      TwoDPoint<int>& point, bool stereonet, bool equalArea) {
    float xn = 0.0f;
    float yn = 0.0f;
    float r = 0.0f;
    normaliseClient(halfWidth, halfHeight, centre, point, xn, yn, r);
    // Written as !(r <= 1) so a NaN radius is refused too; a zero half width or height yields a
    // NaN or infinite one.
    if (!(r <= 1.0f)) {
        return false;
    }
    int plunge = 0;
    if (stereonet && equalArea) {
        plunge = 90 - ornShared::FloatToInt_Global(2.0 * std::asin(clamped(r / sqrtTwo())) * Deg);
    } else if (stereonet) {
        const float half = static_cast<float>(std::atan(static_cast<double>(r)));
        plunge = 90 - ornShared::FloatToInt_Global(2.0 * half * Deg);
    } else {
        plunge = ornShared::FloatToInt_Global(std::atan(r * std::tan(Tan_65_Radians)) * Deg);
    }
    const int trend = wholeDegreeTrend(xn, yn, r);
    point.set(trend, plunge);
    return true;
}

bool convertPointToPolarTP(float halfWidth, float halfHeight, const TwoDPoint<float>& centre,
                           TwoDPoint<int>& point, bool tangentScale) {
    float xn = 0.0f;
    float yn = 0.0f;
    float r = 0.0f;
    normaliseClient(halfWidth, halfHeight, centre, point, xn, yn, r);
    if (!(r <= 1.0f)) {
        return false;
    }
    const int dip =
        tangentScale ? ornShared::FloatToInt_Global(std::atan(r * std::tan(Tan_65_Radians)) * Deg)
                     : ornShared::FloatToInt_Global(90.0 - 90.0 * r);
    const int trend = wholeDegreeTrend(xn, yn, r);
    point.set(trend, dip);
    return true;
}

float distance(const TwoDPoint<float>& a, const TwoDPoint<float>& b) {
    return std::sqrt(a.squaredDistance(b));
}

float distance(const TwoDPoint<float>& a, const TwoDPoint<int>& b) {
    return distance(a, TwoDPoint<float>(static_cast<float>(b.x()), static_cast<float>(b.y())));
}

float distance(const TwoDPoint<int>& a, const TwoDPoint<int>& b) {
    return distance(TwoDPoint<float>(static_cast<float>(a.x()), static_cast<float>(a.y())), b);
}

// Polar points are placed at x = r sin theta, y = r cos theta, with theta measured from north.
float distance(float& r1, float& theta1, TwoDPoint<float>& polar) {
    const float r2 = polar.x();
    const float theta2 = polar.y();
    const float sin2 = static_cast<float>(r2 * std::sin(theta2));
    const float sin1 = static_cast<float>(r1 * std::sin(theta1));
    const float cos2 = static_cast<float>(r2 * std::cos(theta2));
    const float cos1 = static_cast<float>(r1 * std::cos(theta1));
    const float dx = sin2 - sin1;
    const float dy = cos2 - cos1;
    return dx * dx + dy * dy;
}

double distance_Zero(const TwoDPoint<float>& point) {
    const double x = point.x();
    const double y = point.y();
    return std::sqrt(x * x + y * y);
}

void rotate(TwoDPoint<float>& point, double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double x = point.x();
    const double y = point.y();
    point.set(static_cast<float>(x * c - y * s), static_cast<float>(x * s + y * c));
}

void computeArrowhead(const TwoDPoint<float>& from, const TwoDPoint<float>& to,
                      TwoDPoint<float>& left, TwoDPoint<float>& right, double length) {
    constexpr double Sin_20 = 0.342020143325669;
    constexpr double Cos_20 = 0.939692620785908;
    // Barbs start for a tip at the origin pointing along +y, length back and 20 degrees each side,
    // then turn clockwise by the shaft's bearing and move to the tip.
    left.set(static_cast<float>(-length * Sin_20), static_cast<float>(-length * Cos_20));
    right.set(static_cast<float>(length * Sin_20), static_cast<float>(-length * Cos_20));
    const double bearing = angleFromNorth(from, to);
    rotate(left, -bearing);
    rotate(right, -bearing);
    left += to;
    right += to;
}

void computeBezier(double sweep, double radius, const TwoDPoint<float>& centre,
                   const TwoDPoint<float>& start, TwoDPoint<float>& control1,
                   TwoDPoint<float>& control2, TwoDPoint<float>& end) {
    const float dx = start.x() - centre.x();
    const float dy = start.y() - centre.y();
    double w = 0.0;
    // w is start's counter-clockwise angle from +x about the centre; a start at the centre gives
    // 0.
    if (dx == 0.0f) {
        w = dy > 0.0f ? Pi / 2.0 : (dy < 0.0f ? -Pi / 2.0 : 0.0);
    } else if (dy == 0.0f) {
        w = start.x() > centre.x() ? 0.0 : Pi;
    } else {
        w = std::atan(static_cast<double>(dy) / static_cast<double>(dx));
        if (start.x() < centre.x()) {
            w += Pi;
        }
    }
    // k scales the control points along the tangents: for the unit arc from angle 0, the first
    // control point is (1, k) and the second lies k back along the tangent at the end.
    const double k = 4.0 / 3.0 * std::tan(sweep * 0.004363323129985825);
    const double s = sweep * Rad;
    const double cs = std::cos(s);
    const double sn = std::sin(s);
    const float r = static_cast<float>(radius);
    TwoDPoint<float> points[3] = {
        {1.0f, static_cast<float>(k)},
        {static_cast<float>(cs + k * sn), static_cast<float>(sn - k * cs)},
        {static_cast<float>(cs), static_cast<float>(sn)}};
    // Scaled by radius, turned to start's angle and moved to the centre; only start's direction
    // counts, not its distance from the centre.
    for (auto& p : points) {
        p.scale(r);
        rotate(p, w);
        p += centre;
    }
    control1 = points[0];
    control2 = points[1];
    end = points[2];
}

}  // namespace ornGraphics::PointUtility
