/*
 * Implements the dialog controls over Qt widgets: each control finds its widget in Create, either
 * the one the parent's template made for its id or a new one built from its kind, style and place.
 * After that, every accessor casts the bound handle to the Qt class it expects and does nothing,
 * or returns a neutral value, when there is no widget or it is of another class. Changes made by
 * code run inside a SilentScope on the widget. List and combo boxes share one wrapping,
 * case-insensitive search over a snapshot of their entries. TransferData moves values between a
 * bound widget and a caller's buffer, in whichever direction it is given.
 */
#include "platform/owl/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextBlock>

#include "platform/owl/detail/ControlWidgets.h"
#include "platform/owl/detail/TWindowData.h"

namespace owl {

using detail::FromQ;
using detail::SilentScope;
using detail::ToQ;

namespace {

// Yields null both before the control has a widget and when its widget is not a W, so every
// caller's null test covers both cases.
template <class W>
W* As(const TWindow& w) {
    return qobject_cast<W*>(w.GetHandle());
}

// Sizes are in bytes, and the limit counts a terminating null, so at most limit - 1 bytes survive.
// With limit 5, "héllo" (6 bytes) keeps "hél" (4 bytes). With limit 3, the cut would fall inside
// é, so it steps back and keeps only "h".
std::string Cut(const std::string& text, uint limit) {
    if (limit == 0 || text.size() < limit) return text;
    // Keep whole UTF-8 characters within limit - 1 bytes.
    std::size_t n = limit - 1;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

}  // namespace

// --- TControl ---

TControl::TControl(TWindow* parent, int resourceId, TModule* module)
    : TWindow(parent, "", module), FromResource(true) {
    // Id belongs to TWindow, so it is set here rather than in the initializer list.
    Id = resourceId;
}

// Place keeps corners rather than a size: x 10, y 20, w 100, h 30 gives left 10, top 20, right
// 110, bottom 50.
TControl::TControl(TWindow* parent, int id, const std::string& title, int x, int y, int w, int h,
                   uint32 style, TModule* module)
    : TWindow(parent, title, module), Style(style), FromResource(false), Place(x, y, x + w, y + h) {
    Id = id;
}

TControl::~TControl() {
    // Passes true only for a control made by code, whose widget Create built; a widget from the
    // template is passed false.
    DetachWidget(!FromResource);
}

bool TControl::Create() {
    // A second Create on a bound control is a no-op that still reports success.
    if (IsWindow()) return true;
    detail::EnsureApplication();
    std::string where = "control " + std::to_string(Id);
    if (FromResource) {
        QWidget* w = Parent ? Parent->GetDlgItem(Id) : nullptr;
        if (!w) throw TXWindow("the template has no " + where);
        if (!Accepts(w)) throw TXWindow(where + " is of another kind");
        // A template-bound control takes its style bits from the widget, replacing whatever the
        // constructor left in Style.
        Style = w->property("owlStyle").toUInt();
        AttachWidget(w);
    } else {
        // Code-made widgets go into the parent's client widget; a parent whose own widget does not
        // exist yet is an error rather than a top-level widget.
        QWidget* parentWidget = Parent ? Parent->GetClientHandle() : nullptr;
        if (Parent && !parentWidget) throw TXWindow(where + " made before its parent");
        // The callback copies the owner and id so it does not hold this. The QPointer drops
        // notifications once the parent widget is gone.
        TWindow* owner = Parent;
        int id = Id;
        QPointer<QWidget> guard(parentWidget);
        QWidget* w = detail::MakeControlWidget(Kind(), Style, Title, parentWidget, Id, 0,
                                               [guard, owner, id](int code, TLwNotify* info) {
                                                   if (guard && owner)
                                                       owner->HandleNotify(id, code, info);
                                               });
        w->setGeometry(Place.left, Place.top, Place.Width(), Place.Height());
        // A template may hold a placeholder marked owlCustom under this id; when it sits in a
        // layout, the new widget takes its place there and the placeholder is hidden, not
        // destroyed.
        if (QWidget* slot = Parent ? Parent->GetDlgItem(Id) : nullptr;
            slot && slot->property("owlCustom").toBool() && slot->parentWidget() &&
            slot->parentWidget()->layout()) {
            // The layout hands back the slot's old item, which is the caller's.
            delete slot->parentWidget()->layout()->replaceWidget(slot, w);
            slot->hide();
        }
        AttachWidget(w);
        w->show();
    }
    // Bound runs on both paths, after the widget is attached, so subclasses can apply settings
    // that need the widget.
    Bound();
    return true;
}

// The casts are tried in order; check boxes, radio buttons and push buttons all fall under
// QAbstractButton. A combo yields its current text, which is the edit text or the selected entry.
std::string TControl::GetWindowText() const {
    QWidget* w = GetHandle();
    if (auto* l = qobject_cast<QLabel*>(w)) return FromQ(l->text());
    if (auto* e = qobject_cast<QLineEdit*>(w)) return FromQ(e->text());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return FromQ(e->toPlainText());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return FromQ(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return FromQ(g->title());
    if (auto* c = qobject_cast<QComboBox*>(w)) return FromQ(c->currentText());
    // Before Create there is no widget, so the title kept by the constructor or SetWindowText is
    // returned.
    return w ? FromQ(w->windowTitle()) : Title;
}

void TControl::SetWindowText(const std::string& text) {
    QWidget* w = GetHandle();
    // Without a widget the text is only stored; Create passes Title to the widget it builds for a
    // code-made control.
    if (!w) {
        Title = text;
        return;
    }
    // Only labels, buttons and group boxes are handled here; edits, statics and combos override
    // SetWindowText with their own SetText.
    if (auto* l = qobject_cast<QLabel*>(w)) return l->setText(ToQ(text));
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->setText(ToQ(text));
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->setTitle(ToQ(text));
    w->setWindowTitle(ToQ(text));
}

// --- TStatic ---

TStatic::TStatic(TWindow* parent, int resourceId, uint textLimit, TModule* module)
    : TControl(parent, resourceId, module), TextLimit(textLimit) {}

bool TStatic::Accepts(const QWidget* w) const {
    return qobject_cast<const QLabel*>(w);
}

// The limit cuts text set by code here, unlike an edit, whose limit bounds only typing.
void TStatic::SetText(const std::string& text) {
    TControl::SetWindowText(Cut(text, TextLimit));
}

// A no-op until both a buffer and a widget exist. SetData copies the buffer into the control; any
// other direction reads the control back into the buffer.
void TStatic::TransferData(TTransferDirection direction) {
    if (!Transfer || !IsWindow()) return;
    if (direction == TTransferDirection::SetData) {
        SetText(*Transfer);
    } else {
        *Transfer = GetText();
    }
}

// --- TEdit ---

TEdit::TEdit(TWindow* parent, int resourceId, uint textLimit, TModule* module)
    : TControl(parent, resourceId, module), TextLimit(textLimit) {}

// multiline becomes the ES_MULTILINE style bit, which Create hands to the widget factory to choose
// the widget class.
TEdit::TEdit(TWindow* parent, int id, const std::string& text, int x, int y, int w, int h,
             uint textLimit, bool multiline, TModule* module)
    : TControl(parent, id, text, x, y, w, h, multiline ? ES_MULTILINE : 0, module),
      TextLimit(textLimit) {}

bool TEdit::Accepts(const QWidget* w) const {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// LimitText before binding only records the value, so it is applied again once the widget exists.
void TEdit::Bound() {
    LimitText(TextLimit);
}

namespace {
// The limit counts a terminating null; it bounds typing only.
void LimitTyping(QLineEdit* e, uint textLimit) {
    // Only a line edit that carries a TypingValidator is limited; other validators and plain-text
    // edits keep the stored limit without effect. A limit of 11 allows 10 characters, and 0 stays
    // 0.
    if (auto* v = dynamic_cast<detail::TypingValidator*>(const_cast<QValidator*>(e->validator())))
        v->SetLimit(textLimit ? int(textLimit) - 1 : 0);
}
}  // namespace

void TEdit::LimitText(uint textLimit) {
    TextLimit = textLimit;
    // The stored limit is updated even when there is no line edit to apply it to.
    if (auto* e = As<QLineEdit>(*this)) LimitTyping(e, textLimit);
}

void TEdit::SetText(const std::string& text) {
    QWidget* w = GetHandle();
    if (!w) return;
    {
        // The text change is made inside the silent scope; the change notice below is sent by hand
        // after the scope has closed.
        SilentScope quiet(w);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(ToQ(text));
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            QString s = ToQ(text);
            // Multi-line text is stored with bare line feeds, so CR LF pairs from callers become
            // single breaks.
            s.replace("\r\n", "\n");
            e->setPlainText(s);
        }
    }
    // Text set by code is a change too, as the program's pages expect.
    if (Parent) Parent->HandleNotify(Id, EN_CHANGE);
}

void TEdit::SetReadOnly(bool readOnly) {
    if (auto* e = As<QLineEdit>(*this)) e->setReadOnly(readOnly);
    if (auto* e = As<QPlainTextEdit>(*this)) e->setReadOnly(readOnly);
}

bool TEdit::IsReadOnly() const {
    if (auto* e = As<QLineEdit>(*this)) return e->isReadOnly();
    if (auto* e = As<QPlainTextEdit>(*this)) return e->isReadOnly();
    return false;
}

bool TEdit::IsMultiLine() const {
    return As<QPlainTextEdit>(*this) != nullptr;
}

int TEdit::GetNumLines() const {
    // Counts text blocks, so a trailing line break adds one. A single-line edit reports 1, and an
    // unbound edit reports 0.
    if (auto* e = As<QPlainTextEdit>(*this)) return e->document()->blockCount();
    return IsWindow() ? 1 : 0;
}

void TEdit::SetSelection(int start, int end) {
    // QLineEdit takes a start and a length: start 2, end 5 selects 3 characters.
    if (auto* e = As<QLineEdit>(*this)) e->setSelection(start, end - start);
    if (auto* e = As<QPlainTextEdit>(*this)) {
        QTextCursor c = e->textCursor();
        // The anchor goes to start and the cursor to end, so end may be lower than start for a
        // backward selection.
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        e->setTextCursor(c);
    }
}

void TEdit::GetSelection(int& start, int& end) const {
    start = end = 0;
    if (auto* e = As<QLineEdit>(*this)) {
        // With nothing selected, both ends are the cursor position: a cursor at 4 gives 4, 4.
        start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        end = e->hasSelectedText() ? e->selectionEnd() : start;
    }
    if (auto* e = As<QPlainTextEdit>(*this)) {
        start = e->textCursor().selectionStart();
        end = e->textCursor().selectionEnd();
    }
}

void TEdit::Insert(const std::string& text) {
    if (auto* e = As<QLineEdit>(*this)) e->insert(ToQ(text));
    if (auto* e = As<QPlainTextEdit>(*this)) e->insertPlainText(ToQ(text));
}

void TEdit::Paste() {
    if (auto* e = As<QLineEdit>(*this)) e->paste();
    if (auto* e = As<QPlainTextEdit>(*this)) e->paste();
}

void TEdit::TransferData(TTransferDirection direction) {
    if (!Transfer || !IsWindow()) return;
    if (direction == TTransferDirection::SetData) {
        SetText(*Transfer);
    } else {
        *Transfer = GetText();
    }
}

// --- Buttons ---

TButton::TButton(TWindow* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module) {}
bool TButton::Accepts(const QWidget* w) const {
    return qobject_cast<const QPushButton*>(w);
}

TGroupBox::TGroupBox(TWindow* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module) {}
bool TGroupBox::Accepts(const QWidget* w) const {
    return qobject_cast<const QGroupBox*>(w);
}

// The group box argument is accepted but not kept.
TCheckBox::TCheckBox(TWindow* parent, int resourceId, TGroupBox*, TModule* module)
    : TControl(parent, resourceId, module) {}

bool TCheckBox::Accepts(const QWidget* w) const {
    // Radio buttons are accepted too, so a TCheckBox can drive a radio button from the template;
    // TRadioButton narrows this to radio buttons only.
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

int TCheckBox::GetCheck() const {
    if (auto* c = As<QCheckBox>(*this)) {
        switch (c->checkState()) {
            case Qt::Checked:
                return BF_CHECKED;
            case Qt::PartiallyChecked:
                return BF_GRAYED;
            default:
                return BF_UNCHECKED;
        }
    }
    if (auto* r = As<QRadioButton>(*this)) return r->isChecked() ? BF_CHECKED : BF_UNCHECKED;
    return BF_UNCHECKED;
}

void TCheckBox::SetCheck(int state) {
    QWidget* w = GetHandle();
    SilentScope quiet(w);
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        // A check box becomes tristate on its first grayed state and stays so; any state other
        // than checked or grayed unchecks it.
        if (state == BF_GRAYED) c->setTristate(true);
        c->setCheckState(state == BF_CHECKED  ? Qt::Checked
                         : state == BF_GRAYED ? Qt::PartiallyChecked
                                              : Qt::Unchecked);
    }
    // A radio button has no grayed state, so BF_GRAYED unchecks it.
    if (auto* r = qobject_cast<QRadioButton*>(w)) r->setChecked(state == BF_CHECKED);
}

void TCheckBox::TransferData(TTransferDirection direction) {
    if (!Transfer || !IsWindow()) return;
    if (direction == TTransferDirection::SetData) {
        SetCheck(*Transfer);
    } else {
        *Transfer = static_cast<uint16>(GetCheck());
    }
}

TRadioButton::TRadioButton(TWindow* parent, int resourceId, TGroupBox* group, TModule* module)
    : TCheckBox(parent, resourceId, group, module) {}
bool TRadioButton::Accepts(const QWidget* w) const {
    return qobject_cast<const QRadioButton*>(w);
}

// --- Lists ---

namespace {

QStringList Entries(const QComboBox* c) {
    QStringList items;
    for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    return items;
}

QStringList Entries(const QListWidget* l) {
    QStringList items;
    for (int i = 0; i < l->count(); ++i) items << l->item(i)->text();
    return items;
}

// Searches after startIndex, wrapping; startIndex -1 searches from the start.
int Search(const QStringList& items, const QString& text, int startIndex, bool exact) {
    int n = int(items.size());
    if (n == 0) return -1;
    // Searching starts one past startIndex and visits startIndex last: with 4 entries and
    // startIndex 2 the order is 3, 0, 1, 2. Negative or too-large values start at 0.
    int first = (startIndex < 0 || startIndex >= n) ? 0 : startIndex + 1;
    for (int k = 0; k < n; ++k) {
        int i = (first + k) % n;
        // Exact matching compares whole entries ignoring case; otherwise an entry matches when it
        // begins with text, ignoring case.
        bool match = exact ? QString::compare(items[i], text, Qt::CaseInsensitive) == 0
                           : detail::StartsWithNoCase(items[i], text);
        if (match) return i;
    }
    return -1;
}

}  // namespace

TComboBox::TComboBox(TWindow* parent, int resourceId, uint textLimit, TModule* module)
    : TControl(parent, resourceId, module), TextLimit(textLimit) {}

bool TComboBox::Accepts(const QWidget* w) const {
    return qobject_cast<const QComboBox*>(w);
}

void TComboBox::Bound() {
    auto* c = As<QComboBox>(*this);
    // Only an editable combo has a line edit; a drop-down list gets no typing limit.
    if (c && c->lineEdit()) LimitTyping(c->lineEdit(), TextLimit);
}

bool TComboBox::IsDropDownList() const {
    auto* c = As<QComboBox>(*this);
    return c && !c->isEditable();
}

int TComboBox::AddString(const std::string& text) {
    auto* c = As<QComboBox>(*this);
    if (!c) return CB_ERR;
    SilentScope quiet(c);
    // Inserting can move the current item and edit text, so both are saved first and restored
    // after. An empty combo with no selection stays unselected.
    QString editText = c->isEditable() ? c->currentText() : QString();
    // Sorted combos (owlSorted) place the text at its sorted position; others append.
    int index = c->property("owlSorted").toBool() ? detail::SortedInsertIndex(Entries(c), ToQ(text))
                                                  : c->count();
    int selected = c->currentIndex();
    c->insertItem(index, ToQ(text));
    // An entry added to a list never selects itself.
    c->setCurrentIndex(selected >= index && selected >= 0 ? selected + 1 : selected);
    if (c->isEditable()) c->setEditText(editText);
    return index;
}

int TComboBox::InsertString(const std::string& text, int index) {
    auto* c = As<QComboBox>(*this);
    if (!c) return CB_ERR;
    SilentScope quiet(c);
    // Any index outside 0..count, including -1, appends; the index actually used is returned.
    if (index < 0 || index > c->count()) index = c->count();
    QString editText = c->isEditable() ? c->currentText() : QString();
    int selected = c->currentIndex();
    c->insertItem(index, ToQ(text));
    c->setCurrentIndex(selected >= index && selected >= 0 ? selected + 1 : selected);
    if (c->isEditable()) c->setEditText(editText);
    return index;
}

int TComboBox::DeleteString(int index) {
    auto* c = As<QComboBox>(*this);
    if (!c || index < 0 || index >= c->count()) return CB_ERR;
    SilentScope quiet(c);
    c->removeItem(index);
    // On success the remaining number of entries is returned, not the deleted index.
    return c->count();
}

void TComboBox::ClearList() {
    auto* c = As<QComboBox>(*this);
    if (!c) return;
    SilentScope quiet(c);
    QString editText = c->isEditable() ? c->currentText() : QString();
    c->clear();
    // Clearing the entries keeps the text the user typed in an editable combo.
    if (c->isEditable()) c->setEditText(editText);
}

int TComboBox::GetCount() const {
    auto* c = As<QComboBox>(*this);
    return c ? c->count() : 0;
}

std::string TComboBox::GetString(int index) const {
    auto* c = As<QComboBox>(*this);
    return c && index >= 0 && index < c->count() ? FromQ(c->itemText(index)) : std::string();
}

int TComboBox::GetSelIndex() const {
    auto* c = As<QComboBox>(*this);
    return c ? c->currentIndex() : CB_ERR;
}

int TComboBox::SetSelIndex(int index) {
    auto* c = As<QComboBox>(*this);
    if (!c) return CB_ERR;
    SilentScope quiet(c);
    // Values below -1 or past the end clear the selection as -1 does, and -1 is returned.
    if (index < -1 || index >= c->count()) index = -1;
    c->setCurrentIndex(index);
    // Clearing the selection of an editable combo also empties its edit text.
    if (index == -1 && c->isEditable()) c->setEditText("");
    return index;
}

int TComboBox::FindString(const std::string& prefix, int startIndex) const {
    auto* c = As<QComboBox>(*this);
    return c ? Search(Entries(c), ToQ(prefix), startIndex, false) : CB_ERR;
}

int TComboBox::FindStringExact(const std::string& text, int startIndex) const {
    auto* c = As<QComboBox>(*this);
    return c ? Search(Entries(c), ToQ(text), startIndex, true) : CB_ERR;
}

int TComboBox::SetSelString(const std::string& prefix, int startIndex) {
    int index = FindString(prefix, startIndex);
    if (index >= 0) SetSelIndex(index);
    return index;
}

void TComboBox::SetText(const std::string& text) {
    auto* c = As<QComboBox>(*this);
    if (!c) return;
    SilentScope quiet(c);
    if (c->isEditable()) {
        c->setEditText(ToQ(text));
        return;
    }
    // A drop-down list cannot show free text, so only an entry equal to text (ignoring case) is
    // selected; with no match the selection is kept.
    int index = FindStringExact(text, -1);
    if (index >= 0) c->setCurrentIndex(index);
}

void TListBoxData::AddString(const std::string& text, bool isSelected) {
    Strings.push_back(text);
    // The new string's position is recorded when isSelected, so indexes follow insertion order.
    if (isSelected) SelIndices.push_back(static_cast<int>(Strings.size()) - 1);
}

// index counts selections, not strings: with SelIndices {3, 1}, GetSelString(1) returns
// Strings[1].
std::string TListBoxData::GetSelString(int index) const {
    if (index < 0 || index >= GetSelCount()) return {};
    int i = SelIndices[index];
    return i >= 0 && i < int(Strings.size()) ? Strings[i] : std::string();
}

void TListBoxData::Select(int index) {
    // Out-of-range indexes are ignored; the same index can be added more than once.
    if (index >= 0 && index < int(Strings.size())) SelIndices.push_back(index);
}

void TListBoxData::SelectString(const std::string& text) {
    for (int i = 0; i < int(Strings.size()); ++i) {
        // Only the first string equal to text, ignoring case, is selected.
        if (QString::compare(ToQ(Strings[i]), ToQ(text), Qt::CaseInsensitive) == 0) {
            Select(i);
            return;
        }
    }
}

TListBox::TListBox(TWindow* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module) {}

bool TListBox::Accepts(const QWidget* w) const {
    return qobject_cast<const QListWidget*>(w);
}

int TListBox::AddString(const std::string& text) {
    auto* l = As<QListWidget>(*this);
    if (!l) return LB_ERR;
    SilentScope quiet(l);
    // Unlike the combo, a list box keeps its selection flags on the items themselves, so nothing
    // is restored after the insert.
    int index = l->property("owlSorted").toBool() ? detail::SortedInsertIndex(Entries(l), ToQ(text))
                                                  : l->count();
    l->insertItem(index, ToQ(text));
    return index;
}

int TListBox::InsertString(const std::string& text, int index) {
    auto* l = As<QListWidget>(*this);
    if (!l) return LB_ERR;
    SilentScope quiet(l);
    if (index < 0 || index > l->count()) index = l->count();
    l->insertItem(index, ToQ(text));
    return index;
}

int TListBox::DeleteString(int index) {
    auto* l = As<QListWidget>(*this);
    if (!l || index < 0 || index >= l->count()) return LB_ERR;
    SilentScope quiet(l);
    // takeItem removes the row and hands the item to the caller, hence the delete; the remaining
    // count is returned.
    delete l->takeItem(index);
    return l->count();
}

void TListBox::ClearList() {
    auto* l = As<QListWidget>(*this);
    if (!l) return;
    SilentScope quiet(l);
    l->clear();
}

int TListBox::GetCount() const {
    auto* l = As<QListWidget>(*this);
    return l ? l->count() : 0;
}

std::string TListBox::GetString(int index) const {
    auto* l = As<QListWidget>(*this);
    return l && index >= 0 && index < l->count() ? FromQ(l->item(index)->text()) : std::string();
}

int TListBox::GetSelIndexes(std::vector<int>& indexes) const {
    indexes.clear();
    auto* l = As<QListWidget>(*this);
    if (!l) return 0;
    // Rows are scanned in order, so the indexes come out ascending.
    for (int i = 0; i < l->count(); ++i) {
        if (l->item(i)->isSelected()) indexes.push_back(i);
    }
    return static_cast<int>(indexes.size());
}

int TListBox::GetSelCount() const {
    std::vector<int> indexes;
    return GetSelIndexes(indexes);
}

int TListBox::GetSelIndex() const {
    if (IsMultipleSel()) return LB_ERR;
    std::vector<int> indexes;
    // A single-selection box has at most one selected row; -1 means none.
    return GetSelIndexes(indexes) ? indexes.front() : -1;
}

int TListBox::SetSelIndex(int index) {
    auto* l = As<QListWidget>(*this);
    if (!l) return LB_ERR;
    SilentScope quiet(l);
    if (IsMultipleSel()) {
        if (index != -1) return LB_ERR;
        l->clearSelection();
        return 0;
    }
    // The selection is cleared before the range test, so an index other than -1 outside the range
    // returns LB_ERR with nothing selected.
    l->clearSelection();
    if (index < 0 || index >= l->count()) return index == -1 ? 0 : LB_ERR;
    l->item(index)->setSelected(true);
    // The current row follows the selection, but NoUpdate keeps that move from changing the
    // selection itself.
    l->setCurrentRow(index, QItemSelectionModel::NoUpdate);
    return index;
}

int TListBox::SetSel(int index, bool select) {
    auto* l = As<QListWidget>(*this);
    if (!l || !IsMultipleSel()) return LB_ERR;
    SilentScope quiet(l);
    // -1 applies select to every entry at once.
    if (index == -1) {
        for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(select);
        return 0;
    }
    if (index < 0 || index >= l->count()) return LB_ERR;
    l->item(index)->setSelected(select);
    return 0;
}

int TListBox::FindString(const std::string& prefix, int startIndex) const {
    auto* l = As<QListWidget>(*this);
    return l ? Search(Entries(l), ToQ(prefix), startIndex, false) : LB_ERR;
}

int TListBox::FindStringExact(const std::string& text, int startIndex) const {
    auto* l = As<QListWidget>(*this);
    return l ? Search(Entries(l), ToQ(text), startIndex, true) : LB_ERR;
}

int TListBox::SetSelString(const std::string& prefix, int startIndex) {
    // Prefix selection works only on single-selection boxes.
    if (IsMultipleSel()) return LB_ERR;
    int index = FindString(prefix, startIndex);
    if (index >= 0) SetSelIndex(index);
    return index;
}

int TListBox::GetTopIndex() const {
    auto* l = As<QListWidget>(*this);
    if (!l || l->count() == 0) return 0;
    // Takes the item under a point near the viewport's top-left corner, falling back to 0 when
    // none is there.
    QListWidgetItem* top = l->itemAt(2, 2);
    return top ? l->row(top) : 0;
}

void TListBox::TransferData(TTransferDirection direction) {
    if (!Transfer || !IsWindow()) return;
    if (direction == TTransferDirection::SetData) {
        // The box is rebuilt from Strings through AddString, and SelIndices are then applied as
        // positions in the rebuilt box.
        ClearList();
        for (const auto& s : Transfer->Strings) AddString(s);
        SetSelIndex(-1);
        for (int i : Transfer->SelIndices) {
            if (IsMultipleSel()) {
                SetSel(i, true);
            } else {
                // Each SetSelIndex replaces the last one, so in a single-selection box the last
                // valid index wins.
                SetSelIndex(i);
            }
        }
    } else {
        Transfer->Strings.clear();
        for (int i = 0; i < GetCount(); ++i) Transfer->Strings.push_back(GetString(i));
        // GetSelIndexes clears SelIndices before filling it, so the old selection is replaced.
        GetSelIndexes(Transfer->SelIndices);
    }
}

// --- Slider and gauge ---

TSlider::TSlider(TWindow* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module) {}
bool TSlider::Accepts(const QWidget* w) const {
    return qobject_cast<const QSlider*>(w);
}

// The redraw flag is ignored.
void TSlider::SetRange(int min, int max, bool) {
    if (auto* s = As<QSlider>(*this)) {
        SilentScope quiet(s);
        s->setRange(min, max);
    }
}

void TSlider::GetRange(int& min, int& max) const {
    auto* s = As<QSlider>(*this);
    min = s ? s->minimum() : 0;
    max = s ? s->maximum() : 0;
}

void TSlider::SetRuler(int tickGap, bool snap) {
    if (auto* s = As<QSlider>(*this)) {
        s->setTickInterval(tickGap);
        // Without snap only the tick marks change; with it, arrow and page steps both move by one
        // tick gap.
        if (snap) {
            s->setSingleStep(tickGap);
            s->setPageStep(tickGap);
        }
    }
}

void TSlider::SetPosition(int position, bool) {
    if (auto* s = As<QSlider>(*this)) {
        SilentScope quiet(s);
        // QSlider keeps its value within its range, so an out-of-range position lands on the
        // nearer end.
        s->setValue(position);
    }
}

int TSlider::GetPosition() const {
    auto* s = As<QSlider>(*this);
    return s ? s->value() : 0;
}

TGauge::TGauge(TWindow* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module) {}
bool TGauge::Accepts(const QWidget* w) const {
    return qobject_cast<const QProgressBar*>(w);
}
void TGauge::SetRange(int min, int max) {
    if (auto* g = As<QProgressBar>(*this)) g->setRange(min, max);
}
void TGauge::SetValue(int value) {
    if (auto* g = As<QProgressBar>(*this))
        g->setValue(std::clamp(value, g->minimum(), g->maximum()));
}
int TGauge::GetValue() const {
    auto* g = As<QProgressBar>(*this);
    return g ? g->value() : 0;
}

}  // namespace owl
