/*
 * Builds a table of Terzaghi weights for planar data, keyed by datum id. For each sampling setting
 * in a bias list, the listed data are fetched from the data manager. Each plane's strike and dip
 * are turned into its pole, and the weight comes from the angle between that pole and the
 * setting's sampling line. find then reads back the stored pole and weight.
 */
#include "tlCore/analysis/BiasCompensationTable.h"

#include <cmath>
#include <exception>
#include <vector>

#include "ornShared/MathConstants.h"
#include "ornShared/MyMath.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/LightweightDataStruct.h"

namespace kxCore {

double compensationWeight(const ornShared::Matrix_1& sampling, const ornShared::Matrix_1& pole,
                          int maxAngle) {
    double angle = sampling.vectorAngle(pole);
    // Folds an obtuse angle back so either end of the axis counts alike. For example, 120 degrees
    // becomes 60, where cos is 0.5 and the weight is 2.
    if (angle > 90.0) angle = 180.0 - angle;
    // A right angle would divide by a rounding error, whatever the maximum.
    if (angle >= maxAngle || angle >= 90.0) return 1.0;
    return std::fabs(1.0 / std::cos(angle * ornShared::Deg_To_Rad));
}

bool BiasCompensationTable::build(const OrientationBiasList& list) {
    m_entries.clear();
    if (list.empty()) return false;
    try {
        const DataManager& manager = DataManager::instance();
        for (const auto& [setting, ids] : list) {
            DataManager::DataList data;
            manager.getDataPtrListFromRefList(ids, data);
            const ornShared::Matrix_1 sampling(setting.az(), setting.pl());
            for (const auto& datum : data) {
                const LightweightDataStruct* record = datum ? datum->data() : nullptr;
                if (record == nullptr || !record->isPlanar()) continue;
                if (m_entries.count(datum->id()) != 0) continue;
                int azimuth = record->getStrike();
                int plunge = record->getDip();
                // A negative strike or dip leaves the datum out of the table.
                if (azimuth < 0 || plunge < 0) continue;
                // Rewrites the two values in place as the pole's azimuth and plunge, which the
                // entry then stores.
                ornShared::MyMath::computePole(azimuth, plunge);
                Entry entry;
                entry.azimuth = azimuth;
                entry.plunge = plunge;
                entry.direction.initialize(azimuth, plunge);
                entry.weight = compensationWeight(sampling, entry.direction, setting.maxAngle());
                m_entries.emplace(datum->id(), entry);
            }
        }
    } catch (const std::exception&) {
        // A partly filled table is not kept, so a failed build never leaves some data weighted and
        // others not.
        m_entries.clear();
        return false;
    }
    return !m_entries.empty();
}

const BiasCompensationTable::Entry* BiasCompensationTable::find(const GeoDataId& id) const {
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? nullptr : &found->second;
}

}  // namespace kxCore
