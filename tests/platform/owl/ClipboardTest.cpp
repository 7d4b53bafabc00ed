// The clipboard: text, the private marker format and images, as other
// programs see them through Qt and as the program reads them back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "platform/owl/Clipboard.h"
#include "platform/owl/Gdi.h"
#include "platform/owl/detail/Qt.h"

namespace {

// The payload written under the private format and expected back unchanged.
const std::string Marker = "Trevalinor Binary Data";

// What other programs see: text on the system clipboard (none when empty).
bool SystemHasText() {
    // mimeData may be null, so it is checked before use.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

class Clipboard : public ::testing::Test {
protected:
    // The Qt application must exist before QApplication::clipboard is used. Clearing gives every
    // test an empty clipboard.
    void SetUp() override {
        owl::detail::EnsureApplication();
        QApplication::clipboard()->clear();
        // Registered again in each test; the same name is expected to give the same id each time.
        Private = owl::TClipboard::RegisterFormat("CF_TREVALINOR");
    }
    owl::uint Private = 0;
};

TEST_F(Clipboard, ANameRegistersOnceAsItsOwnMimeType) {
    EXPECT_NE(Private, 0u);
    EXPECT_NE(Private, owl::CF_TEXT);
    EXPECT_EQ(owl::TClipboard::RegisterFormat("CF_TREVALINOR"), Private);
    EXPECT_NE(owl::TClipboard::RegisterFormat("CF_OTHER_FORMAT"), Private);
}

TEST_F(Clipboard, TextAndMarkerRoundTrip) {
    // CRLF line ends must come back byte for byte, with no newline conversion.
    const std::string rows = "Plane\t120\t35\r\nLine\t4\t80\r\n";
    {
        owl::TClipboard clip;
        ASSERT_TRUE(clip.Open());
        ASSERT_TRUE(clip.Empty());
        EXPECT_TRUE(clip.SetText(owl::CF_TEXT, rows));
        EXPECT_TRUE(clip.SetText(Private, Marker));
        // Published at Close, not before.
        EXPECT_FALSE(SystemHasText());
        clip.Close();
    }
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toStdString(), rows);
    EXPECT_EQ(data->data("application/x-trevalinor").toStdString(), Marker);

    owl::TClipboard clip;
    EXPECT_TRUE(clip.IsFormatAvailable(owl::CF_TEXT));
    EXPECT_TRUE(clip.IsFormatAvailable(Private));
    std::string text, marker;
    EXPECT_TRUE(clip.GetText(owl::CF_TEXT, text));
    EXPECT_TRUE(clip.GetText(Private, marker));
    EXPECT_EQ(text, rows);
    EXPECT_EQ(marker, Marker);
}

TEST_F(Clipboard, EmptyTakesAwayWhatWasThere) {
    QApplication::clipboard()->setText("12 34");
    owl::TClipboard clip;
    ASSERT_TRUE(clip.Open());
    EXPECT_TRUE(clip.IsFormatAvailable(owl::CF_TEXT));
    ASSERT_TRUE(clip.Empty());
    clip.Close();
    // IsFormatAvailable works without Open and reflects the clipboard as it is after Close.
    EXPECT_FALSE(clip.IsFormatAvailable(owl::CF_TEXT));
    EXPECT_FALSE(clip.IsFormatAvailable(Private));
}

TEST_F(Clipboard, TextOfAnotherProgramIsTextButNoMarker) {
    QApplication::clipboard()->setText("45 30\n");
    owl::TClipboard clip;
    EXPECT_TRUE(clip.IsFormatAvailable(owl::CF_TEXT));
    EXPECT_FALSE(clip.IsFormatAvailable(Private));
    // Starting with "stale" shows that a failed GetText clears its output.
    std::string text, marker = "stale";
    EXPECT_TRUE(clip.GetText(owl::CF_TEXT, text));
    EXPECT_EQ(text, "45 30\n");
    EXPECT_FALSE(clip.GetText(Private, marker));
    EXPECT_EQ(marker, "");
}

TEST_F(Clipboard, AClosedClipboardTakesNothing) {
    owl::TClipboard clip;
    // Before Open, every write is refused. A second Open fails while the clipboard is open, and an
    // unregistered id is refused even when it is open.
    EXPECT_FALSE(clip.Empty());
    EXPECT_FALSE(clip.SetText(owl::CF_TEXT, "x"));
    EXPECT_FALSE(clip.SetBitmap(owl::TBitmap(2, 2)));
    ASSERT_TRUE(clip.Open());
    EXPECT_FALSE(clip.Open());
    EXPECT_FALSE(clip.SetText(0xBEEF, "unregistered"));
    clip.Close();
    EXPECT_FALSE(SystemHasText());
}

TEST_F(Clipboard, ABitmapArrivesAsAnImageOfItsSizeAndPixels) {
    owl::TBitmap bitmap(20, 10);
    bitmap.GetImage().fill(QColor(255, 255, 255));
    bitmap.GetImage().setPixelColor(3, 7, QColor(0, 0, 255));
    {
        owl::TClipboard clip;
        ASSERT_TRUE(clip.Open());
        ASSERT_TRUE(clip.Empty());
        EXPECT_TRUE(clip.SetBitmap(bitmap));
        clip.Close();
    }
    owl::TClipboard clip;
    EXPECT_TRUE(clip.IsFormatAvailable(owl::CF_BITMAP));
    // A bitmap alone publishes no text format.
    EXPECT_FALSE(clip.IsFormatAvailable(owl::CF_TEXT));
    const QImage image = QApplication::clipboard()->image();
    ASSERT_EQ(image.size(), QSize(20, 10));
    EXPECT_EQ(image.pixelColor(3, 7), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 255, 255));
}

// Reading the clipboard is the first thing the paste enabler does; it may come
// before any window made the Qt application.
TEST(ClipboardFirstUse, ReadingBeforeAnyWindowDoesNotCrash) {
    // The threadsafe style starts the test binary again and runs only this statement. The child
    // therefore has made no Qt application, and the exit code is 0 only when reading returns with
    // empty text.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            owl::TClipboard clip;
            std::string text;
            clip.GetText(owl::CF_TEXT, text);
            std::exit(text.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
