#pragma once

// TCustomTextEdit: the text buffer of the text entry dialog, a multi-line
// edit in which the Tab key types a tab (column text is often tab-separated)
// instead of moving the focus on.

#include "platform/owl/Controls.h"

class TCustomTextEdit : public owl::TEdit {
public:
    TCustomTextEdit(owl::TWindow* parent, int resourceId, owl::TModule* module = nullptr);

protected:
    void EvKeyDown(owl::uint key, owl::uint repeatCount, owl::uint flags) override;
};
