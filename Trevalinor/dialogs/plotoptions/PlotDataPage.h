#pragma once

// TPlotDataPage: the "Plot Data" page (2060), first of the quick plot's
// "Plot Configuration" sheet: the selected data or all, the data kinds, planes
// and faults as great circles, poles or dip directions, and grouping by
// attribute or station. The pole and dip-direction choices are written at
// once into the shared WhatToPlot, so that the stereo page of the same sheet
// can follow them; everything else when the sheet is confirmed, into the
// WhatToPlot and the page's TData.

#include <list>
#include <string>
#include <vector>

#include "Trevalinor/resources/PlotDataIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/PropertySheet.h"
#include "tlCore/data/DatasetContains.h"
#include "tlCore/plots/WhatToPlot.h"

class TPlotDataPage : public owl::TPropertyPage {
public:
    struct TData {
        // Both name lists start empty; the caller fills them.
        TData(kxCore::WhatToPlot* plotChoice, kxCore::DatasetContains* availableTypes,
              bool plotSelected, bool stationsLoaded, int plotKind, const std::string& datasetName);

        kxCore::WhatToPlot* PlotChoice;
        kxCore::DatasetContains* AvailableTypes;
        bool PlotSelected;  // in: data are selected; out: "Plot selected" chosen
        bool StationsLoaded;
        int PlotKind;  // 0 rose, 1 stereo, 2 tangent
        std::string DatasetName;
        bool QuickPlotAllowed;              // grouped colours: stereo and tangent only
        std::list<std::string> Attributes;  // in: offered; out: selected
        std::vector<std::string> Stations;  // in: offered; out: selected
    };

    TPlotDataPage(TData* data, owl::TPropertySheet* sheet,
                  const owl::TResId& resource = PlotDataIds::Dialog,
                  owl::TModule* module = nullptr);

    bool CanClose() override;
    void TransferToControls();
    void TransferFromControls();
    void EnableControls();

protected:
    void SetupWindow() override;

    void BnPlotFaultsClicked();
    void BnPlotPlanesClicked();
    void BnPlotFaultPolesClicked();
    void BnPlotFaultDipDirClicked();
    void BnPlotPlanePolesClicked();
    void BnPlotPlaneDipDirClicked();
    void BnAttributePlotModeClicked();
    void BnStationPlotModeClicked();
    void BnPlotLinesClicked() {}
    void BnPlotFaultLineationsClicked() {}
    void BnPlotSpecialClicked() {}

    TData* Data;
    owl::TStatic* DatasetNameText;
    owl::TRadioButton* SelectedRadio;
    owl::TRadioButton* AllRadio;
    owl::TCheckBox* LinesCheck;
    owl::TCheckBox* PlanesCheck;
    owl::TCheckBox* PlanePolesCheck;
    owl::TCheckBox* PlaneDipDirCheck;
    owl::TCheckBox* FaultsCheck;
    owl::TCheckBox* FaultPolesCheck;
    owl::TCheckBox* FaultDipDirCheck;
    owl::TCheckBox* LineationsCheck;
    owl::TCheckBox* SpecialCheck;
    owl::TRadioButton* QuickPlotAttributeRadio;
    owl::TRadioButton* PlotByAttributeRadio;
    owl::TListBox* AttributeList;
    owl::TRadioButton* QuickPlotStationRadio;
    owl::TRadioButton* PlotByStationRadio;
    owl::TListBox* StationList;

private:
    // The kind's check enables its pole and dip-direction boxes; checked,
    // the dip direction is cleared and the pole bit follows its box.
    void KindClicked(owl::TCheckBox* kind, owl::TCheckBox* poles, owl::TCheckBox* dipDir,
                     kxCore::WhatToPlot::Plot_Flag poleBit, kxCore::WhatToPlot::Plot_Flag dipBit);
    // Poles and dip directions exclude each other; the bits follow the boxes.
    void RepresentationClicked(owl::TCheckBox* clicked, owl::TCheckBox* other,
                               kxCore::WhatToPlot::Plot_Flag clickedBit,
                               kxCore::WhatToPlot::Plot_Flag otherBit);
    void EnableLists();

    DECLARE_RESPONSE_TABLE(TPlotDataPage);
};
