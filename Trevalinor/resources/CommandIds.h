#pragma once

// The commands of the menu, the tool bar, the accelerators and the windows'
// context menus. A menu item, its tool-bar button, its accelerator and its
// status-bar hint (the string with the same number) share the command's number.

// File.
constexpr int CM_NEWDATASET = 24331, CM_OPENIMPORT = 24332, CM_INSERT = 1299, CM_SAVE = 24333,
              CM_SAVEAS = 24334, CM_EXPORTBRUTE3 = 1309, CM_EXPORTFAULTKIN = 1310,
              CM_PAGESETUP = 24338, CM_PRINT = 24337, CM_EXIT = 24310;
// Edit.
constexpr int CM_UNDO = 24321, CM_REDO = 24329, CM_CUT = 24322, CM_COPY = 24323, CM_PASTE = 24324,
              CM_SELECTALL = 1408, CM_INVERTSELECTION = 1409, CM_CLEARHISTORY = 1410;
// Data.
constexpr int CM_LISTDATASETS = 1301, CM_ADDDATABYDIALOG = 1903, CM_ADDDATABYTEXT = 1904,
              CM_GENERATESYNTHETIC = 1314, CM_MODIFYSELECTED = 1406, CM_EXAMINEATTRIBUTES = 1307,
              CM_DECIMATE = 1402, CM_PLOT = 1305, CM_ROTATE = 1303, CM_SORT = 1407,
              CM_SUBSET = 1304;
// Data Analysis.
constexpr int CM_COMPUTEANGLE = 1400, CM_INTERSECTIONLINE = 1405, CM_ANALYZE = 1401,
              CM_ANALYZEFAULTS = 1404;
// Plot.
constexpr int CM_PLOTSTEREO = 1311, CM_PLOTTANGENT = 1313, CM_PLOTROSE = 1312, CM_CONTOUR = 1350,
              CM_CLEARCONTOURS = 1351, CM_INTERACTIVEPLOT = 1967, CM_SELECTBYREGION = 1798,
              CM_BEGINFREEHAND = 1800, CM_CANCELFREEHAND = 1801, CM_FINISHFREEHAND = 1802,
              CM_ADDANNOTATION = 1968, CM_PLOTSIZE = 1510, CM_PLOTOPTIONS = 1503,
              CM_REFRESHDISPLAY = 1804;
// Options, Window, Help.
constexpr int CM_DISPLAYOPTIONS = 1502, CM_GENERALOPTIONS = 1501, CM_SETNAME = 1703;
constexpr int CM_TILE = 24362, CM_CASCADE = 24361, CM_HIDE = 303;
constexpr int CM_HELP = 1908, CM_ABOUT = 1902;
// The recent-file items of the File menu.
constexpr int CM_RECENTFILE_FIRST = 31990, CM_RECENTFILE_LAST = 31999;
// The plot window's context menu.
constexpr int CM_CLEAROVERLAYS = 1973;
constexpr int CM_DELETEANNOTATION = 1969, CM_MODIFYANNOTATION = 1970;
// The data window's context menu (Select All, Copy and the data commands
// also come from the menu bar under their own numbers).
constexpr int CM_SELECTALLROWS = 1959, CM_DESELECTALL = 1960, CM_AUTOCOLUMNWIDTHS = 1972,
              CM_ADDDATA = 1951, CM_DELETESELECTED = 1953, CM_EDITSELECTED = 1954,
              CM_COPYROWS = 1955;
