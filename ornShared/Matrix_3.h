#pragma once

#include <iosfwd>

#include "ornShared/Matrix_1.h"

namespace NEWMAT {
class Matrix;
class SymmetricMatrix;
}  // namespace NEWMAT

namespace ornShared {

// A 3x3 matrix of doubles, row-major, used for rotations and the orientation
// (second-moment) matrix.
class Matrix_3 {
public:
    Matrix_3() = default;
    Matrix_3(const Matrix_3&) = default;
    Matrix_3& operator=(const Matrix_3&) = default;
    // Elements (1,1) to (3,3) of a newmat matrix.
    Matrix_3& operator=(const NEWMAT::Matrix& other);

    // 0-based; no bound checks.
    double getMat(int row, int column) const { return m_m[row][column]; }
    void setMat(int row, int column, double value) { m_m[row][column] = value; }
    // 1-based; no bound checks.
    double operator()(int row, int column) const { return m_m[row - 1][column - 1]; }
    double& operator()(int row, int column) { return m_m[row - 1][column - 1]; }

    void getRow(Matrix_1& v, int row) const;
    void setRow(const Matrix_1& v, int row);
    void getColumn(Matrix_1& v, int column) const;
    void setColumn(const Matrix_1& v, int column);

    void reset();
    void initIdent();
    // Multiplies column 0 by a, column 1 by b, column 2 by c.
    void scale(double a, double b, double c);
    // The plane form: columns 0 and 1 only.
    void scale(double a, double b);

    Matrix_1 operator*(const Matrix_1& v) const;
    Matrix_3 operator*(const Matrix_3& other) const;

    // Each replaces the matrix with a right-handed rotation by degrees: positive
    // turns counter-clockwise seen from the tip of the axis.
    void xRotate(double degrees);
    void yRotate(double degrees);
    void zRotate(double degrees);
    // About a unit axis (Rodrigues); a zero axis with angle 0 gives the identity.
    void vectorRotate(const Matrix_1& axis, double degrees);
    // About the downward line of that trend and plunge.
    void vectorRotate(int trend, int plunge, double degrees);

    // The lower triangle into a 3x3 newmat symmetric matrix.
    void initSymmetricMat(NEWMAT::SymmetricMatrix& s) const;

private:
    double m_m[3][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
};

// Per row: "r:", tab, each element followed by a tab, newline.
std::ostream& operator<<(std::ostream& out, const Matrix_3& m);

}  // namespace ornShared
