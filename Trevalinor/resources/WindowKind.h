#pragma once

// The kinds of the program's child windows (TGenericMDIChild::GetWindowKind).
// Plot is a plot window that has no plot yet; where a kind selects windows
// (ChildWindowList), Plot stands for every plot window. None is the kind of
// no window at all.

enum class TWindowKind : int { None = 0, Data = 2, Plot = 3, Rose = 4, Stereo = 5, Tangent = 6 };

// Rose, stereo and tangent: the kinds of a plot window that shows a plot.
constexpr bool IsPlotKind(TWindowKind kind) {
    return kind == TWindowKind::Rose || kind == TWindowKind::Stereo || kind == TWindowKind::Tangent;
}

// The window kind of a plot type (0 rose, 1 stereo, 2 tangent); None for others.
constexpr TWindowKind WindowKindOfPlot(int plotType) {
    return plotType >= 0 && plotType <= 2 ? static_cast<TWindowKind>(plotType + 4)
                                          : TWindowKind::None;
}
