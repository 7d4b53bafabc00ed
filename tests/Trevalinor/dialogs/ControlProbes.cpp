#include "tests/Trevalinor/dialogs/ControlProbes.h"

#include <QComboBox>
#include <QListWidget>
#include <QVariant>

#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"

namespace dialogTest {

namespace {

std::vector<std::string> Entries(owl::TWindow& dialog, int id, bool selectedOnly) {
    auto* list = qobject_cast<QListWidget*>(dialog.GetDlgItem(id));
    std::vector<std::string> entries;
    for (int i = 0; list && i < list->count(); ++i) {
        if (!selectedOnly || list->item(i)->isSelected())
            entries.push_back(list->item(i)->text().toStdString());
    }
    return entries;
}

}  // namespace

std::vector<std::string> Listed(owl::TWindow& dialog, int id) {
    return Entries(dialog, id, false);
}

std::vector<std::string> Selected(owl::TWindow& dialog, int id) {
    return Entries(dialog, id, true);
}

std::string TextOf(owl::TWindow& dialog, int id) {
    QWidget* control = dialog.GetDlgItem(id);
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText().toStdString();
    return control ? control->property("text").toString().toStdString() : std::string();
}

bool Enabled(owl::TWindow& dialog, int id) {
    QWidget* control = dialog.GetDlgItem(id);
    return control && control->isEnabled();
}

std::shared_ptr<kxCore::Data> AttributeDataset() {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    data.createDataset(id, "", false, kxCore::DatasetId::badId());
    std::shared_ptr<kxCore::Data> dataset = data.getDatasetFromId(id);
    if (!dataset) return nullptr;
    for (const char* label : {"Bedding", "Cleavage", "Joint"}) dataset->createAttribute(label);
    dataset->createAttributeGroup("Set A", {"Bedding", "Joint"});
    kxCore::DeprecatedAttributeManager::instance().setCurrDataset(dataset);
    return dataset;
}

}  // namespace dialogTest
