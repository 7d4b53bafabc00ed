// Where MDI children open: each new one a step down and right from the one
// before, wholly inside the client, back at the top (or left) where the next
// step would not fit, and shrunk only when the client is the smaller; the
// same for Cascade. A child that grows later is moved back inside, or, grown
// past the client, kept at its size and reached by scrolling.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <memory>
#include <vector>

#include "platform/owl/DecoratedMDIFrame.h"
#include "platform/owl/MDIChild.h"
#include "platform/owl/MDIClient.h"

namespace {

// A child that sizes its frame in its set-up, as the program's windows do.
class SizedChild : public owl::TMDIChild {
public:
    SizedChild(owl::TMDIClient& client, QSize size) : owl::TMDIChild(client, "Sized"), Size(size) {}

protected:
    void SetupWindow() override {
        owl::TMDIChild::SetupWindow();
        GetHandle()->resize(Size);
    }

private:
    QSize Size;
};

class MdiPlacement : public ::testing::Test {
protected:
    MdiPlacement() {
        client = new owl::TMDIClient();
        frame = std::make_unique<owl::TDecoratedMDIFrame>("Frame", 0, *client);
        frame->Create();
        frame->ShowWindow(owl::SW_SHOW);
        // A work area of 960 x 600.
        frame->GetHandle()->resize(960, 600);
        const QSize area = Area()->viewport()->size();
        frame->GetHandle()->resize(960 + 960 - area.width(), 600 + 600 - area.height());
    }
    QMdiArea* Area() const { return static_cast<QMdiArea*>(client->GetHandle()); }
    QRect WorkArea() const { return QRect(QPoint(0, 0), Area()->viewport()->size()); }
    QMdiSubWindow* Open(QSize size) {
        last = new SizedChild(*client, size);
        last->Create();
        return static_cast<QMdiSubWindow*>(last->GetHandle());
    }

    owl::TMDIClient* client = nullptr;
    SizedChild* last = nullptr;
    std::unique_ptr<owl::TDecoratedMDIFrame> frame;
};

TEST_F(MdiPlacement, TwelveWindowsOpenOneAfterAnotherWhollyInside) {
    ASSERT_EQ(WorkArea().size(), QSize(960, 600));
    std::vector<QMdiSubWindow*> opened;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        QMdiSubWindow* sub = Open(i % 2 ? QSize(470, 520) : QSize(400, 300));
        opened.push_back(sub);
        EXPECT_EQ(sub->size(), i % 2 ? QSize(470, 520) : QSize(400, 300)) << "not shrunk";
        for (QMdiSubWindow* w : opened) EXPECT_TRUE(WorkArea().contains(w->geometry()));
        if (i > 0) {
            // A step down and right from the one before, or back at an edge.
            const QPoint before = opened[i - 1]->pos(), now = sub->pos();
            EXPECT_TRUE(now.x() > before.x() || now.x() == 0);
            EXPECT_TRUE(now.y() > before.y() || now.y() == 0);
            EXPECT_NE(now, before);
        }
    }
    client->CascadeChildren();
    for (QMdiSubWindow* w : opened) EXPECT_TRUE(WorkArea().contains(w->geometry()));
    EXPECT_EQ(opened.front()->pos(), QPoint(0, 0));
}

TEST_F(MdiPlacement, OnlyAWindowLargerThanTheWorkAreaIsShrunk) {
    const struct {
        QSize Asked, Opened;
    } cases[] = {{{960, 600}, {960, 600}}, {{1200, 500}, {960, 500}}, {{700, 900}, {700, 600}}};
    for (const auto& c : cases) {
        QMdiSubWindow* sub = Open(c.Asked);
        EXPECT_EQ(sub->size(), c.Opened);
        EXPECT_TRUE(WorkArea().contains(sub->geometry()));
    }
}

TEST_F(MdiPlacement, AWindowThatGrowsPastTheEdgeIsMovedBackInside) {
    Open(QSize(300, 200));
    QMdiSubWindow* sub = Open(QSize(300, 200));
    ASSERT_NE(sub->pos(), QPoint(0, 0));
    sub->resize(900, 590);
    client->KeepChildInside(*last);
    EXPECT_EQ(sub->size(), QSize(900, 590));
    EXPECT_TRUE(WorkArea().contains(sub->geometry()));
}

TEST_F(MdiPlacement, AWindowThatCannotScrollKeepsItsSizePastTheAreaAndTheAreaScrollsToIt) {
    Open(QSize(300, 200));
    QMdiSubWindow* sub = Open(QSize(300, 200));
    sub->resize(1200, 900);
    client->KeepChildInside(*last, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(sub->size(), QSize(1200, 900));
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_TRUE(Area()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(Area()->verticalScrollBar()->isVisible());
    EXPECT_GE(Area()->verticalScrollBar()->maximum(), 900 - WorkArea().height());
}

}  // namespace
