#pragma once

// The printouts of the program's windows. The printout maps the printer's
// context onto the page, asks the window how many pages it prints there
// (GetPageCount, on a context that measures like the printer's before the
// job) and has it draw each (PaintPage) in the page's logical units: the
// plot window scales its plot to fill the page, the data window lays its
// table out for the paper. The window on screen is left as it is.
//
//   GenericPrintout (DataPrintout "Data print", PlotPrintout "Plot print"):
//       the windows' own Print; the window's client area is fitted to the
//       page, keeping its proportions, but for a table, whose logical unit
//       is a screen pixel's size on paper, so that it prints in the size of
//       type it shows.
//   TApxPrintout: the Print command; with scaling, the page is the window
//       drawn at its size on the screen (a page's worth of screen pixels).
//
// PrintAndReport runs a job and says when it failed; a cancelled dialog is
// no failure.

#include <string>

#include "platform/owl/Printer.h"

class TGenericMDIChild;

class WindowPrintout : public owl::TPrintout {
public:
    WindowPrintout(const std::string& title, TGenericMDIChild* window, owl::TPrinter* printer,
                   bool scaleToPage);

    // One page at least in the dialog; the window's count decides which print.
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
    bool HasPage(int page) override;
    void PrintPage(int page, owl::TRect& rect, owl::uint flags) override;

    // The window's pages on the paper last measured.
    int PageCount() const { return Pages; }

protected:
    // Maps dc onto a page of pageSize device units; the page in logical units.
    virtual owl::TRect MapPage(owl::TDC& dc, const owl::TSize& pageSize) const = 0;
    // The screen's pixels per inch, as the window is drawn there.
    int ScreenResolution() const;
    // Maps dc so that a logical unit is a screen pixel's size on paper.
    owl::TRect MapScreenPixels(owl::TDC& dc, const owl::TSize& pageSize) const;

    TGenericMDIChild* PrintedWindow;
    owl::TPrinter* PrinterObject;
    bool ScaleToPage;

private:
    int Pages = 1;
    // The paper the count was made for: a count is made once per paper.
    owl::TSize CountedPaper;
    int CountedResolution = 0;
};

class GenericPrintout : public WindowPrintout {
public:
    GenericPrintout(const std::string& title, TGenericMDIChild* window, owl::TPrinter* printer);

protected:
    owl::TRect MapPage(owl::TDC& dc, const owl::TSize& pageSize) const override;
};

class DataPrintout : public GenericPrintout {
public:
    using GenericPrintout::GenericPrintout;

protected:
    owl::TRect MapPage(owl::TDC& dc, const owl::TSize& pageSize) const override;
};

class PlotPrintout : public GenericPrintout {
public:
    using GenericPrintout::GenericPrintout;
};

class TApxPrintout : public WindowPrintout {
public:
    TApxPrintout(owl::TPrinter* printer, const std::string& title, TGenericMDIChild* window,
                 bool scale);

protected:
    owl::TRect MapPage(owl::TDC& dc, const owl::TSize& pageSize) const override;
};

// Prints printout with the print dialog; a failure (not a cancel) shows "An
// error occurred while printing.". True when it printed.
bool PrintAndReport(owl::TPrinter& printer, owl::TWindow* parent, owl::TPrintout& printout);
