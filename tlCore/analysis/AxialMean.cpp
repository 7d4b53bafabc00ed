#include "tlCore/analysis/AxialMean.h"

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

}  // namespace

int roundAzimuth(double azimuth) {
    const int whole = ornShared::FloatToInt_Global(azimuth);
    return whole >= 360 ? whole - 360 : whole;
}

void AxialMean::add(int azimuth, int plunge) {
    Matrix_1 v;
    v.initialize(azimuth, plunge);
    // The stored conversion is a unit vector only up to its east-west fudge.
    v.normalize();
    m_vectors.push_back(v);
}

bool AxialMean::resultant(Matrix_1& sum) const {
    if (m_vectors.empty()) return false;

    // The orientation tensor, written out whole so the solver sees it symmetric.
    Matrix_3 tensor;
    for (const Matrix_1& v : m_vectors) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                tensor.setMat(r, c, tensor.getMat(r, c) + v[r] * v[c]);
            }
        }
    }
    Matrix_3 vectors;
    Matrix_1 values;
    Matrix_1 principal = m_vectors.front();
    if (ornShared::MyMath::computeEigen(tensor, vectors, values, false)) {
        vectors.getColumn(principal, 0);
        // The solver's sign is arbitrary; take the first datum's sense, so a
        // horizontal mean keeps the azimuth the data were given with.
        if (dot(principal, m_vectors.front()) < 0.0) principal.scale(-1.0);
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

bool AxialMean::mean(int& azimuth, int& plunge) const {
    double a = 0.0;
    double p = 0.0;
    if (!mean(a, p)) return false;
    azimuth = roundAzimuth(a);
    plunge = ornShared::FloatToInt_Global(p);
    return true;
}

bool AxialMean::meanPlane(int& strike, int& dip) const {
    double a = 0.0;
    double p = 0.0;
    if (!mean(a, p)) return false;
    ornShared::MyMath::computePlaneFromPole(a, p);
    strike = roundAzimuth(a);
    dip = ornShared::FloatToInt_Global(p);
    return true;
}

}  // namespace kxCore
