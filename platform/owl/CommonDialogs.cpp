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

// The extension a name typed without one gets: that of the chosen filter when
// it names one ("*.png"), as the Windows dialogs do, else the default
// extension. Empty when the record has no default extension (none is added).
std::string ExtensionFor(const TOpenSaveDialog::TData& data) {
    if (data.DefExt.empty()) return std::string();
    const auto entries = data.FilterEntries();
    if (data.FilterIndex >= 1 && data.FilterIndex <= int(entries.size())) {
        const std::string& pattern = entries[std::size_t(data.FilterIndex - 1)].second;
        if (pattern.size() > 2 && pattern.compare(0, 2, "*.") == 0 &&
            pattern.find_first_of("*?; ", 2) == std::string::npos)
            return pattern.substr(2);
    }
    return data.DefExt;
}

// An open dialog takes an existing file as it is named, extension or not.
void AddDefaultExtension(TOpenSaveDialog::TData& data, bool save) {
    const std::string extension = ExtensionFor(data);
    if (extension.empty() || data.FileName.empty()) return;
    QFileInfo info(detail::ToQ(data.FileName));
    if (!save && info.exists()) return;
    if (info.suffix().isEmpty() && !data.FileName.ends_with('.')) {
        data.FileName += "." + extension;
    }
}

// "Text files (*.txt) " with "*.txt" shows as "Text files (*.txt)"; a
// description without its pattern gets it appended, as Qt expects.
QString NameFilter(const std::string& description, const std::string& pattern) {
    QString p = detail::ToQ(pattern);
    p.replace(';', ' ');
    const QString d = detail::ToQ(description).trimmed();
    return d.endsWith("(" + p + ")") ? d : d + " (" + p + ")";
}

}  // namespace

int TOpenSaveDialog::Execute() {
    int result = IDCANCEL;
    if (TModalHook* hook = TModalHook::Current()) {
        result = hook->FileDialog(Data, Save);
    } else {
        detail::EnsureApplication();
        QFileDialog dialog(OwnerWidget(Parent));
        dialog.setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!(Data.Flags & OFN_OVERWRITEPROMPT))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        QStringList filters;
        for (const auto& [desc, pattern] : Data.FilterEntries())
            filters << NameFilter(desc, pattern);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            int index = std::clamp(Data.FilterIndex, 1, int(filters.size())) - 1;
            dialog.selectNameFilter(filters[index]);
        }
        // The dialog adds the extension itself, so that its overwrite prompt
        // asks about the name that will be written.
        if (Save) {
            auto follow = [&](const QString& filter) {
                TOpenSaveDialog::TData chosen = Data;
                chosen.FilterIndex = int(filters.indexOf(filter)) + 1;
                dialog.setDefaultSuffix(detail::ToQ(ExtensionFor(chosen)));
            };
            if (!filters.isEmpty())
                follow(dialog.selectedNameFilter());
            else
                dialog.setDefaultSuffix(detail::ToQ(Data.DefExt));
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
        }
        if (!Data.InitialDir.empty()) dialog.setDirectory(detail::ToQ(Data.InitialDir));
        if (!Data.FileName.empty()) dialog.selectFile(detail::ToQ(Data.FileName));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            Data.FileName = detail::FromQ(dialog.selectedFiles().front());
            Data.FilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
            result = IDOK;
        }
    }
    if (result == IDOK) AddDefaultExtension(Data, Save);
    return result;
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
