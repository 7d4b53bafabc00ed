/*
 * Prepares the filter, flags and default extension of an open or save dialog for a kind of file,
 * and records the format behind each filter entry. After the dialog closes, it extends the chosen
 * name and maps the chosen entry back to a format. Data and plot kinds take their filters and
 * formats from the file manager, while the Brute3 and text kinds use the two fixed entries here.
 * The format list must keep the filter's order, because FilterIndex, counted from 1, indexes it.
 */
#include "Trevalinor/shell/FileDialogs.h"

#include "ornShared/ornFileUtils.h"
#include "tlCore/files/FileManager.h"

namespace {

// Each entry ends with the '|' separator, so two entries can simply be concatenated into one
// filter.
const char* const Brute3Entry = "Brute3 data files (*.flt)|*.flt|";
const char* const TextEntry = "Text files (*.txt) |*.txt|";

bool IsDataKind(int kind) {
    return kind == FileKindDataOpen || kind == FileKindData;
}

bool IsPlotKind(int kind) {
    return kind == FileKindRosePlot || kind == FileKindStereoPlot || kind == FileKindTangentPlot;
}

}  // namespace

void SetupFileDialog(owl::TOpenSaveDialog::TData& data, int kind, bool open,
                     FileFormatList& formats) {
    formats.clear();
    // Save dialogs also ask before overwriting a file and hide the read-only box.
    data.Flags = open ? owl::OFN_EXPLORER
                      : owl::OFN_EXPLORER | owl::OFN_OVERWRITEPROMPT | owl::OFN_HIDEREADONLY;
    const kxCore::FileManager& files = kxCore::FileManager::instance();
    std::string filter;
    if (IsDataKind(kind)) {
        if (open)
            files.getInputFileFilters(filter, formats);
        else
            files.getOutputFileFilters(kxCore::Data_Window_Type, filter, formats);
        data.DefExt = "kxd";
    } else if (IsPlotKind(kind)) {
        files.getOutputFileFilters(kxCore::Plot_Window_Type, filter, formats);
        data.DefExt = "bmp";
    } else if (kind == FileKindBrute3) {
        filter = std::string(Brute3Entry) + TextEntry;
        // The order matches the filter: entry 1 is Brute3 and entry 2 is text.
        formats = {{kxCore::Brute3_Format, Brute3Entry}, {kxCore::Custom_Format, TextEntry}};
        data.DefExt = "flt";
    } else if (kind == FileKindText) {
        filter = TextEntry;
        formats = {{kxCore::Custom_Format, TextEntry}};
        data.DefExt = "txt";
    } else {
        // An unknown kind leaves the filter unset, but by this point formats is already cleared
        // and the flags are already set.
        return;
    }
    data.SetFilter(filter);
}

void VerifyFileDialogName(owl::TOpenSaveDialog::TData& data, int kind) {
    if (data.FileName.empty()) return;
    std::string name = data.FileName;
    const kxCore::FileManager& files = kxCore::FileManager::instance();
    if (IsDataKind(kind)) {
        // FilterIndex counts from 1, while the file manager's format index counts from 0.
        files.verifyDataFilename(name, data.FilterIndex - 1);
    } else if (IsPlotKind(kind)) {
        files.verifyGraphicsFilename(name, data.FilterIndex - 1);
    } else if (kind == FileKindBrute3 || kind == FileKindText) {
        // Their own filters: the graphics list would give "faults.flt" an ".ai".
        // A name with an extension of the list names its type itself.
        const std::string typed = ornShared::ornFileUtils::getExtension(name);
        // Only .txt, or .flt for Brute3, counts as already typed, so any other extension still
        // gets one appended.
        const bool known = typed == ".txt" || (kind == FileKindBrute3 && typed == ".flt");
        const bool flt = kind == FileKindBrute3 && data.FilterIndex == 1;
        // For Brute3, entry 2 is text; for the text kind, entry 1 is. For example, Brute3 with
        // FilterIndex 2 turns "faults" into "faults.txt".
        const bool txt = kind == FileKindText ? data.FilterIndex == 1 : data.FilterIndex == 2;
        const char* extension = flt ? ".flt" : txt ? ".txt" : nullptr;
        // Any other FilterIndex yields no extension, and the name stays as typed.
        if (extension && !known) name += extension;
    }
    // The name is kept whole: the record holds a string, not a 260-character buffer.
    if (name != data.FileName) data.FileName = name;
}

kxCore::File_Format ChosenFormat(const owl::TOpenSaveDialog::TData& data,
                                 const FileFormatList& formats) {
    // Index 0 or less, and any index past the end of the list, both give all files.
    const int index = data.FilterIndex - 1;
    return index >= 0 && index < static_cast<int>(formats.size())
               ? formats[static_cast<std::size_t>(index)].first
               : kxCore::All_Files_Format;
}
