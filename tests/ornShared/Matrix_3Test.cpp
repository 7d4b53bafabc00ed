/*
 * Checks Matrix_3 against hand-worked numbers: zero-based getMat and setMat beside a one-based
 * call operator, row and column copies, identity and reset, products with vectors and matrices,
 * column scaling, degree-based axis rotations, rotation about an arbitrary axis, and the stream
 * format. The two expectNear overloads compare vectors or matrices element by element with a
 * tolerance and a label. fromRows builds a matrix from a row-major literal through setMat. Each
 * test builds its own matrices, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "ornShared/Matrix_3.h"

using ornShared::Matrix_1;
using ornShared::Matrix_3;

namespace {

// Pi to double precision, used to build the expected cos 30° entries of the yRotate matrix.
constexpr double Pi = 3.14159265358979323846;

// Reads the three components through operator[] and names the failing index. A tolerance of 0
// demands exact equality.
void expectNear(const Matrix_1& actual, const Matrix_1& expected, double tolerance,
                const std::string& what) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " component " << i;
    }
}

// Compares all nine elements through getMat and reports the zero-based (row,col) of any mismatch.
void expectNear(const Matrix_3& actual, const Matrix_3& expected, double tolerance,
                const std::string& what) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(actual.getMat(r, c), expected.getMat(r, c), tolerance)
                << what << " (" << r << "," << c << ")";
        }
    }
}

// rows[r][c] goes to zero-based (r,c), so a literal reads the same way the matrix is printed.
Matrix_3 fromRows(const double (&rows)[3][3]) {
    Matrix_3 m;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            m.setMat(r, c, rows[r][c]);
        }
    }
    return m;
}

}  // namespace

TEST(Matrix_3, ElementsRowsAndColumns) {
    Matrix_3 m;
    // A default-constructed matrix must hold zeros in all nine places.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(m.getMat(r, c), 0.0);
        }
    }
    m.setMat(0, 2, 5.0);
    // operator() is one-based: (1,3) reads the element that setMat stored at zero-based (0,2).
    EXPECT_EQ(m(1, 3), 5.0);
    // Writes through the reference that operator() returns, so one-based (3,1) lands at zero-based
    // (2,0).
    m(3, 1) = -2.0;
    EXPECT_EQ(m.getMat(2, 0), -2.0);

    // Row 1 becomes (1,2,3). The next call then overwrites column 2, so getRow(v,1) gives (1,2,8):
    // the later write wins at (1,2).
    m.setRow(Matrix_1(1.0, 2.0, 3.0), 1);
    m.setColumn(Matrix_1(7.0, 8.0, 9.0), 2);
    Matrix_1 v;
    m.getRow(v, 1);
    EXPECT_EQ(v, Matrix_1(1.0, 2.0, 8.0));
    // Column 0 holds 0 from construction, 1 from setRow and -2 from the operator() write.
    m.getColumn(v, 0);
    EXPECT_EQ(v, Matrix_1(0.0, 1.0, -2.0));

    // The identity leaves any vector unchanged. reset then zeroes every element, so the same
    // product becomes the zero vector.
    m.initIdent();
    EXPECT_EQ(m * Matrix_1(1.5, -2.0, 4.0), Matrix_1(1.5, -2.0, 4.0));
    m.reset();
    EXPECT_EQ(m * Matrix_1(1.5, -2.0, 4.0), Matrix_1(0.0, 0.0, 0.0));
}

TEST(Matrix_3, Products) {
    const Matrix_3 a = fromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
    const Matrix_3 b = fromRows({{2, 0, 1}, {0, 1, 0}, {-1, 3, 2}});
    // Each row dotted with (1,-1,2): 1-2+6=5, 4-5+12=11, 7-8+20=19.
    EXPECT_EQ(a * Matrix_1(1.0, -1.0, 2.0), Matrix_1(5.0, 11.0, 19.0));
    // Tolerance 0 works because every entry is a small integer exact in double. For example, (0,0)
    // = 1*2 + 2*0 + 3*(-1) = -1.
    expectNear(a * b, fromRows({{-1, 11, 7}, {2, 23, 16}, {4, 38, 27}}), 0.0, "a*b");
}

TEST(Matrix_3, ScaleColumns) {
    Matrix_3 m = fromRows({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    // The three factors multiply columns 0, 1 and 2, so each row (k,k,k) becomes (2k,3k,-k).
    m.scale(2.0, 3.0, -1.0);
    expectNear(m, fromRows({{2, 3, -1}, {4, 6, -2}, {6, 9, -3}}), 0.0, "scale3");
    // The two-factor form scales only columns 0 and 1 and leaves column 2 as it was: (2,3,-1)
    // becomes (1,6,-1).
    m.scale(0.5, 2.0);
    expectNear(m, fromRows({{1, 6, -1}, {2, 12, -2}, {3, 18, -3}}), 0.0, "scale2");
}

TEST(Matrix_3, RotationsAreRightHanded) {
    // A quarter turn, counter-clockwise seen from the tip of each axis.
    struct Case {
        // Each case pairs a rotation member pointer with a unit vector and the vector a 90° turn
        // must produce.
        const char* what;
        void (Matrix_3::*rotate)(double);
        Matrix_1 from;
        Matrix_1 to;
    };
    const Case cases[] = {
        {"x: north to up", &Matrix_3::xRotate, Matrix_1(0.0, 1.0, 0.0), Matrix_1(0.0, 0.0, 1.0)},
        {"y: up to east", &Matrix_3::yRotate, Matrix_1(0.0, 0.0, 1.0), Matrix_1(1.0, 0.0, 0.0)},
        {"z: east to north", &Matrix_3::zRotate, Matrix_1(1.0, 0.0, 0.0), Matrix_1(0.0, 1.0, 0.0)},
    };
    for (const Case& c : cases) {
        // m starts all zero, so the rotate call must set the matrix outright; composing with it
        // would leave the product zero.
        Matrix_3 m;
        (m.*c.rotate)(90.0);
        // 1e-15 absorbs cos 90° not being exactly zero in double.
        expectNear(m * c.from, c.to, 1e-15, c.what);
    }
    Matrix_3 y;
    // For 30° about y, cos 30° sits on the x and z diagonal, +0.5 at (0,2) and -0.5 at (2,0), the
    // same sense that takes up to east.
    y.yRotate(30.0);
    const double cs = std::cos(Pi / 6);
    expectNear(y, fromRows({{cs, 0, 0.5}, {0, 1, 0}, {-0.5, 0, cs}}), 1e-14, "y 30");
}

// For each angle, which may be negative, zero or beyond 180, vectorRotate about a unit axis must
// equal the dedicated axis rotation. expected and actual are reused, so each call must replace the
// previous matrix rather than build on it.
TEST(Matrix_3, VectorRotateAgreesWithAxisRotations) {
    for (double angle : {-135.0, -30.0, 0.0, 17.5, 90.0, 200.0}) {
        Matrix_3 expected;
        Matrix_3 actual;
        expected.xRotate(angle);
        actual.vectorRotate(Matrix_1(1.0, 0.0, 0.0), angle);
        expectNear(actual, expected, 1e-15, "x");
        expected.yRotate(angle);
        actual.vectorRotate(Matrix_1(0.0, 1.0, 0.0), angle);
        expectNear(actual, expected, 1e-15, "y");
        expected.zRotate(angle);
        actual.vectorRotate(Matrix_1(0.0, 0.0, 1.0), angle);
        expectNear(actual, expected, 1e-15, "z");
    }
    // About an oblique axis: a third of a turn about (1,1,1) cycles the axes.
    const double k = 1.0 / std::sqrt(3.0);
    // k makes (1,1,1) unit length. A 120° turn about it sends x to y, as the axes cycle x→y→z→x.
    Matrix_3 m;
    m.vectorRotate(Matrix_1(k, k, k), 120.0);
    expectNear(m * Matrix_1(1.0, 0.0, 0.0), Matrix_1(0.0, 1.0, 0.0), 1e-12, "cycle");
    // A zero axis with no angle is the identity.
    m.vectorRotate(Matrix_1(0.0, 0.0, 0.0), -0.0);
    Matrix_3 identity;
    identity.initIdent();
    expectNear(m, identity, 0.0, "zero axis");
}

// The overload takes the axis as trend and plunge in degrees: 0/90 is straight down and 90/0 is
// horizontal east.
TEST(Matrix_3, VectorRotateAboutADownwardLineTurnsClockwiseFromAbove) {
    Matrix_3 m;
    m.vectorRotate(0, 90, 90.0);  // the vertical, pointing down
    // A quarter turn about the downward vertical is clockwise seen from above, taking north
    // (0,1,0) to east (1,0,0).
    expectNear(m * Matrix_1(0.0, 1.0, 0.0), Matrix_1(1.0, 0.0, 0.0), 1e-12, "north to east");
    m.vectorRotate(90, 0, 90.0);  // the east line
    expectNear(m * Matrix_1(0.0, 1.0, 0.0), Matrix_1(0.0, 0.0, 1.0), 1e-5, "north to up");
}

TEST(Matrix_3, StreamOutput) {
    const Matrix_3 m = fromRows({{1, 0, -2}, {0.5, 1, 0}, {0, 0, 3}});
    std::ostringstream out;
    out << m;
    // Each row prints as its zero-based index and a colon, then each element followed by a tab,
    // then a newline. Values use default stream formatting, so 1 prints as "1" and 0.5 as "0.5".
    EXPECT_EQ(out.str(), "0:\t1\t0\t-2\t\n1:\t0.5\t1\t0\t\n2:\t0\t0\t3\t\n");
}
