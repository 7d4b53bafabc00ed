#pragma once

// Response tables: each class that answers commands, command enablers or
// control notifications declares a static table of entries {kind, id, code,
// handler} next to itself with the macros below. A lookup searches the class's
// own entries first, then the tables of its bases in the order named.
//
//   class TMyDlg : public owl::TDialog {
//       ...
//       DECLARE_RESPONSE_TABLE(TMyDlg);
//   };
//   DEFINE_RESPONSE_TABLE1(TMyDlg, owl::TDialog)
//       EV_COMMAND(1311, CmPlot),
//       EV_COMMAND_ENABLE(1311, CePlot),
//       EV_BN_CLICKED(407, BnShowInfoClicked),
//       EV_CBN_SELCHANGE(3051, OptionChanged),
//   END_RESPONSE_TABLE;
//
// A button click is a command: both carry notification code 0.

#include <string>
#include <vector>

#include "platform/owl/Defs.h"
#include "platform/owl/Geometry.h"

namespace owl {

class TEventHandler;
class TCommandEnabler;

// Payload of a list-view notification.
struct TLwNotify {
    int iItem = -1;
    int iSubItem = -1;
    TPoint ptAction;
};

struct TEventArgs {
    int Id = 0;
    int Code = 0;
    TCommandEnabler* Enabler = nullptr;
    TLwNotify* ListView = nullptr;
};

enum class TEntryKind { Command, CommandEnable, Notify, NotifyAllCodes };

struct TResponseEntry {
    TEntryKind Kind;
    int Id;
    int Code;
    void (*Handler)(TEventHandler&, TEventArgs&);
};

struct TResponseTable {
    std::vector<const TResponseTable& (*)()> Bases;
    std::vector<TResponseEntry> Entries;
};

class TEventHandler {
public:
    virtual ~TEventHandler() = default;

    static const TResponseTable& ResponseTable();
    virtual const TResponseTable& GetResponseTable() const { return ResponseTable(); }

    // The entry that answers (kind, id, code), searching own entries then bases.
    const TResponseEntry* Find(TEntryKind kind, int id, int code = 0) const;
    // Runs the handler for a command or notification; false when none answers.
    bool Dispatch(int id, int code, TLwNotify* info = nullptr);
    // Runs the enabler for ce's id; false when the table has none.
    bool DispatchEnable(TCommandEnabler& ce);
    bool HasCommand(int id) const { return Find(TEntryKind::Command, id) != nullptr; }
};

// Asks a command's handlers whether its menu items and tool-bar buttons are on.
class TCommandEnabler {
public:
    explicit TCommandEnabler(int id) : Id(id) {}
    virtual ~TCommandEnabler() = default;

    int GetId() const { return Id; }
    virtual void Enable(bool enable = true) {
        Enabled = enable;
        Handled = true;
    }
    virtual void SetText(const std::string& text) { Text = text; }
    virtual void SetCheck(int state) { Check = state; }
    bool GetEnabled() const { return Enabled; }
    bool GetHandled() const { return Handled; }
    void SetHandled() { Handled = true; }

protected:
    int Id;
    bool Enabled = true;
    bool Handled = false;
    std::string Text;
    int Check = -1;
};

}  // namespace owl

#define DECLARE_RESPONSE_TABLE(cls)                                  \
public:                                                              \
    static const ::owl::TResponseTable& ResponseTable();             \
    const ::owl::TResponseTable& GetResponseTable() const override { \
        return ResponseTable();                                      \
    }                                                                \
                                                                     \
private:                                                             \
    using TResponseTableOwner_ = cls

#define DEFINE_RESPONSE_TABLE1(cls, base)               \
    const ::owl::TResponseTable& cls::ResponseTable() { \
        using TThisClass = cls;                         \
        static const ::owl::TResponseTable table {      \
            {&base::ResponseTable}, {
#define DEFINE_RESPONSE_TABLE2(cls, base1, base2)       \
    const ::owl::TResponseTable& cls::ResponseTable() { \
        using TThisClass = cls;                         \
        static const ::owl::TResponseTable table {      \
            {&base1::ResponseTable, &base2::ResponseTable}, {
#define END_RESPONSE_TABLE \
    }                      \
    }                      \
    ;                      \
    return table;          \
    }

#define OWL_ENTRY_(kind, id, code, call)                                                           \
    ::owl::TResponseEntry {                                                                        \
        kind, (id), (code), [](::owl::TEventHandler& h_, [[maybe_unused]] ::owl::TEventArgs& a_) { \
            dynamic_cast<TThisClass&>(h_).call;                                                    \
        }                                                                                          \
    }

#define EV_COMMAND(id, method) OWL_ENTRY_(::owl::TEntryKind::Command, id, 0, method())
#define EV_COMMAND_AND_ID(id, method) OWL_ENTRY_(::owl::TEntryKind::Command, id, 0, method(a_.Id))
#define EV_COMMAND_ENABLE(id, method) \
    OWL_ENTRY_(::owl::TEntryKind::CommandEnable, id, 0, method(*a_.Enabler))
#define EV_CHILD_NOTIFY(id, code, method) OWL_ENTRY_(::owl::TEntryKind::Notify, id, code, method())
#define EV_CHILD_NOTIFY_ALL_CODES(id, method) \
    OWL_ENTRY_(::owl::TEntryKind::NotifyAllCodes, id, 0, method())
#define EV_BN_CLICKED(id, method) EV_COMMAND(id, method)
#define EV_STN_CLICKED(id, method) EV_COMMAND(id, method)
#define EV_EN_CHANGE(id, method) EV_CHILD_NOTIFY(id, ::owl::EN_CHANGE, method)
#define EV_EN_KILLFOCUS(id, method) EV_CHILD_NOTIFY(id, ::owl::EN_KILLFOCUS, method)
#define EV_CBN_SELCHANGE(id, method) EV_CHILD_NOTIFY(id, ::owl::CBN_SELCHANGE, method)
#define EV_CBN_EDITCHANGE(id, method) EV_CHILD_NOTIFY(id, ::owl::CBN_EDITCHANGE, method)
#define EV_LBN_SELCHANGE(id, method) EV_CHILD_NOTIFY(id, ::owl::LBN_SELCHANGE, method)
#define EV_LBN_DBLCLK(id, method) EV_CHILD_NOTIFY(id, ::owl::LBN_DBLCLK, method)
#define EV_LVN_COLUMNCLICK(id, method) \
    OWL_ENTRY_(::owl::TEntryKind::Notify, id, ::owl::LVN_COLUMNCLICK, method(*a_.ListView))
#define EV_LVN_ITEMCHANGED(id, method) \
    OWL_ENTRY_(::owl::TEntryKind::Notify, id, ::owl::LVN_ITEMCHANGED, method(*a_.ListView))
#define EV_LVN_BEGINDRAG(id, method) \
    OWL_ENTRY_(::owl::TEntryKind::Notify, id, ::owl::LVN_BEGINDRAG, method(*a_.ListView))
