#pragma once

// TCommandTarget: what a client command acts on, taken when its handler
// starts (TTalvioMDIClient::CaptureTarget): the window by its document id,
// that window's dataset and its kind. It holds no pointer, so it stays
// valid across a dialog; the window itself is looked up again by its id
// (TTalvioMDIClient::FindWindow), and is gone when it closed meanwhile.
//
//   const TCommandTarget target = CaptureTarget();
//   if (!target.IsDataWindow()) return;
//   ... the dialog, inside a TModalBracket ...
//   ... the core, with target.Dataset ...
//   if (TGenericMDIChild* window = FindWindow(target)) window->Refresh();

#include "Trevalinor/resources/WindowKind.h"
#include "tlCore/data/DatasetId.h"
#include "tlCore/data/DocumentId.h"

class TGenericMDIChild;

struct TCommandTarget {
    kxCore::DocumentId Document = kxCore::DocumentId::badId();
    kxCore::DatasetId Dataset = kxCore::DatasetId::badId();
    TWindowKind Kind = TWindowKind::None;

    // The target of window, or no window at all for null.
    static TCommandTarget Of(TGenericMDIChild* window);

    bool HasWindow() const { return Kind != TWindowKind::None; }
    bool IsDataWindow() const { return Kind == TWindowKind::Data; }
    bool IsPlotWindow() const { return HasWindow() && !IsDataWindow(); }
};
