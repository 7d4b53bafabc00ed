#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ornGui/ModalMessageService.h"
#include "platform/ornGui/ModalProgressService.h"
#include "platform/ornGui/ModalServiceFactory.h"

namespace {

// A prefix followed by a number, e.g. "G3".
std::string numbered(const char* prefix, int n) {
    // Enum arguments arrive as their int value, so numbered("icon:", Icon_Question) gives
    // "icon:3".
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

using Registry = ornShared::AbstractFactory<ornGui::ModalServiceFactory, ornGui::ModalService>;

// Writes every call it receives into a shared log.
class LoggingMessage : public ornGui::ModalMessageService {
public:
    // The log is held by reference and must outlive the service. The tag is added only to the
    // "execute" entry, which tells the two factories' products apart; the empty default logs plain
    // "execute".
    explicit LoggingMessage(std::vector<std::string>& log, std::string tag = "")
        : m_log(log), m_tag(std::move(tag)) {}

private:
    void clearImpl() override { m_log.push_back("clear"); }
    void messageImpl(const std::string& text) override { m_log.push_back("message:" + text); }
    void titleImpl(const std::string& text) override { m_log.push_back("title:" + text); }
    void buttonsImpl(ornGui::Button_Type type) override {
        m_log.push_back(numbered("buttons:", type));
    }
    void iconImpl(ornGui::Icon_Type type) override { m_log.push_back(numbered("icon:", type)); }
    // An empty any logs "owner:none" and any held value logs "owner", so a test can tell the two
    // calls apart.
    void ownerImpl(const boost::any& window) override {
        m_log.push_back(window.empty() ? "owner:none" : "owner");
    }
    unsigned executeImpl() override {
        m_log.push_back("execute" + m_tag);
        return ornGui::Answer_Yes;
    }
    // Only keys that the base class passes on reach this hook. It accepts exactly "message", so
    // "Message" is logged but rejected.
    bool parameterImpl(const std::string& key, const std::string& value) override {
        m_log.push_back("parameter:" + key + "=" + value);
        return key == "message";
    }

    // Being a reference, this member makes the class non-assignable; the vector belongs to the
    // caller.
    std::vector<std::string>& m_log;
    std::string m_tag;
};

// Keeps every default of the bases.
class PlainProgress : public ornGui::ModalProgressService {
public:
    // Each value the progress hook saw, after the base class has capped it.
    std::vector<unsigned> shown;

private:
    void clearImpl() override {}
    void messageImpl(const std::string&) override {}
    void titleImpl(const std::string&) override {}
    unsigned executeImpl() override { return ornGui::Answer_Ok; }
    // Reads the getter at the moment of the hook, so a request for 250 is recorded as 100.
    void progressImpl() override { shown.push_back(progress()); }
};

// A function-local static vector, shared by every service the logging factories make, so a test
// can read the log of an object it never sees. Tests clear it before they use it.
std::vector<std::string>& factoryLog() {
    static std::vector<std::string> log;
    return log;
}

class LoggingFactory : public ornGui::ModalServiceFactory {
public:
    // Registers this object under the key as soon as it is built. Because the factories below live
    // at namespace scope, they stay registered for the whole run.
    LoggingFactory(const std::string& key, std::string tag) : m_tag(std::move(tag)) {
        registerCreator(key, this);
    }

private:
    // Each call builds a new object, so createShared and createUnmanaged hand out distinct
    // instances.
    std::unique_ptr<ornGui::ModalService> createImpl() const override {
        return std::make_unique<LoggingMessage>(factoryLog(), m_tag);
    }
    std::string m_tag;
};

class ProgressFactory : public ornGui::ModalServiceFactory {
public:
    ProgressFactory() { registerCreator("TestProgress", this); }

private:
    std::unique_ptr<ornGui::ModalService> createImpl() const override {
        return std::make_unique<PlainProgress>();
    }
};

// Within one translation unit these are constructed in declaration order, so "-first" registers
// before "-second" for the same key.
const LoggingFactory firstFactory("TestMessage", "-first");
const LoggingFactory secondFactory("TestMessage", "-second");
const ProgressFactory progressFactory;

}  // namespace

TEST(ServiceTypes, NamesRoundTripExactly) {
    for (const char* name : {"Ok", "YesNo", "NoYes", "YesNoCancel"}) {
        ornGui::Button_Type type = ornGui::Button_Default;
        ASSERT_TRUE(ornGui::buttonTypeFromName(name, type)) << name;
        EXPECT_EQ(ornGui::buttonTypeName(type), name);
    }
    for (const char* name : {"None", "Exclamation", "Information", "Question", "Stop"}) {
        ornGui::Icon_Type type = ornGui::Icon_Stop;
        ASSERT_TRUE(ornGui::iconTypeFromName(name, type)) << name;
        EXPECT_EQ(ornGui::iconTypeName(type), name);
    }
    ornGui::Button_Type button = ornGui::Button_YesNo;
    // A failed lookup leaves the out argument untouched, which the check that follows confirms.
    EXPECT_FALSE(ornGui::buttonTypeFromName("OK", button));
    EXPECT_FALSE(ornGui::buttonTypeFromName("", button));
    EXPECT_EQ(button, ornGui::Button_YesNo);
    ornGui::Icon_Type icon = ornGui::Icon_Question;
    EXPECT_FALSE(ornGui::iconTypeFromName("question", icon));
    EXPECT_EQ(icon, ornGui::Icon_Question);
    // Button_Default has no name, which is why the loop above covers only four button names.
    EXPECT_EQ(ornGui::buttonTypeName(ornGui::Button_Default), "");
    // These numbers appear in the hook logs below: "buttons:2" for Ok, "buttons:1" for YesNo and
    // "icon:3" for Question.
    EXPECT_EQ(ornGui::Button_YesNo, 1);
    EXPECT_EQ(ornGui::Button_Ok, 2);
    EXPECT_EQ(ornGui::Icon_Exclamation, 1);
    EXPECT_EQ(ornGui::Icon_Question, 3);
    EXPECT_EQ(ornGui::Answer_Yes, 6u);
    EXPECT_EQ(ornGui::Answer_No, 7u);
}

// The base class parses "Buttons" and "Icon" itself and calls only buttonsImpl or iconImpl. A
// rejected value logs nothing, and every other key goes to parameterImpl.
TEST(ModalService, ButtonsAndIconParametersReachTheHooks) {
    std::vector<std::string> log;
    LoggingMessage service(log);
    EXPECT_TRUE(service.parameter("Buttons", "Ok"));
    EXPECT_TRUE(service.parameter("Buttons", "YesNo"));
    EXPECT_TRUE(service.parameter("Icon", "Question"));
    EXPECT_FALSE(service.parameter("Buttons", "OK"));  // names are case-sensitive
    EXPECT_FALSE(service.parameter("Icon", "Help"));
    EXPECT_TRUE(service.parameter("message", "hello"));
    EXPECT_FALSE(service.parameter("Message", "hello"));
    EXPECT_EQ(log,
              (std::vector<std::string>{"buttons:2", "buttons:1", "icon:3",
                                        "parameter:message=hello", "parameter:Message=hello"}));
}

TEST(ModalService, PublicOperationsForwardToTheHooks) {
    std::vector<std::string> log;
    LoggingMessage service(log);
    // Calls go through the base reference, showing that each public operation forwards to its hook
    // in call order.
    ornGui::ModalMessageService& asMessage = service;
    asMessage.title("T");
    asMessage.message("M");
    asMessage.clear();
    asMessage.owner(boost::any());
    asMessage.owner(boost::any(42));
    asMessage.buttons(ornGui::Button_YesNoCancel);
    asMessage.icon(ornGui::Icon_Exclamation);
    EXPECT_EQ(asMessage.execute(), ornGui::Answer_Yes);
    EXPECT_EQ(log, (std::vector<std::string>{"title:T", "message:M", "clear", "owner:none", "owner",
                                             "buttons:4", "icon:1", "execute"}));
}

// PlainProgress overrides no button, icon, owner or parameter hooks, so these calls reach the
// defaults and must not fail.
TEST(ModalService, DefaultsIgnoreButtonsIconsOwnersAndParameters) {
    PlainProgress progress;
    progress.buttons(ornGui::Button_YesNo);
    progress.icon(ornGui::Icon_Question);
    progress.owner(boost::any(3));
    EXPECT_TRUE(
        progress.parameter("Buttons", "YesNo"));  // taken by the base, ignored by the default
    // "title" is not taken by the base class, and the default parameter hook rejects it.
    EXPECT_FALSE(progress.parameter("title", "x"));
    EXPECT_EQ(progress.execute(), ornGui::Answer_Ok);
}

// Values are capped at 100, and the hook still runs when the capped value has not changed, so 100
// is recorded twice.
TEST(ProgressService, StartsAtZeroAndCapsAtOneHundred) {
    PlainProgress progress;
    EXPECT_EQ(progress.progress(), 0u);
    progress.progress(40);
    progress.progress(100);
    progress.progress(250);
    EXPECT_EQ(progress.progress(), 100u);
    EXPECT_EQ(progress.shown, (std::vector<unsigned>{40, 100, 100}));
}

TEST(ModalServiceFactory, CreatesByKeyAndTheFirstRegistrationStays) {
    // Clearing makes the expected log independent of what earlier tests left in it.
    factoryLog().clear();
    ASSERT_TRUE(Registry::canCreate("TestMessage"));
    std::shared_ptr<ornGui::ModalService> service = Registry::createShared("TestMessage");
    auto message = std::dynamic_pointer_cast<ornGui::ModalMessageService>(service);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->execute(), ornGui::Answer_Yes);
    // Creating the service logs nothing; only execute does, and with the tag of the factory that
    // was registered first.
    EXPECT_EQ(factoryLog(), std::vector<std::string>{"execute-first"});

    std::unique_ptr<ornGui::ModalService> owned(Registry::createUnmanaged("TestMessage"));
    EXPECT_NE(owned.get(), nullptr);
    EXPECT_NE(owned.get(), service.get());
}

// An unknown key gives an empty shared pointer and a null raw pointer; nothing is thrown.
TEST(ModalServiceFactory, UnknownKeyGivesNothing) {
    EXPECT_FALSE(Registry::canCreate("Nobody"));
    EXPECT_FALSE(Registry::createShared("Nobody"));
    EXPECT_EQ(Registry::create("Nobody"), nullptr);
}

TEST(ModalServiceFactory, ProgressServiceIsNoMessageService) {
    std::shared_ptr<ornGui::ModalService> service = Registry::createShared("TestProgress");
    ASSERT_TRUE(service);
    EXPECT_FALSE(std::dynamic_pointer_cast<ornGui::ModalMessageService>(service));
    auto progress = std::dynamic_pointer_cast<ornGui::ModalProgressService>(service);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->progress(), 0u);
    // The progress service is expected to derive from MessageService, though not from
    // ModalMessageService.
    EXPECT_TRUE(std::dynamic_pointer_cast<ornGui::MessageService>(service));
}
