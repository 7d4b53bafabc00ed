#pragma once

// What a dialog's controls show, read from their widgets as a person sees
// them: a list's entries and selected entries, a control's text (a combo's
// current text), whether it is enabled. And the dataset the attribute
// dialogs' tests show.

#include <memory>
#include <string>
#include <vector>

#include "platform/owl/Window.h"

namespace kxCore {
class Data;
}

namespace dialogTest {

std::vector<std::string> Listed(owl::TWindow& dialog, int id);
std::vector<std::string> Selected(owl::TWindow& dialog, int id);
std::string TextOf(owl::TWindow& dialog, int id);
bool Enabled(owl::TWindow& dialog, int id);

// A new dataset with the attributes "Bedding", "Cleavage" and "Joint", the
// first and last in the group "Set A", made the attribute facade's.
std::shared_ptr<kxCore::Data> AttributeDataset();

}  // namespace dialogTest
