#pragma once

// TStationDisplayDlg: the modal dialog "Select Stations" (resource 1060), in
// which the user picks station names of one dataset. OK replaces the
// caller's selection with the picked names, in the list's sorted order;
// Cancel leaves it alone.

#include <list>
#include <string>

#include "Trevalinor/resources/StationDisplayIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

class TStationDisplayDlg : public owl::TDialog {
public:
    TStationDisplayDlg(const std::string& datasetName, std::list<std::string>& stations,
                       std::list<std::string>& selected, owl::TWindow* parent,
                       const owl::TResId& resource = StationDisplayIds::Dialog,
                       owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    std::string DatasetName;
    std::list<std::string>* Stations;
    std::list<std::string>* Selected;
    owl::TStatic NameText;
    owl::TListBox StationList;
};
