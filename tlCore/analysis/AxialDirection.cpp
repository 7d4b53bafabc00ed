#include "tlCore/analysis/AxialDirection.h"

#include "ornShared/Matrix_3.h"

namespace kxCore {

ornShared::Matrix_1 axialDirection(int azimuth, int plunge) {
    ornShared::Matrix_1 direction(azimuth, plunge);
    if (azimuth > 90 && azimuth < 270) {
        // The opposite azimuth at the same plunge, tilted up through the
        // horizontal by twice the plunge about the axis across it.
        direction.initialize((azimuth + 180) % 360, plunge);
        ornShared::Matrix_3 tilt;
        tilt.vectorRotate((azimuth + 90) % 360, 0, -2.0 * plunge);
        direction = tilt * direction;
    }
    return direction;
}

}  // namespace kxCore
