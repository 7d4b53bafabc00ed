#include "platform/owl/CommonDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/owl/Application.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/ModalHook.h"
#include "platform/owl/Window.h"
#include "platform/owl/detail/Qt.h"

namespace owl {

namespace {
TModalHook*& HookSlot() {
    static TModalHook* hook = nullptr;
    return hook;
}

QWidget* OwnerWidget(TWindow* owner) {
    if (owner && owner->GetHandle()) return owner->GetHandle()->window();
    if (TApplication* app = GetApplicationObject()) {
        if (app->GetMainWindow()) return app->GetMainWindow()->GetHandle();
    }
    return nullptr;
}
}  // namespace

TModalHook* TModalHook::Current() {
    return HookSlot();
}
TModalHook* TModalHook::Install(TModalHook* hook) {
    TModalHook* before = HookSlot();
    HookSlot() = hook;
    return before;
}

int MessageBox(TWindow* owner, const std::string& text, const std::string& caption, uint type) {
    if (TModalHook* hook = TModalHook::Current()) return hook->MessageBox(text, caption, type);
    detail::EnsureApplication();
    QMessageBox box(OwnerWidget(owner));
    box.setWindowTitle(detail::ToQ(caption));
    box.setText(detail::ToQ(text));
    switch (type & MB_ICONMASK) {
        case MB_ICONSTOP:
            box.setIcon(QMessageBox::Critical);
            break;
        case MB_ICONQUESTION:
            box.setIcon(QMessageBox::Question);
            break;
        case MB_ICONEXCLAMATION:
            box.setIcon(QMessageBox::Warning);
            break;
        case MB_ICONINFORMATION:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    std::vector<std::pair<QPushButton*, int>> buttons;
    auto add = [&](const char* text, QMessageBox::ButtonRole role, int result) {
        buttons.emplace_back(box.addButton(QObject::tr(text), role), result);
    };
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            add("OK", QMessageBox::AcceptRole, IDOK);
            add("Cancel", QMessageBox::RejectRole, IDCANCEL);
            break;
        case MB_YESNOCANCEL:
            add("&Yes", QMessageBox::YesRole, IDYES);
            add("&No", QMessageBox::NoRole, IDNO);
            add("Cancel", QMessageBox::RejectRole, IDCANCEL);
            break;
        case MB_YESNO:
            add("&Yes", QMessageBox::YesRole, IDYES);
            add("&No", QMessageBox::NoRole, IDNO);
            break;
        default:
            add("OK", QMessageBox::AcceptRole, IDOK);
            break;
    }
    if ((type & MB_DEFBUTTON2) && buttons.size() > 1) box.setDefaultButton(buttons[1].first);
    box.exec();
    for (auto& [button, result] : buttons) {
        if (box.clickedButton() == button) return result;
    }
    // Closed without a button: Cancel where there is one, else the only answer.
    return (type & MB_TYPEMASK) == MB_YESNO ? IDNO
           : (type & MB_TYPEMASK) == MB_OK  ? IDOK
                                            : IDCANCEL;
}

std::vector<std::pair<std::string, std::string>> TOpenSaveDialog::TData::FilterEntries() const {
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> parts;
    std::string part;
    for (char c : Filter) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        entries.emplace_back(parts[i], parts[i + 1]);
    return entries;
}

namespace {

// The one extension the pattern of filter entry index (from 1) names
// ("*.png"); empty for a pattern of several or of any ("*.*"), and for no entry.
std::string EntryExtension(const TOpenSaveDialog::TData& data, int index) {
    const auto entries = data.FilterEntries();
    if (index < 1 || index > int(entries.size())) return std::string();
    const std::string& pattern = entries[std::size_t(index - 1)].second;
    if (pattern.size() > 2 && pattern.compare(0, 2, "*.") == 0 &&
        pattern.find_first_of("*?; ", 2) == std::string::npos)
        return pattern.substr(2);
    return std::string();
}

// The extension a name typed without one gets: that of the chosen filter when
// it names one, as the Windows dialogs do, else the default extension. Empty
// when the record has no default extension (none is added).
std::string ExtensionFor(const TOpenSaveDialog::TData& data) {
    if (data.DefExt.empty()) return std::string();
    const std::string own = EntryExtension(data, data.FilterIndex);
    return own.empty() ? data.DefExt : own;
}

bool SameExtension(const std::string& extension, const QString& suffix) {
    return !extension.empty() && detail::ToQ(extension).compare(suffix, Qt::CaseInsensitive) == 0;
}

// The first filter entry (from 1) that names the extension; 0 for none.
int EntryNaming(const TOpenSaveDialog::TData& data, const QString& suffix) {
    const int count = int(data.FilterEntries().size());
    for (int index = 1; index <= count; ++index) {
        if (SameExtension(EntryExtension(data, index), suffix)) return index;
    }
    return 0;
}

// The name a dialog answers with, settled before anyone is asked about it.
// An open dialog takes an existing file as it is named, extension or not.
// A saved name whose extension one of the dialog's types names keeps it, and
// the chosen type follows the name; under a type without an extension of its
// own ("*.*") any name is kept. Any other name gets the chosen type's
// extension: an extension no type names is part of the name.
void SettleName(TOpenSaveDialog::TData& data, bool save) {
    if (data.FileName.empty()) return;
    const QFileInfo info(detail::ToQ(data.FileName));
    const QString suffix = info.suffix();
    // "plot." has no extension, and asks for none where that is possible.
    const bool bare = data.FileName.ends_with('.');
    if (!save) {
        if (bare || info.exists() || !suffix.isEmpty()) return;
    } else if (bare || !suffix.isEmpty()) {
        if (const int named = bare ? 0 : EntryNaming(data, suffix)) {
            if (!SameExtension(EntryExtension(data, data.FilterIndex), suffix))
                data.FilterIndex = named;
            return;
        }
        if (EntryExtension(data, data.FilterIndex).empty()) return;
    }
    const std::string extension = ExtensionFor(data);
    if (!extension.empty()) data.FileName += "." + extension;
}

// Asked for the settled name, in the words of the platform's own file
// dialog; No, the default, leaves the file alone.
bool ConfirmReplace(TWindow* parent, const std::string& fileName) {
    const std::string name = detail::FromQ(QFileInfo(detail::ToQ(fileName)).fileName());
    return MessageBox(parent, name + " already exists.\nDo you want to replace it?", "Save As",
                      MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

// "Text files (*.txt) " with "*.txt" shows as "Text files (*.txt)"; a
// description without its pattern gets it appended, as Qt expects.
QString NameFilter(const std::string& description, const std::string& pattern) {
    QString p = detail::ToQ(pattern);
    p.replace(';', ' ');
    const QString d = detail::ToQ(description).trimmed();
    return d.endsWith("(" + p + ")") ? d : d + " (" + p + ")";
}

// The dialog once (or the modal hook): the name as the user gave it.
int AskForName(TWindow* parent, TOpenSaveDialog::TData& data, bool save) {
    if (TModalHook* hook = TModalHook::Current()) return hook->FileDialog(data, save);
    detail::EnsureApplication();
    QFileDialog dialog(OwnerWidget(parent));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const auto& [desc, pattern] : data.FilterEntries()) filters << NameFilter(desc, pattern);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        int index = std::clamp(data.FilterIndex, 1, int(filters.size())) - 1;
        dialog.selectNameFilter(filters[index]);
    }
    if (!data.InitialDir.empty()) dialog.setDirectory(detail::ToQ(data.InitialDir));
    if (!data.FileName.empty()) dialog.selectFile(detail::ToQ(data.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
    data.FileName = detail::FromQ(dialog.selectedFiles().front());
    data.FilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return IDOK;
}

}  // namespace

// The overwrite question is the facade's own, asked once the name is
// settled, so that it names the file that will be written; No shows the
// dialog again for another name, as the platform dialogs stay open.
int TOpenSaveDialog::Execute() {
    for (;;) {
        const int result = AskForName(Parent, Data, Save);
        if (result != IDOK) return result;
        SettleName(Data, Save);
        if (!Save || !(Data.Flags & OFN_OVERWRITEPROMPT) ||
            !QFileInfo::exists(detail::ToQ(Data.FileName)) || ConfirmReplace(Parent, Data.FileName))
            return IDOK;
    }
}

int TChooseColorDialog::Execute() {
    if (TModalHook* hook = TModalHook::Current()) return hook->ChooseColor(Data);
    detail::EnsureApplication();
    if (Data.CustColors) {
        for (int i = 0; i < 16; ++i)
            QColorDialog::setCustomColor(i, detail::ToQ(Data.CustColors[i]));
    }
    QColorDialog dialog(detail::ToQ(Data.Color), OwnerWidget(Parent));
    int result = dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
    if (Data.CustColors) {
        for (int i = 0; i < 16; ++i)
            Data.CustColors[i] = detail::FromQ(QColorDialog::customColor(i));
    }
    if (result == IDOK) Data.Color = detail::FromQ(dialog.selectedColor());
    return result;
}

int TChooseFontDialog::Execute() {
    if (TModalHook* hook = TModalHook::Current()) return hook->ChooseFont(Data);
    detail::EnsureApplication();
    // The application's family may be an alias ("Sans Serif") whose styles
    // lack bold; the family it stands for has them all.
    QFont initial(Data.LogFont.FaceName.empty() ? QFontInfo(QApplication::font()).family()
                                                : detail::ToQ(Data.LogFont.FaceName));
    if (Data.LogFont.Height) initial.setPixelSize(std::abs(Data.LogFont.Height));
    initial.setWeight(
        QFont::Weight(std::clamp(Data.LogFont.Weight ? Data.LogFont.Weight : 400, 1, 1000)));
    initial.setItalic(Data.LogFont.Italic);
    initial.setUnderline(Data.LogFont.Underline);
    initial.setStrikeOut(Data.LogFont.StrikeOut);
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, initial, OwnerWidget(Parent));
    if (!ok) return IDCANCEL;
    Data.LogFont.FaceName = detail::FromQ(chosen.family());
    Data.LogFont.Height =
        -(chosen.pixelSize() > 0 ? chosen.pixelSize() : QFontInfo(chosen).pixelSize());
    Data.LogFont.Weight = chosen.weight();
    Data.LogFont.Italic = chosen.italic();
    Data.LogFont.Underline = chosen.underline();
    Data.LogFont.StrikeOut = chosen.strikeOut();
    return IDOK;
}

TWaitCursor::TWaitCursor() {
    detail::EnsureApplication();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
TWaitCursor::~TWaitCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace owl
