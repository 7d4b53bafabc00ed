// Image conversion: every format written and read back by an outside reader
// (Qt's image readers; Ghostscript for EPS and PDF when it is installed), and
// the failures that must leave no file under the user's name.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/ornIm/ImConvert.h"

namespace {

// The probes and the EPS bounding box "0 0 64 48" depend on these sizes.
constexpr int Width = 64, Height = 48;

// White, with a red left half and a blue lower-right quarter: blocks large
// enough for JPEG to keep their colours.
QImage TestImage() {
    QImage image(Width, Height, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Red for x below 32, blue for x of 32 or more with y of 24 or more, white otherwise.
            // For example (48,40) is blue and (48,8) stays white.
            if (x < Width / 2)
                image.setPixelColor(x, y, QColor(255, 0, 0));
            else if (y >= Height / 2)
                image.setPixelColor(x, y, QColor(0, 0, 255));
        }
    }
    return image;
}

struct Probe {
    int x, y;
    QColor color;
};
// Each probe sits inside one block. The corners (0,47) and (63,0) show whether the output was
// shifted or cropped.
const Probe probes[] = {{8, 8, QColor(255, 0, 0)},
                        {48, 8, QColor(255, 255, 255)},
                        {48, 40, QColor(0, 0, 255)},
                        {0, 47, QColor(255, 0, 0)},
                        {63, 0, QColor(255, 255, 255)}};

// Compares red, green and blue separately and ignores alpha; a tolerance of 0 means an exact
// match.
bool Near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string Str(const QString& s) {
    return s.toStdString();
}

class ImConvert : public ::testing::Test {
protected:
    // Every test gets a fresh temporary folder holding only this input BMP. The failure tests
    // expect it to be the only file left.
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        Input = Str(Dir.filePath("tl_tmp_.bmp"));
        ASSERT_TRUE(TestImage().save(QString::fromStdString(Input), "BMP"));
    }
    std::string Path(const char* name) const { return Str(Dir.filePath(name)); }
    // Hidden entries are included, so a leftover temporary file whose name starts with a dot is
    // still counted.
    QStringList Files() const { return QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir Dir;
    std::string Input;
};

// Renders a PostScript or PDF file at 72 dpi into a PNG beside it; a null
// image when Ghostscript is missing or fails.
QImage RenderWithGhostscript(const std::string& file, bool eps, std::string& log) {
    // A missing gs and a failed render both give a null image. The caller looks up gs again to
    // tell skipping from failing.
    const QString gs = QStandardPaths::findExecutable("gs");
    if (gs.isEmpty()) return QImage();
    const QString png = QString::fromStdString(file) + ".png";
    QStringList args{
        "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r72", "-sOutputFile=" + png};
    // Crops the page to the EPS bounding box, so the render is 64 by 48 rather than a whole page.
    if (eps) args << "-dEPSCrop";
    args << QString::fromStdString(file);
    QProcess process;
    process.start(gs, args);
    // Waits up to 30 seconds. Standard error and standard output are kept for the assertion
    // message.
    process.waitForFinished(30000);
    log = process.readAllStandardError().toStdString() +
          process.readAllStandardOutput().toStdString();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return QImage();
    // The PNG is written beside the file, which is why the Ghostscript cases leave three files in
    // the folder.
    return QImage(png);
}

struct FormatCase {
    const char* name;
    const char* format;  // Qt's reader for the file, null for a Ghostscript render
    // The largest per-channel difference allowed: 24 for JPEG, 0 for the lossless formats and the
    // renders.
    int tolerance;
};

class ImConvertFormats : public ImConvert, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ImConvertFormats, WritesTheFormatOfTheExtension) {
    const FormatCase& c = GetParam();
    const std::string output = Path(c.name);
    // Starting with a non-empty message shows that a successful conversion clears it.
    std::string message = "left over";
    ASSERT_EQ(ornIm::imConvert(Input, output, 24, message), 1) << message;
    EXPECT_EQ(message, "");

    QImage image;
    if (c.format) {
        QFile file(QString::fromStdString(output));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Read as the format it claims to be, not guessed from the name.
        image = QImage::fromData(file.readAll(), c.format);
    } else {
        std::string log;
        const bool eps = std::string(c.name).ends_with(".eps");
        image = RenderWithGhostscript(output, eps, log);
        // Checked after the render: a null image with gs present is a failure, while a missing gs
        // is a skip.
        if (QStandardPaths::findExecutable("gs").isEmpty())
            GTEST_SKIP() << "Ghostscript is not installed";
        ASSERT_FALSE(image.isNull()) << log;
    }
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), Width);
    EXPECT_EQ(image.height(), Height);
    for (const Probe& p : probes) {
        EXPECT_TRUE(Near(image.pixelColor(p.x, p.y), p.color, c.tolerance))
            << c.name << " at " << p.x << "," << p.y << ": "
            << Str(image.pixelColor(p.x, p.y).name());
    }
    // Only the input and the output are left in the folder.
    EXPECT_EQ(Files().size(), c.format ? 2 : 3) << Str(Files().join(' '));
}

// "PLOT.PNG" shows that the extension is matched without regard to case. Test names may not
// contain '.', so the generator turns it into '_'.
INSTANTIATE_TEST_SUITE_P(
    Formats, ImConvertFormats,
    ::testing::Values(FormatCase{"plot.bmp", "BMP", 0}, FormatCase{"plot.png", "PNG", 0},
                      FormatCase{"plot.jpg", "JPEG", 24}, FormatCase{"plot.jpeg", "JPEG", 24},
                      FormatCase{"plot.tif", "TIFF", 0}, FormatCase{"PLOT.PNG", "PNG", 0},
                      FormatCase{"plot.eps", nullptr, 0}, FormatCase{"plot.pdf", nullptr, 0}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == '.') ch = '_';
        return n;
    });

TEST_F(ImConvert, TheEpsFileIsEncapsulatedPostScriptOfTheImageSize) {
    const std::string output = Path("plot.eps");
    std::string message;
    ASSERT_EQ(ornIm::imConvert(Input, output, 24, message), 1) << message;
    QFile file(QString::fromStdString(output));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("%!PS-Adobe-3.0 EPSF-3.0\n"));
    EXPECT_TRUE(text.contains("\n%%BoundingBox: 0 0 64 48\n"));
    EXPECT_TRUE(text.endsWith("%%EOF\n"));
    // Every line of the EPS text must be at most 255 bytes long.
    for (const QByteArray& line : text.split('\n')) EXPECT_LE(line.size(), 255);
}

// Noise and long runs side by side: every kind of run the encoder makes, and
// ASCII85 groups of every length, come back pixel for pixel.
TEST_F(ImConvert, EpsSamplesSurviveGhostscriptPixelForPixel) {
    if (QStandardPaths::findExecutable("gs").isEmpty())
        GTEST_SKIP() << "Ghostscript is not installed";
    // The odd sizes give ASCII85 groups of every length at row and file ends. Noise fills
    // alternate 37-by-13 blocks: (40,0) gives (1+0)%2=1, so it lies in a patterned block. There,
    // x%3==0 gives orange and any other x gives green.
    QImage image(203, 61, QImage::Format_RGB888);
    // A fixed seed makes the noise the same on every run.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool noise = (x / 37 + y / 13) % 2 == 0;
            image.setPixelColor(x, y,
                                noise ? QColor::fromRgb(random.generate() | 0xff000000u)
                                      : QColor(x % 3 ? 0 : 255, 128, 0));
        }
    }
    const std::string input = Path("noise.bmp");
    ASSERT_TRUE(image.save(QString::fromStdString(input), "BMP"));
    const std::string output = Path("noise.eps");
    std::string message, log;
    ASSERT_EQ(ornIm::imConvert(input, output, 24, message), 1) << message;
    // Converting to the source format makes pixel() values comparable one for one.
    const QImage back =
        RenderWithGhostscript(output, true, log).convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(back.isNull()) << log;
    ASSERT_EQ(back.size(), image.size());
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) differing += back.pixel(x, y) != image.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

struct FailureCase {
    const char* what;
    const char* output;  // relative to the folder
    int bits;
    bool badInput;
    // A substring the failure message must contain.
    const char* messagePart;
};

class ImConvertFailures : public ImConvert, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ImConvertFailures, ReportAndWriteNothing) {
    const FailureCase& c = GetParam();
    const std::string input = c.badInput ? Path("missing.bmp") : Input;
    std::string message;
    EXPECT_EQ(ornIm::imConvert(input, Path(c.output), c.bits, message), 0);
    EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
    // On failure no partial output or temporary file may remain; for MissingFolder no folder is
    // created either.
    EXPECT_EQ(Files(), QStringList{"tl_tmp_.bmp"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImConvertFailures,
    ::testing::Values(FailureCase{"MissingFolder", "no/such/folder/plot.png", 24, false,
                                  "Cannot write"},
                      FailureCase{"Metafile", "plot.wmf", 24, false, "Format not supported"},
                      FailureCase{"NoExtension", "plot", 24, false, "Format not supported"},
                      FailureCase{"MissingInput", "plot.png", 24, true, "Cannot read"},
                      FailureCase{"Depth", "plot.png", 8, false, "colour depth"}),
    [](const auto& info) { return std::string(info.param.what); });

// A full disk, made by a file-size limit: the write fails, the user's older
// file keeps its content and no temporary file is left beside it.
TEST_F(ImConvert, AFullDiskLeavesTheOlderFileAndNoTemporary) {
    const std::string output = Path("plot.bmp");
    {
        QFile old(QString::fromStdString(output));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older plot");
    }
    // A 400-by-400 RGB image is 480000 bytes of pixels, far past the 4096-byte file-size limit set
    // below.
    QImage big(400, 400, QImage::Format_RGB888);
    big.fill(Qt::gray);
    const std::string input = Path("big.png");
    ASSERT_TRUE(big.save(QString::fromStdString(input), "PNG"));

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default a write beyond RLIMIT_FSIZE raises SIGXFSZ, which ends the process. Ignoring the
    // signal makes the write fail with an error instead.
    sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered, so the old limit can be restored afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    const int result = ornIm::imConvert(input, output, 24, message);
    // The limit and the handler are restored before any assertion, so later tests are not held to
    // 4096 bytes.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, previous);

    EXPECT_EQ(result, 0);
    EXPECT_NE(message.find("Cannot write"), std::string::npos) << message;
    QFile old(QString::fromStdString(output));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "older plot");
    QStringList files = Files();
    files.sort();
    // Sorted, so the listing does not depend on directory order; a temporary file would show up as
    // an extra name.
    EXPECT_EQ(files, (QStringList{"big.png", "plot.bmp", "tl_tmp_.bmp"}));
}

TEST_F(ImConvert, AReadOnlyFolderIsReported) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    QDir(Dir.path()).mkdir("locked");
    const QString locked = Dir.filePath("locked");
    // Read and execute only: the folder can be listed, but no file can be created in it.
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    std::string message;
    EXPECT_EQ(ornIm::imConvert(Input, Str(locked + "/plot.png"), 24, message), 0);
    EXPECT_NE(message.find("Cannot write"), std::string::npos) << message;
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // Write permission is given back so the temporary folder can be deleted.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
