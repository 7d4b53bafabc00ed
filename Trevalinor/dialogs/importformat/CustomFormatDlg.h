#pragma once

// TCustomFormatDlg: describes a layout of column text (dialog 300, "Define
// Custom Format"): which characters separate the columns, how runs of
// delimiters and white space are read, and the kind of value in each of
// twelve columns. For an import it previews the first lines of the file, or
// of the text handed to it, parsed with the settings as they stand; for an
// export it offers the one delimiter and the export options instead.
//
// The settings are written into the caller's column options as they change
// (the preview reads them there); a run that does not end with OK puts the
// options back as they were when it began. In text-buffer mode the preview
// reads only the text handed over, never a file.

#include <array>
#include <string>

#include "Trevalinor/resources/CustomFormatIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/files/kxIEColumnOptions.h"

namespace ornShared {
class ieDataTypeOptions;
}

class TCustomFormatDlg : public owl::TDialog {
public:
    // What the caller opens the dialog for.
    static constexpr int Import_Mode = 0, Export_Mode = 1, Text_Buffer_Mode = 2;

    // sourceName: the file previewed (and shown); a text buffer's caller
    // passes a description instead.
    TCustomFormatDlg(const std::string& sourceName, int mode,
                     ornShared::ieDataTypeOptions* dataTypes, kxCore::kxIEColumnOptions* columns,
                     bool exportMode, owl::TWindow* parent,
                     const owl::TResId& resource = CustomFormatIds::Dialog,
                     owl::TModule* module = nullptr);

    // The preview reads this text (when not empty) instead of the file.
    void SetPreviewText(const std::string& text);
    // Anything but OK leaves the column options as they were.
    int Execute() override;

protected:
    void SetupWindow() override;
    bool CanClose() override;

    void BnChooseAdvancedOptionsClicked();
    // A delimiter or parse option changed: the columns read it and the preview follows.
    void BnParseOptionClicked();
    void BnExportAllAttributesClicked();
    void CbnColumnTypeSelChange();

private:
    void TransferToControls();
    // The delimiters and options as the controls show them, into columns.
    void ReadOptionsFromControls(kxCore::kxIEColumnOptions& columns) const;
    // All of the dialog's settings, the column kinds too, into columns.
    void TransferFromControls(kxCore::kxIEColumnOptions& columns) const;
    void FillCombos();
    // The grid's headings: the kinds chosen for the twelve columns.
    void SetPreviewHeadings();
    void RefreshPreview();
    void EnableAttributeChoices();

    std::string SourceName;
    int Mode;
    ornShared::ieDataTypeOptions* DataTypes;
    kxCore::kxIEColumnOptions* Columns;
    bool ExportMode;
    std::string PreviewText;
    // The options as they were when the run began.
    kxCore::kxIEColumnOptions Kept;

    owl::TStatic SourceText;
    owl::TEdit PreviewError;
    std::array<owl::TComboBox, CustomFormatIds::ColumnCount> ColumnKinds;
    owl::TCheckBox MergeDelimiters;
    owl::TCheckBox SkipWhiteSpace;
    owl::TCheckBox QueryNewAttribute;
    owl::TCheckBox SuppressErrors;
    owl::TCheckBox ExportRhr;
    owl::TCheckBox ExportAttributes;
    owl::TRadioButton ExportAsList;
    owl::TRadioButton ExportUnderHeadings;
    std::array<owl::TCheckBox, 6> Delimiters;
    owl::TComboBox ExportDelimiter;
    TCustomDisplayBrowse Grid;

    DECLARE_RESPONSE_TABLE(TCustomFormatDlg);
};
