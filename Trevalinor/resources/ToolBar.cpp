/*
 * Defines the main window's tool bar as one fixed table of command and glyph pairs, which is built
 * on first use and handed out by reference. Callers walk the table in order and treat each {0, 0}
 * entry as a separator.
 */
#include "Trevalinor/resources/ToolBar.h"

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"

// The function-local static is built on the first call, only once even if threads race (C++11
// rules), and lives until the program exits. Every caller gets the same vector and may keep the
// reference.
const std::vector<ToolBarEntry>& ToolBarLayout() {
    // The table has 33 entries: 25 buttons, split by 8 separators into nine clusters. The Paste
    // glyph number 24324 is also TextEntryIds::Paste, the id of the text-entry dialog's Paste
    // button.
    static const std::vector<ToolBarEntry> layout = {{CM_OPENIMPORT, 24332},
                                                     {CM_SAVE, 24333},
                                                     {CM_NEWDATASET, 24331},
                                                     {0, 0},
                                                     {CM_PRINT, 24337},
                                                     {CM_CUT, 24322},
                                                     {CM_COPY, 24323},
                                                     {CM_PASTE, 24324},
                                                     {0, 0},
                                                     {CM_LISTDATASETS, 1011},
                                                     {0, 0},
                                                     {CM_ADDDATABYDIALOG, 1903},
                                                     {CM_ADDDATABYTEXT, 1904},
                                                     {CM_GENERATESYNTHETIC, 1002},
                                                     {0, 0},
                                                     {CM_SORT, 1006},
                                                     {CM_ROTATE, 1303},
                                                     {CM_SUBSET, 1304},
                                                     {CM_ANALYZE, 1007},
                                                     {CM_ANALYZEFAULTS, 1008},
                                                     {0, 0},
                                                     {CM_PLOTSTEREO, 1311},
                                                     {CM_PLOTROSE, 1312},
                                                     {CM_PLOTTANGENT, 1313},
                                                     {0, 0},
                                                     {CM_CONTOUR, 1350},
                                                     {CM_CLEARCONTOURS, 1005},
                                                     {0, 0},
                                                     {CM_ADDANNOTATION, 1010},
                                                     {0, 0},
                                                     {CM_BEGINFREEHAND, 1003},
                                                     {CM_FINISHFREEHAND, 1009},
                                                     {CM_CANCELFREEHAND, 1004}};
    return layout;
}
