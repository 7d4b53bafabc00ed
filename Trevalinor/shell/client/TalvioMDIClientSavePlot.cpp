// Save As / Export with a plot window: the plot written in the graphics
// format its file name names. DXF and Illustrator files are drawn
// afresh through a file port; every other picture format is the window's
// image (with its annotations) converted.

#include <string>

#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "platform/owl/CommonDialogs.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/files/FileManager.h"

namespace {

// The formats made from the window's image; the others are drawn as vectors.
bool IsPictureFormat(kxCore::File_Format format) {
    return format == kxCore::Bmp_Format || format == kxCore::Tif_Format ||
           format == kxCore::Jpg_Format || format == kxCore::Png_Format ||
           format == kxCore::Eps_Format || format == kxCore::Pdf_Format;
}

// Clears ExportingPlot however the export ends.
class ExportingFlag {
public:
    explicit ExportingFlag(bool& flag) : Flag(flag) { Flag = true; }
    ~ExportingFlag() { Flag = false; }
    ExportingFlag(const ExportingFlag&) = delete;
    ExportingFlag& operator=(const ExportingFlag&) = delete;

private:
    bool& Flag;
};

}  // namespace

bool TTalvioMDIClient::SavePlot(const TCommandTarget& target, const std::string& fileName) {
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    auto* window =
        target.IsPlotWindow() ? dynamic_cast<TPlotMDIChild*>(FindWindow(target)) : nullptr;
    if (!window) {
        errors.notify("Save plot error", "An internal error occurred", "Ok");
        return false;
    }
    const kxCore::FileManager& files = kxCore::FileManager::instance();
    const kxCore::File_Format format = files.determineFileFormat(fileName);
    if (!files.isValidGraphicsFormat(format)) {
        errors.notify("Save plot error", "Unknown file format requested", "Ok");
        return false;
    }
    bool saved = false;
    {
        owl::TWaitCursor wait;
        ExportingFlag exporting(ExportingPlot);
        saved = IsPictureFormat(format) ? window->ExportBitmapFile(fileName, files.tempPath())
                                        : window->ExportVectorFile(format, fileName);
    }
    errors.notify(
        "Plot Save",
        (saved ? "Plot saved successfully:\n" : "An error occurred saving plot:\n") + fileName,
        "Ok");
    if (!saved) window->Changed = true;
    return saved;
}
