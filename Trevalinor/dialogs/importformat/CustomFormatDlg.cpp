/*
 * Lets the user describe a delimited text layout for import or export: delimiters, parse switches
 * and the kind of each of twelve columns, with a grid previewing how the source parses.
 * SetupWindow fills the controls from the caller's column options, then sets headings and the
 * preview. Delimiter and parse clicks write straight into the caller's options and re-run the
 * preview, and Execute keeps a copy to put back unless the dialog ends with OK. On OK, CanClose
 * builds the whole choice in a copy, rejects duplicate column kinds and only then replaces the
 * caller's options. Export mode swaps the import-only controls for export ones and skips the
 * preview.
 */
#include "Trevalinor/dialogs/importformat/CustomFormatDlg.h"

#include <fstream>
#include <list>
#include <sstream>

#include "Trevalinor/dialogs/importformat/ChooseAdvIEOptDlg.h"
#include "Trevalinor/dialogs/importformat/ColumnOptionSwitches.h"
#include "Trevalinor/shell/DialogControls.h"
#include "ornShared/Path.h"
#include "ornShared/ieDataTypeOptions.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/files/kxFileParser.h"
#include "tlCore/files/kxTokenList.h"

namespace {

using Delim = ornShared::ieColumnOptions::Column_Delim;
using ColumnOption = ornShared::ieColumnOptions::Column_Option;
using Option = kxCore::kxIEColumnOptions::IE_Option;

// The delimiter boxes and the delimiters they stand for, in one order.
constexpr int DelimiterIds[] = {CustomFormatIds::Tab,       CustomFormatIds::Space,
                                CustomFormatIds::Comma,     CustomFormatIds::Colon,
                                CustomFormatIds::Semicolon, CustomFormatIds::Period};
// Index i here, in DelimiterIds and in the Delimiters member stand for the same delimiter, and the
// loops that pair boxes with bits by index rely on this shared order.
constexpr Delim DelimiterBits[] = {Delim::Tab_Delim,   Delim::Space_Delim,     Delim::Comma_Delim,
                                   Delim::Colon_Delim, Delim::Semicolon_Delim, Delim::Period_Delim};

// The preview reads at most one line fewer than this.
constexpr int Preview_Lines = 40;
constexpr owl::uint Column_Text_Limit = 10;
constexpr owl::uint Preview_Error_Limit = 1000;
// The grid's place as the dialog makes it; the template's slot sizes it.
constexpr int Grid_X = 5, Grid_Y = 20, Grid_Width = 700, Grid_Height = 220;

}  // namespace

// Every delimiter and parse switch shares one handler that rewrites the options and re-parses,
// while the export-attributes box only toggles its dependent choices. All twelve column combos
// share one handler.
DEFINE_RESPONSE_TABLE1(TCustomFormatDlg, owl::TDialog)
EV_BN_CLICKED(CustomFormatIds::AdvancedOptions, BnChooseAdvancedOptionsClicked),
    EV_BN_CLICKED(CustomFormatIds::Tab, BnParseOptionClicked),
    EV_BN_CLICKED(CustomFormatIds::Space, BnParseOptionClicked),
    EV_BN_CLICKED(CustomFormatIds::Comma, BnParseOptionClicked),
    EV_BN_CLICKED(CustomFormatIds::Colon, BnParseOptionClicked),
    EV_BN_CLICKED(CustomFormatIds::Semicolon, BnParseOptionClicked),
    EV_BN_CLICKED(CustomFormatIds::Period, BnParseOptionClicked),
    EV_BN_CLICKED(CustomFormatIds::MergeDelimiters, BnParseOptionClicked),
    EV_BN_CLICKED(CustomFormatIds::SkipWhiteSpace, BnParseOptionClicked),
    EV_BN_CLICKED(CustomFormatIds::ExportRhr, BnParseOptionClicked),
    EV_BN_CLICKED(CustomFormatIds::ExportAttributes, BnExportAllAttributesClicked),
    EV_CBN_SELCHANGE(CustomFormatIds::Column1, CbnColumnTypeSelChange),
    EV_CBN_SELCHANGE(CustomFormatIds::Column2, CbnColumnTypeSelChange),
    EV_CBN_SELCHANGE(CustomFormatIds::Column3, CbnColumnTypeSelChange),
    EV_CBN_SELCHANGE(CustomFormatIds::Column4, CbnColumnTypeSelChange),
    EV_CBN_SELCHANGE(CustomFormatIds::Column5, CbnColumnTypeSelChange),
    EV_CBN_SELCHANGE(CustomFormatIds::Column6, CbnColumnTypeSelChange),
    EV_CBN_SELCHANGE(CustomFormatIds::Column7, CbnColumnTypeSelChange),
    EV_CBN_SELCHANGE(CustomFormatIds::Column8, CbnColumnTypeSelChange),
    EV_CBN_SELCHANGE(CustomFormatIds::Column9, CbnColumnTypeSelChange),
    EV_CBN_SELCHANGE(CustomFormatIds::Column10, CbnColumnTypeSelChange),
    EV_CBN_SELCHANGE(CustomFormatIds::Column11, CbnColumnTypeSelChange),
    EV_CBN_SELCHANGE(CustomFormatIds::Column12, CbnColumnTypeSelChange), END_RESPONSE_TABLE;

TCustomFormatDlg::TCustomFormatDlg(const std::string& sourceName, int mode,
                                   ornShared::ieDataTypeOptions* dataTypes,
                                   kxCore::kxIEColumnOptions* columns, bool exportMode,
                                   owl::TWindow* parent, const owl::TResId& resource,
                                   owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      SourceName(sourceName),
      Mode(mode),
      DataTypes(dataTypes),
      Columns(columns),
      ExportMode(exportMode),
      SourceText(this, CustomFormatIds::SourceName),
      PreviewError(this, CustomFormatIds::PreviewError, Preview_Error_Limit),
      ColumnKinds{{{this, CustomFormatIds::Column1, Column_Text_Limit},
                   {this, CustomFormatIds::Column2, Column_Text_Limit},
                   {this, CustomFormatIds::Column3, Column_Text_Limit},
                   {this, CustomFormatIds::Column4, Column_Text_Limit},
                   {this, CustomFormatIds::Column5, Column_Text_Limit},
                   {this, CustomFormatIds::Column6, Column_Text_Limit},
                   {this, CustomFormatIds::Column7, Column_Text_Limit},
                   {this, CustomFormatIds::Column8, Column_Text_Limit},
                   {this, CustomFormatIds::Column9, Column_Text_Limit},
                   {this, CustomFormatIds::Column10, Column_Text_Limit},
                   {this, CustomFormatIds::Column11, Column_Text_Limit},
                   {this, CustomFormatIds::Column12, Column_Text_Limit}}},
      MergeDelimiters(this, CustomFormatIds::MergeDelimiters),
      SkipWhiteSpace(this, CustomFormatIds::SkipWhiteSpace),
      QueryNewAttribute(this, CustomFormatIds::QueryNewAttribute),
      SuppressErrors(this, CustomFormatIds::SuppressErrors),
      ExportRhr(this, CustomFormatIds::ExportRhr),
      ExportAttributes(this, CustomFormatIds::ExportAttributes),
      ExportAsList(this, CustomFormatIds::ExportAsList),
      ExportUnderHeadings(this, CustomFormatIds::ExportUnderHeadings),
      Delimiters{{{this, CustomFormatIds::Tab},
                  {this, CustomFormatIds::Space},
                  {this, CustomFormatIds::Comma},
                  {this, CustomFormatIds::Colon},
                  {this, CustomFormatIds::Semicolon},
                  {this, CustomFormatIds::Period}}},
      ExportDelimiter(this, CustomFormatIds::ExportDelimiter),
      Grid(this, CustomFormatIds::Preview, Grid_X, Grid_Y, Grid_Width, Grid_Height) {}

// RefreshPreview prefers this text to reading the source, so setting it before Execute makes even
// the first preview parse the text.
void TCustomFormatDlg::SetPreviewText(const std::string& text) {
    PreviewText = text;
}

int TCustomFormatDlg::Execute() {
    // The copy is needed because the parse-option handlers change the caller's options while the
    // dialog is open; any result other than IDOK puts them back.
    if (Columns) Kept = *Columns;
    const int result = owl::TDialog::Execute();
    if (result != owl::IDOK && Columns) *Columns = Kept;
    return result;
}

void TCustomFormatDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    SetControlText(&SourceText, SourceName);
    ShowControl(&Grid, true);
    TransferToControls();
    // The combos must be filled before SetPreviewHeadings, which reads each combo's shown text as
    // a heading.
    FillCombos();
    SetPreviewHeadings();
    RefreshPreview();
    // Comes after TransferToControls has set the export-attributes box, so the list-or-headings
    // pair starts in the matching state.
    EnableAttributeChoices();
}

// --- Moving the settings ---

void TCustomFormatDlg::TransferToControls() {
    if (!Columns) return;
    SetCheckBoxState(&MergeDelimiters, Columns->getColumnOption(ColumnOption::Merge_Delims));
    SetCheckBoxState(&SkipWhiteSpace, Columns->getColumnOption(ColumnOption::Ignore_White_Space));
    SetCheckBoxState(&QueryNewAttribute, Columns->getIEOption(Option::Query_New_Attribute));
    // The box shows the inverse of Report_Errors: checked means errors are not reported.
    SetCheckBoxState(&SuppressErrors, !Columns->getIEOption(Option::Report_Errors));
    SetCheckBoxState(&ExportRhr, Columns->getIEOption(Option::Export_RHR));
    for (std::size_t i = 0; i < Delimiters.size(); ++i)
        SetCheckBoxState(&Delimiters[i], Columns->getColumnDelim(DelimiterBits[i]));

    // Which control group is visible depends only on ExportMode, and the import-only group is
    // hidden in export mode and the export group otherwise.
    for (owl::TCheckBox& box : Delimiters) ShowControl(&box, !ExportMode);
    for (owl::TWindow* importOnly : std::initializer_list<owl::TWindow*>{
             &MergeDelimiters, &SkipWhiteSpace, &QueryNewAttribute, &SuppressErrors})
        ShowControl(importOnly, !ExportMode);
    for (owl::TWindow* exportOnly : std::initializer_list<owl::TWindow*>{
             &ExportRhr, &ExportAttributes, &ExportAsList, &ExportUnderHeadings})
        ShowControl(exportOnly, ExportMode);

    SetCheckBoxState(&ExportAttributes, Columns->getIEOption(Option::Export_Attributes));
    const bool asList = Columns->getIEOption(Option::Export_Attributes_As_List);
    const bool underHeadings = Columns->getIEOption(Option::Export_Attributes_Under_Headings);
    // Same rule as the rake pair in the advanced dialog: "as list" is picked unless only the
    // under-headings flag is set.
    SetCheckBoxState(&ExportAsList, asList || !underHeadings);
    SetCheckBoxState(&ExportUnderHeadings, underHeadings && !asList);
}

void TCustomFormatDlg::FillCombos() {
    std::list<std::string> delimiterNames;
    ornShared::ieColumnOptions::enumerateColumnDelim(delimiterNames);
    FillComboBox(&ExportDelimiter, delimiterNames);
    ShowControl(&ExportDelimiter, ExportMode);
    // The export delimiter combo starts on "Tab" whatever delimiter the options hold;
    // ReadOptionsFromControls maps its text back to a delimiter.
    SetComboBoxText(&ExportDelimiter, "Tab");

    // The column combos stay empty without both the data types and the options, and an empty combo
    // is skipped below.
    if (!DataTypes || !Columns) return;
    std::list<std::string> kinds;
    for (int i = 0; i < DataTypes->getMaxNumDataTypes(); ++i)
        kinds.push_back(DataTypes->getDataTypeString(i));
    for (std::size_t column = 0; column < ColumnKinds.size(); ++column) {
        owl::TComboBox& combo = ColumnKinds[column];
        FillComboBox(&combo, kinds);
        if (combo.GetCount() == 0) continue;
        const int choice = Columns->getColumnChoice(static_cast<int>(column));
        // A stored choice that is the bad index, negative or past the list falls back to the first
        // entry: with 10 kinds, a stored 15 selects index 0.
        SetComboBoxSelIndex(&combo, choice == ornShared::ieDataTypeOptions::Bad_Data_Type_Index ||
                                            choice < 0 || choice >= combo.GetCount()
                                        ? 0
                                        : choice);
    }
}

void TCustomFormatDlg::ReadOptionsFromControls(kxCore::kxIEColumnOptions& columns) const {
    // All six delimiter bits are cleared first so a box left unchecked ends clear rather than
    // keeping an earlier bit.
    for (Delim delimiter : DelimiterBits) columns.unsetColumnDelim(delimiter);
    if (ExportMode) {
        std::string name;
        Delim delimiter = Delim::Tab_Delim;
        if (GetComboBoxText(&ExportDelimiter, name) &&
            ornShared::ieColumnOptions::getColumnDelim(name, delimiter))
            columns.setColumnDelim(delimiter);
        SwitchIEOption(columns, Option::Export_RHR, GetCheckBoxState(&ExportRhr));
        const bool attributes = GetCheckBoxState(&ExportAttributes);
        SwitchIEOption(columns, Option::Export_Attributes, attributes);
        // With the attributes box clear both placement switches are cleared too, whatever the
        // radio buttons show.
        SwitchIEOption(columns, Option::Export_Attributes_As_List,
                       attributes && GetCheckBoxState(&ExportAsList));
        SwitchIEOption(columns, Option::Export_Attributes_Under_Headings,
                       attributes && GetCheckBoxState(&ExportUnderHeadings));
        // The import-only switches are not touched in export mode and keep their values.
        return;
    }
    for (std::size_t i = 0; i < Delimiters.size(); ++i) {
        if (GetCheckBoxState(&Delimiters[i])) columns.setColumnDelim(DelimiterBits[i]);
    }
    SwitchColumnOption(columns, ColumnOption::Ignore_White_Space,
                       GetCheckBoxState(&SkipWhiteSpace));
    SwitchColumnOption(columns, ColumnOption::Merge_Delims, GetCheckBoxState(&MergeDelimiters));
    SwitchIEOption(columns, Option::Report_Errors, !GetCheckBoxState(&SuppressErrors));
    SwitchIEOption(columns, Option::Query_New_Attribute, GetCheckBoxState(&QueryNewAttribute));
}

void TCustomFormatDlg::TransferFromControls(kxCore::kxIEColumnOptions& columns) const {
    ReadOptionsFromControls(columns);
    for (std::size_t column = 0; column < ColumnKinds.size(); ++column) {
        const int index = ColumnKinds[column].GetSelIndex();
        // Only an index above 0 is stored as a choice; the first entry (0) and no selection (-1)
        // both reset the column to its default. A selection of 3 calls setColumnChoice(column, 3).
        if (index > 0)
            columns.setColumnChoice(static_cast<int>(column), index);
        else
            columns.setDefaultColumnChoice(static_cast<int>(column));
    }
}

// The whole choice is checked before the caller's options take it.
bool TCustomFormatDlg::CanClose() {
    if (!owl::TDialog::CanClose()) return false;
    if (!Columns) return true;
    // Works on a copy so a rejected choice leaves the caller's options unchanged and the dialog
    // open.
    kxCore::kxIEColumnOptions chosen(*Columns);
    TransferFromControls(chosen);
    // A failed validateColumnChoices is reported with the same duplicate-types message as a true
    // duplicate.
    if (chosen.hasDuplicates() || !chosen.validateColumnChoices()) {
        kxCore::ErrorManager::instance().notify(
            "Duplicate column types",
            "Duplicate column types are selected.  Please fix or select \"Cancel\".", "Ok");
        return false;
    }
    *Columns = chosen;
    return true;
}

// --- Control notifications ---

void TCustomFormatDlg::BnChooseAdvancedOptionsClicked() {
    if (!Columns) return;
    // The advanced dialog writes into the caller's options itself when closed with OK, so the copy
    // is what undoes its changes after Cancel; the preview re-runs only on OK.
    const kxCore::kxIEColumnOptions before(*Columns);
    TChooseAdvIEOptDlg dialog(Columns, this);
    if (dialog.Execute() == owl::IDOK)
        RefreshPreview();
    else
        *Columns = before;
}

void TCustomFormatDlg::BnParseOptionClicked() {
    // Writes the switches into the caller's options at once so the preview parses with them;
    // Execute undoes this if the dialog is cancelled.
    if (Columns) ReadOptionsFromControls(*Columns);
    RefreshPreview();
}

void TCustomFormatDlg::BnExportAllAttributesClicked() {
    EnableAttributeChoices();
}

void TCustomFormatDlg::CbnColumnTypeSelChange() {
    // Headings are refreshed before the preview so the grid's column titles match the new kinds.
    SetPreviewHeadings();
    RefreshPreview();
}

void TCustomFormatDlg::EnableAttributeChoices() {
    const bool attributes = GetCheckBoxState(&ExportAttributes);
    EnableControl(&ExportAsList, attributes);
    EnableControl(&ExportUnderHeadings, attributes);
}

// --- The preview ---

void TCustomFormatDlg::SetPreviewHeadings() {
    // One heading per column combo, taken from the combo's shown text, so an empty combo gives an
    // empty heading.
    ornShared::TokenList headings(static_cast<unsigned>(ColumnKinds.size()));
    for (std::size_t column = 0; column < ColumnKinds.size(); ++column) {
        std::string text;
        GetComboBoxText(&ColumnKinds[column], text);
        headings.set(static_cast<unsigned>(column), text.c_str());
    }
    Grid.SetColumnHeadings(headings, true);
}

void TCustomFormatDlg::RefreshPreview() {
    // Without a live grid the preview cannot be shown, so the error is reported and nothing else
    // changes.
    if (!Grid.IsWindow()) {
        NotifyError("Preview error", "An error occurred generating preview.");
        return;
    }
    ShowControl(&PreviewError, false);
    ShowControl(&Grid, true);
    // In export mode, or without options, the grid is only shown, not cleared or refilled.
    if (ExportMode || !Columns) return;

    kxCore::kxFileParser parser(*Columns);
    std::list<kxCore::kxTokenList> lines;
    // Starts at success, so with no preview text and no readable source the grid ends up cleared
    // and empty rather than showing an error.
    int result = 1;
    if (!PreviewText.empty()) {
        std::istringstream text(PreviewText);
        // Preview_Lines bounds how many lines are read, so a long source stays quick to preview.
        result = parser.previewFile(lines, *Columns, Preview_Lines, text);
    } else if (Mode != Text_Buffer_Mode && !SourceName.empty()) {
        // Only a regular file is read: a folder or a device opens as a stream too.
        std::ifstream file;
        if (ornShared::Path(SourceName).readable()) file.open(SourceName);
        result = parser.previewFile(lines, *Columns, Preview_Lines, file);
    }
    Grid.DeleteAllItems();
    // Any result other than 1 counts as failure: the grid stays empty and the message is shown in
    // place as well as notified.
    if (result != 1) {
        const std::string message = "An error occurred creating file preview.";
        NotifyError("File preview error", message);
        SetControlText(&PreviewError, message);
        ShowControl(&PreviewError, true);
        return;
    }
    for (const kxCore::kxTokenList& line : lines) Grid.SetRowText(0, line, -1);
    // Columns are resized after every row is in so their widths fit the widest token.
    Grid.AutoSizeColumns();
}
