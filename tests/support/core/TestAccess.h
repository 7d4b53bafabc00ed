#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tlCore/analysis/DESolver.h"
#include "tlCore/data/AttrList.h"
#include "tlCore/data/AttributeManager.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataDisplayParams.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/data/kxOrderedPropertyList.h"
#include "tlCore/files/FileManager.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/Plot.h"

namespace kxCore {

// The tests' way into the private parts of the core's classes, which name it
// a friend. Defined only here, so nothing of it ships with the library.
struct TestAccess {
    // Drops every subscription of kxMessageManager::instance().
    static void resetMessageManager();

    // Removes FileManager::instance()'s scratch file and forgets it and the temp path.
    static void resetFileManager();
    // Runs the body on a file manager of its own, destroyed afterwards.
    static void withFreshFileManager(const std::function<void(FileManager&)>& body);
    static const std::string& scratchFileName(const FileManager& manager) {
        return manager.m_scratchFileName;
    }
    static bool scratchFileMade(const FileManager& manager) { return manager.m_scratchFileMade; }

    static unsigned int compatibilityConvertIndexToMask(const AttrList& list, unsigned int index) {
        return list.compatibilityConvertIndexToMask(index);
    }
    static unsigned int compatibilityConvertMaskToIndex(const AttrList& list, unsigned int mask) {
        return list.compatibilityConvertMaskToIndex(mask);
    }
    static unsigned int compatibilityInsertAttribute(AttrList& list, unsigned int index,
                                                     const std::string& label) {
        return list.compatibilityInsertAttribute(index, label);
    }
    static void addAttrToGroup(AttrList& list, const std::string& name, unsigned int mask) {
        list.addAttrToGroup(name, mask);
    }

    // Drops every dataset's typed-attribute registry.
    static void resetAttributeManager() { AttributeManager::instance().m_registries.clear(); }
    static std::size_t attributeRegistryCount() {
        return AttributeManager::instance().m_registries.size();
    }

    // The counter behind the custom keys of every kxOrderedPropertyList.
    static unsigned int customKeyCounter() { return kxOrderedPropertyList::customKeyCounter(); }
    static void setCustomKeyCounter(unsigned int value) {
        kxOrderedPropertyList::customKeyCounter() = value;
    }
    static void resetCustomKeyCounter() {
        setCustomKeyCounter(kxOrderedPropertyList::First_Custom_Counter);
    }

    // A dataset's item-id counter: the last id it handed out.
    static GeoDataId itemCounter(const Data& data) { return data.m_counter; }
    static void setItemCounter(Data& data, const GeoDataId& counter) { data.m_counter = counter; }
    // The dataset's private way of building an item from the transfer records.
    static std::shared_ptr<GeoData> addRecord(Data& data, const DataStruct& record,
                                              const TokenStruct& tokens) {
        return data.addData(record, tokens);
    }

    // Every remembered sort direction back to ascending.
    static void resetSortDirections() { Data::sortDirections().fill(true); }
    // The direction the next sort of a slot uses without a direction of its
    // own: keys 5 to 18 are slots 0 to 13, key 20 slot 14, the order of entry 15.
    static bool sortDirection(std::size_t slot) { return Data::sortDirections().at(slot); }

    // The group columns as initDisplayGroups() makes them from the current
    // dataset's groups: (name, attribute mask) in the order listed.
    static bool setDisplayGroups(DataDisplayParams& params,
                                 const std::vector<std::pair<std::string, unsigned int>>& groups) {
        return params.setDisplayGroups(groups);
    }

    // The data manager as a fresh process has it: no datasets, none current,
    // ids 1 to 253 queued in order, the clipboard formats unset and the
    // counter of invented dataset names at 1.
    static void resetDataManager();
    static int datasetNameCounter() { return DataManager::nameCounter(); }
    static void setDatasetNameCounter(int value) { DataManager::nameCounter() = value; }
    static std::size_t freeDatasetIdCount() { return DataManager::instance().m_freeIds.size(); }

    // Both selections empty with counts 0.
    static void resetSelectionManager() { SelectionManager::instance() = SelectionManager(); }

    // The plot manager as a fresh process has it: no plots, the next id 1.
    static void resetPlotManager();
    // Keeps a plot made outside the factories under the manager's next id,
    // as construct does; the id is returned.
    static DocumentId adoptPlot(std::shared_ptr<Plot> plot);

    // What only the plot kinds see of a plot: its style table and decorations.
    static const PlotStyleStorage& styleStorage(const Plot& plot) { return plot.m_styleStorage; }
    static const kxPlotDecorationStorage& decorations(const Plot& plot) {
        return plot.m_decorations;
    }

    // A window's annotations in list order.
    static const std::vector<std::shared_ptr<PlotAnnotation>>& annotations(
        const AnnotationManager& manager) {
        return manager.m_annotations;
    }

    // A solver's current population: NP members of D floats, one after the other.
    static const std::vector<float>& population(const DESolver& solver) {
        return solver.m_population;
    }
};

}  // namespace kxCore
