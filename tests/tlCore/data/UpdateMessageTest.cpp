/*
 * Tests update messages, which pair a kind text with a dataset id, and their delivery through the
 * kxMessageManager instance to subscribed receivers. Window logs each message it receives as
 * name:kind:id in a shared log and can run a callback while receiving. This lets tests see who was
 * told, in what order, and what happens when subscriptions change mid-broadcast. The fixture
 * derives from CleanCoreTest. The manager holds subscribed receivers through shared_ptr until they
 * are unsubscribed or resetCoreState runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tlCore/data/MessageReceiver.h"
#include "tlCore/data/UpdateMessage.h"
#include "tlCore/data/kxMessageManager.h"

namespace {

using Log = std::vector<std::string>;

class Window : public kxCore::MessageReceiver {
public:
    // Keeps a reference to the test's log, so the log must outlive the window.
    Window(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}
    void receive(const kxCore::UpdateMessage& message) override {
        m_log.push_back(m_name + ":" + message.type() + ":" + std::to_string(message.id().value()));
        // The callback runs after the entry is logged, letting a test change subscriptions while
        // the manager is still delivering.
        if (onReceive) onReceive();
    }
    std::function<void()> onReceive;

private:
    std::string m_name;
    Log& m_log;
};

class UpdateMessageTest : public testSupport::CleanCoreTest {
protected:
    kxCore::kxMessageManager& manager = kxCore::kxMessageManager::instance();
    Log log;
};

}  // namespace

TEST(UpdateMessage, KindsAndCopies) {
    const kxCore::DatasetId id(7);
    EXPECT_EQ(kxCore::AttrUpdateMessage(id).type(), "AttrUpdate");
    EXPECT_EQ(kxCore::AttrGroupUpdateMessage(id).type(), "AttrGroupUpdate");
    EXPECT_EQ(kxCore::DatasetUpdateMessage(id).type(), "DatasetUpdate");
    EXPECT_EQ(kxCore::StationUpdateMessage(id).type(), "StationUpdate");

    const kxCore::AttrGroupUpdateMessage original(id);
    const kxCore::AttrGroupUpdateMessage copy(original);
    EXPECT_EQ(copy.type(), "AttrGroupUpdate");
    EXPECT_EQ(copy.id(), id);
    // A plain UpdateMessage built with a kind text acts as that kind. Assignment from a subclass
    // copies both kind and id, and id() returns a writable reference.
    kxCore::UpdateMessage assigned(kxCore::DatasetId(1), "DatasetUpdate");
    assigned = original;
    EXPECT_EQ(assigned.type(), "AttrGroupUpdate");
    EXPECT_EQ(assigned.id(), id);
    assigned.id() = kxCore::DatasetId(9);
    EXPECT_EQ(assigned.id().value(), 9);
}

TEST_F(UpdateMessageTest, DeliveredByKindWhateverTheDataset) {
    auto attrs = std::make_shared<Window>("attrs", log);
    auto groups = std::make_shared<Window>("groups", log);
    // Delivery matches on kind text only: subscriptions made with datasets 1 and 2 still receive
    // 5, 6 and 8. A plain UpdateMessage of kind AttrUpdate matches too, and StationUpdate reaches
    // no one.
    manager.subscribe(kxCore::AttrUpdateMessage(kxCore::DatasetId(1)), attrs);
    manager.subscribe(kxCore::AttrGroupUpdateMessage(kxCore::DatasetId(1)), attrs);
    manager.subscribe(kxCore::AttrGroupUpdateMessage(kxCore::DatasetId(2)), groups);

    manager.broadcast(kxCore::AttrUpdateMessage(kxCore::DatasetId(5)));
    manager.broadcast(kxCore::AttrGroupUpdateMessage(kxCore::DatasetId(6)));
    manager.broadcast(kxCore::UpdateMessage(kxCore::DatasetId(8), "AttrUpdate"));
    manager.broadcast(kxCore::StationUpdateMessage(kxCore::DatasetId(3)));
    EXPECT_EQ(log, (Log{"attrs:AttrUpdate:5", "attrs:AttrGroupUpdate:6", "groups:AttrGroupUpdate:6",
                        "attrs:AttrUpdate:8"}));
}

TEST_F(UpdateMessageTest, BroadcastOrderIsSubscriptionOrder) {
    auto first = std::make_shared<Window>("first", log);
    auto second = std::make_shared<Window>("second", log);
    auto third = std::make_shared<Window>("third", log);
    const kxCore::AttrUpdateMessage kind(kxCore::DatasetId(1));
    manager.subscribe(kind, second);
    manager.subscribe(kind, first);
    manager.subscribe(kind, third);
    // The repeat subscription neither adds a second delivery nor moves second from its first
    // place.
    manager.subscribe(kind, second);  // once only
    manager.broadcast(kind);
    EXPECT_EQ(log, (Log{"second:AttrUpdate:1", "first:AttrUpdate:1", "third:AttrUpdate:1"}));

    log.clear();
    manager.unsubscribe(kind, first);
    manager.broadcast(kind);
    EXPECT_EQ(log, (Log{"second:AttrUpdate:1", "third:AttrUpdate:1"}));
}

// The walk over the receivers does not depend on the list it walks: a
// receiver that goes during a broadcast is not told, one that comes is told
// from the next broadcast on. Either misstep shows in the log; a walk over
// the live list steps through nodes freed under it, which the sanitizer
// reports.
TEST_F(UpdateMessageTest, UnsubscribeDuringBroadcast) {
    auto a = std::make_shared<Window>("a", log);
    auto b = std::make_shared<Window>("b", log);
    auto c = std::make_shared<Window>("c", log);
    auto d = std::make_shared<Window>("d", log);
    const kxCore::AttrUpdateMessage kind(kxCore::DatasetId(4));
    manager.subscribe(kind, a);
    manager.subscribe(kind, b);
    manager.subscribe(kind, c);
    // a closes itself and b while hearing the message, and opens d: b is not
    // told any more, d only from the next broadcast on.
    std::weak_ptr<Window> weakA = a;
    std::weak_ptr<Window> weakB = b;
    // Runs while a is being told: it removes a and b, then adds d, changing the list mid-walk.
    a->onReceive = [&] {
        manager.unsubscribe(kind, weakA.lock());
        manager.unsubscribe(kind, weakB.lock());
        manager.subscribe(kind, d);
    };
    a.reset();  // only the manager holds a and b now
    b.reset();
    manager.broadcast(kind);
    // b was removed before its turn and is not told, and d, added during the broadcast, is not
    // told either; c is still reached.
    EXPECT_EQ(log, (Log{"a:AttrUpdate:4", "c:AttrUpdate:4"}));
    // After the broadcast the manager has released a and b, so nothing holds them.
    EXPECT_TRUE(weakA.expired());
    EXPECT_TRUE(weakB.expired());

    log.clear();
    manager.broadcast(kind);
    EXPECT_EQ(log, (Log{"c:AttrUpdate:4", "d:AttrUpdate:4"}));
}

TEST_F(UpdateMessageTest, ReceiverHeldUntilUnsubscribed) {
    auto window = std::make_shared<Window>("w", log);
    std::weak_ptr<Window> weak = window;
    const kxCore::DatasetUpdateMessage kind(kxCore::DatasetId(2));
    manager.subscribe(kind, window);
    window.reset();
    // The manager's subscription alone keeps the window alive, until unsubscribe drops it.
    EXPECT_FALSE(weak.expired());
    manager.unsubscribe(kind, weak.lock());
    EXPECT_TRUE(weak.expired());
}

TEST_F(UpdateMessageTest, ResetDropsEverySubscription) {
    auto window = std::make_shared<Window>("w", log);
    std::weak_ptr<Window> weak = window;
    manager.subscribe(kxCore::AttrUpdateMessage(kxCore::DatasetId(1)), window);
    window.reset();
    // resetCoreState drops the subscription and so frees the window, and a later broadcast reaches
    // no one.
    testSupport::resetCoreState();
    EXPECT_TRUE(weak.expired());
    manager.broadcast(kxCore::AttrUpdateMessage(kxCore::DatasetId(1)));
    EXPECT_TRUE(log.empty());
}
