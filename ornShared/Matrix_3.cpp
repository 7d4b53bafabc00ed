/*
 * Stores a 3x3 row-major matrix in a fixed array and offers element, row and column access, column
 * scaling, and products with vectors and matrices. The rotation builders take degrees, convert
 * them with Deg_To_Rad, and write all nine elements through setRows, so whatever the matrix held
 * before never matters. Conversions to and from newmat shift between its 1-based indexing and this
 * class's 0-based array.
 */
#include "ornShared/Matrix_3.h"

#include <cmath>
#include <ostream>

#include <newmat/newmat.h>

#include "ornShared/MathConstants.h"

namespace ornShared {

// Reads newmat's 1-based (r + 1, c + 1) into the 0-based array, so other needs at least three rows
// and columns.
Matrix_3& Matrix_3::operator=(const NEWMAT::Matrix& other) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            m_m[r][c] = other(r + 1, c + 1);
        }
    }
    return *this;
}

void Matrix_3::getRow(Matrix_1& v, int row) const {
    v.initialize(m_m[row][0], m_m[row][1], m_m[row][2]);
}

void Matrix_3::setRow(const Matrix_1& v, int row) {
    for (int c = 0; c < 3; ++c) {
        m_m[row][c] = v[c];
    }
}

void Matrix_3::getColumn(Matrix_1& v, int column) const {
    v.initialize(m_m[0][column], m_m[1][column], m_m[2][column]);
}

void Matrix_3::setColumn(const Matrix_1& v, int column) {
    for (int r = 0; r < 3; ++r) {
        m_m[r][column] = v[r];
    }
}

void Matrix_3::reset() {
    for (auto& row : m_m) {
        for (double& element : row) {
            element = 0.0;
        }
    }
}

// Zeroing first clears the off-diagonal elements, which the next line does not touch.
void Matrix_3::initIdent() {
    reset();
    m_m[0][0] = m_m[1][1] = m_m[2][2] = 1.0;
}

// This is a right-multiplication by diag(a, b, c): with a = 2, an element of 3 in column 0 becomes
// 6, in every row.
void Matrix_3::scale(double a, double b, double c) {
    for (auto& row : m_m) {
        row[0] *= a;
        row[1] *= b;
        row[2] *= c;
    }
}

void Matrix_3::scale(double a, double b) {
    scale(a, b, 1.0);
}

// The result is built in a separate object, so v = m * v reads all of v before the assignment.
Matrix_1 Matrix_3::operator*(const Matrix_1& v) const {
    Matrix_1 result;
    for (int r = 0; r < 3; ++r) {
        result[r] = m_m[r][0] * v[0] + m_m[r][1] * v[1] + m_m[r][2] * v[2];
    }
    return result;
}

Matrix_3 Matrix_3::operator*(const Matrix_3& other) const {
    Matrix_3 result;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            result.m_m[r][c] = m_m[r][0] * other.m_m[0][c] + m_m[r][1] * other.m_m[1][c] +
                               m_m[r][2] * other.m_m[2][c];
        }
    }
    return result;
}

namespace {

// Copies a brace-initialised 3x3 literal; callers compute every entry from cos and sin first, so
// nothing reads m before it is overwritten.
void setRows(double m[3][3], const double (&rows)[3][3]) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            m[r][c] = rows[r][c];
        }
    }
}

}  // namespace

void Matrix_3::xRotate(double degrees) {
    const double c = std::cos(degrees * Deg_To_Rad);
    const double s = std::sin(degrees * Deg_To_Rad);
    setRows(m_m, {{1.0, 0.0, 0.0}, {0.0, c, -s}, {0.0, s, c}});
}

void Matrix_3::yRotate(double degrees) {
    const double c = std::cos(degrees * Deg_To_Rad);
    const double s = std::sin(degrees * Deg_To_Rad);
    setRows(m_m, {{c, 0.0, s}, {0.0, 1.0, 0.0}, {-s, 0.0, c}});
}

// Example: 90 degrees gives rows (0, -1, 0), (1, 0, 0), (0, 0, 1) up to rounding, which turns (1,
// 0, 0) into (0, 1, 0).
void Matrix_3::zRotate(double degrees) {
    const double c = std::cos(degrees * Deg_To_Rad);
    const double s = std::sin(degrees * Deg_To_Rad);
    setRows(m_m, {{c, -s, 0.0}, {s, c, 0.0}, {0.0, 0.0, 1.0}});
}

// With d = 1 - cos, the diagonal u^2 + c(1 - u^2) equals c + d u^2 when the axis has unit length;
// each off-diagonal pair differs by 2 s times the third component.
void Matrix_3::vectorRotate(const Matrix_1& axis, double degrees) {
    const double c = std::cos(degrees * Deg_To_Rad);
    const double s = std::sin(degrees * Deg_To_Rad);
    const double d = 1.0 - c;
    const double ux = axis[0];
    const double uy = axis[1];
    const double uz = axis[2];
    setRows(m_m, {{ux * ux + c * (1.0 - ux * ux), d * ux * uy - s * uz, d * ux * uz + s * uy},
                  {d * ux * uy + s * uz, uy * uy + c * (1.0 - uy * uy), d * uy * uz - s * ux},
                  {d * ux * uz - s * uy, d * uy * uz + s * ux, uz * uz + c * (1.0 - uz * uz)}});
}

void Matrix_3::vectorRotate(int trend, int plunge, double degrees) {
    vectorRotate(Matrix_1(trend, plunge), degrees);
}

// Only lower-triangle entries are written, so m_m's upper elements are never read and need not
// match.
void Matrix_3::initSymmetricMat(NEWMAT::SymmetricMatrix& s) const {
    s.ReSize(3);
    s(1, 1) = m_m[0][0];
    s(2, 1) = m_m[1][0];
    s(2, 2) = m_m[1][1];
    s(3, 1) = m_m[2][0];
    s(3, 2) = m_m[2][1];
    s(3, 3) = m_m[2][2];
}

std::ostream& operator<<(std::ostream& out, const Matrix_3& m) {
    for (int r = 0; r < 3; ++r) {
        out << r << ":\t";
        for (int c = 0; c < 3; ++c) {
            out << m.getMat(r, c) << '\t';
        }
        out << '\n';
    }
    return out;
}

}  // namespace ornShared
