#include "tlCore/analysis/FaultAxes.h"

#include <cmath>

#include "ornShared/FloatToInt.h"
#include "tlCore/data/GDSlipTypes.h"

namespace kxCore {

using ornShared::Matrix_1;

namespace {

constexpr double Rad_Per_Deg = 0.0174532925199433;
constexpr double Deg_Per_Rad = 57.2957795130823;
// A component this small cannot tell one sense from the other.
constexpr double No_Component = 1e-9;

double dot(const Matrix_1& a, const Matrix_1& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Unit direction of a line, x east, y north, z up.
Matrix_1 lineVector(double trend, double plunge) {
    const double t = trend * Rad_Per_Deg;
    const double p = plunge * Rad_Per_Deg;
    return Matrix_1(std::cos(p) * std::sin(t), std::cos(p) * std::cos(t), -std::sin(p));
}

// The unit normal of the plane on its hanging-wall side: up, leaning towards
// the dip direction; for a vertical plane horizontal towards the dip direction
// (strike + 90), the side the right-hand rule calls the hanging wall.
Matrix_1 hangingWallNormal(double strike, double dip) {
    const double dipDirection = (strike + 90.0) * Rad_Per_Deg;
    const double d = dip * Rad_Per_Deg;
    return Matrix_1(std::sin(d) * std::sin(dipDirection), std::sin(d) * std::cos(dipDirection),
                    std::cos(d));
}

void toLowerHemisphere(Matrix_1& v) {
    v.normalize();
    if (v[2] > 0.0) v.scale(-1.0);
}

bool isLateral(unsigned char slip) {
    return slip == GDSlipTypes::GDSlipType_LeftLatSlip ||
           slip == GDSlipTypes::GDSlipType_RightLatSlip;
}

bool isDipSlip(unsigned char slip) {
    return slip == GDSlipTypes::GDSlipType_NormalSlip ||
           slip == GDSlipTypes::GDSlipType_ReverseSlip;
}

}  // namespace

bool computeFaultAxes(int strike, int dip, int trend, int plunge, unsigned char slip,
                      FaultAxes& out) {
    if (strike < 0 || dip < 0 || trend < 0 || plunge < 0) return false;

    const Matrix_1 strikeDirection = lineVector(strike, 0.0);
    const Matrix_1 line = lineVector(trend, plunge);
    const int angle = ornShared::FloatToInt_Global(
        std::acos(std::fmax(-1.0, std::fmin(1.0, dot(strikeDirection, line)))) * Deg_Per_Rad);
    const bool fits =
        (isLateral(slip) && angle != 90) || (isDipSlip(slip) && angle != 0 && angle != 180);
    if (!fits) return false;

    const Matrix_1 n = hangingWallNormal(strike, dip);
    Matrix_1 inPlane = line - n * dot(line, n);
    if (inPlane.vectorLength() < No_Component) return false;
    inPlane.normalize();

    // The sense picks the end of the line the hanging wall moves towards:
    // down for normal slip, up for reverse; along the strike for left-lateral
    // slip (seen from the footwall the hanging wall moves left), against it
    // for right-lateral.
    const double component = isDipSlip(slip) ? -inPlane[2] : dot(inPlane, strikeDirection);
    if (std::fabs(component) < No_Component) return false;
    const bool forward =
        slip == GDSlipTypes::GDSlipType_NormalSlip || slip == GDSlipTypes::GDSlipType_LeftLatSlip;
    const Matrix_1 u = (component > 0.0) == forward ? inPlane : inPlane * -1.0;

    out.p = n - u;
    out.t = n + u;
    toLowerHemisphere(out.p);
    toLowerHemisphere(out.t);
    return true;
}

}  // namespace kxCore
