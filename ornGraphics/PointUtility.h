#pragma once

#include "ornGraphics/ThreeDPoint.h"
#include "ornGraphics/TwoDPoint.h"

namespace ornShared {
class Matrix_1;
}

namespace ornGraphics {

// The geometry shared by every plot and port: plot positions back to
// orientations for the equal-area, equal-angle, tangent and linear polar nets,
// orientations onto the unit sphere, and the planar helpers drawing needs.
//
// Normalised plot coordinates: the net is the unit circle, x east, y north.
// Client coordinates: pixels, y downward. Trend clockwise from north, degrees.
// Every conversion that returns false leaves its point unchanged.
namespace PointUtility {

// Puts value into [low, high]; true when it already was inside.
bool clamp(double& value, double low, double high);

// Bearing of to seen from from: radians in [0, 2 pi), clockwise from +y.
double angleFromNorth(const TwoDPoint<float>& from, const TwoDPoint<float>& to);

// Unit vector (x east, y north, z up) of a line; straight down when vertical.
void computeLocationOnSphere(int trend, int plunge, ThreeDPoint<double>& out);
void computeLocationOnSphere(const ornShared::Matrix_1& direction, ThreeDPoint<double>& out);

// Linear polar coordinates: out.x = (90 - plunge) / 90, out.y = trend in radians.
void computeRTheta(int trend, int plunge, TwoDPoint<float>& out);
void computeRTheta(float trend, float plunge, TwoDPoint<float>& out);

// Normalised point to (trend, plunge) on a stereo net (equal area or angle) or,
// without stereonet, on the tangent scale. With fold, a point beyond the rim
// (up to 2 from the centre) is read as the opposite point inside it; a point
// farther than 2 is refused.
bool convertNormalizedPointToTP(TwoDPoint<double>& point, bool stereonet, bool equalArea,
                                bool fold);
// Normalised point to (trend, dip) on the tangent or the linear polar scale.
bool convertNormalizedPointToPolarTP(TwoDPoint<double>& point, bool tangentScale, bool fold);
// Client point to whole-degree (trend, plunge); false beyond the rim.
bool convertPointToTP(float halfWidth, float halfHeight, const TwoDPoint<float>& centre,
                      TwoDPoint<int>& point, bool stereonet, bool equalArea);
// Client point to whole-degree (trend, dip); false beyond the rim.
bool convertPointToPolarTP(float halfWidth, float halfHeight, const TwoDPoint<float>& centre,
                           TwoDPoint<int>& point, bool tangentScale);

float distance(const TwoDPoint<float>& a, const TwoDPoint<float>& b);
float distance(const TwoDPoint<float>& a, const TwoDPoint<int>& b);
float distance(const TwoDPoint<int>& a, const TwoDPoint<int>& b);
// The SQUARED distance between (r1, theta1) and the polar point (x = r2, y = theta2).
float distance(float& r1, float& theta1, TwoDPoint<float>& polar);
double distance_Zero(const TwoDPoint<float>& point);

// Counter-clockwise about the origin.
void rotate(TwoDPoint<float>& point, double radians);

// The barb ends of an arrowhead at to, length behind the tip, 20 degrees
// either side of the shaft; left lies left of the direction of travel.
void computeArrowhead(const TwoDPoint<float>& from, const TwoDPoint<float>& to,
                      TwoDPoint<float>& left, TwoDPoint<float>& right, double length);

// One cubic Bezier segment of the circular arc that starts at start (expected
// on the circle) and runs counter-clockwise over sweep degrees.
void computeBezier(double sweep, double radius, const TwoDPoint<float>& centre,
                   const TwoDPoint<float>& start, TwoDPoint<float>& control1,
                   TwoDPoint<float>& control2, TwoDPoint<float>& end);

}  // namespace PointUtility

}  // namespace ornGraphics
