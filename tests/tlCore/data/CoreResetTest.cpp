/*
 * Tests the support pieces that stand in for modal message boxes and put the core's process-wide
 * singletons back to a known state. MessageScript is reached through the modal service factory
 * under the name "Message". It logs every call made on the service, answers execute from a queue
 * of scripted answers and records each box shown. resetCoreState is checked against the script,
 * the error manager, message subscriptions, attribute registries, custom property keys, the data
 * manager, selections and plots. Most tests call the reset both first and last, so what they
 * change does not reach later tests.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ornShared/AbstractFactory.h"
#include "platform/ornGui/ModalMessageService.h"
#include "platform/ornGui/ModalServiceFactory.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/core/MessageScript.h"
#include "tests/support/core/TestAccess.h"
#include "tlCore/data/AttributeManager.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/data/kxMessageManager.h"
#include "tlCore/data/kxOrderedPropertyList.h"
#include "tlCore/plots/PlotManager.h"

namespace Error_Code = kxCore::Error_Code;

namespace {

using testSupport::MessageScript;
using Registry = ornShared::AbstractFactory<ornGui::ModalServiceFactory, ornGui::ModalService>;

// Its destructor calls back into the message manager's unsubscribe; the reset test subscribes one
// and drops its own reference, so the reset has to cope with a receiver that re-enters the
// manager.
class Closing : public kxCore::MessageReceiver {
public:
    // Unsubscribes from its destructor, as a closing dialog may.
    ~Closing() override {
        kxCore::kxMessageManager::instance().unsubscribe(
            kxCore::AttrUpdateMessage(kxCore::DatasetId(1)),
            std::shared_ptr<kxCore::MessageReceiver>());
    }
    void receive(const kxCore::UpdateMessage&) override {}
};

}  // namespace

TEST(MessageScript, RecordsEveryCallAndAnswersFromTheQueue) {
    testSupport::resetCoreState();
    MessageScript& script = MessageScript::instance();
    // One answer is queued for the first execute; strict mode is turned off before the second
    // because that one finds the queue empty.
    script.queueAnswer(7);
    auto service =
        std::dynamic_pointer_cast<ornGui::ModalMessageService>(Registry::createShared("Message"));
    ASSERT_TRUE(service);
    service->owner(boost::any());
    service->title("T");
    service->message("M");
    service->clear();
    service->message("M2");
    // Only Buttons and Icon are accepted. Every call is still logged: the unknown one as
    // parameter:name=value and the known ones under their own names, as the expected call list
    // shows.
    EXPECT_FALSE(service->parameter("other", "v"));
    EXPECT_TRUE(service->parameter("Buttons", "YesNoCancel"));
    EXPECT_TRUE(service->parameter("Icon", "Stop"));
    EXPECT_EQ(service->execute(), 7u);
    script.setStrict(false);
    EXPECT_EQ(service->execute(), 1u);  // default answer once the queue is used up
    script.setDefaultAnswer(2);
    EXPECT_EQ(service->execute(), 2u);
    EXPECT_EQ(script.calls(),
              (std::vector<std::string>{"create", "owner", "title:T", "message:M", "clear",
                                        "message:M2", "parameter:other=v", "buttons:YesNoCancel",
                                        "icon:Stop", "execute", "execute", "execute"}));
    // Each execute adds one shown entry holding the title, the last message and the options in
    // force then; clear dropped M, so the entry holds M2.
    ASSERT_EQ(script.shown().size(), 3u);
    EXPECT_EQ(script.shown()[0].title, "T");
    EXPECT_EQ(script.shown()[0].message, "M2");
    EXPECT_EQ(script.shown()[0].buttons, "YesNoCancel");
    EXPECT_EQ(script.shown()[0].icon, "Stop");
    EXPECT_EQ(script.shown()[0].answer, 7u);
    EXPECT_EQ(script.shown()[2].answer, 2u);
}

TEST(MessageScript, AnUnscriptedMessageFailsTheTest) {
    testSupport::resetCoreState();
    // With no answer queued, the box that notify raises fails the test non-fatally with the
    // message text in the failure; EXPECT_NONFATAL_FAILURE catches it so this test passes.
    EXPECT_NONFATAL_FAILURE(kxCore::ErrorManager::instance().notify("T", "surprise", "Ok"),
                            "surprise");
    testSupport::resetCoreState();
}

TEST(CoreReset, RestoresTheCoresProcessWideState) {
    MessageScript& script = MessageScript::instance();
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    // Each setting below changes a separate piece of process-wide state, so the checks after the
    // reset can show each piece restored.
    script.setMode(MessageScript::Mode::Absent);
    script.setStrict(false);
    script.queueAnswer(6);
    errors.defaultMessage() = "changed";
    errors.defaultTitle() = "changed";
    kxCore::ErrorReport report;
    report.Init(Error_Code::Invalid_Dip, 1, "x");
    errors.reportError(report);
    auto closing = std::make_shared<Closing>();
    kxCore::kxMessageManager::instance().subscribe(kxCore::AttrUpdateMessage(kxCore::DatasetId(1)),
                                                   closing);
    closing.reset();

    testSupport::resetCoreState();

    // The reset puts the script back into Installed mode and strict, with no answers, calls or
    // shown entries left.
    EXPECT_EQ(script.mode(), MessageScript::Mode::Installed);
    EXPECT_EQ(script.pendingAnswers(), 0u);
    EXPECT_TRUE(script.calls().empty());
    EXPECT_EQ(errors.errorCount(), 0u);
    EXPECT_EQ(errors.errorReportBuffer(), "");
    // Strict again: the unscripted box fails.
    EXPECT_NONFATAL_FAILURE(errors.tableNotify(-100, "", "", "Ok"), "Warning : ");
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Error");
    EXPECT_EQ(script.shown()[0].message, "Warning : ");
    testSupport::resetCoreState();
}

TEST(CoreReset, DropsAttributeRegistriesAndRestartsCustomKeys) {
    testSupport::resetCoreState();
    kxCore::AttributeManager& manager = kxCore::AttributeManager::instance();
    manager.registerAttribute(kxCore::DatasetId(3), "a");
    kxCore::kxOrderedPropertyList list;
    list.addCustomProperty("custom", 0);

    testSupport::resetCoreState();

    EXPECT_EQ(kxCore::TestAccess::attributeRegistryCount(), 0u);
    // The custom key counter is back at 100, so the next custom property gets key 101; the fresh
    // registry gives the first label on dataset 3 attribute id 2.
    EXPECT_EQ(kxCore::TestAccess::customKeyCounter(), 100u);
    EXPECT_EQ(manager.registerAttribute(kxCore::DatasetId(3), "b"), kxCore::AttributeId(2));
    EXPECT_EQ(kxCore::kxOrderedPropertyList().addCustomProperty("other", 0), 101u);
    testSupport::resetCoreState();
}

TEST(CoreReset, EmptiesTheDataManagerSelectionsAndAttributeFacade) {
    testSupport::resetCoreState();
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    // createDataset returns 1 on success; two are made so that deleting dataset 1 still leaves the
    // second, whose id is in id and held below.
    ASSERT_EQ(data.createDataset(id, "", false, kxCore::DatasetId()), 1);
    ASSERT_EQ(data.createDataset(id, "", false, kxCore::DatasetId()), 1);
    data.deleteDataset(kxCore::DatasetId(1));
    // 49000 is stored as the binary clipboard id only so the reset can be seen to put it back to
    // -1.
    data.clipboardId(kxCore::Clipboard_Binary, 49000);
    std::weak_ptr<kxCore::Data> held = data.getDatasetFromId(id);
    kxCore::DeprecatedAttributeManager::instance().setCurrDataset(held.lock());
    kxCore::SelectionManager& selection = kxCore::SelectionManager::instance();
    selection.setSelectedData({kxCore::GeoDataId(2, 2)}, kxCore::SelectionManager::Copied_Data);
    selection.addSelectedData(kxCore::GeoDataId(2, 3));

    testSupport::resetCoreState();

    // held expiring shows the reset dropped both the data manager's dataset and the deprecated
    // attribute facade's reference to it.
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(data.getDatasetCount(), 0u);
    EXPECT_EQ(data.getCurrDatasetId(), kxCore::DatasetId::badId());
    EXPECT_EQ(data.clipboardId(kxCore::Clipboard_Binary), -1);
    // The free id pool holds 253 ids again and the name counter is 1, so the next dataset gets id
    // 1 and a name ending in "dataset 1".
    EXPECT_EQ(kxCore::TestAccess::freeDatasetIdCount(), 253u);
    EXPECT_EQ(kxCore::TestAccess::datasetNameCounter(), 1);
    EXPECT_EQ(kxCore::DeprecatedAttributeManager::instance().getAttributeCount(), 0u);
    EXPECT_EQ(selection.getSelCount(kxCore::SelectionManager::Copied_Data), 0u);
    EXPECT_TRUE(selection.getSelectedData(kxCore::SelectionManager::Current_Selection).empty());
    ASSERT_EQ(data.createDataset(id, "", false, kxCore::DatasetId()), 1);
    EXPECT_EQ(id, kxCore::DatasetId(1));
    EXPECT_EQ(data.getDatasetName(id).getFullName(), "Trevalinor dataset 1");
    testSupport::resetCoreState();
}

TEST(CoreReset, EmptiesThePlotManagerAndStartsItsIdsAgain) {
    testSupport::resetCoreState();
    kxCore::PlotManager& plots = kxCore::PlotManager::instance();
    // Held only weakly, so its expiry after the reset shows the manager no longer owns the plot.
    std::weak_ptr<kxCore::Plot> held = plots.construct("Stereo");
    ASSERT_FALSE(held.expired());
    plots.construct("Stereo");

    testSupport::resetCoreState();

    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(plots.empty());
    const auto plot = plots.construct("Stereo");
    ASSERT_NE(plot, nullptr);
    // Ids start again from 1, although two plots were made before the reset.
    EXPECT_EQ(plot->id(), kxCore::DocumentId(1));
    testSupport::resetCoreState();
}
