#pragma once

namespace kxCore {

// The file formats the program reads and writes. The numbers are fixed: the file
// dialogs hand them on, and 6 was retired.
enum File_Format : int {
    Data_Format = 0,
    Oaf_Format = 1,
    Custom_Format = 2,
    Bmp_Format = 3,
    FaultKin_Format = 4,
    Brute3_Format = 5,
    Stereonet_Format = 7,
    Emf_Format = 8,
    Wmf_Format = 9,
    Ai_Format = 10,
    Dxf_Format = 11,
    Tif_Format = 12,
    Jpg_Format = 13,
    Png_Format = 14,
    Eps_Format = 15,
    Pdf_Format = 16,
    ShaleBin_Format = 17,
    // Also the answer for a name whose format is unknown.
    All_Files_Format = 18
};

// The kinds of window a file is shown in, as far as the file manager knows them;
// the program has further kinds of its own.
enum Window_Type : int {
    Data_Window_Type = 2,
    Plot_Window_Type = 3,
    // A file that determineInputFileFormat takes for a picture, not for data.
    Graphics_Window_Type = 5
};

}  // namespace kxCore
