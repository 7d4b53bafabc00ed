/*
 * Scripts the modal parts of the GUI for tests: while a Driver exists it is the modal hook, and
 * each dialog, sheet, message box, common dialog or popup menu the code under test opens is
 * matched, in order, against the front of a queue of expectations. A matching dialog or sheet runs
 * its DialogScript one step at a time on its controls. The other kinds are answered from the
 * entry's stored answer, path, colour or font. A call that does not match fails the test and gets
 * a default answer, and entries still queued when the Driver goes fail it too.
 */
#include "tests/support/gui/Driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSlider>

#include "platform/owl/Dialog.h"
#include "platform/owl/Printer.h"
#include "platform/owl/PropertySheet.h"
#include "platform/owl/detail/Qt.h"

namespace owl::testing {

// Each builder call appends a step and returns the script, so steps chain and then play in the
// order written.
DialogScript& DialogScript::SetText(int id, const std::string& text) {
    Steps.push_back({Step::Text, id, text, 0, {}});
    return *this;
}
DialogScript& DialogScript::Check(int id, bool checked) {
    Steps.push_back({Step::CheckState, id, "", checked ? 1 : 0, {}});
    return *this;
}
DialogScript& DialogScript::Click(int id) {
    Steps.push_back({Step::ClickOn, id, "", 0, {}});
    return *this;
}
DialogScript& DialogScript::Select(int id, int index) {
    Steps.push_back({Step::Choose, id, "", index, {}});
    return *this;
}
DialogScript& DialogScript::SelectMany(int id, const std::vector<int>& indexes) {
    // Expands to one Select step per index, so a list with multiple selection ends up with every
    // index selected.
    for (int i : indexes) Select(id, i);
    return *this;
}
DialogScript& DialogScript::Slide(int id, int position) {
    Steps.push_back({Step::Move, id, "", position, {}});
    return *this;
}
DialogScript& DialogScript::Page(int index) {
    // Page steps take no control, so the id is 0 and the index travels in the number field.
    Steps.push_back({Step::ShowPage, 0, "", index, {}});
    return *this;
}
DialogScript& DialogScript::Do(std::function<void(owl::TWindow&)> action) {
    Steps.push_back({Step::Run, 0, "", 0, std::move(action)});
    return *this;
}

// The hook that was installed before is kept, so nested drivers or an earlier hook come back when
// this one goes.
Driver::Driver() : Previous(owl::TModalHook::Install(this)) {}

Driver::~Driver() {
    // The previous hook is reinstalled first, so reporting leftovers never runs with this Driver
    // still hooked.
    owl::TModalHook::Install(Previous);
    for (const Entry& e : Queue) {
        ADD_FAILURE() << "scripted modal call never came: "
                      << (e.What == Kind::Dialog  ? "dialog " + e.Id.ToString()
                          : e.What == Kind::Sheet ? "sheet \"" + e.Title + "\""
                                                  : "kind " + std::to_string(int(e.What)));
    }
}

DialogScript& Driver::ExpectDialog(const owl::TResId& id) {
    // The script returned here belongs to the queued entry, so steps added later still reach that
    // dialog.
    Queue.push_back({Kind::Dialog, id, "", {}, 0, "", 1, {}, {}});
    return Queue.back().Script;
}

DialogScript& Driver::ExpectSheet(const std::string& title) {
    Queue.push_back({Kind::Sheet, 0, title, {}, 0, "", 1, {}, {}});
    return Queue.back().Script;
}

void Driver::ExpectMessage(int answer) {
    Queue.push_back({Kind::MessageBox, 0, "", {}, answer, "", 1, {}, {}});
}
void Driver::ExpectFileOpen(const std::string& path, int filterIndex) {
    Queue.push_back({Kind::FileOpen, 0, "", {}, owl::IDOK, path, filterIndex, {}, {}});
}
void Driver::ExpectFileSave(const std::string& path, int filterIndex) {
    Queue.push_back({Kind::FileSave, 0, "", {}, owl::IDOK, path, filterIndex, {}, {}});
}
void Driver::ExpectFileCancel() {
    // FileAny answers either an open or a save dialog, for tests that only cancel.
    Queue.push_back({Kind::FileAny, 0, "", {}, owl::IDCANCEL, "", 1, {}, {}});
}
void Driver::ExpectColor(const owl::TColor& color) {
    Queue.push_back({Kind::Color, 0, "", {}, owl::IDOK, "", 1, color, {}});
}
void Driver::ExpectColorCancel() {
    Queue.push_back({Kind::Color, 0, "", {}, owl::IDCANCEL, "", 1, {}, {}});
}
void Driver::ExpectFont(const owl::TLogFont& font) {
    Queue.push_back({Kind::Font, 0, "", {}, owl::IDOK, "", 1, {}, font});
}
// A non-empty pdfPath becomes the printer's output file when the dialog is accepted.
void Driver::ExpectPrint(bool ok, const std::string& pdfPath) {
    Queue.push_back({Kind::Print, 0, "", {}, ok ? owl::IDOK : owl::IDCANCEL, pdfPath, 1, {}, {}});
}
void Driver::ExpectPopupMenu(int chosenId) {
    Queue.push_back({Kind::Popup, 0, "", {}, chosenId, "", 1, {}, {}});
}

// Only the front entry is considered, and it is left queued: each caller pops it after reading it.
// The id and the title are compared only when the caller passes them. On a mismatch the front
// entry stays, so every later call also fails until a matching call arrives.
Driver::Entry* Driver::Next(Kind what, const std::string& description, const owl::TResId* id,
                            const std::string* title) {
    bool fileMatch = Queue.size() && Queue.front().What == Kind::FileAny &&
                     (what == Kind::FileOpen || what == Kind::FileSave);
    if (Queue.empty() || (Queue.front().What != what && !fileMatch) ||
        (id && !(Queue.front().Id == *id)) || (title && Queue.front().Title != *title)) {
        ADD_FAILURE() << "unscripted modal call: " << description;
        return nullptr;
    }
    return &Queue.front();
}

namespace {

// A sheet's own buttons are searched first, then the controls of its current page; with no page
// shown (index -1) nothing is found.
QWidget* Control(owl::TWindow& window, int id) {
    if (auto* sheet = dynamic_cast<owl::TPropertySheet*>(&window)) {
        if (QWidget* w = sheet->GetDlgItem(id)) return w;
        int page = sheet->GetCurrentIndex();
        return page >= 0 ? sheet->GetPages()[page]->GetDlgItem(id) : nullptr;
    }
    return window.GetDlgItem(id);
}

// Buttons are clicked through click(); any other widget gets a left press and release two pixels
// inside its corner.
void ClickWidget(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->click();
    QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// What an idle moment does for an open dialog or sheet: its enablers run.
void UpdateControlStates(owl::TWindow& window) {
    if (auto* sheet = dynamic_cast<owl::TPropertySheet*>(&window)) {
        int page = sheet->GetCurrentIndex();
        if (page >= 0) sheet->GetPages()[page]->UpdateControlStates();
    } else if (auto* dialog = dynamic_cast<owl::TDialog*>(&window)) {
        dialog->UpdateControlStates();
    }
}

}  // namespace

// ended is checked before every step, so a step that closes the window stops the rest with one
// failure.
void Driver::Play(const DialogScript& script, owl::TWindow& window, const std::string& name,
                  const std::function<bool()>& ended) {
    for (const auto& step : script.Steps) {
        if (ended()) {
            ADD_FAILURE() << name << " closed before all its steps ran";
            return;
        }
        // The steps come one by one, each after an idle moment.
        UpdateControlStates(window);
        if (step.What == DialogScript::Step::Run) {
            step.Action(window);
            continue;
        }
        if (step.What == DialogScript::Step::ShowPage) {
            auto* sheet = dynamic_cast<owl::TPropertySheet*>(&window);
            if (!sheet || !sheet->SelectPage(step.Number)) {
                ADD_FAILURE() << name << ": page " << step.Number << " cannot be shown";
            }
            continue;
        }
        QWidget* w = Control(window, step.Id);
        std::string control = name + ", control " + std::to_string(step.Id);
        if (!w) {
            ADD_FAILURE() << control << " does not exist";
            continue;
        }
        // Visibility is judged against the control's own top-level window, so a control counts as
        // visible even before that window is shown.
        if (!w->isVisibleTo(w->window()) || !w->isEnabled()) {
            ADD_FAILURE() << control << " is hidden or disabled";
            continue;
        }
        switch (step.What) {
            case DialogScript::Step::Text: {
                QLineEdit* line = qobject_cast<QLineEdit*>(w);
                if (auto* combo = qobject_cast<QComboBox*>(w)) line = combo->lineEdit();
                if (line) {
                    // Selecting all and then inserting replaces the whole content instead of
                    // adding to it.
                    line->selectAll();
                    line->insert(QString::fromStdString(step.Value));
                } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
                    text->setPlainText(QString::fromStdString(step.Value));
                } else {
                    ADD_FAILURE() << control << " takes no text";
                }
                break;
            }
            case DialogScript::Step::CheckState: {
                auto* b = qobject_cast<QAbstractButton*>(w);
                if (!b) {
                    ADD_FAILURE() << control << " is no check box";
                } else if (b->isChecked() != bool(step.Number)) {
                    b->click();
                }
                break;
            }
            case DialogScript::Step::ClickOn:
                ClickWidget(w);
                break;
            case DialogScript::Step::Choose:
                if (auto* combo = qobject_cast<QComboBox*>(w)) {
                    if (step.Number < 0 || step.Number >= combo->count()) {
                        ADD_FAILURE() << control << " has no entry " << step.Number;
                        break;
                    }
                    combo->setCurrentIndex(step.Number);
                    // setCurrentIndex does not emit activated, so it is emitted here as a user's
                    // choice would.
                    emit combo->activated(step.Number);
                } else if (auto* list = qobject_cast<QListWidget*>(w)) {
                    if (step.Number < 0 || step.Number >= list->count()) {
                        ADD_FAILURE() << control << " has no entry " << step.Number;
                        break;
                    }
                    // A single-selection list has its selection replaced; any other mode adds the
                    // row to the existing selection.
                    if (list->selectionMode() == QAbstractItemView::SingleSelection) {
                        list->setCurrentRow(step.Number);
                    } else {
                        list->item(step.Number)->setSelected(true);
                    }
                } else {
                    ADD_FAILURE() << control << " is no list";
                }
                break;
            case DialogScript::Step::Move:
                if (auto* slider = qobject_cast<QSlider*>(w)) {
                    slider->setValue(step.Number);
                } else {
                    ADD_FAILURE() << control << " is no slider";
                }
                break;
            default:
                break;
        }
    }
}

int Driver::ExecuteDialog(owl::TDialog& dialog) {
    std::string name = "dialog " + dialog.GetResourceId().ToString();
    const owl::TResId id = dialog.GetResourceId();
    Entry* e = Next(Kind::Dialog, name, &id);
    if (!e) return owl::IDCANCEL;
    // The script is taken and the entry popped before the dialog runs, so modal calls the script
    // itself triggers match the entries after it.
    DialogScript script = std::move(e->Script);
    Queue.pop_front();
    bool leftOpen = false;
    // RunScripted runs the script inside the modal run and sets leftOpen when the dialog did not
    // end by itself.
    int result = dialog.RunScripted(
        [&] { Play(script, dialog, name, [&] { return dialog.IsModalEnded(); }); }, leftOpen);
    if (leftOpen) ADD_FAILURE() << name << " still open after its script";
    return result;
}

int Driver::ExecuteSheet(owl::TPropertySheet& sheet) {
    std::string title = sheet.GetCaption();
    std::string name = "sheet \"" + title + "\"";
    Entry* e = Next(Kind::Sheet, name, nullptr, &title);
    // An unmatched sheet returns 0 without being shown.
    if (!e) return 0;
    DialogScript script = std::move(e->Script);
    Queue.pop_front();
    bool leftOpen = false;
    int result = sheet.RunScripted(
        [&] { Play(script, sheet, name, [&] { return sheet.IsModalEnded(); }); }, leftOpen);
    if (leftOpen) ADD_FAILURE() << name << " still open after its script";
    return result;
}

// The first visible, non-modal dialog with this resource id among the top-level widgets is
// returned; nothing is found if it is hidden.
owl::TDialog* Driver::FindModeless(const owl::TResId& id) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = dynamic_cast<owl::TDialog*>(owl::detail::OwnerOf(w));
        if (dialog && !dialog->IsModal() && dialog->GetResourceId() == id && w->isVisible())
            return dialog;
    }
    return nullptr;
}

void Driver::PlayModeless(const owl::TResId& id, const DialogScript& script) {
    std::string name = "modeless dialog " + id.ToString();
    owl::TDialog* dialog = FindModeless(id);
    if (!dialog) {
        ADD_FAILURE() << "no open " << name;
        return;
    }
    // The dialog may close, and its owner delete it, at any step: it is
    // looked at only while its widget still shows it.
    QPointer<QWidget> widget(dialog->GetHandle());
    // The QPointer turns null when the widget is deleted, and the owner check catches a widget
    // that another object has taken over, so the dialog pointer is never used once either happens.
    auto ended = [widget, dialog] { return !widget || owl::detail::OwnerOf(widget) != dialog; };
    Play(script, *dialog, name, ended);
    // Widgets of a dialog that closed go once their events are done, as
    // the event loop would have it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int Driver::MessageBox(const std::string& text, const std::string& caption, uint type) {
    // Every box is logged in Shown, matched or not.
    Shown.push_back({text, caption, type});
    Entry* e = Next(Kind::MessageBox, "message box \"" + caption + "\": " + text);
    // Unmatched, a plain OK box answers OK and every other type answers Cancel.
    if (!e) return (type & owl::MB_TYPEMASK) == owl::MB_OK ? owl::IDOK : owl::IDCANCEL;
    int answer = e->Answer;
    Queue.pop_front();
    std::vector<int> allowed;
    switch (type & owl::MB_TYPEMASK) {
        case owl::MB_OKCANCEL:
            allowed = {owl::IDOK, owl::IDCANCEL};
            break;
        case owl::MB_YESNOCANCEL:
            allowed = {owl::IDYES, owl::IDNO, owl::IDCANCEL};
            break;
        case owl::MB_YESNO:
            allowed = {owl::IDYES, owl::IDNO};
            break;
        default:
            allowed = {owl::IDOK};
            break;
    }
    // A scripted answer that the box has no button for, e.g. IDOK for a yes/no box, fails the test
    // but is still returned.
    if (std::find(allowed.begin(), allowed.end(), answer) == allowed.end()) {
        ADD_FAILURE() << "message box \"" << caption << "\" has no button for answer " << answer;
    }
    return answer;
}

int Driver::FileDialog(owl::TOpenSaveDialog::TData& data, bool save) {
    // The request is logged as the code under test built it, before any answer changes it.
    Files.push_back(data);
    Entry* e = Next(save ? Kind::FileSave : Kind::FileOpen,
                    save ? "file save dialog" : "file open dialog");
    if (!e) return owl::IDCANCEL;
    int answer = e->Answer;
    // Only an accepted dialog writes the path and filter back; a cancel leaves the request
    // untouched.
    if (answer == owl::IDOK) {
        data.FileName = e->Path;
        data.FilterIndex = e->FilterIndex;
    }
    Queue.pop_front();
    return answer;
}

int Driver::ChooseColor(owl::TChooseColorDialog::TData& data) {
    Entry* e = Next(Kind::Color, "colour dialog");
    if (!e) return owl::IDCANCEL;
    int answer = e->Answer;
    if (answer == owl::IDOK) data.Color = e->Color;
    Queue.pop_front();
    return answer;
}

int Driver::ChooseFont(owl::TChooseFontDialog::TData& data) {
    Entry* e = Next(Kind::Font, "font dialog");
    if (!e) return owl::IDCANCEL;
    // A scripted font is always accepted, since there is no cancelling entry for font dialogs.
    data.LogFont = e->Font;
    Queue.pop_front();
    return owl::IDOK;
}

int Driver::PrintDialog(owl::TPrinter& printer, bool setup) {
    Entry* e = Next(Kind::Print, setup ? "page set-up dialog" : "print dialog");
    if (!e) return owl::IDCANCEL;
    int answer = e->Answer;
    // An empty path leaves the printer's output as it was.
    if (answer == owl::IDOK && !e->Path.empty()) printer.SetOutputFile(e->Path);
    Queue.pop_front();
    return answer;
}

int Driver::TrackPopupMenu(const std::vector<owl::TPopupMenuItem>& items) {
    Menus.push_back(items);
    Entry* e = Next(Kind::Popup, "context menu");
    // An unmatched menu returns 0, which is the same answer a scripted choice of 0 gives.
    if (!e) return 0;
    int answer = e->Answer;
    Queue.pop_front();
    return answer;
}

}  // namespace owl::testing
