#pragma once

// The mouse on a window, as a person handles it: each action reaches the
// window system at a point of the window's client area, so the widget under
// the point takes it (or the window that captured the mouse, or the widget
// a held button was pressed on), and the windows' Ev... handlers and the
// widgets' own handling run as they would. The window's top-level widget
// must be shown (offscreen is enough). modKeys holds MK_SHIFT and MK_CONTROL.
//
//   owl::testing::MouseDown(grid, {20, 30});
//   owl::testing::MouseMove(grid, {20, 60});
//   owl::testing::MouseUp(target, {50, 50});
//   owl::testing::RightClick(plot, {100, 100}, owl::MK_SHIFT);

#include "platform/owl/Window.h"

namespace owl::testing {

void MouseDown(owl::TWindow& window, const owl::TPoint& point, owl::uint modKeys = 0);
// With a button held, the move drags.
void MouseMove(owl::TWindow& window, const owl::TPoint& point, owl::uint modKeys = 0);
void MouseUp(owl::TWindow& window, const owl::TPoint& point, owl::uint modKeys = 0);
void Click(owl::TWindow& window, const owl::TPoint& point, owl::uint modKeys = 0);
void DoubleClick(owl::TWindow& window, const owl::TPoint& point, owl::uint modKeys = 0);
void RightClick(owl::TWindow& window, const owl::TPoint& point, owl::uint modKeys = 0);

}  // namespace owl::testing
