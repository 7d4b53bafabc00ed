/*
 * Tests the MessageManager template through three small types. Note is a message whose type string
 * comes from typeImpl. Listener appends "name:type" to a shared log and then runs an optional
 * hook. Notes is a manager whose per-receiver broadcast calls receive directly. The tests read the
 * log to check delivery order, duplicate and absent subscriptions, unsubscription, and receivers
 * removing themselves and others in the middle of a broadcast.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ornShared/Message.h"
#include "ornShared/MessageManager.h"
#include "ornShared/MessageReceiver.h"

namespace {

class Note : public ornShared::Message {
public:
    explicit Note(std::string type) : m_type(std::move(type)) {}

private:
    // Returns a reference to the member, which stays valid while the Note lives. Messages are
    // matched by this string.
    const std::string& typeImpl() const override { return m_type; }
    std::string m_type;
};

class Listener : public ornShared::MessageReceiver<Note> {
public:
    // The log is held by reference, so it must outlive the listener. Each test declares the log
    // first.
    Listener(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name)), m_log(log) {}
    void receive(const Note& note) override {
        m_log.push_back(m_name + ":" + note.type());
        // The hook runs after the log entry, so a receiver that unsubscribes itself still records
        // its own delivery.
        if (onReceive) onReceive();
    }
    // Empty by default. A test sets it to act from inside a broadcast.
    std::function<void()> onReceive;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

class Notes : public ornShared::MessageManager<Note, Listener> {
private:
    // Declaring a broadcast overload here hides every base broadcast. The using-declaration below
    // brings back the public one-argument form the tests call.
    void broadcast(const Note& note, std::shared_ptr<Listener> receiver) override {
        receiver->receive(note);
    }

public:
    using MessageManager::broadcast;
};

}  // namespace

// Delivery follows subscription order, b then a. The repeat subscribe of b is ignored, so b hears
// "data" once. A type with no subscribers delivers nothing and does not fail.
TEST(MessageManager, DeliversOncePerReceiverInSubscriptionOrder) {
    std::vector<std::string> log;
    Notes notes;
    auto a = std::make_shared<Listener>("a", log);
    auto b = std::make_shared<Listener>("b", log);
    notes.subscribe(Note("data"), b);
    notes.subscribe(Note("data"), a);
    notes.subscribe(Note("data"), b);  // already there
    notes.subscribe(Note("plot"), a);
    notes.broadcast(Note("data"));
    notes.broadcast(Note("plot"));
    notes.broadcast(Note("nobody"));
    EXPECT_EQ(log, (std::vector<std::string>{"b:data", "a:data", "a:plot"}));
}

// Unsubscribing a receiver that was never subscribed changes nothing. Removing a leaves only b.
TEST(MessageManager, UnsubscribeRemovesOnlyThatReceiver) {
    std::vector<std::string> log;
    Notes notes;
    auto a = std::make_shared<Listener>("a", log);
    auto b = std::make_shared<Listener>("b", log);
    notes.subscribe(Note("data"), a);
    notes.unsubscribe(Note("data"), b);  // not subscribed: nothing
    notes.subscribe(Note("data"), b);
    notes.unsubscribe(Note("data"), a);
    notes.broadcast(Note("data"));
    EXPECT_EQ(log, (std::vector<std::string>{"b:data"}));
}

TEST(MessageManager, ReceiversMayUnsubscribeDuringABroadcast) {
    std::vector<std::string> log;
    Notes notes;
    auto a = std::make_shared<Listener>("a", log);
    auto b = std::make_shared<Listener>("b", log);
    auto c = std::make_shared<Listener>("c", log);
    // The weak pointer lets the hook name a without keeping it alive, and lets the test see when a
    // is destroyed.
    std::weak_ptr<Listener> weakA = a;
    // a leaves and takes b with it; the walk still reaches c.
    a->onReceive = [&] {
        // lock succeeds because the manager still holds a during this delivery. Removing b before
        // the walk reaches it means b is skipped, while c is still delivered.
        notes.unsubscribe(Note("data"), weakA.lock());
        notes.unsubscribe(Note("data"), b);
    };
    notes.subscribe(Note("data"), a);
    notes.subscribe(Note("data"), b);
    notes.subscribe(Note("data"), c);
    a.reset();  // the manager's reference keeps a alive through its own delivery
    notes.broadcast(Note("data"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:data", "c:data"}));
    // After a removes itself, the manager's reference was the last one, so a is gone once the
    // broadcast ends.
    EXPECT_TRUE(weakA.expired());
    log.clear();
    // A second broadcast shows both removals lasted.
    notes.broadcast(Note("data"));
    EXPECT_EQ(log, (std::vector<std::string>{"c:data"}));
}
