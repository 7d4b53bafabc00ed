/*
 * Registers a "Message" factory whose services log every call into the process-wide MessageScript
 * and take their answer from it. The factory is built with the script on the first instance()
 * call, and mode() decides at each creation whether a message service, a service of another kind
 * or none comes back. A message service gathers title, message, buttons and icon into a
 * ShownMessage, and execute passes that to answer(), which pops the next scripted answer or falls
 * back to the default.
 */
#include "tests/support/core/MessageScript.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/ornGui/ModalMessageService.h"
#include "platform/ornGui/ModalServiceFactory.h"

namespace testSupport {

namespace {

class ScriptedMessageService : public ornGui::ModalMessageService {
public:
    explicit ScriptedMessageService(MessageScript& script) : m_script(script) {
        m_script.record("create");
    }

private:
    void clearImpl() override {
        // Only the message text is dropped; title, buttons and icon stay for the next execute.
        m_shown.message.clear();
        m_script.record("clear");
    }
    void messageImpl(const std::string& text) override {
        m_shown.message = text;
        m_script.record("message:" + text);
    }
    void titleImpl(const std::string& text) override {
        m_shown.title = text;
        m_script.record("title:" + text);
    }
    void buttonsImpl(ornGui::Button_Type type) override {
        m_shown.buttons = ornGui::buttonTypeName(type);
        m_script.record("buttons:" + m_shown.buttons);
    }
    void iconImpl(ornGui::Icon_Type type) override {
        m_shown.icon = ornGui::iconTypeName(type);
        m_script.record("icon:" + m_shown.icon);
    }
    void ownerImpl(const boost::any&) override { m_script.record("owner"); }
    bool parameterImpl(const std::string& key, const std::string& value) override {
        m_script.record("parameter:" + key + "=" + value);
        // Every parameter is logged and reported as not taken.
        return false;
    }
    unsigned executeImpl() override {
        m_script.record("execute");
        return m_script.answer(m_shown);
    }

    MessageScript& m_script;
    ShownMessage m_shown;
};

// A modal service of another kind, for the path that must refuse it.
class ScriptedPlainService : public ornGui::ModalService {
public:
    explicit ScriptedPlainService(MessageScript& script) : m_script(script) {
        m_script.record("create");
    }

private:
    unsigned executeImpl() override {
        m_script.record("execute");
        ADD_FAILURE() << "a service that is no message service was executed";
        return 0;
    }

    MessageScript& m_script;
};

class ScriptedMessageFactory : public ornGui::ModalServiceFactory {
public:
    explicit ScriptedMessageFactory(MessageScript& script) : m_script(script) {
        registerCreator("Message", this);
    }

private:
    std::unique_ptr<ornGui::ModalService> createImpl() const override {
        // Absent, like any mode not listed, yields nullptr, as if no service were installed.
        switch (m_script.mode()) {
            case MessageScript::Mode::Installed:
                return std::make_unique<ScriptedMessageService>(m_script);
            case MessageScript::Mode::WrongKind:
                return std::make_unique<ScriptedPlainService>(m_script);
            case MessageScript::Mode::Absent:
                break;
        }
        return nullptr;
    }

    MessageScript& m_script;
};

}  // namespace

MessageScript& MessageScript::instance() {
    static MessageScript script;
    // Statics go in reverse order, so the factory, which refers to the script, is destroyed before
    // it.
    static const ScriptedMessageFactory factory(script);
    return script;
}

void MessageScript::reset() {
    // The state a fresh process starts with: installed, strict, no queued answers, default answer
    // 1, nothing logged.
    m_mode = Mode::Installed;
    m_answers.clear();
    m_defaultAnswer = 1;
    m_strict = true;
    m_shown.clear();
    m_calls.clear();
}

unsigned MessageScript::answer(const ShownMessage& shown) {
    ShownMessage record = shown;
    // Scripted answers are used first in, first out; once they run out a strict script fails the
    // test and the default answer is used. Either way the message is logged with the answer it
    // got.
    if (!m_answers.empty()) {
        record.answer = m_answers.front();
        m_answers.pop_front();
    } else {
        if (m_strict) {
            ADD_FAILURE() << "unscripted message \"" << shown.title << "\": " << shown.message;
        }
        record.answer = m_defaultAnswer;
    }
    m_shown.push_back(record);
    return record.answer;
}

}  // namespace testSupport
