#pragma once

// GenericPlotOptCore: the option mix-in that edits one graphics style (its
// colour swatch 3088, size combo 3089 and symbol combo 3090) in the analysis
// and interactive-data dialogs. The colour is stored when picked; symbol and
// size when the owner accepts the dialog.
//
//   class TFooDlg : public owl::TDialog, public GenericPlotOptCore {
//       TFooDlg(...) : owl::TDialog(parent, res), GenericPlotOptCore(&params->style(), this) {
//           GenericPlotOptCore::CreateControls();
//       }
//       SetupWindow:  TransferToControls();
//       CanClose:     TransferFromControls();
//       EvCtlColor:   return GenericPlotOptCore::EvCtlColor(c, bk, text) ||
//                            owl::TDialog::EvCtlColor(c, bk, text);
//       EV_STN_CLICKED(GenericPlotOptIds::ColorSwatch, ChooseColor)
//   };

#include "Trevalinor/dialogs/controls/PlotSymbolsComboBox.h"
#include "ornGraphics/GraphicsStyle.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

class GenericPlotOptCore {
public:
    GenericPlotOptCore(ornGraphics::GraphicsStyle* style, owl::TDialog* owner);
    virtual ~GenericPlotOptCore();

    // Makes the three controls on the owner (anew when they exist). The
    // owner deletes them when it goes.
    void CreateControls();
    void DeleteControls();
    // Every point symbol and the sizes "1" to "5", the style's selected (a
    // size outside 1 to 5 shows as "3").
    void TransferToControls();
    // Size, then symbol, into the style; a combo without a choice leaves
    // its part of the style as it is.
    void TransferFromControls();
    // The swatch's click: the picker from the style's colour; a different
    // colour is stored and the swatch repaints.
    void ChooseColor();
    // The swatch in the style's colour; false for any other control.
    bool EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) const;
    void EnableControls(bool enable);
    void EnableSymbolControl(bool enable);

protected:
    ornGraphics::GraphicsStyle* Style;
    owl::TStatic* ColorSwatch = nullptr;
    PlotSymbolsComboBox* SymbolCombo = nullptr;
    owl::TComboBox* SizeCombo = nullptr;
    owl::TDialog* Owner;
};
