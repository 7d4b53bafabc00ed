// The random members of MyMath.
#include <cmath>
#include <cstdlib>

#include "ornShared/MyMath.h"

namespace ornShared {

MyMath::MyMath()
    : m_seed(static_cast<std::int32_t>(
          0u - static_cast<std::uint32_t>(RandomGenerator::clockSeconds()))),
      m_generator(std::make_unique<RandomGenerator>(m_seed)) {}

MyMath::~MyMath() = default;

double MyMath::random() {
    return m_generator->GenerateRandom(&m_seed);
}

double MyMath::random(double x) {
    return random() * x;
}

int MyMath::random(int n) {
    return floatToInt(random() * n);
}

void MyMath::seedRandom() {
    std::srand(static_cast<unsigned>(m_seed));
}

void MyMath::generatePointInDist(int trend, int plunge, float kappa, int& outTrend,
                                 int& outPlunge) {
    // The rotation that carries a (nearly) vertical line onto the mean line.
    const Matrix_1 mean(trend, plunge);
    const Matrix_1 vertical(0.001, 90.0);
    const double angle = -mean.vectorAngle(vertical);
    const Matrix_1 axis = mean.crossProduct(vertical);
    Matrix_3 rotation;
    rotation.vectorRotate(axis, angle);

    const double phi = random() * Two_Pi;
    double u = random();
    if (u == 1.0) {
        u = 0.999999;
    }
    // Large-kappa form of the Fisher angle: cos(theta) = 1 + ln(1 - u) / kappa.
    double cosine = 0.0;
    if (kappa != 0.0f) {
        cosine = 1.0 + std::log(1.0 - u) / static_cast<double>(kappa);
    }
    if (!(cosine >= 0.0)) {  // also a NaN concentration
        cosine = 0.0;
    } else if (cosine > 1.0) {
        cosine = 1.0;
    }
    const double theta = std::acos(cosine);

    Matrix_1 line(phi * Rad_To_Deg, 90.0 - theta * Rad_To_Deg);
    toWholeDegrees(rotation * line, outTrend, outPlunge);
}

}  // namespace ornShared
