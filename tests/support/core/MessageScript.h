#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace testSupport {

// One message or question that reached execute().
struct ShownMessage {
    std::string title;
    std::string message;
    std::string buttons;  // "Ok", "YesNo", ...; empty when none was set
    std::string icon;     // "Question", ...; empty when none was set
    unsigned answer = 0;  // what execute() returned
};

// The scripted "Message" service of the tests. instance() registers its
// factory with the ornGui registry; from then on every service the core
// creates under "Message" records into this script and answers from its queue.
// In the program's tests the program's own MessageDialog is registered first
// and stays in charge: there messages reach the modal test driver instead.
//
// calls() lists every call the services received, in order:
//   "create", "title:<text>", "message:<text>", "clear", "buttons:<name>",
//   "icon:<name>", "owner", "parameter:<key>=<value>", "execute".
class MessageScript {
public:
    enum class Mode {
        Installed,  // services are created
        Absent,     // creation gives nothing, as if no service were registered
        WrongKind   // creation gives a modal service that is no message service
    };

    static MessageScript& instance();

    // Forgets records and answers; mode Installed, default answer 1 (Ok), strict.
    void reset();

    // Answers handed out by execute() in order: a test that expects a message
    // box queues its answer.
    void queueAnswer(unsigned answer) { m_answers.push_back(answer); }
    // Strict (the default): an execute() with no queued answer fails the
    // running test, naming the box's title and text, so no message goes by
    // unnoticed. Otherwise such a box is given the default answer.
    void setStrict(bool strict) { m_strict = strict; }
    void setDefaultAnswer(unsigned answer) { m_defaultAnswer = answer; }
    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }

    const std::vector<ShownMessage>& shown() const { return m_shown; }
    const std::vector<std::string>& calls() const { return m_calls; }
    std::size_t pendingAnswers() const { return m_answers.size(); }

    // Used by the scripted services.
    void record(const std::string& call) { m_calls.push_back(call); }
    unsigned answer(const ShownMessage& shown);

private:
    MessageScript() = default;

    Mode m_mode = Mode::Installed;
    std::deque<unsigned> m_answers;
    unsigned m_defaultAnswer = 1;
    bool m_strict = true;
    std::vector<ShownMessage> m_shown;
    std::vector<std::string> m_calls;
};

}  // namespace testSupport
