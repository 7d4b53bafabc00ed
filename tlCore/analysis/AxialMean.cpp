#include "tlCore/analysis/AxialMean.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "ornShared/FloatToInt.h"
#include "ornShared/Matrix_3.h"
#include "ornShared/MyMath.h"

namespace kxCore {

using ornShared::Matrix_1;
using ornShared::Matrix_3;

namespace {

double dot(const Matrix_1& a, const Matrix_1& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The leading eigenvector of a symmetric 3x3 matrix by Jacobi rotations, and
// the gap between the largest eigenvalue and the next. False when the
// rotations do not settle.
bool leadingAxis(const Matrix_3& matrix, Matrix_1& axis, double& gap) {
    // The diagonal, then the three off-diagonal elements by the pair of
    // indexes they join.
    double d[3] = {matrix.getMat(0, 0), matrix.getMat(1, 1), matrix.getMat(2, 2)};
    double off[3] = {matrix.getMat(0, 1), matrix.getMat(0, 2), matrix.getMat(1, 2)};
    double v[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    const double scale = d[0] * d[0] + d[1] * d[1] + d[2] * d[2] +
                         2.0 * (off[0] * off[0] + off[1] * off[1] + off[2] * off[2]);
    // For each element: the two indexes it joins, and the off-diagonal
    // elements that join each of them to the third.
    struct Pair {
        int p, q, pr, qr;
    };
    constexpr Pair Pairs[3] = {{0, 1, 1, 2}, {0, 2, 0, 2}, {1, 2, 0, 1}};
    bool settled = false;
    for (int sweep = 0; sweep < 50 && !settled; ++sweep) {
        settled = off[0] * off[0] + off[1] * off[1] + off[2] * off[2] <= 1e-36 * scale;
        if (settled) break;
        for (int k = 0; k < 3; ++k) {
            const double apq = off[k];
            if (apq == 0.0) continue;
            const Pair& e = Pairs[k];
            const double theta = (d[e.q] - d[e.p]) / (2.0 * apq);
            const double t =
                (theta >= 0.0 ? 1.0 : -1.0) / (std::abs(theta) + std::sqrt(theta * theta + 1.0));
            const double c = 1.0 / std::sqrt(t * t + 1.0);
            const double s = t * c;
            const double tau = s / (1.0 + c);
            d[e.p] -= t * apq;
            d[e.q] += t * apq;
            off[k] = 0.0;
            const double g = off[e.pr];
            const double h = off[e.qr];
            off[e.pr] = g - s * (h + g * tau);
            off[e.qr] = h + s * (g - h * tau);
            for (double(&row)[3] : v) {
                const double vp = row[e.p];
                const double vq = row[e.q];
                row[e.p] = vp - s * (vq + vp * tau);
                row[e.q] = vq + s * (vp - vq * tau);
            }
        }
    }
    if (!settled) return false;
    int lead = 0;
    for (int i = 1; i < 3; ++i) {
        if (d[i] > d[lead]) lead = i;
    }
    double next = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (i != lead) next = std::max(next, d[i]);
    }
    gap = d[lead] - next;
    axis.initialize(v[0][lead], v[1][lead], v[2][lead]);
    return true;
}

}  // namespace

int roundAzimuth(double azimuth) {
    const int whole = ornShared::FloatToInt_Global(azimuth);
    return whole >= 360 ? whole - 360 : whole;
}

void AxialMean::add(int azimuth, int plunge) {
    if (m_vectors.empty()) {
        m_firstAzimuth = azimuth;
        m_firstPlunge = plunge;
    }
    Matrix_1 v;
    v.initialize(azimuth, plunge);
    // The stored conversion is a unit vector only up to its east-west fudge.
    v.normalize();
    m_vectors.push_back(v);
}

bool AxialMean::clustered() const {
    const Matrix_1& first = m_vectors.front();
    for (const Matrix_1& v : m_vectors) {
        if (std::abs(dot(v, first)) < Clustered_Cosine) return false;
    }
    return true;
}

bool AxialMean::clearPair() const {
    // The tensor of unit axes u and v leads with (u + sv) / |u + sv|, s the
    // sign of c = u.v: each axis lies at least 45 degrees off its
    // perpendicular plane, and v falls on the side s of u. Any solver turns
    // them so unless the gap between the eigenvalues, 2|c|, vanishes.
    return m_vectors.size() == 2 && std::abs(dot(m_vectors[0], m_vectors[1])) >= Clear_Pair_Cosine;
}

bool AxialMean::quickAxis(const Matrix_3& tensor, Matrix_1& principal) const {
    Matrix_1 axis;
    double gap = 0.0;
    if (!std::isfinite(tensor.getMat(0, 0) + tensor.getMat(1, 1) + tensor.getMat(2, 2)) ||
        !leadingAxis(tensor, axis, gap))
        return false;
    // The trace bounds the tensor's norm: it is the sum of squares of unit vectors.
    const double norm = tensor.getMat(0, 0) + tensor.getMat(1, 1) + tensor.getMat(2, 2);
    if (!(gap > 1e-6 * norm)) return false;
    const double margin = 1e-9 + 1e7 * std::numeric_limits<double>::epsilon() * norm / gap;
    for (const Matrix_1& v : m_vectors) {
        if (!(std::abs(dot(v, axis)) > margin)) return false;
    }
    if (dot(axis, m_vectors.front()) < 0.0) axis.scale(-1.0);
    principal = axis;
    return true;
}

bool AxialMean::resultant(Matrix_1& sum) const {
    if (m_vectors.empty()) return false;

    // The principal axis only tells each axis which way to point, so it need
    // not be the library solver's own where no sign could come out otherwise.
    // When every axis lies within 25 degrees of the first, the leading
    // eigenvector lies within 50 degrees of the first (no axis further off
    // could gather as much of the group), so each axis lies within 75 degrees
    // of it: each falls on the side of the first datum's sense, as far from
    // the boundary as rounding could ever move it. Otherwise a quick solver's
    // axis serves when every axis lies far off its perpendicular plane: both
    // solvers are backward stable and agree to a few epsilon times the
    // tensor's norm over the eigenvalue gap; the margin is ten million times
    // that.
    Matrix_1 principal = m_vectors.front();
    if (!clustered() && !clearPair()) {
        // The orientation tensor, written out whole so the solver sees it symmetric.
        Matrix_3 tensor;
        for (const Matrix_1& v : m_vectors) {
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    tensor.setMat(r, c, tensor.getMat(r, c) + v[r] * v[c]);
                }
            }
        }
        if (!quickAxis(tensor, principal)) {
            Matrix_3 vectors;
            Matrix_1 values;
            if (ornShared::MyMath::computeEigen(tensor, vectors, values, false)) {
                vectors.getColumn(principal, 0);
                // The solver's sign is arbitrary; take the first datum's sense, so a
                // horizontal mean keeps the azimuth the data were given with.
                if (dot(principal, m_vectors.front()) < 0.0) principal.scale(-1.0);
            }
        }
    }

    sum.reset();
    for (const Matrix_1& v : m_vectors) {
        sum += dot(v, principal) < 0.0 ? v * -1.0 : v;
    }
    if (sum.vectorLength() == 0.0) return false;
    sum.normalize();
    return true;
}

bool AxialMean::mean(double& azimuth, double& plunge) const {
    Matrix_1 sum;
    if (!resultant(sum)) return false;
    // Gives the downward end of the axis, whichever end the sum points to.
    sum.convertFromDC(azimuth, plunge);
    return true;
}

namespace {

constexpr int Whole_Azimuths = 360;
constexpr int Whole_Plunges = 91;
constexpr int Packed_Plunges = 128;
using RememberedTable = std::array<std::atomic<std::int32_t>, Whole_Azimuths * Whole_Plunges>;

// Every entry starts as 0, not yet known.
RememberedTable singleMeans{};
RememberedTable singlePlanes{};

}  // namespace

bool AxialMean::remembered(Remembered* table, Question work, int& azimuth, int& plunge) const {
    if (m_vectors.size() != 1 || m_firstAzimuth < 0 || m_firstAzimuth >= Whole_Azimuths ||
        m_firstPlunge < 0 || m_firstPlunge >= Whole_Plunges)
        return (this->*work)(azimuth, plunge);
    // Threads that work out the same entry at once store the same value.
    Remembered& entry = table[m_firstAzimuth * Whole_Plunges + m_firstPlunge];
    const std::int32_t known = entry.load(std::memory_order_relaxed);
    if (known != 0) {
        azimuth = (known - 1) / Packed_Plunges;
        plunge = (known - 1) % Packed_Plunges;
        return true;
    }
    if (!(this->*work)(azimuth, plunge)) return false;
    if (azimuth >= 0 && azimuth < Whole_Azimuths && plunge >= 0 && plunge < Packed_Plunges)
        entry.store(azimuth * Packed_Plunges + plunge + 1, std::memory_order_relaxed);
    return true;
}

bool AxialMean::mean(int& azimuth, int& plunge) const {
    return remembered(singleMeans.data(), &AxialMean::workOutMean, azimuth, plunge);
}

bool AxialMean::meanPlane(int& strike, int& dip) const {
    return remembered(singlePlanes.data(), &AxialMean::workOutPlane, strike, dip);
}

bool AxialMean::workOutMean(int& azimuth, int& plunge) const {
    double a = 0.0;
    double p = 0.0;
    if (!mean(a, p)) return false;
    azimuth = roundAzimuth(a);
    plunge = ornShared::FloatToInt_Global(p);
    return true;
}

bool AxialMean::workOutPlane(int& strike, int& dip) const {
    double a = 0.0;
    double p = 0.0;
    if (!mean(a, p)) return false;
    ornShared::MyMath::computePlaneFromPole(a, p);
    strike = roundAzimuth(a);
    dip = ornShared::FloatToInt_Global(p);
    return true;
}

}  // namespace kxCore
