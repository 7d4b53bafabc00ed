/*
 * Implements MyMath's orientation arithmetic: conversions between planes, poles, dip directions
 * and lines, rotations through a member Matrix_3, and an eigen-decomposition built on newmat. Most
 * conversions are modular arithmetic on azimuths; work needing vectors goes through Matrix_1 and
 * ends in toWholeDegrees, which rounds a direction back to trend and plunge. initRotate stores a
 * matrix that later threeDRotate calls reuse, and the vector form of threeDRotate replaces it.
 * computeEigen copies the lower triangle into newmat, solves, and reorders the ascending output.
 */
#include "ornShared/MyMath.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <newmat/newmatap.h>

namespace ornShared {

// The pole trend is strike - 90, written as + 270 so the sum stays non-negative: strike 30, dip 40
// gives trend 300, plunge 50.
void MyMath::computePole(int& strike, int& dip) {
    strike = (strike + 270) % 360;
    dip = 90 - dip;
}

void MyMath::computePole(float& strike, float& dip) {
    strike = std::fmod(strike + 270.0f, 360.0f);
    dip = 90.0f - dip;
}

void MyMath::computePoleFromDipDir(int& dipDir, int& dip) {
    dipDir = (dipDir + 180) % 360;
    dip = 90 - dip;
}

void MyMath::computeDipDirFromPole(int& trend, int& plunge) {
    trend = (trend + 180) % 360;
    plunge = 90 - plunge;
}

// A vertical pole means a horizontal plane whose strike is trend + 270: trend 0, plunge 90 gives
// strike 270, dip 0.
void MyMath::computePlaneFromPole(int& trend, int& plunge) {
    if (plunge == 90) {
        trend = (trend + 270) % 360;
        plunge = 0;
        return;
    }
    trend = (trend + 90) % 360;
    if (plunge >= 0) {
        plunge = 90 - plunge;
    } else {
        trend = (trend + 180) % 360;
        plunge = plunge + 90;
    }
}

namespace {

// Subtracts 360 once only, which is enough while azimuth is below 360 and turn at most 270, as in
// the calls below.
double addAzimuth(double azimuth, double turn) {
    double sum = azimuth + turn;
    if (sum >= 360.0) {
        sum -= 360.0;
    }
    return sum;
}

}  // namespace

void MyMath::computePlaneFromPole(double& trend, double& plunge) {
    if (plunge == 90.0) {
        trend = addAzimuth(trend, 270.0);
        plunge = 0.0;
        return;
    }
    trend = addAzimuth(trend, 90.0);
    if (plunge >= 0.0) {
        plunge = 90.0 - plunge;
    } else {
        trend = addAzimuth(trend, 180.0);
        plunge = plunge + 90.0;
    }
}

int MyMath::computeDipDir(int strike) {
    return (strike + 90) % 360;
}

int MyMath::computeStrikeFromDipDir(int dipDir) {
    return (dipDir + 270) % 360;
}

float MyMath::computeStrikeFromDipDir(float dipDir) {
    return std::fmod(dipDir + 270.0f, 360.0f);
}

int MyMath::computeUpperHem(int azimuth) const {
    return (azimuth + 180) % 360;
}

double MyMath::computeUpperHem(double azimuth) const {
    return std::fmod(azimuth + 180.0, 360.0);
}

double MyMath::distance(const double& x1, const double& y1, const double& x2, const double& y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

float MyMath::distance(int x1, int y1, int x2, int y2) {
    // Converting before subtracting keeps x2 - x1 from overflowing int.
    const float dx = static_cast<float>(x2) - static_cast<float>(x1);
    const float dy = static_cast<float>(y2) - static_cast<float>(y1);
    return std::sqrt(dx * dx + dy * dy);
}

// v is a copy, so zeroing its vertical component never reaches the caller; fmin keeps asin's
// argument at most 1 when rounding pushes |v[2]| past it.
void MyMath::toWholeDegrees(Matrix_1 v, int& trend, int& plunge) {
    // A line that rounds to horizontal keeps the trend the computation gave
    // it: rounding noise a hair above the horizon must not swap it for the
    // opposite end (a rake of 180 is the strike turned round, not the strike).
    if (std::asin(std::fmin(1.0, std::fabs(v[2]))) * Rad_To_Deg < 0.5) {
        v[2] = 0.0;
    }
    v.convertFromDC();
    trend = floatToInt(v[0]);
    if (trend == 360) {
        trend = 0;
    }
    plunge = floatToInt(v[1]);
}

void MyMath::computeTrendPlunge(int strike, int dip, int rake, int& trend, int& plunge) {
    // Rake 90 is the dip line itself, taken directly: strike 30, dip 40 gives trend 120, plunge
    // 40.
    if (rake == 90) {
        trend = (strike + 90) % 360;
        plunge = dip;
        return;
    }
    // Turn the strike line about the pole (a downward axis: clockwise seen
    // from above) by the rake, towards the dip direction.
    const Matrix_1 line(strike, 0);
    // Rake 0 gives a zero-angle rotation, so the strike line itself comes back, e.g. trend 30,
    // plunge 0.
    const Matrix_1 pole((strike + 270) % 360, 90 - dip);
    Matrix_3 rotation;
    rotation.vectorRotate(pole, static_cast<double>(rake));
    toWholeDegrees(rotation * line, trend, plunge);
}

void MyMath::computeRakeFromTP(int strike, int trend, int plunge, int& rake) {
    rake = floatToInt(Matrix_1(strike, 0).vectorAngle(Matrix_1(trend, plunge)));
}

int MyMath::computeAngleBetweenObjects(int trend1, int plunge1, int trend2, int plunge2,
                                       bool planes) {
    // Identical input returns 0 without building vectors; the plane branch converts by-value
    // copies, so the caller's values stay unchanged.
    if (trend1 == trend2 && plunge1 == plunge2) {
        return 0;
    }
    if (planes) {
        computePole(trend1, plunge1);
        computePole(trend2, plunge2);
    }
    return floatToInt(Matrix_1(trend1, plunge1).vectorAngle(Matrix_1(trend2, plunge2)));
}

void MyMath::initRotate(Rotation_Axis axis, int trend, int plunge, double degrees) {
    // Rotations have always turned 0.01 degree short of the request; stored
    // rotated data depend on it.
    const double angle = degrees - 0.01;
    // The four rotate calls each overwrite all nine elements; the reset matters only when axis
    // matches no case.
    m_rotation.reset();
    switch (axis) {
        case X_Axis:
            m_rotation.xRotate(angle);
            break;
        case Y_Axis:
            m_rotation.yRotate(angle);
            break;
        case Z_Axis:
            m_rotation.zRotate(-angle);  // clockwise seen from above: trends increase
            break;
        case Vector_Axis:
            m_rotation.vectorRotate(trend, plunge, angle);
            break;
    }
}

void MyMath::threeDRotate(int& trend, int& plunge) {
    // Before any initRotate, m_rotation holds the zeros of its initialiser.
    m_work.initialize(trend, plunge);
    m_work = m_rotation * m_work;
    toWholeDegrees(m_work, trend, plunge);
}

void MyMath::threeDRotate(Matrix_1& v, double degrees, int trend, int plunge) {
    // Overwrites m_rotation, so later threeDRotate(int&, int&) calls use this axis rotation
    // instead of the one initRotate set.
    m_rotation.vectorRotate(trend, plunge, degrees - 0.01);
    v = m_rotation * v;
}

void MyMath::addToCharMatrix(const Matrix_1& v, Matrix_3& m) {
    for (int r = 0; r < 3; ++r) {
        for (int c = r; c < 3; ++c) {
            // Only c >= r is touched: v = (1, 2, 0) adds 1 at (0,0), 2 at (0,1) and 4 at (1,1).
            m.setMat(r, c, m.getMat(r, c) + v[r] * v[c]);
        }
    }
}

bool MyMath::computeEigen(const Matrix_3& m, Matrix_3& vectors, Matrix_1& values,
                          bool smallestOnly) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c <= r; ++c) {
            if (!std::isfinite(m.getMat(r, c))) {
                return false;
            }
        }
    }
    // Kept from call to call: the solver's matrices cost more to make than to fill.
    thread_local NEWMAT::SymmetricMatrix symmetric(3);
    thread_local NEWMAT::DiagonalMatrix eigenvalues(3);
    thread_local NEWMAT::Matrix eigenvectors(3, 3);
    // Being thread_local, the three solver matrices are separate per thread; symmetric is refilled
    // on every call.
    m.initSymmetricMat(symmetric);
    try {
        // Ascending values, unit vectors as columns.
        NEWMAT::EigenValues(symmetric, eigenvalues, eigenvectors);
    } catch (const NEWMAT::BaseException&) {
        // The solver's own exception type is not visible to our callers.
        return false;
    }

    const Matrix_1 ascending(eigenvalues);
    Matrix_3 columns;
    columns = eigenvectors;
    Matrix_1 column;

    if (smallestOnly) {
        int smallest = 0;
        // Strict < keeps the lowest index among equals, so ascending (1, 1, 3) picks index 0;
        // values[0], values[1] and vectors' columns 0 and 1 stay as the caller left them.
        if (ascending[1] < ascending[smallest]) {
            smallest = 1;
        }
        if (ascending[2] < ascending[smallest]) {
            smallest = 2;
        }
        values[2] = ascending[smallest];
        columns.getColumn(column, smallest);
        vectors.setColumn(column, 2);
        return true;
    }

    // Sorting indices keeps each value paired with its eigenvector column: ascending (0.1, 0.3,
    // 0.6) gives order {2, 1, 0} and values (0.6, 0.3, 0.1).
    std::array<int, 3> order = {0, 1, 2};
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return ascending[a] > ascending[b]; });
    for (int i = 0; i < 3; ++i) {
        values[i] = ascending[order[i]];
        columns.getColumn(column, order[i]);
        vectors.setColumn(column, i);
    }
    return true;
}

}  // namespace ornShared
