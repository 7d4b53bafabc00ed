#pragma once

// owl::testing::Driver: answers the program's modal user interface from a
// script while it lives, so that GUI tests run without a person. Modal calls
// must come in the order the script expects them; each Expect... call queues
// one. A dialog's Execute builds the real widgets, runs SetupWindow, plays
// its steps through the widgets as a person would (notifications included;
// the dialog's command enablers run before each step, as in an idle moment),
// and returns the id it closed with. An unscripted or unexpected modal call
// fails the test naming the dialog and answers Cancel; so do a dialog left
// open after its steps and a step on a missing, hidden or disabled control.
// Entries still queued when the driver goes fail the test too.
//
//   owl::testing::Driver driver;
//   driver.ExpectDialog(921).SetText(922, "Plot 1").Press(owl::IDOK);
//   driver.ExpectMessage(owl::IDYES);
//   EXPECT_EQ(dialog.Execute(), owl::IDOK);

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/owl/ModalHook.h"
#include "platform/owl/Resources.h"

namespace owl {
class TDialog;
class TWindow;
}  // namespace owl

namespace owl::testing {

class DialogScript {
public:
    // Types text into an edit or an editable combo, replacing what it holds.
    DialogScript& SetText(int id, const std::string& text);
    // Clicks a check box or radio button when its state differs.
    DialogScript& Check(int id, bool checked = true);
    // Clicks a button, check box, radio button or notifying static.
    DialogScript& Click(int id);
    // Chooses entry index of a combo or list box (added to a multiple list's selection).
    DialogScript& Select(int id, int index);
    DialogScript& SelectMany(int id, const std::vector<int>& indexes);
    // Moves a slider as a person would.
    DialogScript& Slide(int id, int position);
    // Shows page index of a property sheet.
    DialogScript& Page(int index);
    // Runs code on the open dialog (or sheet), for looking at it.
    DialogScript& Do(std::function<void(owl::TWindow&)> action);
    // Clicks the button that should close the dialog.
    DialogScript& Press(int id) { return Click(id); }

private:
    friend class Driver;
    struct Step {
        enum Kind { Text, CheckState, ClickOn, Choose, Move, ShowPage, Run } What;
        int Id = 0;
        std::string Value;
        int Number = 0;
        std::function<void(owl::TWindow&)> Action;
    };
    std::vector<Step> Steps;
};

class Driver : public owl::TModalHook {
public:
    struct Message {
        std::string Text;
        std::string Caption;
        uint Type = 0;
    };

    Driver();
    ~Driver() override;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    DialogScript& ExpectDialog(const owl::TResId& id);
    DialogScript& ExpectSheet(const std::string& title);
    void ExpectMessage(int answer);
    // A file dialog answered with path and filter index, or cancelled.
    void ExpectFileOpen(const std::string& path, int filterIndex = 1);
    void ExpectFileSave(const std::string& path, int filterIndex = 1);
    void ExpectFileCancel();
    void ExpectColor(const owl::TColor& color);
    void ExpectColorCancel();
    void ExpectFont(const owl::TLogFont& font);
    // The print or page set-up dialog: OK (printing into pdfPath when given) or cancel.
    void ExpectPrint(bool ok, const std::string& pdfPath = "");
    void ExpectPopupMenu(int chosenId);

    // Modeless dialogs: the open one of resource id, or null; PlayModeless
    // plays steps on it now, as a person would (fails the test when none is
    // open or it closes before its last step).
    static owl::TDialog* FindModeless(const owl::TResId& id);
    void PlayModeless(const owl::TResId& id, const DialogScript& script);

    const std::vector<Message>& Messages() const { return Shown; }
    // The last message box's caption and text; both empty when none was shown.
    std::pair<std::string, std::string> LastMessage() const {
        if (Shown.empty()) return {};
        return {Shown.back().Caption, Shown.back().Text};
    }
    const std::vector<std::vector<owl::TPopupMenuItem>>& PopupMenus() const { return Menus; }
    const std::vector<owl::TOpenSaveDialog::TData>& FileDialogs() const { return Files; }
    bool Done() const { return Queue.empty(); }

    int ExecuteDialog(owl::TDialog& dialog) override;
    int ExecuteSheet(owl::TPropertySheet& sheet) override;
    int MessageBox(const std::string& text, const std::string& caption, uint type) override;
    int FileDialog(owl::TOpenSaveDialog::TData& data, bool save) override;
    int ChooseColor(owl::TChooseColorDialog::TData& data) override;
    int ChooseFont(owl::TChooseFontDialog::TData& data) override;
    int PrintDialog(owl::TPrinter& printer, bool setup) override;
    int TrackPopupMenu(const std::vector<owl::TPopupMenuItem>& items) override;

private:
    enum class Kind {
        Dialog,
        Sheet,
        MessageBox,
        FileOpen,
        FileSave,
        FileAny,
        Color,
        Font,
        Print,
        Popup
    };
    struct Entry {
        Kind What;
        owl::TResId Id;
        std::string Title;
        DialogScript Script;
        int Answer = 0;
        std::string Path;
        int FilterIndex = 1;
        owl::TColor Color;
        owl::TLogFont Font;
    };
    // The next entry when it is of kind what (and matches); else fails the test.
    Entry* Next(Kind what, const std::string& description, const owl::TResId* id = nullptr,
                const std::string* title = nullptr);
    void Play(const DialogScript& script, owl::TWindow& window, const std::string& name,
              const std::function<bool()>& ended);

    std::deque<Entry> Queue;
    std::vector<Message> Shown;
    std::vector<std::vector<owl::TPopupMenuItem>> Menus;
    std::vector<owl::TOpenSaveDialog::TData> Files;
    owl::TModalHook* Previous;
};

}  // namespace owl::testing
