#pragma once

// Property sheets and pages. A sheet is a dialog with a tab per page and the
// buttons OK (1), Cancel (2) and Apply (12321; hidden with PSH_NOAPPLYNOW).
// A page is a dialog template laid out in its tab; it is created the first
// time it is shown. Leaving a page asks its KillActive (by default its
// CanClose: the page's check). OK and Apply ask the KillActive of every page
// that was shown, once each and in order; the first that refuses is shown
// and the sheet stays open. Only when all agree do they send Apply to those
// pages, in order (an Apply answering PSNRET_INVALID shows its page and
// keeps the sheet open; PSNRET_INVALID_NOCHANGEPAGE keeps the page shown).
// Cancel checks nothing: it asks the active page's QueryCancel (by default
// no objection), sends Reset to the shown pages and closes. Execute returns
// IDOK (non-zero) after OK and 0 after Cancel. PageChanged marks a page
// changed and enables Apply. Pages belong to their creator, not to the
// sheet.

#include <string>
#include <vector>

#include "platform/owl/Dialog.h"

namespace owl {

class TPropertySheet;

constexpr uint32 PSH_NOAPPLYNOW = 0x80;
constexpr int ID_APPLY_NOW = 12321;
constexpr int PSNRET_NOERROR = 0, PSNRET_INVALID = 1, PSNRET_INVALID_NOCHANGEPAGE = 2;

struct TNotify {};

class TPropertyPage : public TDialog {
public:
    TPropertyPage(TPropertySheet* sheet, const TResId& resId, const std::string& title = "",
                  const TResId& icon = 0, TModule* module = nullptr);
    ~TPropertyPage() override;

    TPropertySheet* GetSheet() const { return Sheet; }
    const std::string& GetTitle() const { return PageTitle; }
    bool WasShown() const { return Shown; }

    // Sheet notifications. Apply returns a PSNRET_ code; KillActive and
    // QueryCancel return true to keep the page (refuse leaving or cancel).
    virtual int Apply(TNotify& notify);
    virtual bool KillActive(TNotify& notify);
    virtual bool QueryCancel(TNotify& notify);
    virtual void Reset(TNotify& notify);
    virtual int SetActive(TNotify& notify);

protected:
    THandle MakeDialogWidget(THandle parentWidget) override;
    THandle DialogParentWidget() const override { return Slot; }

private:
    friend class TPropertySheet;
    TPropertySheet* Sheet;
    std::string PageTitle;
    bool Shown = false;
    THandle Slot = nullptr;
};

class TPropertySheet : public TWindow {
public:
    TPropertySheet(TWindow* parent, const std::string& title, uint startPage = 0,
                   bool isWizard = false, uint32 flags = PSH_NOAPPLYNOW, TModule* module = nullptr);
    ~TPropertySheet() override;

    void AddPage(TPropertyPage& page);
    void RemovePage(TPropertyPage& page);
    const std::vector<TPropertyPage*>& GetPages() const { return Pages; }
    int GetPageCount() const { return static_cast<int>(Pages.size()); }
    int GetCurrentIndex() const { return Current; }
    // Shows page index as if its tab was clicked (the old page may refuse).
    bool SelectPage(int index);
    void PageChanged(TPropertyPage& page);
    bool IsChanged() const { return Changed; }

    int Execute();
    int RunScripted(const std::function<void()>& script, bool& leftOpen);
    bool IsModalEnded() const { return Ended; }
    THandle GetDlgItem(int id) const override;
    bool Create() override;
    void Destroy(int retVal = 0) override;

    // The buttons' handlers.
    void CmOk();
    void CmCancel();
    void CmApply();

protected:
    THandle MakeWidget(THandle parentWidget) override;

private:
    bool ApplyAll();
    // Shows page index without asking the page shown before.
    void ShowPage(int index);
    void Finish(int result);
    void CreatePage(int index);
    std::vector<TPropertyPage*> Pages;
    uint StartPage;
    uint32 Flags;
    int Current = -1;
    bool Changed = false;
    bool Modal = false;
    bool Ended = false;
    int Result = 0;
    struct Impl;
    std::unique_ptr<Impl> P;
    DECLARE_RESPONSE_TABLE(TPropertySheet);
};

}  // namespace owl
