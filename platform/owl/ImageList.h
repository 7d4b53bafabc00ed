#pragma once

// TImageList: pictures of the same size, and the picture that floats under
// the mouse while the user drags something (one drag at a time). A drag is
// the caller's own mouse handling, not a nested loop: BeginDrag takes a
// picture, DragEnter shows it over a window, DragMove follows the mouse,
// DragLeave hides it and EndDrag ends the drag. Positions are in the client
// coordinates of the window named by DragEnter, and place the picture's hot
// spot. The picture never takes the mouse: the windows under it still do.
// (It is a frameless top-level widget named "owlDragImage".)

#include <memory>

#include "platform/owl/Color.h"
#include "platform/owl/Geometry.h"

class QImage;

namespace owl {

class TWindow;

class TImageList {
public:
    explicit TImageList(const QImage& image);
    ~TImageList();
    TImageList(const TImageList&) = delete;
    TImageList& operator=(const TImageList&) = delete;

    int GetImageCount() const { return 1; }
    TSize GetImageSize() const;
    // The colour under the pictures' transparent parts; returns the one before.
    TColor SetBkColor(const TColor& color);

    // Starts a drag of picture index with its hot spot at dx, dy (from its
    // top-left corner); the picture is copied, so the list may go.
    bool BeginDrag(int index, int dxHotspot, int dyHotspot);
    static bool DragEnter(TWindow& lock, int x, int y);
    static bool DragMove(int x, int y);
    static bool DragLeave(TWindow& lock);
    static void EndDrag();

private:
    std::unique_ptr<QImage> Image;
    TColor Bk = TColor::White;
    bool HasBk = false;
};

}  // namespace owl
