#pragma once

// SelectByRegionDlg: the modeless dialog "Select by Region" (4050) that a
// stereo plot window opens over itself. Three sliders place a cone on the
// plot (the azimuth and plunge of its axis and its half angle, in whole
// degrees); the window shows the current cone over its image at every paint
// and, on OK, selects the data inside the cone's outline. OK sends 1797 and
// Cancel (the close box too) 1796 to the parent window, which deletes the
// dialog while it handles them. The last cone is kept for the next opening.

#include <memory>

#include "Trevalinor/resources/SelectByRegionIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/plots/kxCachedConfidenceConeDecoration.h"

class SelectByRegionDlg : public owl::TDialog {
public:
    SelectByRegionDlg(const std::shared_ptr<kxCore::Plot>& plot, owl::TWindow* parent,
                      const owl::TResId& resource = SelectByRegionIds::Dialog,
                      owl::TModule* module = nullptr);
    ~SelectByRegionDlg() override;

    // Draws the current cone through the plot's port, wherever that draws
    // now, and keeps its outline.
    void DrawCone() const;
    // The current cone; its outline is the one last drawn.
    const kxCore::kxCachedConfidenceConeDecoration& CurrentCone() const { return Cone; }
    int GetAzimuth() const { return Azimuth; }
    int GetPlunge() const { return Plunge; }
    int GetHalfAngle() const { return HalfAngle; }

    // The cone of the last opening, for the next one.
    static int LastAzimuth, LastPlunge, LastHalfAngle;

protected:
    void SetupWindow() override;
    virtual void EvHalfAngleSlider();
    virtual void EvAzimuthSlider();
    virtual void EvPlungeSlider();
    void CmOk();
    void CmCancel();

private:
    // The cone takes the current values and the window shows it.
    void UpdateCone();
    // A slider moved to a new whole degree: the value, the remembered value
    // and the edit follow, and the cone is shown anew.
    void SliderMoved(const owl::TSlider& slider, owl::TEdit& edit, int& value, int& last);

    std::shared_ptr<kxCore::Plot> TargetPlot;
    owl::THSlider HalfAngleSlider;
    owl::TEdit HalfAngleEdit;
    owl::THSlider AzimuthSlider;
    owl::TEdit AzimuthEdit;
    owl::THSlider PlungeSlider;
    owl::TEdit PlungeEdit;
    int Azimuth = 0;
    int Plunge = 45;
    int HalfAngle = 10;
    kxCore::kxCachedConfidenceConeDecoration Cone;
    bool Updating = true;

    DECLARE_RESPONSE_TABLE(SelectByRegionDlg);
};
