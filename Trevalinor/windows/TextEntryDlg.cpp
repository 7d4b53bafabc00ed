#include "Trevalinor/windows/TextEntryDlg.h"

#include <fstream>
#include <ostream>

#include "Trevalinor/dialogs/importformat/CustomFormatDlg.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/DialogControls.h"
#include "ornShared/Path.h"
#include "ornShared/SafeFile.h"
#include "platform/owl/Clipboard.h"
#include "platform/owl/CommonDialogs.h"
#include "platform/owl/TextRevision.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"

namespace {

const char* const Text_Filter = "Text Files(*.TXT)|*.txt|All Files (*.*)|*.*|";
const char* const Buffer_Format_Title = "Text Entry Buffer Format";

// The file's text as the buffer takes it: each line (of any length) with one
// trailing carriage return dropped, followed by a line break. False when the
// file cannot be opened or read, or is too large for the buffer.
bool ReadTextFile(const std::string& fileName, std::string& text, std::string& problem) {
    std::ifstream in;
    if (ornShared::Path(fileName).readable()) in.open(fileName, std::ios::in | std::ios::binary);
    if (!in.is_open() || !in) {
        problem = "Error opening file for import";
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > TTextEntryDlg::Max_Import_Bytes) {
        problem = "The file is too large for the text buffer";
        return false;
    }
    text.clear();
    if (size > 0) text.reserve(static_cast<std::size_t>(size) + 1);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += line;
        text += '\n';
    }
    if (in.bad()) {
        problem = "Error reading file for import";
        return false;
    }
    return true;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TTextEntryDlg, owl::TDialog)
EV_BN_CLICKED(TextEntryIds::SetFormat, BnSetFormatClicked),
    EV_BN_CLICKED(TextEntryIds::Import, BnImportClicked),
    EV_BN_CLICKED(TextEntryIds::Export, BnExportClicked), EV_COMMAND(owl::IDOK, CmOk),
    EV_COMMAND(TextEntryIds::Paste, BnPasteClicked),
    EV_COMMAND_ENABLE(TextEntryIds::Paste, CePaste),
    EV_COMMAND_ENABLE(owl::IDOK, CeOk), END_RESPONSE_TABLE;

TTextEntryDlg::TTextEntryDlg(kxCore::kxIEDataTypeOptions* dataTypes,
                             kxCore::kxIEColumnOptions* columns, const std::string& text,
                             owl::TWindow* parent, const owl::TResId& resource,
                             owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      DataTypes(dataTypes),
      Columns(columns),
      InitialText(text),
      Buffer(this, TextEntryIds::Buffer),
      PasteButton(this, TextEntryIds::Paste),
      HasInitialText(!text.empty()) {}

TTextEntryDlg::TTextEntryDlg(kxCore::kxIEDataTypeOptions* dataTypes,
                             kxCore::kxIEColumnOptions* columns, owl::TWindow* parent,
                             const owl::TResId& resource, owl::TModule* module)
    : TTextEntryDlg(dataTypes, columns, std::string(), parent, resource, module) {}

// Text given to the dialog (pasted into a data window, or a report) is read
// back as it opens, while the edit takes it in: OK then reads it again only
// when it was changed.
void TTextEntryDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    if (!InitialText.empty()) SetText(InitialText);
    ShowControl(&PasteButton, false);
}

int TTextEntryDlg::GetTextLength() const {
    return static_cast<int>(GetText().size()) + 1;
}

std::string TTextEntryDlg::GetText() const {
    const int revision = owl::TextRevision(Buffer);
    if (revision < 0 || revision != ReadRevision) {
        ReadText = Buffer.GetText();
        ReadRevision = revision;
    }
    return ReadText;
}

void TTextEntryDlg::SetText(const std::string& text) {
    Buffer.SetText(text);
    GetText();
}

void TTextEntryDlg::Notify(const std::string& title, const std::string& message) const {
    kxCore::ErrorManager::instance().notify(title, message, "Ok");
}

// --- Buttons ---

// The format dialog puts the options back itself when it is cancelled.
void TTextEntryDlg::BnSetFormatClicked() {
    try {
        TCustomFormatDlg format(Buffer_Format_Title, TCustomFormatDlg::Text_Buffer_Mode, DataTypes,
                                Columns, false, this);
        format.SetPreviewText(GetText());
        if (format.Execute() != owl::IDCANCEL) OkAllowed = true;
    } catch (...) {
        Notify("Text entry error", "An error occurred setting text format.");
        OkAllowed = false;
    }
}

// The file's lines go in at the caret, replacing the selection; the text
// already there stays.
void TTextEntryDlg::BnImportClicked() {
    owl::TOpenSaveDialog::TData data(owl::OFN_HIDEREADONLY, Text_Filter, "", "txt");
    if (owl::TFileOpenDialog(this, data).Execute() != owl::IDOK) return;
    std::string text, problem;
    if (!ReadTextFile(data.FileName, text, problem)) {
        Notify("Import Buffer", data.FileName + "\n" + problem);
        return;
    }
    Buffer.Insert(text);
}

void TTextEntryDlg::BnExportClicked() {
    owl::TOpenSaveDialog::TData data(owl::OFN_HIDEREADONLY | owl::OFN_OVERWRITEPROMPT, Text_Filter,
                                     "", "txt");
    if (owl::TFileSaveDialog(this, data).Execute() != owl::IDOK) return;
    const std::string text = GetText();
    std::string reason;
    const bool written = ornShared::WriteFileSafely(
        data.FileName,
        [&text](std::ostream& out) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            return static_cast<bool>(out);
        },
        &reason);
    if (written)
        Notify("Export Buffer", data.FileName + "\nText buffer exported successfully");
    else
        Notify("Export Buffer", data.FileName + "\nError with export file\n" + reason);
}

void TTextEntryDlg::BnPasteClicked() {
    Buffer.Paste();
}

// The parent reads the buffer while the dialog still exists; the dialog
// closes only when that added data.
void TTextEntryDlg::CmOk() {
    if (!OkAllowed) return;
    BufferAddedData = false;
    if (Parent) Parent->SendCommand(CM_TEXTBUFFER);
    if (BufferAddedData && IsWindow()) owl::TDialog::CmOk();
}

// --- Enablers ---

void TTextEntryDlg::CePaste(owl::TCommandEnabler& ce) {
    bool text = false;
    owl::TClipboard clipboard;
    if (clipboard.Open(this)) {
        text = clipboard.IsFormatAvailable(owl::CF_TEXT);
        clipboard.Close();
    }
    ce.Enable(text);
    ShowControl(&PasteButton, text);
}

void TTextEntryDlg::CeOk(owl::TCommandEnabler& ce) {
    ce.Enable(OkAllowed);
}
