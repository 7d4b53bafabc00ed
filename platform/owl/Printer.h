#pragma once

// Printing. TPrinter holds the printer set-up (a QPrinter); Setup runs the
// page set-up dialog and Print the print dialog, then prints a printout page
// by page on a TPrintDC. A printer can be told to write a PDF file instead
// (tests do). TPrintout is the job: it reports its pages and paints each.

#include <memory>
#include <string>

#include "platform/owl/DC.h"

namespace owl {

class TWindow;
class TApplication;

constexpr uint pfGraphics = 0x1, pfText = 0x2, pfBoth = 0x3;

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
    // the dialog was cancelled or nothing could be printed.
    virtual bool Print(TWindow* parent, TPrintout& printout, bool prompt);
    // The printer's name; empty when no printer is set up.
    std::string GetDeviceName() const;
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
};

}  // namespace owl
