#pragma once

// The printouts of the program's windows. A window prints as it draws itself:
// the printout maps the printer's context so that the window's drawing lands
// on the page, asks the window how many pages that makes (GetPageCount, on
// a context that measures like the printer's before the job) and has it draw
// each (PaintPage). The window on screen is left as it is.
//
//   GenericPrintout (DataPrintout "Data print", PlotPrintout "Plot print"):
//       the windows' own Print; the window's client area is fitted to the
//       page, keeping its proportions.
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
