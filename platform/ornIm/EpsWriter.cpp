/*
 * Writes a QImage as a one-page Level 2 EPS file. The RGB samples are run-length encoded, then
 * ASCII85 encoded, and placed between a fixed header, which defines and calls an image procedure,
 * and a trailer; the first short write makes the call fail.
 */
#include "platform/ornIm/EpsWriter.h"

#include <QIODevice>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace ornIm {

namespace {

// PostScript RunLengthDecode data: a length byte 0..127 copies that many
// bytes plus one, 129..255 repeats the next byte 257 - length times, 128 ends.
std::string runLengthEncode(const std::vector<std::uint8_t>& data) {
    std::string out;
    const std::size_t n = data.size();
    std::size_t i = 0;
    while (i < n) {
        // A run is capped at 128 equal bytes, the most one repeat byte can express: 257 - 128 =
        // 129.
        std::size_t j = i + 1;
        while (j < n && data[j] == data[i] && j - i < 128) ++j;
        if (j - i >= 2) {
            // Example: five equal bytes give j - i = 5, so the length byte 252 is written, then
            // the byte once.
            out += static_cast<char>(257 - (j - i));
            out += static_cast<char>(data[i]);
            i = j;
            continue;
        }
        const std::size_t start = i;
        while (i < n && i - start < 128 && !(i + 1 < n && data[i] == data[i + 1])) ++i;
        out += static_cast<char>(i - start - 1);
        out.append(reinterpret_cast<const char*>(data.data() + start), i - start);
    }
    out += static_cast<char>(128);
    return out;
}

// ASCII85 in lines of at most 75 characters, closed by "~>". A line never
// starts with '%', which document-structure readers would take for a comment.
std::string ascii85Encode(const std::string& data) {
    std::string out;
    std::size_t column = 0;
    auto put = [&](char c) {
        // The space only shifts the line; ASCII85 decoding skips white space.
        if (column == 0 && c == '%') {
            out += ' ';
            ++column;
        }
        out += c;
        if (++column >= 75) {
            out += '\n';
            column = 0;
        }
    };
    const std::size_t n = data.size();
    for (std::size_t i = 0; i < n; i += 4) {
        // The last group may be short: it is padded with zero bytes, and only count + 1 digits are
        // written, as a partial ASCII85 group requires.
        const std::size_t count = n - i < 4 ? n - i : 4;
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::uint8_t byte = k < count ? static_cast<std::uint8_t>(data[i + k]) : 0;
            value = (value << 8) | byte;
        }
        // 'z' stands only for a full group of four zero bytes; a short zero group is still written
        // as digits.
        if (count == 4 && value == 0) {
            put('z');
            continue;
        }
        char digits[5];
        // Fills from the least significant end, so digits[0] is the most significant base-85
        // digit.
        for (int k = 4; k >= 0; --k) {
            digits[k] = static_cast<char>('!' + value % 85);
            value /= 85;
        }
        for (std::size_t k = 0; k < count + 1; ++k) put(digits[k]);
    }
    out += "~>\n";
    return out;
}

}  // namespace

bool writeEps(const QImage& image, QIODevice& device) {
    const int width = image.width();
    const int height = image.height();
    std::vector<std::uint8_t> samples;
    // Each row is read as width * 3 bytes, so the image must already be in an 8-bit-per-channel
    // RGB format with three bytes per pixel.
    samples.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = image.constScanLine(y);
        // Only the row's first width * 3 bytes are taken, which drops any padding at its end.
        samples.insert(samples.end(), row, row + static_cast<std::size_t>(width) * 3);
    }
    const std::string w = std::to_string(width);
    // The ImageMatrix [w 0 0 -h 0 h] below flips the rows, because QImage rows run top to bottom
    // while PostScript's y axis runs upward; "w h scale" maps the unit square onto the bounding
    // box.
    const std::string h = std::to_string(height);
    // The image procedure reads its samples from the lines that follow its
    // call, then reads the encoded data to its end, so the interpreter goes on
    // after "~>".
    const std::string head =
        "%!PS-Adobe-3.0 EPSF-3.0\n"
        "%%Creator: Trevalinor\n"
        "%%BoundingBox: 0 0 " +
        w + " " + h +
        "\n"
        "%%HiResBoundingBox: 0 0 " +
        w + " " + h +
        "\n"
        "%%LanguageLevel: 2\n"
        "%%Pages: 1\n"
        "%%EndComments\n"
        "%%BeginProlog\n"
        "%%EndProlog\n"
        "%%Page: 1 1\n"
        "save\n"
        "/TrevalinorImage {\n"
        "  /RawData currentfile /ASCII85Decode filter def\n"
        "  /Samples RawData /RunLengthDecode filter def\n"
        "  " +
        w + " " + h +
        " scale\n"
        "  /DeviceRGB setcolorspace\n"
        "  << /ImageType 1 /Width " +
        w + " /Height " + h +
        " /BitsPerComponent 8\n"
        "     /Decode [0 1 0 1 0 1] /ImageMatrix [" +
        w + " 0 0 -" + h + " 0 " + h +
        "]\n"
        "     /DataSource Samples >> image\n"
        "  Samples closefile RawData flushfile\n"
        "} bind def\n"
        "TrevalinorImage\n";
    const std::string tail =
        "restore\n"
        "showpage\n"
        "%%Trailer\n"
        "%%EOF\n";
    const std::string body = ascii85Encode(runLengthEncode(samples));
    // On a short write, the device keeps whatever parts have already gone out.
    for (const std::string* part : {&head, &body, &tail}) {
        if (device.write(part->data(), static_cast<qint64>(part->size())) !=
            static_cast<qint64>(part->size()))
            return false;
    }
    return true;
}

}  // namespace ornIm
