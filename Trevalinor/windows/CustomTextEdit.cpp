/*
 * A multi-line edit whose key handler types a tab character on Tab and passes every other key to
 * the base edit.
 */
#include "Trevalinor/windows/CustomTextEdit.h"

TCustomTextEdit::TCustomTextEdit(owl::TWindow* parent, int resourceId, owl::TModule* module)
    : owl::TEdit(parent, resourceId, 0, module) {}

void TCustomTextEdit::EvKeyDown(owl::uint key, owl::uint repeatCount, owl::uint flags) {
    if (key == owl::VK_TAB) {
        Insert("\t");
        return;
    }
    // Keys other than Tab keep the base edit's behaviour.
    owl::TEdit::EvKeyDown(key, repeatCount, flags);
}
