/*
 * Converts an image file into the format that the output name's extension selects. imConvert
 * checks the colour depth, finds the extension in a fixed table, reads the input with Qt's reader
 * and converts it to 24-bit RGB. writeImage then encodes it into an in-memory buffer, choosing by
 * the table's kind between Qt's image writer, writePdf and writeEps. Only a fully encoded buffer
 * is passed to WriteFileSafely, so an encoding failure returns before the output file is touched.
 * Every failure returns 0 with a one-line message; success returns 1.
 */
#include "platform/ornIm/ImConvert.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <ostream>

#include "ornShared/SafeFile.h"
#include "platform/ornIm/EpsWriter.h"

namespace ornIm {

namespace {

QString toQ(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string fromQ(const QString& s) {
    return s.toUtf8().toStdString();
}

enum class Kind { None, Writer, Pdf, Eps };

struct Format {
    const char* suffix;
    Kind kind;
    const char* writerFormat;  // Qt's name, for Kind::Writer
};

constexpr Format formats[] = {{"bmp", Kind::Writer, "bmp"},  {"png", Kind::Writer, "png"},
                              {"jpg", Kind::Writer, "jpeg"}, {"jpeg", Kind::Writer, "jpeg"},
                              {"tif", Kind::Writer, "tiff"}, {"tiff", Kind::Writer, "tiff"},
                              {"pdf", Kind::Pdf, nullptr},   {"eps", Kind::Eps, nullptr}};

const Format* formatOf(const std::string& output) {
    // The suffix is the text after the last dot, lowered, so "Plot.PNG" and "plot.tar.png" both
    // find "png"; a name without a dot has an empty suffix and matches nothing.
    const QString suffix = QFileInfo(toQ(output)).suffix().toLower();
    for (const Format& f : formats) {
        if (suffix == QLatin1String(f.suffix)) return &f;
    }
    return nullptr;
}

// One page the size of the image, one pixel a point, the image drawn
// losslessly (QPdfWriter would otherwise choose JPEG when it is smaller).
bool writePdf(const QImage& image, QIODevice& device, std::string& message) {
    QPdfWriter pdf(&device);
    pdf.setCreator("Trevalinor");
    // At 72 dots per inch one device unit is one point, so the image drawn at its pixel size fills
    // the page exactly.
    pdf.setResolution(72);
    // ExactMatch keeps the image's size instead of letting Qt round it to a nearby standard page
    // size.
    const QPageSize size(QSizeF(image.width(), image.height()), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    if (!pdf.setPageSize(size) || !pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point)) {
        message = "The PDF page cannot take the image's size";
        return false;
    }
    QPainter painter;
    if (!painter.begin(&pdf)) {
        message = "The PDF file cannot be started";
        return false;
    }
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRectF(0, 0, image.width(), image.height()), image);
    // A failure in end leaves message empty, so the caller reports it without a reason.
    return painter.end();
}

bool writeImage(const QImage& image, const Format& format, QIODevice& device,
                std::string& message) {
    switch (format.kind) {
        case Kind::Writer: {
            QImageWriter writer(&device, format.writerFormat);
            // writerFormat is a C string, so it is compared as a std::string; a plain == would
            // compare addresses.
            if (format.writerFormat == std::string("jpeg")) writer.setQuality(90);
            if (format.writerFormat == std::string("tiff")) writer.setCompression(1);  // LZW
            if (writer.write(image)) return true;
            message = fromQ(writer.errorString());
            return false;
        }
        case Kind::Pdf:
            return writePdf(image, device, message);
        case Kind::Eps:
            return writeEps(image, device);
        case Kind::None:
            break;
    }
    return false;
}

}  // namespace

int imConvert(const std::string& input, const std::string& output, int bitsPerPixel,
              std::string& message) {
    message.clear();
    if (bitsPerPixel != 24) {
        message = "Unsupported colour depth: " + std::to_string(bitsPerPixel) + " bits";
        return 0;
    }
    const Format* format = formatOf(output);
    if (!format) {
        message = "Format not supported: " + output;
        return 0;
    }
    QImageReader reader(toQ(input));
    QImage source = reader.read();
    if (source.isNull()) {
        message = "Cannot read " + input + ": " + fromQ(reader.errorString());
        return 0;
    }
    // Every output format receives this same RGB888 image, which is the format writeEps requires;
    // any alpha channel is dropped here.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);

    // The image is made in memory and written through the one safe way of
    // writing a file, so a failed export leaves an old file as it was.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::string reason;
    if (!writeImage(image, *format, buffer, reason)) {
        // Example: a PDF whose painter fails to end gives "Cannot write out.pdf" with no colon.
        message = "Cannot write " + output + (reason.empty() ? std::string() : ": " + reason);
        return 0;
    }
    // The encoded bytes go out in one write; a failed stream makes the callback return false, and
    // the reason WriteFileSafely reports is appended to the message.
    const bool written = ornShared::WriteFileSafely(
        output,
        [&bytes](std::ostream& out) {
            return bool(out.write(bytes.constData(), static_cast<std::streamsize>(bytes.size())));
        },
        &reason);
    if (!written) {
        message = "Cannot write " + output + ": " + reason;
        return 0;
    }
    return 1;
}

}  // namespace ornIm
