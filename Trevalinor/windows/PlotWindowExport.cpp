// The plot window's output: the image on the clipboard, the plot written as
// DXF or Illustrator vector drawings, and the image converted into the
// picture formats. There is no metafile here: the clipboard takes the image.

#include <exception>
#include <ostream>
#include <string>

#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/PortGuards.h"
#include "Trevalinor/windows/TextPlotAnnotation.h"
#include "ornGraphics/DxfPort.h"
#include "ornGraphics/IllPort.h"
#include "ornShared/SafeFile.h"
#include "ornShared/ScratchFile.h"
#include "ornShared/System.h"
#include "platform/ornIm/ImConvert.h"
#include "platform/owl/Clipboard.h"
#include "platform/owl/DC.h"
#include "platform/owl/Gdi.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/PlotParams.h"

namespace {

// A file port of the format on the stream, placed as the window's plot.
std::shared_ptr<ornGraphics::GraphicsPort> FilePort(kxCore::File_Format format,
                                                    const kxCore::PlotSize& size, std::ostream& out,
                                                    const std::string& name) {
    // The centre is the offset plus the half size on each axis. For an x offset of 10 and an x
    // half size of 50, the centre's x is 60. Both ports get this centre and the two half sizes, so
    // the drawing in the file sits where the plot places it.
    const ornGraphics::TwoDPoint<float> centre(size.xOffset() + size.xHalfSize(),
                                               size.yOffset() + size.yHalfSize());
    // Only Ai_Format picks the Illustrator port, and every other format falls through to DXF. That
    // is why ExportVectorFile turns away any other format before it gets here.
    if (format == kxCore::Ai_Format)
        return std::make_shared<ornGraphics::IllPort>(centre, size.xHalfSize(), size.yHalfSize(),
                                                      out, name);
    return std::make_shared<ornGraphics::DxfPort>(centre, size.xHalfSize(), size.yHalfSize(), out,
                                                  name);
}

}  // namespace

// With no image there is no picture, and the caller gets null. The visible annotations are drawn
// on a new bitmap built from ImageBitmap, so the window's image stays without them.
std::unique_ptr<owl::TBitmap> TPlotMDIChild::MakePicture() {
    if (!ImageBitmap) return nullptr;
    auto picture = std::make_unique<owl::TBitmap>(*ImageBitmap);
    if (Annotations) {
        owl::TMemoryDC dc;
        dc.SelectObject(*picture);
        DrawVisibleAnnotations(*Annotations, dc, false);
    }
    return picture;
}

void TPlotMDIChild::CmEditCopy() {
    owl::TClipboard clipboard;
    // If the clipboard cannot be opened, or cannot be emptied, the copy is dropped and no notice
    // is shown.
    if (!clipboard.Open(this)) return;
    if (!clipboard.Empty()) {
        clipboard.Close();
        return;
    }
    const std::unique_ptr<owl::TBitmap> picture = MakePicture();
    // A missing picture and a failed SetBitmap both end in the same notice, which is shown only
    // after the clipboard is closed.
    const bool copied = picture && clipboard.SetBitmap(*picture);
    clipboard.Close();
    if (!copied) Notify("Copy image", "Error copying to clipboard");
}

bool TPlotMDIChild::ExportVectorFile(kxCore::File_Format format, const std::string& fileName) {
    if (!WindowPlot) return false;
    if (format != kxCore::Ai_Format && format != kxCore::Dxf_Format) {
        Notify("Export plot error", "Format not supported.");
        return false;
    }
    const kxCore::PlotSize size = WindowPlot->plotParams().getPlotSize();
    const bool written = ornShared::WriteFileSafely(fileName, [&](std::ostream& out) {
        std::shared_ptr<ornGraphics::GraphicsPort> port = FilePort(format, size, out, fileName);
        // The port is opened before the plot is pointed at it. The inner scope ends the swap
        // before close, so the plot and its annotations go to the file only between open and
        // close.
        port->open(true);
        {
            PlotPortSwap toFile(*WindowPlot, port);
            WindowPlot->generatePlot();
            if (Annotations) Annotations->draw(*port, false);
        }
        port->close();
        return bool(out);
    });
    // Changed is cleared only when the file was written.
    if (written) Changed = false;
    return written;
}

bool TPlotMDIChild::ExportBitmapFile(const std::string& fileName, const std::string& tempPath) {
    if (!WindowPlot) return false;
    bool converted = false;
    try {
        // A name of its own in the private folder, gone when the export is done.
        const ornShared::ScratchFile bitmap(
            tempPath.empty() ? ornShared::System::instance().tempPath().string() : tempPath,
            "tl_tmp_", ".bmp");
        const std::unique_ptr<owl::TBitmap> picture = MakePicture();
        // Three failures share one notice: no scratch name, no picture, or a failed DIB write. The
        // notice names the scratch file when it was made, and the given temp path otherwise.
        if (!bitmap.made() || !picture || !owl::TDib(*picture).WriteFile(bitmap.name())) {
            kxCore::ErrorManager::instance().tableNotify(kxCore::Error_Code::File_Writing,
                                                         bitmap.made() ? bitmap.name() : tempPath,
                                                         "File save error", "Ok");
            return false;
        }
        std::string message;
        // Only a return value of 1 counts as converted.
        converted = ornIm::imConvert(bitmap.name(), fileName, 24, message) == 1;
    } catch (const std::exception&) {
        converted = false;
    }
    if (converted) Changed = false;
    // Refitting runs after both success and a caught throw. The early return for a failed bitmap
    // write skips it.
    if (Annotations && ImageDC) FitAnnotationsToText(*Annotations, *ImageDC);
    return converted;
}
