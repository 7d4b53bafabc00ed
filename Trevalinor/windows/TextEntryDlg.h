#pragma once

// TTextEntryDlg: the text buffer in which lines of column text are typed,
// pasted or imported to be added to a dataset (dialog 976, "Enter Data (Text
// Entry)"). The dialog holds the text and the format it is read in, which
// Set Format... describes in the caller's options (OK stays disabled until a
// format was set). OK hands the buffer to the parent, which reads it (command
// 3010) and says through SetBufferRead whether that added data: only then
// does the dialog close; otherwise it stays open with its text, to be
// corrected. The error report (TDisplayErrorReportDlg) is this dialog on its
// own template.
//
// The buffer can also be saved to and filled from text files; a file that
// cannot be read or written is reported and leaves the text as it was.

#include <string>

#include "Trevalinor/resources/TextEntryIds.h"
#include "Trevalinor/windows/CustomTextEdit.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

namespace kxCore {
class kxIEColumnOptions;
class kxIEDataTypeOptions;
}  // namespace kxCore

class TTextEntryDlg : public owl::TDialog {
public:
    // A file larger than this is not imported into the buffer.
    static constexpr long long Max_Import_Bytes = 64LL * 1024 * 1024;

    TTextEntryDlg(kxCore::kxIEDataTypeOptions* dataTypes, kxCore::kxIEColumnOptions* columns,
                  const std::string& text, owl::TWindow* parent,
                  const owl::TResId& resource = TextEntryIds::Dialog,
                  owl::TModule* module = nullptr);
    TTextEntryDlg(kxCore::kxIEDataTypeOptions* dataTypes, kxCore::kxIEColumnOptions* columns,
                  owl::TWindow* parent, const owl::TResId& resource,
                  owl::TModule* module = nullptr);

    // The length of the buffer's text plus one.
    int GetTextLength() const;
    std::string GetText() const;
    void SetText(const std::string& text);
    // Told by whoever read the buffer on 3010: whether that added data.
    void SetBufferRead(bool addedData) { BufferAddedData = addedData; }

protected:
    void SetupWindow() override;

    void BnSetFormatClicked();
    void BnImportClicked();
    void BnExportClicked();
    void BnPasteClicked();
    void CmOk();
    void CePaste(owl::TCommandEnabler& ce);
    void CeOk(owl::TCommandEnabler& ce);

    kxCore::kxIEDataTypeOptions* DataTypes;
    kxCore::kxIEColumnOptions* Columns;
    std::string InitialText;
    bool OkAllowed = false;
    TCustomTextEdit Buffer;
    owl::TButton PasteButton;
    bool HasInitialText;

private:
    void Notify(const std::string& title, const std::string& message) const;

    bool BufferAddedData = false;
    // The buffer's text as last read, and the edit's text revision then:
    // text nobody changed since is not read from the edit again.
    mutable std::string ReadText;
    mutable int ReadRevision = -1;

    DECLARE_RESPONSE_TABLE(TTextEntryDlg);
};
