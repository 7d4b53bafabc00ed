// Menu 999, the main window's menu, and the status-bar hints of its items
// (the string with the item's number). Items whose command no window handles
// are greyed by the command enabling; "&Print..." also starts greyed.

#include <string>
#include <vector>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "platform/owl/Resources.h"

namespace {

using Item = owl::TMenuItemTemplate;

// Pairs a command id with its status-bar hint; RegisterMainMenu registers Text as the string whose
// id is Id, the same number the menu item sends.
struct Hint {
    // The command id, used both as the string's id and as the menu item's command.
    int Id;
    // Always a string literal here, so the pointer stays valid for the whole run.
    const char* Text;
};

// One entry per hinted command, in menu order, though the registration loop does not depend on the
// order. CM_PLOTOPTIONS appears once although two menu items use it, so both show the same hint. A
// menu item whose command has no entry here gets no string from this file.
const Hint Hints[] = {
    {CM_NEWDATASET, "Create a new dataset"},
    {CM_OPENIMPORT, "Open an existing dataset or import new data"},
    {CM_INSERT, "Insert existing data into the current dataset"},
    {CM_SAVE, "Save current dataset or plot"},
    {CM_SAVEAS, "Save or export current dataset or plot"},
    {CM_EXPORTBRUTE3, "Export faults in Brute3 format"},
    {CM_EXPORTFAULTKIN, "Export faults in FaultKin format"},
    {CM_PAGESETUP, "Choose printer options"},
    {CM_PRINT, "Print dataset or plot"},
    {CM_EXIT, "Exit Trevalinor"},
    {CM_UNDO, "Undo the last operation"},
    {CM_CUT, "Copy selected data to clipboard and then delete it"},
    {CM_COPY, "Copy plot graphic/selected data to clipboard"},
    {CM_PASTE, "Paste data from clipboard"},
    {CM_SELECTALL, "Select all data"},
    {CM_LISTDATASETS, "Display list of loaded datasets"},
    {CM_ADDDATABYDIALOG, "Add data using dialog box"},
    {CM_ADDDATABYTEXT, "Add data using text editor"},
    {CM_GENERATESYNTHETIC, "Generate synthetic data"},
    {CM_MODIFYSELECTED, "Modify selected data"},
    {CM_EXAMINEATTRIBUTES, "Examine and edit attributes and groups"},
    {CM_DECIMATE, "Decimate (sub-sample) data"},
    {CM_PLOT, "Plot current dataset"},
    {CM_ROTATE, "Rotate current dataset"},
    {CM_SORT, "Sort the current dataset by field"},
    {CM_SUBSET, "Subset current dataset"},
    {CM_COMPUTEANGLE, "Compute the angle between two objects"},
    {CM_INTERSECTIONLINE, "Compute the intersection line between two objects"},
    {CM_ANALYZE, "Analyze data numerically"},
    {CM_ANALYZEFAULTS, "Analyze fault data"},
    {CM_PLOTSTEREO, "Plot on stereo plot"},
    {CM_PLOTTANGENT, "Plot on tangent plot"},
    {CM_PLOTROSE, "Plot on rose plot"},
    {CM_CONTOUR, "Contour the current plot"},
    {CM_CLEARCONTOURS, "Clear plot contours"},
    {CM_INTERACTIVEPLOT, "Plot data interactively"},
    {CM_SELECTBYREGION, "Select plotted data graphically using defined region"},
    {CM_BEGINFREEHAND, "Select plotted data graphically using freehand selection"},
    {CM_CANCELFREEHAND, "Cancel graphical data selection"},
    {CM_FINISHFREEHAND, "Finish graphical selection"},
    {CM_ADDANNOTATION, "Add a text annotation to the plot"},
    {CM_PLOTSIZE, "Change the size of the current plot"},
    {CM_PLOTOPTIONS, "Choose plot options"},
    {CM_REFRESHDISPLAY, "Refresh display"},
    {CM_DISPLAYOPTIONS, "Choose display options"},
    {CM_GENERALOPTIONS, "Choose general options"},
    {CM_SETNAME, "Set the name of the plot or dataset"},
    {CM_HELP, "Open Trevalinor help"},
    {CM_ABOUT, "About Trevalinor"},
};

// Builds the menu afresh on each call: IDM_MAIN, then eight popups in menu-bar order, each a
// caption and its items. An item is a command id with its text, and a nested popup such as Export
// Faults or Add Data is a caption with its own item list. The ampersand marks the mnemonic letter,
// and text after a tab is shown at the item's right edge as its shortcut; that text binds no key
// itself.
owl::TMenuTemplate MainMenu() {
    // A default item, copied into every list wherever a separator line is wanted.
    const Item separator;
    return {
        IDM_MAIN,
        {{"&File",
          {{CM_NEWDATASET, "&New Dataset\tCtrl+N"},
           {CM_OPENIMPORT, "&Open/Import...\tCtrl+O"},
           {CM_INSERT, "&Insert...\t"},
           {CM_SAVE, "&Save\tCtrl+S"},
           {CM_SAVEAS, "Save &As / Export..."},
           separator,
           {"Export Faults", {{CM_EXPORTBRUTE3, "&Brute3"}, {CM_EXPORTFAULTKIN, "&FaultKin"}}},
           separator,
           {CM_PAGESETUP, "Page Set&up..."},
           {CM_PRINT, "&Print...", true},
           separator,
           {CM_EXIT, "E&xit\tCtrl+Q"}}},
         {"&Edit",
          {{CM_UNDO, "&Undo\tCtrl+Z"},
           {CM_REDO, "&Redo\tCtrl+Y"},
           separator,
           {CM_CUT, "C&ut\tCtrl+X"},
           {CM_COPY, "&Copy\tCtrl+C"},
           {CM_PASTE, "&Paste\tCtrl+V"},
           separator,
           {CM_SELECTALL, "Select &All\tCtrl+A"},
           {CM_INVERTSELECTION, "&Invert Selection"},
           separator,
           {CM_CLEARHISTORY, "Clear Command &History"}}},
         {"&Data",
          {{CM_LISTDATASETS, "&List Current Datasets"},
           {"&Add Data",
            {{CM_ADDDATABYDIALOG, "&Dialog Box..."}, {CM_ADDDATABYTEXT, "&Text Editor..."}}},
           {CM_GENERATESYNTHETIC, "&Generate Synthetic..."},
           separator,
           {CM_MODIFYSELECTED, "&Modify Selected..."},
           separator,
           {CM_EXAMINEATTRIBUTES, "&Examine Attributes/Groups..."},
           separator,
           {CM_DECIMATE, "&Decimate ..."},
           {CM_PLOT, "&Plot..."},
           {CM_ROTATE, "&Rotate..."},
           {CM_SORT, "S&ort..."},
           {CM_SUBSET, "&Subset..."}}},
         {"D&ata Analysis",
          {{CM_COMPUTEANGLE, "&Compute Angle"},
           {CM_INTERSECTIONLINE, "Compute &Intersection Line"},
           separator,
           {CM_ANALYZE, "&Analyze..."},
           {CM_ANALYZEFAULTS, "Analyze &Faults..."}}},
         {"&Plot",
          {{CM_PLOTSTEREO, "Plot on &Stereo Plot"},
           {CM_PLOTTANGENT, "Plot on &Tangent Plot"},
           {CM_PLOTROSE, "Plot on &Rose Plot"},
           separator,
           {CM_CONTOUR, "&Contour Plot..."},
           {CM_CLEARCONTOURS, "C&lear Plot Contours"},
           separator,
           {CM_INTERACTIVEPLOT, "&Interactive Plot"},
           {CM_SELECTBYREGION, "Se&lect by Region..."},
           separator,
           {CM_BEGINFREEHAND, "&Begin Freehand Selection"},
           {CM_CANCELFREEHAND, "C&ancel Freehand Selection"},
           {CM_FINISHFREEHAND, "&Finish Freehand Selection"},
           separator,
           {CM_ADDANNOTATION, "&Add Annotation..."},
           separator,
           {CM_PLOTSIZE, "Plot Size..."},
           {CM_PLOTOPTIONS, "Plot Options..."},
           separator,
           {CM_REFRESHDISPLAY, "&Refresh Display"}}},
         {"O&ptions",
          {{CM_DISPLAYOPTIONS, "&Display Options..."},
           {CM_GENERALOPTIONS, "&General Options..."},
           {CM_PLOTOPTIONS, "&Plot Options..."},
           separator,
           {CM_SETNAME, "&Set Name...\tCtrl+R"}}},
         {"&Window", {{CM_TILE, "&Tile"}, {CM_CASCADE, "&Cascade"}, {CM_HIDE, "&Hide"}}},
         {"&Help", {{CM_HELP, "&Trevalinor Help"}, separator, {CM_ABOUT, "&About Trevalinor"}}}}};
}

// Registers every hint string and then the menu, and returns the result of the menu registration;
// it runs once, from the initializer below.
bool RegisterMainMenu() {
    // Each hint is registered under its command id, so a hint is found by the same number the
    // highlighted item carries.
    for (const Hint& hint : Hints) owl::RegisterString(hint.Id, hint.Text);
    // MainMenu() builds a temporary template that is passed straight in.
    return owl::RegisterMenu(MainMenu());
}

// Initializing a namespace-scope bool makes the registration run during program start-up without
// an explicit call; the value itself is not read here. The language does not fix the order of this
// registration against registrations in other files.
const bool mainMenuRegistered = RegisterMainMenu();

}  // namespace
