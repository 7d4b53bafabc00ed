/*
 * Makes a dataset through the data manager's singleton, fills in its attributes and one group, and
 * then makes it the current dataset of the deprecated attribute manager, so every test that calls
 * this shares that global state.
 */
#include "tests/Trevalinor/dialogs/ControlProbes.h"

#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"

namespace dialogTest {

std::shared_ptr<kxCore::Data> AttributeDataset() {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    data.createDataset(id, "", false, kxCore::DatasetId::badId());
    std::shared_ptr<kxCore::Data> dataset = data.getDatasetFromId(id);
    // When the manager cannot resolve the new id, the result is null and the attribute manager is
    // left as it was.
    if (!dataset) return nullptr;
    for (const char* label : {"Bedding", "Cleavage", "Joint"}) dataset->createAttribute(label);
    dataset->createAttributeGroup("Set A", {"Bedding", "Joint"});
    kxCore::DeprecatedAttributeManager::instance().setCurrDataset(dataset);
    return dataset;
}

}  // namespace dialogTest
