#pragma once

// The two helpers around the common file dialogs. SetupFileDialog prepares a
// dialog record for the kind of file asked for: flags, filter and default
// extension, and the list of file formats behind the filter entries (entry n,
// counted from 1, stands for element n - 1). VerifyFileDialogName gives a name
// chosen in a save dialog the extension of the chosen format; ChosenFormat
// names the format of the entry a dialog ended on.
//
//   owl::TOpenSaveDialog::TData data;
//   FileFormatList formats;
//   SetupFileDialog(data, FileKindData, false, formats);
//   if (owl::TFileSaveDialog(parent, data).Execute() == owl::IDOK) {
//       VerifyFileDialogName(data, FileKindData);
//       ... formats[data.FilterIndex - 1].first ...
//   }

#include <string>
#include <utility>
#include <vector>

#include "platform/owl/CommonDialogs.h"
#include "tlCore/files/FileFormat.h"

using FileFormatList = std::vector<std::pair<kxCore::File_Format, std::string>>;

// The kinds of file asked for. 4, 5 and 6 are the plot window kinds (rose,
// stereo, tangent); any kind not named here sets no filter.
constexpr int FileKindDataOpen = 1, FileKindData = 2, FileKindRosePlot = 4, FileKindStereoPlot = 5,
              FileKindTangentPlot = 6, FileKindBrute3 = 7, FileKindText = 8;

void SetupFileDialog(owl::TOpenSaveDialog::TData& data, int kind, bool open,
                     FileFormatList& formats);

// After a save dialog returned IDOK: appends the extension of the format of
// filter entry FilterIndex unless the name has the extension of a format of
// the list (data formats for kinds 1 and 2, graphics formats for the plots).
void VerifyFileDialogName(owl::TOpenSaveDialog::TData& data, int kind);

// The format behind the filter entry FilterIndex a file dialog ended on; all
// files when no entry of formats stands behind it.
kxCore::File_Format ChosenFormat(const owl::TOpenSaveDialog::TData& data,
                                 const FileFormatList& formats);
