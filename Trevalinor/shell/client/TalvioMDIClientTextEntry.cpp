// Data entry as text: the text entry dialog (typed, pasted or imported
// column text), reading its buffer into a dataset, the error report of the
// lines an import could not read, and the General Options.
//
// A text entry dialog and an error report add to the dataset of the window
// they were opened for (TextEntryTarget), whatever becomes current while they
// are open. Lines that cannot be read are never dropped in silence: with
// reporting on they come back as the error report, otherwise their number is
// shown.

#include <exception>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/shell/ChooseGeneralOptDlg.h"
#include "Trevalinor/shell/DisplayErrorReportDlg.h"
#include "Trevalinor/shell/GenericMDIChild.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/TextEntryDlg.h"
#include "platform/owl/Clipboard.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace {

using Option = kxCore::kxIEColumnOptions::IE_Option;

// The option bits that mark text read from a text buffer, and from an error report.
constexpr auto Typed_Text = static_cast<Option>(1);
constexpr auto Text_From_Report = static_cast<Option>(2);

// The open text buffer of the client while a dialog runs: the dialog, the
// window and dataset it adds to, and whether it is an error report; the
// previous ones come back however the dialog ends.
class TextBufferScope {
public:
    TextBufferScope(TTalvioMDIClient& client, TTextEntryDlg& dialog, const TCommandTarget& target,
                    bool fromReport)
        : Client(client),
          Dialog(client.TextEntryDialog),
          Target(client.TextEntryTarget),
          FromReport(client.TextBufferFromError) {
        client.TextEntryDialog = &dialog;
        client.TextEntryTarget = target;
        client.TextBufferFromError = fromReport;
    }
    ~TextBufferScope() {
        Client.TextEntryDialog = Dialog;
        Client.TextEntryTarget = Target;
        Client.TextBufferFromError = FromReport;
    }
    TextBufferScope(const TextBufferScope&) = delete;
    TextBufferScope& operator=(const TextBufferScope&) = delete;

private:
    TTalvioMDIClient& Client;
    TTextEntryDlg* Dialog;
    TCommandTarget Target;
    bool FromReport;
};

unsigned DataCount(const kxCore::DatasetId& dataset) {
    return kxCore::DataManager::instance().getNumData(dataset);
}

// The lines of a report that are not data become comments ('%'), as the
// report says: each line that failed is followed by "<Line n> :" and then
// by the lines of its problem (the first indented by a tab, which goes), up
// to the line before the next "<Line m> :" (the next line that failed); a
// long report ends with a line saying so.
std::string MarkReportNotes(const std::string& report) {
    static const std::regex lineNumber("<Line [0-9]+> :");
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<bool> data(lines.size(), false);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (std::regex_match(lines[i], lineNumber)) data[i - 1] = true;
    }
    std::string marked;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (data[i] || line.empty())
            marked += line;
        else
            marked += "% " + line.substr(line.front() == '\t' ? 1 : 0);
        marked += '\n';
    }
    return marked;
}

// The text without the lines marked as comments.
std::string WithoutComments(const std::string& text) {
    std::istringstream in(text);
    std::string kept, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '%') continue;
        kept += line;
        kept += '\n';
    }
    return kept;
}

}  // namespace

// --- The text entry ---

void TTalvioMDIClient::TextEntry(const std::string& text) {
    RunTextEntry(text, CaptureTarget());
}

void TTalvioMDIClient::CmAddDataByText() {
    const TCommandTarget target = CaptureTarget();
    if (target.IsDataWindow()) RunTextEntry("", target);
}

// Data added to the dataset make its windows changed and untitled: a later
// Save asks for a file. A dialog that added nothing marks nothing.
void TTalvioMDIClient::RunTextEntry(const std::string& text, const TCommandTarget& target) {
    if (TextEntryDialog || !target.IsDataWindow()) return;
    const kxCore::DatasetId dataset = target.Dataset;
    const unsigned before = DataCount(dataset);
    {
        TModalBracket bracket(*this);
        ColumnOptions->setDefaultColumnOptions();
        TTextEntryDlg dialog(DataTypeOptions.get(), ColumnOptions.get(), text, this);
        TextBufferScope buffer(*this, dialog, target, false);
        dialog.Execute();
    }
    if (DataCount(dataset) == before) return;
    MarkDatasetChanged(dataset, true);
    RefreshDataWindows(dataset);
}

void TTalvioMDIClient::PasteClipboardText() {
    const TCommandTarget target = CaptureTarget();
    if (!target.IsDataWindow()) return;
    try {
        owl::TClipboard clipboard;
        if (!clipboard.Open(this)) return;
        const int format = kxCore::DataManager::instance().clipboardId(kxCore::Clipboard_Text);
        std::string text;
        const bool offered = format > 0 &&
                             clipboard.IsFormatAvailable(static_cast<unsigned>(format)) &&
                             clipboard.GetText(static_cast<unsigned>(format), text);
        clipboard.Close();
        if (offered) RunTextEntry(text, target);
    } catch (const std::exception& problem) {
        kxCore::ErrorManager::instance().notify(
            "Paste error",
            std::string("An error occured pasting data into display window.\n") +
                "Exception info : " + problem.what(),
            "Ok");
    }
}

// --- Reading the buffer (3010, from OK of the open text entry or report) ---

void TTalvioMDIClient::CmTextBuffer() {
    TTextEntryDlg* dialog = TextEntryDialog;
    if (!dialog) return;
    const kxCore::DatasetId dataset = TextEntryTarget.Dataset;
    const bool fromReport = TextBufferFromError;
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    kxCore::DataManager& data = kxCore::DataManager::instance();

    // Reporting and the question on new attributes stay as the format dialog
    // set them.
    const bool reportLines = ColumnOptions->getIEOption(Option::Report_Errors);
    const bool askNewAttribute = ColumnOptions->getIEOption(Option::Query_New_Attribute);
    ColumnOptions->resetIEOptions();
    for (Option option : {Option::Text_File, Typed_Text, Option::Import_Attributes})
        ColumnOptions->setIEOption(option);
    if (fromReport) ColumnOptions->setIEOption(Text_From_Report);
    if (reportLines) ColumnOptions->setIEOption(Option::Report_Errors);
    if (askNewAttribute) ColumnOptions->setIEOption(Option::Query_New_Attribute);

    std::string text = dialog->GetText();
    for (char& c : text) {
        if (c == '\r') c = '\n';
    }
    if (fromReport) text = WithoutComments(text);

    errors.resetErrorHandler();
    std::istringstream in(std::move(text));
    const unsigned before = DataCount(dataset);
    kxCore::kxIEDataTypeOrder order = ColumnOrder();
    // Lines that fail are counted whether or not they are to be reported.
    kxCore::kxIEColumnOptions reading(*ColumnOptions);
    reading.setIEOption(Option::Report_Errors);
    const int result = data.addData(dataset, reading, order, in);
    if (result < 0)
        errors.tableNotify(result, "Error processing text buffer", "Text input", "Ok");
    else if (DataCount(dataset) == before)
        errors.notify("Text input", "No valid data added.\n", "Ok");
    const unsigned failed = errors.errorCount();
    const std::string report = errors.errorReportBuffer();
    errors.resetErrorHandler();

    if (failed > 0) {
        if (reportLines && !fromReport)
            ShowErrorReport("Text input", report, failed, dataset);
        else
            errors.notify("Text input",
                          "Lines that could not be read: " + std::to_string(failed) +
                              "\nThey were not added.",
                          "Ok");
    }
    // The dialog may have gone with a window that closed meanwhile: it is
    // told only while it is still the open one.
    if (TextEntryDialog == dialog) dialog->SetBufferRead(DataCount(dataset) > before);
}

// --- The error report ---

void TTalvioMDIClient::ShowErrorReport(const std::string& fileName, const std::string& reportText,
                                       unsigned errorCount, const kxCore::DatasetId& dataset) {
    if (!ColumnOptions || !DataTypeOptions) {
        kxCore::ErrorManager::instance().notify(
            "Generate error report", "Ironically, an error occurred generating error report.",
            "Ok");
        return;
    }
    TDisplayErrorReportDlg::ReportHeader header{fileName, static_cast<int>(errorCount)};
    TCommandTarget target;
    target.Dataset = dataset;
    const unsigned before = DataCount(dataset);
    {
        TModalBracket bracket(*this);
        TDisplayErrorReportDlg dialog(&header, MarkReportNotes(reportText), DataTypeOptions.get(),
                                      ColumnOptions.get(), this);
        TextBufferScope buffer(*this, dialog, target, true);
        dialog.Execute();
    }
    if (DataCount(dataset) == before) return;
    MarkDatasetChanged(dataset, false);
    RefreshDataWindows(dataset);
    ShowDatasetInfo(dataset, false);
}

void TTalvioMDIClient::MarkDatasetChanged(const kxCore::DatasetId& dataset, bool untitled) {
    ForEach([&](owl::TWindow& window) {
        auto* child = dynamic_cast<TDataDisplayMDIChild*>(&window);
        if (!child || !child->UsesDataset(dataset)) return;
        child->Changed = true;
        if (untitled) child->Untitled = true;
    });
}

// --- General Options ---

// The two options that windows keep a copy of go to every open window too:
// activating a window copies its settings back into the defaults, which
// would otherwise undo the choice.
void TTalvioMDIClient::CmGeneralOptions() {
    TChooseGeneralOptDlg::TData options;
    options.PromptSaveOnClose = DataDisplay.getQueryOnClose();
    options.DisplayOnOpen = DataDisplay.getAutoDisplayUponOpen();
    options.EntryByDialog = DataEntryByDialog;
    options.CloseDatasetOnClose = CloseDatasetOnClose;
    {
        TModalBracket bracket(*this);
        if (TChooseGeneralOptDlg(&options, this).Execute() != owl::IDOK) return;
    }
    DataDisplay.setQueryOnClose(options.PromptSaveOnClose);
    PlotDisplay.setQueryOnClose(options.PromptSaveOnClose);
    DataDisplay.setAutoDisplayUponOpen(options.DisplayOnOpen);
    DataEntryByDialog = options.EntryByDialog;
    CloseDatasetOnClose = options.CloseDatasetOnClose;
    ForEach([&](owl::TWindow& window) {
        if (auto* data = dynamic_cast<TDataDisplayMDIChild*>(&window)) {
            WinDataDisplayParams params = data->GetDisplayParams();
            params.setQueryOnClose(options.PromptSaveOnClose);
            params.setAutoDisplayUponOpen(options.DisplayOnOpen);
            data->SetDisplayParams(params, false);
        } else if (auto* plot = dynamic_cast<TPlotMDIChild*>(&window)) {
            if (plot->DisplayParams)
                plot->DisplayParams->setQueryOnClose(options.PromptSaveOnClose);
        }
    });
}
