#pragma once

#include <cstdint>
#include <memory>

#include "ornShared/FloatToInt.h"
#include "ornShared/MathConstants.h"
#include "ornShared/Matrix_1.h"
#include "ornShared/Matrix_3.h"
#include "ornShared/RandomGenerator.h"

namespace ornShared {

// The axis of a rotation: east, north, vertical, or a line given by trend and plunge.
enum Rotation_Axis : int { X_Axis = 0, Y_Axis = 1, Z_Axis = 2, Vector_Axis = 3 };

// Conversions between poles, planes, dip directions, rakes and lines, rotations
// of whole-degree lines, angles, the eigen-decomposition of a symmetric 3x3
// matrix, and random (uniform and Fisher-distributed) orientations.
//
// Degrees at every interface; azimuths clockwise from north; plunge and dip
// positive downward; planes by the right-hand rule (dip direction = strike + 90);
// the pole of a plane is its downward normal. Whole-degree forms reduce by the
// remainder of a division by 360 and do not normalise other input.
class MyMath {
public:
    // Seeds the shared generator from the clock.
    MyMath();
    ~MyMath();
    // A copy would share the generator.
    MyMath(const MyMath&) = delete;
    MyMath& operator=(const MyMath&) = delete;

    // Plane (strike, dip) to its pole (trend, plunge), in place.
    static void computePole(int& strike, int& dip);
    static void computePole(float& strike, float& dip);
    // Plane (dip direction, dip) to its pole, in place.
    static void computePoleFromDipDir(int& dipDir, int& dip);
    // Pole (trend, plunge) to its plane as (dip direction, dip), in place.
    static void computeDipDirFromPole(int& trend, int& plunge);
    // Pole (trend, plunge) to its plane as (strike, dip), in place; a pole in
    // the upper hemisphere (negative plunge) is accepted.
    static void computePlaneFromPole(int& trend, int& plunge);
    static void computePlaneFromPole(double& trend, double& plunge);
    static int computeDipDir(int strike);
    static int computeStrikeFromDipDir(int dipDir);
    static float computeStrikeFromDipDir(float dipDir);

    // The opposite azimuth.
    int computeUpperHem(int azimuth) const;
    double computeUpperHem(double azimuth) const;

    // Distance between two plane points.
    static double distance(const double& x1, const double& y1, const double& x2, const double& y2);
    static float distance(int x1, int y1, int x2, int y2);

    // The line in the plane (strike, dip) at a rake measured from the strike
    // direction towards the dip direction.
    static void computeTrendPlunge(int strike, int dip, int rake, int& trend, int& plunge);
    // The rake, 0 to 180, of a line from the strike direction; the dip is not used.
    static void computeRakeFromTP(int strike, int trend, int plunge, int& rake);
    // Whole-degree angle, 0 to 180, between two lines, or between the poles of
    // two planes (strike, dip) when planes is set.
    static int computeAngleBetweenObjects(int trend1, int plunge1, int trend2, int plunge2,
                                          bool planes);

    // Sets the rotation that threeDRotate applies. The angle used is 0.01
    // degree less than asked; about the vertical a positive angle increases
    // the trend. An axis outside 0 to 3 gives a zero matrix.
    void initRotate(Rotation_Axis axis, int trend, int plunge, double degrees);
    // Rotates one whole-degree line by the matrix initRotate set; the five are
    // one operation.
    void threeDRotate(int& trend, int& plunge);
    void rotateX(int& trend, int& plunge) { threeDRotate(trend, plunge); }
    void rotateY(int& trend, int& plunge) { threeDRotate(trend, plunge); }
    void rotateZ(int& trend, int& plunge) { threeDRotate(trend, plunge); }
    void rotateVector(int& trend, int& plunge) { threeDRotate(trend, plunge); }
    // Rotates v in place about the line (trend, plunge) by degrees less 0.01.
    void threeDRotate(Matrix_1& v, double degrees, int trend, int plunge);
    // The matrix initRotate or threeDRotate set last.
    const Matrix_3& rotationMatrix() const { return m_rotation; }

    // Adds v v^T into the upper triangle of m; the lower triangle is left alone.
    static void addToCharMatrix(const Matrix_1& v, Matrix_3& m);
    // Eigen-decomposition of the symmetric matrix held in m's lower triangle.
    // Values descending (equal values keep the solver's order) with unit
    // eigenvectors as columns 0 to 2. With smallestOnly, only values[2] and
    // column 2 are written, with the smallest value (the first of equals).
    // False when m holds a value that is not finite or the solver fails.
    static bool computeEigen(const Matrix_3& m, Matrix_3& vectors, Matrix_1& values,
                             bool smallestOnly);

    // A uniform deviate in (0, 0.99999988].
    double random();
    // The deviate times x.
    double random(double x);
    // 0 to n inclusive; the two ends are drawn half as often as the others.
    int random(int n);
    // Seeds the C runtime's own generator with the seed member.
    void seedRandom();
    // One whole-degree line of a Fisher distribution of concentration kappa
    // about the mean line (trend, plunge). Angles beyond 90 degrees from the
    // mean are brought to 90.
    void generatePointInDist(int trend, int plunge, float kappa, int& outTrend, int& outPlunge);

    // The seed the draws advance. Setting 0 or a negative value makes the next
    // draw re-initialise the shared generator from its magnitude.
    std::int32_t seed() const { return m_seed; }
    void setSeed(std::int32_t seed) { m_seed = seed; }

private:
    static int floatToInt(double value) { return FloatToInt_Global(value); }
    // Trend and plunge of a direction, rounded; a trend of 360 is 0.
    static void toWholeDegrees(Matrix_1 v, int& trend, int& plunge);

    Matrix_3 m_rotation;
    Matrix_1 m_work;
    std::int32_t m_seed = 0;
    std::unique_ptr<RandomGenerator> m_generator;
};

}  // namespace ornShared
