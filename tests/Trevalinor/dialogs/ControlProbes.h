#pragma once

// The dataset the attribute dialogs' tests show.

#include <memory>

namespace kxCore {
class Data;
}

namespace dialogTest {

// A new dataset with the attributes "Bedding", "Cleavage" and "Joint", the
// first and last in the group "Set A", made the attribute facade's.
std::shared_ptr<kxCore::Data> AttributeDataset();

}  // namespace dialogTest
