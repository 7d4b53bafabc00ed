/*
 * Puts the core's singletons back to a fresh state between tests and adopts plots made outside the
 * factories, reaching members the core's classes open to TestAccess as a friend.
 */
#include "tests/support/core/TestAccess.h"

#include "tlCore/data/Data.h"
#include "tlCore/data/kxMessageManager.h"
#include "tlCore/files/FileManager.h"
#include "tlCore/plots/PlotManager.h"

namespace kxCore {

void TestAccess::resetMessageManager() {
    using Subscriptions = ornShared::MessageManager<UpdateMessage, MessageReceiver>;
    kxMessageManager& manager = kxMessageManager::instance();
    // Hold the receivers until the manager is empty, so that a receiver whose
    // destructor unsubscribes finds a consistent manager.
    kxMessageManager held;
    // The subscriptions are first copied into held, then the manager is overwritten with an empty
    // table; held is destroyed only when the function returns, after the manager is already empty.
    static_cast<Subscriptions&>(held) = static_cast<const Subscriptions&>(manager);
    const kxMessageManager empty;
    static_cast<Subscriptions&>(manager) = static_cast<const Subscriptions&>(empty);
}

void TestAccess::resetFileManager() {
    FileManager& manager = FileManager::instance();
    manager.removeScratchFile();
    // The scratch file is removed before the temp path is cleared.
    manager.m_tempPath.clear();
}

void TestAccess::resetDataManager() {
    DataManager& manager = DataManager::instance();
    manager.m_currDataset.reset();
    manager.m_currDatasetId = DatasetId::badId();
    manager.m_datasets.clear();
    manager.m_freeIds.clear();
    // Refills the free ids after clearing them, so ids are handed out again from the start.
    manager.initializeDatasetIds();
    manager.m_binaryClipboardFormat = -1;
    manager.m_textClipboardFormat = 1;
    DataManager::nameCounter() = 1;
}

void TestAccess::resetPlotManager() {
    PlotManager& manager = PlotManager::instance();
    manager.m_plots.clear();
    manager.m_lastId = DocumentId::badId();
}

DocumentId TestAccess::adoptPlot(std::shared_ptr<Plot> plot) {
    PlotManager& manager = PlotManager::instance();
    // Takes the id after m_lastId, the same counter the manager's own factories advance, so later
    // plots get the ids that follow.
    manager.m_lastId = DocumentId(manager.m_lastId.value() + 1);
    plot->id(manager.m_lastId);
    manager.m_plots[manager.m_lastId] = std::move(plot);
    return manager.m_lastId;
}

void TestAccess::withFreshFileManager(const std::function<void(FileManager&)>& body) {
    // A local manager, destroyed when body returns; the singleton is never touched.
    FileManager manager;
    body(manager);
}

}  // namespace kxCore
