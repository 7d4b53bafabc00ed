// The facade hands control back to the program with the upper vector state
// clean after Qt has drawn. Where the processor reports which state is in use
// (XGETBV with ECX=1), that state is checked directly; everywhere the
// facade's own count of clearings shows that the clearing ran.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

#include "platform/owl/DC.h"
#include "platform/owl/EventHandler.h"
#include "platform/owl/VectorState.h"
#include "platform/owl/Window.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {

// Whether the processor tells which register state is in use.
bool CanReadStateInUse() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d)) return false;
    return (a & (1u << 2)) != 0;
#else
    return false;
#endif
}

// True while the upper halves of the vector registers are dirty.
bool UpperStateDirty() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & (1u << 2)) != 0;
#else
    return false;
#endif
}

// Fills an image through Qt directly, as Qt's own painting does; says whether
// that left the state dirty (so that the check that follows means something).
bool DirtyByQt() {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(Qt::white));
    return CanReadStateInUse() && UpperStateDirty();
}

TEST(VectorState, EveryDrawingCallClearsAfterQtDrew) {
    owl::TMemoryDC dc;
    owl::TBitmap bitmap(dc, 40, 30);
    dc.SelectObject(bitmap);
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"FillRect",
         [&] { dc.FillRect(owl::TRect(0, 0, 40, 30), owl::TBrush(owl::TColor::White)); }},
        {"LineTo",
         [&] {
             dc.MoveTo(1, 1);
             dc.LineTo(30, 20);
         }},
        {"Rectangle", [&] { dc.Rectangle(2, 2, 20, 20); }},
        {"Ellipse", [&] { dc.Ellipse(2, 2, 20, 20); }},
        {"Arc",
         [&] {
             dc.Arc(owl::TRect(2, 2, 30, 28), {30, 15}, {2, 15});
         }},
        {"Pie",
         [&] {
             dc.Pie(owl::TRect(2, 2, 30, 28), {30, 15}, {2, 15});
         }},
        {"Polyline",
         [&] {
             dc.Polyline({{1, 1}, {10, 20}, {30, 5}});
         }},
        {"Polygon",
         [&] {
             dc.Polygon({{1, 1}, {10, 20}, {30, 5}});
         }},
        {"StrokePath",
         [&] {
             dc.BeginPath();
             dc.MoveTo(1, 1);
             dc.LineTo(20, 25);
             dc.EndPath();
             dc.StrokePath();
         }},
        {"TextOut", [&] { dc.TextOut(1, 1, "Az"); }},
    };
    for (const auto& [name, call] : calls) {
        const bool dirty = DirtyByQt();
        const unsigned long long before = owl::VectorStateClears();
        call();
        EXPECT_GT(owl::VectorStateClears(), before) << name;
        if (dirty) {
            EXPECT_FALSE(UpperStateDirty()) << name;
        }
    }
}

// A plain window that notes, as each handler starts, whether the state was
// clean and how many clearings had run.
class Watched : public owl::TWindow {
public:
    Watched() : owl::TWindow(nullptr, "watched") {}
    bool SawDirty = false;
    unsigned long long ClearsSeen = 0;
    int Handled = 0;

    void EvLButtonDown(owl::uint, const owl::TPoint&) override { Note(); }
    void CmProbe() { Note(); }

private:
    void Note() {
        SawDirty = CanReadStateInUse() && UpperStateDirty();
        ClearsSeen = owl::VectorStateClears();
        ++Handled;
    }
    DECLARE_RESPONSE_TABLE(Watched);
};
constexpr int CmProbeId = 5901;
DEFINE_RESPONSE_TABLE1(Watched, owl::TWindow)
EV_COMMAND(CmProbeId, CmProbe), END_RESPONSE_TABLE;

TEST(VectorState, MouseEventsReachTheWindowClean) {
    Watched window;
    window.Create();
    QWidget* widget = window.GetHandle();
    ASSERT_NE(widget, nullptr);
    const QPointF at(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    DirtyByQt();
    const unsigned long long before = owl::VectorStateClears();
    QCoreApplication::sendEvent(widget, &press);
    ASSERT_EQ(window.Handled, 1);
    EXPECT_GT(window.ClearsSeen, before);
    EXPECT_FALSE(window.SawDirty);
}

TEST(VectorState, CommandsReachTheirHandlerClean) {
    Watched window;
    window.Create();
    DirtyByQt();
    const unsigned long long before = owl::VectorStateClears();
    ASSERT_TRUE(window.SendCommand(CmProbeId));
    ASSERT_EQ(window.Handled, 1);
    EXPECT_GT(window.ClearsSeen, before);
    EXPECT_FALSE(window.SawDirty);
}

}  // namespace
