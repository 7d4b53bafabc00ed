// The data window and the clipboard: rows copied as text and for pasting into
// a data window, pasted (with their attributes) into another dataset, never
// taken from a copy the clipboard no longer names, cut only once copied, and
// dragged from one window onto another.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <sstream>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/TextEntryIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/DataClipboard.h"
#include "tests/Trevalinor/windows/DataWindowFixture.h"
#include "tests/support/core/DatasetItems.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Mouse.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/files/FileManager.h"

namespace {

using dataWindowTest::ColumnOf;
using dataWindowTest::ColumnTexts;
using dataWindowTest::PlanesFile;
using dataWindowTest::RowPoint;
using kxCore::SelectionManager;
using Strings = std::list<std::string>;

const char* const Private_Mime = "application/x-trevalinor";

std::string ClipboardText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data ? data->text().toStdString() : std::string();
}
std::string ClipboardMark() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data ? data->data(Private_Mime).toStdString() : std::string();
}
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class DataClipboardTest : public dataWindowTest::WindowTest<TTalvioMDIClient> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        QApplication::clipboard()->clear();
    }
    void TearDown() override {
        QApplication::clipboard()->clear();
        WindowTest::TearDown();
    }
    static std::shared_ptr<kxCore::Data> DataOf(TDataDisplayMDIChild& window) {
        return kxCore::DataManager::instance().getDatasetFromId(window.GetDatasetId());
    }
    std::vector<std::string> Strikes(const TDataDisplayMDIChild& window) {
        return ColumnTexts(window, ColumnOf(window, "Strike"));
    }
    // The source: six planes, the first three "Bedding", the fifth "Joint".
    TDataDisplayMDIChild* OpenSource() {
        TDataDisplayMDIChild* window = Open(source.Name());
        if (!window) return nullptr;
        const auto data = DataOf(*window);
        data->createAttribute("Bedding");
        data->createAttribute("Joint");
        const auto& list = data->getDataList();
        for (int i : {0, 1, 2}) data->assignAttributesToSingle({"Bedding"}, *list[i], true);
        data->assignAttributesToSingle({"Joint"}, *list[4], true);
        window->UpdateDisplay();
        return window;
    }

    PlanesFile source{{10, 20, 30, 40, 50, 60}};
    PlanesFile target{{300}};
    owl::testing::Driver driver;
};

// Five rows copied into another dataset's window arrive with their
// attributes; the clipboard's text holds the columns the window shows.
TEST_F(DataClipboardTest, CopiedRowsArriveInAnotherDatasetWithTheirAttributes) {
    TDataDisplayMDIChild* from = OpenSource();
    TDataDisplayMDIChild* to = Open(target.Name());
    ASSERT_TRUE(from && to);
    Activate(from);
    from->GetGrid()->SelectRows({0, 1, 2, 3, 4}, true);
    from->SendCommand(CM_COPY);
    EXPECT_EQ(SelectionManager::instance().getSelCount(SelectionManager::Copied_Data), 5u);
    // The text: the five rows as the window shows them, column for column
    // (empty cells at a row's end left out).
    const std::vector<std::string> lines = Lines(ClipboardText());
    ASSERT_EQ(lines.size(), 5u);
    for (int row = 0; row < 5; ++row) {
        std::string shown;
        from->GetGrid()->GetRowText(shown, 1024, row);
        shown.erase(shown.find_last_not_of('\t') + 1);
        EXPECT_EQ(lines[row], shown) << row;
    }
    EXPECT_EQ(ClipboardMark().substr(0, 23), std::string("Trevalinor Binary Data") + '\0');

    Activate(to);
    to->SendCommand(CM_PASTE);
    EXPECT_THAT(Strikes(*to), ::testing::ElementsAre("300", "10", "20", "30", "40", "50"));
    const auto data = DataOf(*to);
    std::vector<Strings> attributes;
    for (const auto& datum : data->getDataList())
        attributes.push_back(testSupport::labelsOf(*data, *datum));
    EXPECT_EQ(attributes,
              (std::vector<Strings>{{}, {"Bedding"}, {"Bedding"}, {"Bedding"}, {}, {"Joint"}}));
    EXPECT_TRUE(to->Changed);
    EXPECT_FALSE(from->Changed);
    EXPECT_EQ(DataOf(*from)->size(), 6u);
}

TEST_F(DataClipboardTest, CopyWithNothingSelectedLeavesTheClipboardAlone) {
    TDataDisplayMDIChild* from = OpenSource();
    ASSERT_NE(from, nullptr);
    QApplication::clipboard()->setText("kept");
    SelectionManager::instance().setSelectedData({kxCore::GeoDataId(1, 1)},
                                                 SelectionManager::Copied_Data);
    from->SendCommand(CM_COPY);
    EXPECT_EQ(ClipboardText(), "kept");
    EXPECT_EQ(SelectionManager::instance().getSelCount(SelectionManager::Copied_Data), 0u);
}

// A mark that names another run of the program (whose scratch file
// this one cannot read), or a copy this run has since replaced, is not
// pasted as rows: the scratch file's rows would be stale. The text that came
// with it opens in the text entry instead.
TEST_F(DataClipboardTest, OnlyTheCopyTheScratchFileHoldsIsPastedAsRows) {
    TDataDisplayMDIChild* from = OpenSource();
    TDataDisplayMDIChild* to = Open(target.Name());
    ASSERT_TRUE(from && to);
    from->GetGrid()->SelectRows({0, 1}, true);
    from->SendCommand(CM_COPY);
    const std::string ours = ClipboardMark();
    Activate(to);

    for (const std::string& mark :
         {std::string("Trevalinor Binary Data") + '\0' + "4242-17 1",
          std::string("Trevalinor Binary Data"), std::string("Trevalinor Binary Data") + '\0',
          ours + "0", ours.substr(0, ours.size() - 1) + "9"}) {
        auto* data = new QMimeData;
        data->setText("300\t40\r\n");
        data->setData(Private_Mime, QByteArray(mark.data(), static_cast<int>(mark.size())));
        QApplication::clipboard()->setMimeData(data);
        std::string offered;
        driver.ExpectDialog(TextEntryIds::Dialog)
            .Do([&](owl::TWindow& w) {
                auto* edit = qobject_cast<QPlainTextEdit*>(w.GetDlgItem(TextEntryIds::Buffer));
                if (edit) offered = edit->toPlainText().toStdString();
            })
            .Press(owl::IDCANCEL);
        to->SendCommand(CM_PASTE);
        EXPECT_EQ(Lines(offered), (std::vector<std::string>{"300\t40"})) << mark.size();
        EXPECT_THAT(Strikes(*to), ::testing::ElementsAre("300")) << mark.size();
    }
    EXPECT_FALSE(to->Changed);

    // Its own mark pastes the rows.
    auto* data = new QMimeData;
    data->setData(Private_Mime, QByteArray(ours.data(), static_cast<int>(ours.size())));
    QApplication::clipboard()->setMimeData(data);
    to->SendCommand(CM_PASTE);
    EXPECT_THAT(Strikes(*to), ::testing::ElementsAre("300", "10", "20"));
}

// A copy whose rows could not be written leaves the clipboard as it was, and
// no earlier copy can be pasted from it as rows.
TEST_F(DataClipboardTest, AFailedCopyLeavesTheClipboardAsItWas) {
    TDataDisplayMDIChild* from = OpenSource();
    TDataDisplayMDIChild* to = Open(target.Name());
    ASSERT_TRUE(from && to);
    from->GetGrid()->SelectRows({0}, true);
    from->SendCommand(CM_COPY);
    const std::string mark = ClipboardMark();

    kxCore::FileManager::instance().tempPath("/proc/no-such-folder");
    from->GetGrid()->SelectRows({1, 2}, true);
    driver.ExpectMessage(owl::IDOK);
    from->SendCommand(CM_COPY);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Copy data error");
    EXPECT_EQ(driver.Messages()[0].Text, "Error writing to clipboard");
    EXPECT_EQ(ClipboardMark(), mark);
    // The earlier copy's text is all a paste offers.
    Activate(to);
    driver.ExpectDialog(TextEntryIds::Dialog).Press(owl::IDCANCEL);
    to->SendCommand(CM_PASTE);
    EXPECT_THAT(Strikes(*to), ::testing::ElementsAre("300"));
}

// A cut whose copy fails deletes nothing.
TEST_F(DataClipboardTest, ACutDeletesOnlyWhatItCopied) {
    TDataDisplayMDIChild* from = OpenSource();
    ASSERT_NE(from, nullptr);
    kxCore::FileManager::instance().tempPath("/proc/no-such-folder");
    from->GetGrid()->SelectRows({0, 1}, true);
    driver.ExpectMessage(owl::IDOK);
    from->SendCommand(CM_CUT);
    EXPECT_EQ(DataOf(*from)->size(), 6u);
    EXPECT_FALSE(from->Changed);

    kxCore::FileManager::instance().tempPath("");
    from->GetGrid()->SelectRows({0, 1}, true);
    from->SendCommand(CM_CUT);
    EXPECT_THAT(Strikes(*from), ::testing::ElementsAre("30", "40", "50", "60"));
    EXPECT_TRUE(from->Changed);
    EXPECT_EQ(Lines(ClipboardText()).size(), 2u);
}

// Rows dragged onto another data window are copied there; dropped on their
// own window or on the empty client they go nowhere.
TEST_F(DataClipboardTest, RowsDraggedOntoAnotherWindowAreCopiedThere) {
    TDataDisplayMDIChild* from = OpenSource();
    TDataDisplayMDIChild* to = Open(target.Name());
    ASSERT_TRUE(from && to);
    from->SetWindowPos(0, 0, 420, 300);
    to->SetWindowPos(440, 0, 420, 300);
    Activate(from);
    auto drag = [&](const owl::TPoint& dropOnClient) {
        TCustomDisplayBrowse& grid = *from->GetGrid();
        const owl::TPoint row = RowPoint(*from, 1);
        owl::testing::MouseDown(grid, row);
        owl::testing::MouseMove(grid, {row.x + 5, row.y + 30});
        EXPECT_TRUE(client->Dragging);
        EXPECT_TRUE(client->HasCapture());
        owl::testing::MouseMove(*client, dropOnClient);
        owl::testing::MouseUp(*client, dropOnClient);
        EXPECT_FALSE(client->Dragging);
        EXPECT_FALSE(client->HasCapture());
    };
    const auto centre = [&](TDataDisplayMDIChild& window) {
        const owl::TRect r = window.GetWindowRect();
        return client->ScreenToClient({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    };
    drag(centre(*from));
    drag({1000, 700});
    EXPECT_EQ(DataOf(*to)->size(), 1u);
    EXPECT_EQ(DataOf(*from)->size(), 6u);

    drag(centre(*to));
    EXPECT_THAT(Strikes(*to), ::testing::ElementsAre("300", "20"));
    EXPECT_EQ(client->GetActiveChild(), to);
    EXPECT_EQ(DataOf(*from)->size(), 6u);
}

}  // namespace
