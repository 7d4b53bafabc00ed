/*
 * Snapshots a window's document, dataset and kind; null gives the windowless default target.
 */
#include "Trevalinor/shell/client/CommandTarget.h"

#include "Trevalinor/shell/GenericMDIChild.h"

TCommandTarget TCommandTarget::Of(TGenericMDIChild* window) {
    if (!window) return {};
    return {window->GetDocumentId(), window->GetDatasetId(), window->GetWindowKind()};
}
