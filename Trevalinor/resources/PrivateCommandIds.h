#pragma once

// The commands that dialogs and windows send each other, never shown in a
// menu. Most go to the MDI client (as sent by TGenericMDIChild::SendCommandToClient
// or to the main window, which routes them there); the client's response
// table says which it answers. Menu commands that are also sent this way
// (Open/Import 24332, Save 24333, Save As 24334, Plot 1305) keep their
// CommandIds.h names.

// To the MDI client.
constexpr int CM_CHILDCLOSING = 700;              // a child window is closing (its sender)
constexpr int CM_DELETEDATASETS = 475;            // List Current Datasets: Delete
constexpr int CM_DATASETINFO = 1306;              // List Current Datasets: Show Info
constexpr int CM_DISPLAYDATASETS = 1701;          // List Current Datasets: Display
constexpr int CM_HIGHLIGHTSELECTION = 1702;       // a selection in a plot selected data
constexpr int CM_DATAWINDOWMENU = 1965;           // passed on by the data window's context menu
constexpr int CM_CREATEATTRIBUTE = 3000;          // Examine Attributes: Create attribute
constexpr int CM_EXAMINEATTRIBUTESCLIENT = 3002;  // examine attributes (the window base for 1307)
constexpr int CM_DATAFONT = 3005;                 // display options page: the font swatch
constexpr int CM_TEXTBUFFER = 3010;               // text entry: OK
constexpr int CM_CHOOSEPLOTS = 3030;              // analysis dialogs: Choose plot...
constexpr int CM_REFRESHALL = 3035;               // interactive data dialog: refresh every window
constexpr int CM_APPLYROSE = 3038, CM_APPLYSTEREO = 3039, CM_APPLYTANGENT = 3040;  // option pages
constexpr int CM_APPLYSUBSET = 3042;  // Select Subset: Apply

// To an option dialog's owner: a core's control changed its parameters.
constexpr int CM_OPTIONCHANGED = 3050;

// To a data window: the client's Add Data by dialog.
constexpr int CM_ADDDATATOWINDOW = 1600;
// To a data window from its grid, with rows selected: Delete and Enter.
constexpr int CM_DELETESELECTIONKEY = 3003, CM_EDITSELECTIONKEY = 3004;
// To a data window from its grid: the selection changed (report the count).
constexpr int CM_UPDATESELCOUNT = 3024;

// To a data window from its Enter Data dialog: Apply, and Create New... (a
// new attribute); and the edit of the selected data by its other number.
constexpr int CM_ENTERDATAAPPLY = 511, CM_CREATEATTRIBUTEWINDOW = 1900;
constexpr int CM_EDITSELECTEDDATA = 3019;

// To the plot window: a command with no sender, answered by doing nothing.
constexpr int CM_PLOTIGNORE = 1799;

// To the MDI client: the plot-window chooser for rose and tangent plots (the
// analysis dialogs send CM_CHOOSEPLOTS, stereo plots).
constexpr int CM_CHOOSEROSEPLOTS = 3029, CM_CHOOSETANGENTPLOTS = 3031;

// To the plot window: the region dialog's Cancel and OK; clearing the freehand
// outline (no sender).
constexpr int CM_REGIONSELECTCANCEL = 1796, CM_REGIONSELECTAPPLY = 1797,
              CM_CLEARFREEHANDPATH = 1803;
