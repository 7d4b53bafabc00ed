#include "tests/support/core/CoreReset.h"

#include "tests/support/core/MessageScript.h"
#include "tests/support/core/TestAccess.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/ErrorManager.h"

namespace testSupport {

// Each process-wide piece of the core gets one step here.
void resetCoreState() {
    MessageScript::instance().reset();

    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    errors.resetErrorHandler();
    errors.defaultTitle() = "Error";
    errors.defaultMessage() = "Warning : ";

    kxCore::TestAccess::resetMessageManager();
    kxCore::TestAccess::resetFileManager();
    kxCore::TestAccess::resetAttributeManager();
    kxCore::TestAccess::resetCustomKeyCounter();
    kxCore::TestAccess::resetSortDirections();
    // The facade shares its dataset with the data manager: release it first.
    kxCore::DeprecatedAttributeManager::instance().setCurrDataset(nullptr);
    kxCore::TestAccess::resetDataManager();
    kxCore::TestAccess::resetSelectionManager();
    kxCore::TestAccess::resetPlotManager();
}

}  // namespace testSupport
