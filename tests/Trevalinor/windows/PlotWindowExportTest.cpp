// The plot window's output: the image with its annotations on the clipboard,
// and one annotated, contoured plot written in every export format and read
// back by programs of other makers; scratch bitmaps of their own in the
// private folder; a full disk, a refused format and a failing drawing leave
// no file behind and the window as it was.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <QWidget>
#include <csignal>
#include <fstream>
#include <stdexcept>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/resources/SelectByRegionIds.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "platform/owl/Printer.h"
#include "tests/Trevalinor/windows/PlotWindowUi.h"
#include "tests/support/graphics/OutsideReaders.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/support/gui/Mouse.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/files/FileManager.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/StereoPlot.h"

namespace plotWindowTest {
namespace {

using testSupport::runCommand;

std::string Str(const QString& s) {
    return s.toStdString();
}

bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The share of pixels of the area that agree within the tolerance with a
// pixel of the other picture at most slack pixels away (a renderer of
// another maker may place an edge a pixel off).
double Agreement(const QImage& a, const QImage& b, const QRect& area, int tolerance, int slack) {
    int same = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            bool near = false;
            for (int dy = -slack; dy <= slack && !near; ++dy)
                for (int dx = -slack; dx <= slack && !near; ++dx)
                    near = b.valid(x + dx, y + dy) &&
                           Near(a.pixel(x, y), b.pixel(x + dx, y + dy), tolerance);
            if (near) ++same;
        }
    return static_cast<double>(same) / (area.width() * area.height());
}

// A file size limit for the life of the object: writes beyond it fail as on
// a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Before);
        Previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = Before;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &Before);
        std::signal(SIGXFSZ, Previous);
    }

private:
    rlimit Before{};
    void (*Previous)(int) = nullptr;
};

// A stereo plot whose drawing can be made to fail.
class FailingPlot : public kxCore::StereoPlot {
public:
    using kxCore::StereoPlot::StereoPlot;
    bool Fail = false;
    void generatePlot() override {
        if (Fail) throw std::runtime_error("the drawing failed");
        kxCore::StereoPlot::generatePlot();
    }
};

class PlotExport : public PlotWindowUiTest {
protected:
    void SetUp() override {
        PlotWindowUiTest::SetUp();
        ASSERT_TRUE(Scratch.isValid());
        ASSERT_TRUE(Out.isValid());
    }
    // The clustered data contoured, with an annotation by the poles.
    TPlotMDIChild* AnnotatedContouredWindow() {
        TPlotMDIChild* window = PlottedStereoWindow("Annotated contours");
        kxCore::ContourParams kamb;
        kamb.contourMethod() = kxCore::Contour_Kamb;
        kamb.signifSigma() = 2.0;
        kamb.gridSize() = 50;
        kamb.types().planes(true);
        EXPECT_TRUE(tlCommand::CommandManager::instance().doCommand(
            window->GetDocumentId(), std::make_shared<ContourPlotCommand>(window, kamb)));
        const auto annotation = AddAnnotation(*window, "Cluster A");
        EXPECT_TRUE(annotation);
        if (annotation) {
            const owl::TPoint from(static_cast<int>(annotation->centerPoint().x()),
                                   static_cast<int>(annotation->centerPoint().y()));
            Drag(*window, {from, {PoleX - 10, PoleY + 45}});
        }
        window->GetClientHandle()->repaint();
        return window;
    }
    std::string OutPath(const char* name) const { return Str(Out.filePath(name)); }
    QStringList Files(const QTemporaryDir& dir) const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir Scratch;
    QTemporaryDir Out;
};

TEST_F(PlotExport, TheClipboardTakesTheImageWithTheAnnotationsBurntIn) {
    TPlotMDIChild* window = PlottedStereoWindow();
    const QImage plot = Image(*window);
    window->SendCommand(CM_COPY);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), plot);

    AddAnnotation(*window, "Cluster A");
    driver.ExpectPopupMenu(CM_COPY);
    owl::testing::RightClick(*window, {60, 420});
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    const QImage shown = Shown(*window);
    ASSERT_EQ(copied.size(), plot.size());
    const QRect client(0, 0, shown.width(), shown.height());
    EXPECT_EQ(Part(copied, client), Part(shown, client));
    EXPECT_NE(copied, plot);
    EXPECT_EQ(Image(*window), plot);
}

// The output end to end: one annotated, contoured plot in every
// format the save dialog offers but the metafile, each opened by an outside
// reader, each showing the plot and its annotation.
TEST_F(PlotExport, TheAnnotatedContouredPlotOpensInOutsideReaders) {
    TPlotMDIChild* window = AnnotatedContouredWindow();
    const QImage shown = Shown(*window);
    const QImage picture = shown.copy(0, 0, Image(*window).width(), Image(*window).height());
    ASSERT_TRUE(shown.save("plot_export_window.png"));
    const QRect plotArea(0, 0, 444, 444);

    // Pictures: Qt's readers for the bitmaps, pdftoppm for PDF, Ghostscript for EPS.
    const struct {
        const char* Name;
        const char* Render;  // a command that turns %in into %out.png, or null for Qt's reader
        int Tolerance;
        double Agreeing;  // the share of the plot's pixels that must agree
    } pictures[] = {
        {"plot.png", nullptr, 0, 1.0},
        {"plot.bmp", nullptr, 0, 1.0},
        {"plot.tif", nullptr, 0, 1.0},
        {"plot.jpg", nullptr, 60, 0.98},
        // pdftoppm smooths the picture it draws.
        {"plot.pdf", "pdftoppm -png -r 72 -singlefile %in %out", 60, 0.97},
        {"plot.eps",
         "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r72 "
         "-sOutputFile=%out.png %in",
         0, 1.0},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.Name);
        window->Changed = true;
        const std::string file = OutPath(p.Name);
        ASSERT_TRUE(window->ExportBitmapFile(file, Str(Scratch.path())));
        EXPECT_FALSE(window->Changed);
        std::string read = file;
        if (p.Render) {
            std::string command = p.Render;
            command.replace(command.find("%in"), 3, file);
            command.replace(command.find("%out"), 4, file + ".render");
            const auto [status, output] = runCommand(command);
            ASSERT_EQ(status, 0) << output;
            read = file + ".render.png";
        }
        QImageReader reader(QString::fromStdString(read));
        const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(back.isNull()) << Str(reader.errorString());
        ASSERT_EQ(back.size(), picture.size());
        EXPECT_GE(Agreement(back, picture, plotArea, p.Tolerance, p.Render ? 1 : 0), p.Agreeing);
        if (p.Render)
            QFile::copy(QString::fromStdString(read), QString("plot_export_") + p.Name + ".png");
    }

    // Drawings: ezdxf audits the DXF file; Ghostscript runs the Illustrator file.
    window->Changed = true;
    ASSERT_TRUE(window->ExportVectorFile(kxCore::Dxf_Format, OutPath("plot.dxf")));
    EXPECT_FALSE(window->Changed);
    testSupport::TempFile script(".py");
    std::ofstream(script.path()) << R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
print("texts", "|".join(e.dxf.text for e in doc.modelspace() if e.dxftype() == "TEXT"))
)";
    const auto [dxfStatus, dxf] =
        runCommand("/usr/bin/python3 " + script.name() + " " + OutPath("plot.dxf"));
    ASSERT_EQ(dxfStatus, 0) << dxf;
    EXPECT_NE(dxf.find("errors 0\n"), std::string::npos) << dxf;
    EXPECT_NE(dxf.find("Cluster A"), std::string::npos) << dxf;
    EXPECT_NE(dxf.find("Lower Hem."), std::string::npos) << dxf;

    ASSERT_TRUE(window->ExportVectorFile(kxCore::Ai_Format, OutPath("plot.ai")));
    testSupport::TempFile ps(".ps");
    {
        std::ifstream ai(OutPath("plot.ai"), std::ios::binary);
        std::ofstream out(ps.path(), std::ios::binary);
        out << testSupport::illustratorOperators() << ai.rdbuf() << "count (STACK=) print =\n";
    }
    const auto [aiStatus, ai] =
        runCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + ps.name());
    ASSERT_EQ(aiStatus, 0) << ai;
    EXPECT_NE(ai.find("STACK=0\n"), std::string::npos) << ai;
    std::ifstream aiText(OutPath("plot.ai"));
    const std::string aiContent((std::istreambuf_iterator<char>(aiText)),
                                std::istreambuf_iterator<char>());
    EXPECT_NE(aiContent.find("( Cluster A ) Tx"), std::string::npos);
    QFile::copy(QString::fromStdString(OutPath("plot.dxf")), "plot_export_plot.dxf");
    QFile::copy(QString::fromStdString(OutPath("plot.ai")), "plot_export_plot.ai");
    // The window still shows its own plot through its own port.
    EXPECT_EQ(Shown(*window), shown);
    EXPECT_EQ(window->Plot()->port(), window->Port);
}

// The scratch bitmap has a name of its own in the private folder and goes
// when the export is done: a file planted under the fixed name is neither
// read nor overwritten, and nothing appears beside the folder.
TEST_F(PlotExport, TheScratchBitmapIsPrivateAndGoesAfterwards) {
    TPlotMDIChild* window = AnnotatedContouredWindow();
    const std::string folder = Str(Scratch.path());
    { std::ofstream(folder + "/tl_tmp_.bmp") << "planted"; }
    for (const char* name : {"plot.png", "plot.eps"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(window->ExportBitmapFile(OutPath(name), folder));
        EXPECT_EQ(Files(Scratch), QStringList{"tl_tmp_.bmp"});
        std::ifstream planted(folder + "/tl_tmp_.bmp");
        std::string content;
        planted >> content;
        EXPECT_EQ(content, "planted");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(folder + "tl_tmp_.bmp")));
    }
    EXPECT_EQ(Files(Out), (QStringList{"plot.eps", "plot.png"}));
}

// A failed export end to end: on a full disk the user is told,
// the window stays changed, and neither the file nor a scratch file is left;
// an older file of that name stays as it was.
TEST_F(PlotExport, AFullDiskLeavesNoFileAndTheWindowChanged) {
    TPlotMDIChild* window = AnnotatedContouredWindow();
    window->Changed = true;
    { std::ofstream(OutPath("plot.dxf")) << "older"; }
    driver.ExpectMessage(owl::IDOK);
    bool picture = true, drawing = true;
    {
        FullDisk full(4096);
        picture = window->ExportBitmapFile(OutPath("plot.png"), Str(Scratch.path()));
        drawing = window->ExportVectorFile(kxCore::Dxf_Format, OutPath("plot.dxf"));
    }
    EXPECT_FALSE(picture);
    EXPECT_FALSE(drawing);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "File save error");
    EXPECT_EQ(driver.Messages()[0].Text.rfind("General file writing error\n", 0), 0u)
        << driver.Messages()[0].Text;
    EXPECT_TRUE(window->Changed);
    EXPECT_TRUE(Files(Scratch).isEmpty());
    EXPECT_EQ(Files(Out), QStringList{"plot.dxf"});
    std::ifstream older(OutPath("plot.dxf"));
    std::string content;
    older >> content;
    EXPECT_EQ(content, "older");
}

// Save As / Export (and Save, which asks for a name) from the menu with the
// plot window active: the file takes the format its name names, the user is
// told, and the window is saved.
TEST_F(PlotExport, SaveAsFromTheMenuWritesTheFormatOfTheName) {
    TPlotMDIChild* window = AnnotatedContouredWindow();
    const QImage picture = Image(*window);
    const struct {
        int Command;
        const char* Name;
        int Filter;  // the entry of the save dialog's list
    } saves[] = {{CM_SAVEAS, "menu.png", 7}, {CM_SAVE, "menu.dxf", 3}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.Name);
        window->Changed = true;
        driver.ExpectFileSave(OutPath(save.Name), save.Filter);
        driver.ExpectMessage(owl::IDOK);
        frame->EvCommand(save.Command);
        ASSERT_FALSE(driver.Messages().empty());
        EXPECT_EQ(driver.Messages().back().Caption, "Plot Save");
        EXPECT_EQ(driver.Messages().back().Text,
                  std::string("Plot saved successfully:\n") + OutPath(save.Name));
        EXPECT_FALSE(window->Changed);
        EXPECT_FALSE(client->ExportingPlot);
    }
    EXPECT_EQ(driver.FileDialogs().back().DefExt, "bmp");
    EXPECT_EQ(QImage(QString::fromStdString(OutPath("menu.png"))).size(), picture.size());
    // The drawing, not a picture: the plot's text and the annotation as DXF text.
    std::ifstream dxf(OutPath("menu.dxf"));
    const std::string drawing((std::istreambuf_iterator<char>(dxf)),
                              std::istreambuf_iterator<char>());
    EXPECT_NE(drawing.find("ENTITIES"), std::string::npos);
    EXPECT_NE(drawing.find("Cluster A"), std::string::npos);
}

// The type list left at its first entry (Illustrator): a name typed with an
// extension of the list keeps it and its format, any other name gets the
// entry's. The question about an existing file names the file that will be
// written; No writes nothing and leaves the dialog to choose again.
TEST_F(PlotExport, SaveAsWritesTheNameTypedAndAsksBeforeReplacingIt) {
    TPlotMDIChild* window = PlottedStereoWindow();
    constexpr int Illustrator = 1;
    const struct {
        const char* typed;
        const char* written;
        const char* start;  // of the file: a PNG picture or an Illustrator drawing
    } names[] = {{"typed.png", "typed.png", "\x89PNG"},
                 {"typed", "typed.ai", "%!PS-Adobe"},
                 {"typed.foo", "typed.foo.ai", "%!PS-Adobe"}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.typed);
        const std::size_t shown = driver.Messages().size();
        driver.ExpectFileSave(OutPath(n.typed), Illustrator);
        driver.ExpectMessage(owl::IDOK);
        frame->EvCommand(CM_SAVEAS);
        ASSERT_EQ(driver.Messages().size(), shown + 1);
        EXPECT_EQ(driver.Messages().back().Text, "Plot saved successfully:\n" + OutPath(n.written));
        std::ifstream written(OutPath(n.written), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(written)), {});
        EXPECT_EQ(bytes.rfind(n.start, 0), 0u);
    }
    EXPECT_EQ(Files(Out), (QStringList{"typed.ai", "typed.foo.ai", "typed.png"}));

    // Again, answering No: nothing is written, and the dialog shows again.
    std::ifstream in(OutPath("typed.png"), std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), {});
    window->Changed = true;
    const std::size_t shown = driver.Messages().size();
    driver.ExpectFileSave(OutPath("typed.png"), Illustrator);
    driver.ExpectMessage(owl::IDNO);
    driver.ExpectFileCancel();
    frame->EvCommand(CM_SAVEAS);
    ASSERT_EQ(driver.Messages().size(), shown + 1);
    EXPECT_EQ(driver.Messages().back().Caption, "Save As");
    EXPECT_EQ(driver.Messages().back().Text,
              "typed.png already exists.\nDo you want to replace it?");
    std::ifstream after(OutPath("typed.png"), std::ios::binary);
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(after)), {}) == before);
    EXPECT_EQ(Files(Out), (QStringList{"typed.ai", "typed.foo.ai", "typed.png"}));
    EXPECT_TRUE(window->Changed);

    // A name made by adding the extension is asked about as well; Yes writes it.
    driver.ExpectFileSave(OutPath("typed"), Illustrator);
    driver.ExpectMessage(owl::IDYES);
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_SAVEAS);
    ASSERT_EQ(driver.Messages().size(), shown + 3);
    EXPECT_EQ(driver.Messages()[shown + 1].Text,
              "typed.ai already exists.\nDo you want to replace it?");
    EXPECT_EQ(driver.Messages()[shown + 2].Text,
              "Plot saved successfully:\n" + OutPath("typed.ai"));
    EXPECT_FALSE(window->Changed);
}

// A failed export from the menu, end to end: on a full disk the
// user is told, the window stays changed, and no file is left, neither the
// picture nor the scratch bitmap in the program's scratch folder.
TEST_F(PlotExport, SaveAsOntoAFullDiskSaysSoAndKeepsTheWindowChanged) {
    TPlotMDIChild* window = AnnotatedContouredWindow();
    kxCore::FileManager& files = kxCore::FileManager::instance();
    const std::string scratchBefore = files.tempPath();
    files.tempPath(Str(Scratch.path()));
    for (const char* name : {"full.png", "full.ai"}) {
        SCOPED_TRACE(name);
        window->Changed = false;
        driver.ExpectFileSave(OutPath(name), std::string(name) == "full.png" ? 7 : 1);
        driver.ExpectMessage(owl::IDOK);
        if (std::string(name) == "full.png") driver.ExpectMessage(owl::IDOK);  // the write error
        {
            FullDisk full(4096);
            frame->EvCommand(CM_SAVEAS);
        }
        ASSERT_FALSE(driver.Messages().empty());
        EXPECT_EQ(driver.Messages().back().Caption, "Plot Save");
        EXPECT_EQ(driver.Messages().back().Text,
                  std::string("An error occurred saving plot:\n") + OutPath(name));
        EXPECT_TRUE(window->Changed);
        EXPECT_TRUE(Files(Out).isEmpty());
        EXPECT_TRUE(Files(Scratch).isEmpty());
    }
    files.tempPath(scratchBefore);
}

// The window's commands together while the region dialog shows its cone over
// an annotated plot: the copy, the printout and the saved picture hold the
// plot and the annotation but never the cone; the window's image stays as it
// was, the cone stays shown, and OK still selects by it.
TEST_F(PlotExport, CopyPrintAndSaveWhileTheConeIsOpenLeaveTheConeOut) {
    TPlotMDIChild* window = AnnotatedContouredWindow();
    window->GetClientHandle()->repaint();
    const QImage image = Image(*window);
    const QImage annotated = Shown(*window);
    const QRect plotArea(0, 0, image.width(), image.height());
    window->SendCommand(CM_SELECTBYREGION);
    // The dialog starts from the last cone of the run: every value is set.
    driver.PlayModeless(SelectByRegionIds::Dialog,
                        owl::testing::DialogScript()
                            .Slide(SelectByRegionIds::AzimuthSlider, 30)
                            .Slide(SelectByRegionIds::PlungeSlider, 40)
                            .Slide(SelectByRegionIds::HalfAngleSlider, 30));
    ASSERT_TRUE(window->RegionActive);
    const QImage withCone = Shown(*window);
    ASSERT_NE(Part(withCone, plotArea), Part(annotated, plotArea));

    frame->EvCommand(CM_COPY);
    EXPECT_EQ(
        Part(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), plotArea),
        Part(annotated, plotArea));

    testSupport::TempFile pdf(".pdf");
    owl::TPrinter printer;
    driver.ExpectPrint(true, pdf.name());
    EXPECT_TRUE(window->Print(&printer));
    const auto [printed, output] = runCommand("pdftotext '" + pdf.name() + "' -");
    ASSERT_EQ(printed, 0) << output;
    EXPECT_NE(output.find("Cluster A"), std::string::npos) << output;

    window->Changed = true;
    driver.ExpectFileSave(OutPath("cone.png"), 7);
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_SAVEAS);
    EXPECT_EQ(driver.Messages().back().Text, "Plot saved successfully:\n" + OutPath("cone.png"));
    const QImage saved =
        QImage(QString::fromStdString(OutPath("cone.png"))).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Part(saved, plotArea), Part(annotated, plotArea));

    window->GetClientHandle()->repaint();
    EXPECT_EQ(Image(*window), image);
    EXPECT_EQ(Shown(*window), withCone);
    driver.PlayModeless(SelectByRegionIds::Dialog, owl::testing::DialogScript().Press(owl::IDOK));
    EXPECT_FALSE(window->RegionActive);
    EXPECT_EQ(Stand->Received, std::vector<int>{CM_HIGHLIGHTSELECTION});
    EXPECT_EQ(Part(Shown(*window), plotArea), Part(annotated, plotArea));
}

TEST_F(PlotExport, AMetafileIsRefused) {
    TPlotMDIChild* window = PlottedStereoWindow();
    window->Changed = true;
    driver.ExpectMessage(owl::IDOK);
    EXPECT_FALSE(window->ExportVectorFile(kxCore::Wmf_Format, OutPath("plot.wmf")));
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Export plot error");
    EXPECT_EQ(driver.Messages()[0].Text, "Format not supported.");
    EXPECT_TRUE(window->Changed);
    EXPECT_TRUE(Files(Out).isEmpty());
}

// A drawing that fails part way leaves no file, and the window's plot draws
// through the window's own port again.
TEST_F(PlotExport, AFailedDrawingHandsTheWindowItsPortBack) {
    std::shared_ptr<kxCore::Plot> managed = kxCore::PlotManager::instance().construct("Stereo");
    auto plot = std::make_shared<FailingPlot>(kxCore::StereoPlotParams());
    plot->id(managed->id());
    auto* window = new TPlotMDIChild(*client, plot->id(), plot, &client->PlotDisplay);
    window->Create();
    window->ShowWindow(owl::SW_SHOW);
    window->Changed = true;
    plot->Fail = true;
    EXPECT_FALSE(window->ExportVectorFile(kxCore::Dxf_Format, OutPath("plot.dxf")));
    EXPECT_EQ(plot->port(), window->Port);
    EXPECT_TRUE(window->Changed);
    EXPECT_TRUE(Files(Out).isEmpty());
    plot->Fail = false;
    window->Changed = false;
}

}  // namespace
}  // namespace plotWindowTest
