#pragma once

#include <iosfwd>

namespace NEWMAT {
class DiagonalMatrix;
}

namespace ornShared {

// A 3-vector of doubles, components x, y, z (0, 1, 2). As direction cosines x
// points east, y north and z up, so lower-hemisphere lines have z <= 0. After
// convertFromDC components 0 and 1 hold a trend and plunge instead.
class Matrix_1 {
public:
    Matrix_1() = default;
    Matrix_1(double x, double y, double z) : m_v{x, y, z} {}
    // Direction cosines of a line given by trend and plunge in degrees.
    Matrix_1(int trend, int plunge) { initialize(trend, plunge); }
    Matrix_1(double trend, double plunge) { initialize(trend, plunge); }
    // The diagonal (1,1), (2,2), (3,3).
    explicit Matrix_1(const NEWMAT::DiagonalMatrix& diagonal);
    Matrix_1(const Matrix_1&) = default;
    Matrix_1& operator=(const Matrix_1&) = default;
    Matrix_1& operator=(const NEWMAT::DiagonalMatrix& diagonal);

    void initialize(double x, double y, double z);
    // Whole degrees: the southern half is trends 91 to 269.
    void initialize(int trend, int plunge);
    // Real degrees: the southern half is 90 < trend < 270.
    void initialize(double trend, double plunge);

    double X() const { return m_v[0]; }
    double Y() const { return m_v[1]; }
    double Z() const { return m_v[2]; }
    void setX(double x) { m_v[0] = x; }
    void setY(double y) { m_v[1] = y; }
    void setZ(double z) { m_v[2] = z; }

    // 0-based; no bound check.
    double operator[](int i) const { return m_v[i]; }
    double& operator[](int i) { return m_v[i]; }
    // 1-based; no bound check.
    double operator()(int i) const { return m_v[i - 1]; }
    double& operator()(int i) { return m_v[i - 1]; }

    void reset();
    void scale(double factor);
    Matrix_1 operator*(double factor) const;
    Matrix_1 operator+(const Matrix_1& other) const;
    Matrix_1 operator-(const Matrix_1& other) const;
    Matrix_1& operator+=(const Matrix_1& other);
    Matrix_1& operator+=(const Matrix_1* other);

    double vectorLength() const;
    double distance(const Matrix_1& other) const;
    // Clamped to [-1, 1]: meant for unit vectors.
    double dotProduct(const Matrix_1& other) const;
    // Unit length; a zero vector stays zero. A component pushed past +-1 by
    // rounding snaps the vector onto that axis.
    void normalize();
    // The unit normal of the two vectors; zero for parallel or zero-length ones.
    Matrix_1 crossProduct(const Matrix_1& other) const;
    // Angle between the vectors, 0 to 180 degrees (0 to pi).
    double vectorAngle(const Matrix_1& other) const;
    double vectorAngle_Rad(const Matrix_1& other) const;

    // In place: component 0 becomes the trend in [0, 360), component 1 the
    // plunge in [0, 90]; an upward vector yields its downward opposite. z stays.
    void convertFromDC();
    void convertFromDC(double& trend, double& plunge) const;
    // Reads (x, y) as a point of the lower-hemisphere equal-area net of radius 1
    // and replaces the vector with that line's direction cosines.
    void cartesianToDC();

    // Exact comparisons, no tolerance.
    bool operator==(const Matrix_1& other) const;
    bool operator<(const Matrix_1& other) const;

private:
    double m_v[3] = {0.0, 0.0, 0.0};
};

// x, tab, y, tab, z, newline in the stream's number format.
std::ostream& operator<<(std::ostream& out, const Matrix_1& v);
std::ostream& operator<<(std::ostream& out, const Matrix_1* v);

}  // namespace ornShared
