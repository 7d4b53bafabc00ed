/*
 * Fills an existing dataset with a requested number of new planes or lines. Their directions are
 * drawn either evenly over the lower hemisphere or around a seed direction from the distribution
 * parameters. Each direction becomes a plane or a line, with both its record and its display
 * tokens set, and is added to the dataset one at a time.
 */
#include <cmath>
#include <memory>

#include "ornShared/FloatToInt.h"
#include "ornShared/MyMath.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GenerateDataParams.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/PlaneData.h"

namespace kxCore {

namespace {

constexpr double Pi = 3.14159265358979323846;

// A direction spread evenly over the lower hemisphere: the azimuth uniform,
// the plunge from the cosine of the angle to the vertical.
void drawUniform(ornShared::MyMath& math, int& azimuth, int& plunge) {
    // random(360) gives both ends half as often; folding 360 onto 0 makes
    // every whole degree equally likely.
    azimuth = math.random(360) % 360;
    // The loop redraws until u lies in [0, 1], which keeps asin's argument, 1 - u, inside its
    // domain.
    double u = math.random();
    while (u < 0.0 || u > 1.0) {
        u = math.random();
    }
    // The plunge falls between 0 and 90 degrees. For example, u = 0.5 gives asin(0.5) = 30
    // degrees, and u = 0 gives 90.
    plunge = ornShared::FloatToInt_Global(std::asin(1.0 - u) * 180.0 / Pi);
}

std::shared_ptr<GeoData> makePlane(int poleTrend, int polePlunge) {
    // Strike and dip are set from whatever values the two arguments hold after this call.
    ornShared::MyMath::computePlaneFromPole(poleTrend, polePlunge);
    auto item = std::make_shared<PlaneData>();
    item->data()->setStrike(poleTrend);
    item->data()->setDip(polePlunge);
    item->data()->setType(GDTypes::GDType_Plane);
    item->tokens()->setStrike(poleTrend);
    item->tokens()->setDip(polePlunge);
    return item;
}

std::shared_ptr<GeoData> makeLine(int trend, int plunge) {
    auto item = std::make_shared<LineData>();
    item->data()->setTrend(trend);
    item->data()->setPlunge(plunge);
    item->data()->setType(GDTypes::GDType_Line);
    item->tokens()->setTrend(trend);
    item->tokens()->setPlunge(plunge);
    return item;
}

}  // namespace

int DataManager::generateData(DatasetId id, GenerateDataParams& params) {
    const DatasetPtr data = find(id);
    if (!data) {
        return Error_Code::Invalid_Dataset_Id;
    }
    ornShared::MyMath math;
    // Reseeded on each call, so repeated calls give different sets of data.
    math.seedRandom();
    const GenerateDistParams& dist = params.distParams();
    for (int n = 0; n < params.count(); ++n) {
        int azimuth = 0;
        int plunge = 0;
        // Every non-random distribution draws from the same seed direction and parameter on each
        // pass.
        if (params.distribution() != GenerateDataParams::Random_Dist) {
            int seedAzimuth = 0;
            int seedPlunge = 0;
            dist.getSeed(seedAzimuth, seedPlunge);
            math.generatePointInDist(seedAzimuth, seedPlunge, dist.getDistParam(), azimuth, plunge);
        } else {
            drawUniform(math, azimuth, plunge);
        }
        const std::shared_ptr<GeoData> item =
            params.planes() ? makePlane(azimuth, plunge) : makeLine(azimuth, plunge);
        // If an add fails, the call stops. Items added earlier stay in the dataset.
        if (!data->addData(item)) {
            return Error_Code::Unknown_Internal;
        }
    }
    return 1;
}

}  // namespace kxCore
