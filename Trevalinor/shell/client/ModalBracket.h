#pragma once

// TModalBracket: lives around every modal dialog that the client or a child
// window opens. While the outermost bracket lives, every child window of the
// client is Suspended (it ignores activation and focus changes, so a dialog
// coming and going does not reload the client's current options) and the
// client's commands carry no sender (a handler captured its target before
// its dialog: CaptureTarget). Brackets nest: an inner one changes
// nothing, and the flags are cleared only when the outermost one goes,
// however its scope ends.
//
//   {
//       TModalBracket bracket(*this);
//       if (dialog.Execute() != owl::IDOK) return;
//   }

class TTalvioMDIClient;

class TModalBracket {
public:
    explicit TModalBracket(TTalvioMDIClient& client);
    ~TModalBracket();
    TModalBracket(const TModalBracket&) = delete;
    TModalBracket& operator=(const TModalBracket&) = delete;

private:
    TTalvioMDIClient& Client;
};
