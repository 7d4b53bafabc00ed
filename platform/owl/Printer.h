#pragma once

// Printing. TPrinter holds the printer set-up (a QPrinter); Setup runs the
// page set-up dialog and Print the print dialog, then prints a printout page
// by page on a TPrintDC. On a machine with no printer it prints to a PDF
// file (the print dialog asks for its name), and a printer can be told to
// write a PDF file (tests do). TPrintout is the job: GetDialogInfo reports
// its pages, and Print prints those of the range chosen that HasPage
// accepts; the range is fixed before the first page, whatever painting does.
// A printout maps its drawing onto the page with the context's mapping
// (SetMapMode and extents), which the painter's transform carries out.
// Print answers false when nothing was printed: GetError then tells a
// cancelled dialog (0) from a failure (SP_ERROR). A printout with no page to
// print (HasPage false for the first page) prints nothing and starts no job;
// that is no failure either. The pages a printout reports may depend on the
// paper: CreateInfoDC measures like the printer before the job starts, and
// the printout is asked for its pages again after the dialog (unless the
// person chose a range there).

#include <memory>
#include <string>

#include "platform/owl/DC.h"

namespace owl {

class TWindow;
class TApplication;

constexpr uint pfGraphics = 0x1, pfText = 0x2, pfBoth = 0x3;
constexpr int SP_ERROR = -1;

class TPrintout {
public:
    explicit TPrintout(const std::string& title) : Title(title) {}
    virtual ~TPrintout() = default;

    virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
    virtual bool HasPage(int page) { return page == 1; }
    virtual void PrintPage(int page, TRect& rect, uint flags) = 0;
    virtual void BeginPrinting() {}
    virtual void EndPrinting() {}
    virtual void SetPrintParams(TPrintDC* dc, const TSize& pageSize) {
        DC = dc;
        PageSize = pageSize;
    }
    const std::string& GetTitle() const { return Title; }
    TPrintDC* GetDC() const { return DC; }
    const TSize& GetPageSize() const { return PageSize; }
    void SetBanding(bool banding) { Banding = banding; }

protected:
    std::string Title;
    TPrintDC* DC = nullptr;
    TSize PageSize;
    bool Banding = false;
};

class TPrinter {
public:
    explicit TPrinter(TApplication* app = nullptr);
    virtual ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Page set-up dialog.
    virtual void Setup(TWindow* parent);
    // Prints printout; with prompt the print dialog asks first. False when
    // the dialog was cancelled or printing failed (GetError tells which).
    // A printout that throws ends the job; the exception goes on.
    virtual bool Print(TWindow* parent, TPrintout& printout, bool prompt);
    // 0, or SP_ERROR when the last Print failed (not when it was cancelled).
    int GetError() const { return Error; }
    // The printer's name ("PDF" while it writes a PDF file); empty when
    // nothing can be printed.
    std::string GetDeviceName() const;
    // A context that measures as the printer's does (fonts, resolution, and
    // HORZRES and VERTRES the printable page in device units) and draws
    // nothing; for counting pages before printing.
    std::unique_ptr<TDC> CreateInfoDC() const;
    // From now on the printer writes a PDF file.
    void SetOutputFile(const std::string& pdfPath);
    int GetFromPage() const { return FromPage; }
    int GetToPage() const { return ToPage; }
    void SetPageRange(int from, int to) {
        FromPage = from;
        ToPage = to;
    }

private:
    struct Impl;
    std::unique_ptr<Impl> P;
    int FromPage = 0, ToPage = 0;
    int Error = 0;
};

}  // namespace owl
