// Dragging rows out of a grid with the mouse captured, a floating picture
// and the window under the mouse; and the windows' cursors.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include "platform/owl/DecoratedMDIFrame.h"
#include "platform/owl/ImageList.h"
#include "platform/owl/ListViewCtrl.h"
#include "platform/owl/MDIChild.h"
#include "platform/owl/MDIClient.h"
#include "tests/support/gui/Mouse.h"

namespace {

constexpr int GridId = 1095;

QWidget* DragPicture() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "owlDragImage" && w->isVisible()) return w;
    }
    return nullptr;
}

// A window with a grid on its left half and a drop target on its right; a
// drag from the grid runs as the program's does.
class DragHost : public owl::TWindow {
public:
    DragHost() : owl::TWindow(nullptr, "Drag host") {
        Grid = new owl::TListViewCtrl(this, GridId, 0, 0, 300, 300);
        Left = new owl::TWindow(this, "left");
        Right = new owl::TWindow(this, "right");
    }
    ~DragHost() override {
        delete Grid;
        delete Left;
        delete Right;
    }
    owl::TListViewCtrl* Grid;
    owl::TWindow *Left, *Right;
    bool Dragging = false;
    int Row = -1;
    owl::TPoint Hotspot;
    std::vector<owl::TPoint> Moves;
    owl::TWindow* Dropped = nullptr;
    bool PictureShownOnMove = false;

    void EvMouseMove(owl::uint keys, const owl::TPoint& p) override {
        DefaultProcessing();
        if (!Dragging) return;
        Moves.push_back(p);
        owl::TImageList::DragMove(p.x, p.y);
        PictureShownOnMove = DragPicture() != nullptr;
        (void)keys;
    }
    void EvLButtonUp(owl::uint, const owl::TPoint& p) override {
        DefaultProcessing();
        if (!Dragging) return;
        Dragging = false;
        SetCursor(nullptr, owl::IDC_ARROW);
        ReleaseCapture();
        owl::TImageList::DragLeave(*this);
        owl::TImageList::EndDrag();
        Dropped = ChildWindowFromPoint(p);
    }

protected:
    void SetupWindow() override {
        owl::TWindow::SetupWindow();
        Left->SetWindowPos(0, 0, 1, 1);
        Left->ShowWindow(owl::SW_HIDE);
        Right->SetWindowPos(300, 0, 300, 300);
        Right->ShowWindow(owl::SW_SHOW);
    }
    void LvnBeginDrag(owl::TLwNotify& n) {
        Row = n.iItem;
        owl::TPoint upLeft;
        auto picture = Grid->CreateDragImage(n.iItem, &upLeft);
        ASSERT_TRUE(picture);
        picture->SetBkColor(owl::TColor(255, 0, 0));
        Hotspot = {n.ptAction.x - upLeft.x, n.ptAction.y - upLeft.y};
        ASSERT_TRUE(picture->BeginDrag(0, Hotspot.x, Hotspot.y));
        Dragging = true;
        SetCapture();
        SetCursor(nullptr, owl::IDC_CROSS);
        owl::TImageList::DragEnter(*this, n.ptAction.x, n.ptAction.y);
    }
    DECLARE_RESPONSE_TABLE(DragHost);
};
DEFINE_RESPONSE_TABLE1(DragHost, owl::TWindow)
EV_LVN_BEGINDRAG(GridId, LvnBeginDrag), END_RESPONSE_TABLE;

TEST(Drag, RowsDraggedFromAGridDropOnTheWindowUnderTheMouse) {
    DragHost host;
    host.Create();
    host.GetHandle()->resize(600, 300);
    host.ShowWindow(owl::SW_SHOW);
    host.Grid->InsertColumn(0, "Strike", 100);
    host.Grid->InsertColumn(1, "Dip", 100);
    for (int i = 0; i < 5; ++i) host.Grid->InsertItem("row " + std::to_string(i), -1, 100 + i);
    owl::TRect row;
    ASSERT_TRUE(host.Grid->GetItemRect(2, row));
    const owl::TPoint press(row.left + 30, (row.top + row.bottom) / 2);

    owl::testing::MouseDown(*host.Grid, press);
    EXPECT_FALSE(host.Dragging);  // not before the mouse moves
    owl::testing::MouseMove(*host.Grid, {press.x + 3, press.y + 1});
    EXPECT_FALSE(host.Dragging);  // nor within the drag distance
    owl::testing::MouseMove(*host.Grid, {press.x + 40, press.y});
    ASSERT_TRUE(host.Dragging);
    EXPECT_EQ(host.Row, 2);
    EXPECT_TRUE(host.HasCapture());
    EXPECT_EQ(host.Hotspot, owl::TPoint(30, press.y - row.top));

    // Captured: moves over the grid and over the target reach the host, in
    // its own coordinates, and the picture follows with its hot spot.
    owl::testing::MouseMove(host, {200, 150});
    owl::testing::MouseMove(host, {450, 100});
    ASSERT_EQ(host.Moves.size(), 2u);
    EXPECT_EQ(host.Moves.back(), owl::TPoint(450, 100));
    EXPECT_TRUE(host.PictureShownOnMove);
    QWidget* picture = DragPicture();
    ASSERT_NE(picture, nullptr);
    owl::TPoint screen = host.ClientToScreen({450 - host.Hotspot.x, 100 - host.Hotspot.y});
    EXPECT_EQ(picture->pos(), QPoint(screen.x, screen.y));
    EXPECT_EQ(picture->size(), QSize(row.Width(), row.Height()));
    EXPECT_TRUE(picture->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The capture shows the window's cursor wherever the mouse is.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);

    owl::testing::MouseUp(host, {450, 100});
    EXPECT_FALSE(host.Dragging);
    EXPECT_EQ(host.Dropped, host.Right);
    EXPECT_FALSE(host.HasCapture());
    EXPECT_EQ(DragPicture(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The rows dragged are still the grid's selection.
    EXPECT_EQ(host.Grid->GetSelIndexes(), (std::vector<int>{2}));
}

TEST(Drag, TheWindowUnderAPointIsADirectShownChild) {
    DragHost host;
    host.Create();
    host.GetHandle()->resize(600, 300);
    host.ShowWindow(owl::SW_SHOW);
    // Over the grid's rows (its inner viewport): the grid.
    EXPECT_EQ(host.ChildWindowFromPoint({150, 150}), host.Grid);
    EXPECT_EQ(host.ChildWindowFromPoint({450, 150}), host.Right);
    // The hidden child at 0,0 is passed over.
    EXPECT_EQ(host.ChildWindowFromPoint({0, 0}), host.Grid);
    // Outside, and nothing but the window itself.
    EXPECT_EQ(host.ChildWindowFromPoint({700, 10}), nullptr);
    host.Right->ShowWindow(owl::SW_HIDE);
    EXPECT_EQ(host.ChildWindowFromPoint({450, 150}), nullptr);
}

TEST(Drag, TheMdiChildUnderAPointOfTheClient) {
    owl::RegisterMenu({9911, {{"&File", {{24333, "Save"}}}}});
    auto* client = new owl::TMDIClient();
    owl::TDecoratedMDIFrame frame("Frame", 9911, *client);
    frame.Create();
    frame.GetHandle()->resize(800, 600);
    frame.ShowWindow(owl::SW_SHOW);
    auto* left = new owl::TMDIChild(*client, "left");
    left->Create();
    left->GetHandle()->setGeometry(0, 0, 300, 300);
    auto* right = new owl::TMDIChild(*client, "right");
    right->Create();
    right->GetHandle()->setGeometry(350, 0, 300, 300);
    // The frames and their inner areas are the children's.
    EXPECT_EQ(client->ChildWindowFromPoint({150, 150}), left);
    EXPECT_EQ(client->ChildWindowFromPoint({360, 5}), right);
    // The client's own empty area counts as none.
    EXPECT_EQ(client->ChildWindowFromPoint({320, 150}), nullptr);
    // Overlapping, the one in front wins.
    right->GetHandle()->setGeometry(100, 100, 300, 300);
    right->GetHandle()->raise();
    EXPECT_EQ(client->ChildWindowFromPoint({150, 150}), right);
    left->GetHandle()->raise();
    EXPECT_EQ(client->ChildWindowFromPoint({150, 150}), left);
}

TEST(Cursor, SystemAndResourceCursorsShowOverTheWindow) {
    owl::TWindow window(nullptr, "Cursor");
    window.Create();
    window.ShowWindow(owl::SW_SHOW);
    QWidget* w = window.GetHandle();
    EXPECT_TRUE(window.SetCursor(nullptr, owl::IDC_CROSS));
    EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(window.SetCursor(nullptr, owl::IDC_WAIT));
    EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor);
    // Unknown cursors change nothing.
    EXPECT_FALSE(window.SetCursor(nullptr, 4045));
    EXPECT_FALSE(window.SetCursor(window.GetModule(), 9876));
    EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor);
    // The program's own cursor, from its picture with its hot spot.
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixelColor(3, 4, Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    owl::RegisterCursor(4045, reinterpret_cast<const unsigned char*>(png.constData()),
                        std::size_t(png.size()), 3, 4);
    EXPECT_TRUE(window.SetCursor(window.GetModule(), 4045));
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(w->cursor().hotSpot(), QPoint(3, 4));
    // Set while the window holds the capture, it shows at once.
    window.SetCapture();
    EXPECT_TRUE(window.SetCursor(nullptr, owl::IDC_ARROW));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    window.ReleaseCapture();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
