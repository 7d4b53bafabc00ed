#pragma once

// TContourSeismicDlg: dialog 3285 "Seismic Velocity Contouring". Besides the
// shared contour settings it edits the first contour velocity and the
// velocity step, in metres per second; its OK makes the parameters contour
// velocities. The shared weighting, width and point controls are hidden in
// its template and keep the parameters' values.

#include "Trevalinor/dialogs/contour/ContourDlgBase.h"
#include "Trevalinor/resources/ContourIds.h"

class TContourSeismicDlg : public TContourDlgBase {
public:
    TContourSeismicDlg(TData& data, const std::string& datasetName,
                       std::list<std::string>* attributes, std::list<std::string>* stations,
                       owl::TWindow* parent,
                       const owl::TResId& resource = ContourIds::SeismicDialog,
                       owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

    owl::TEdit StartVelocityEdit;
    owl::TEdit VelocityIntervalEdit;
};
