#pragma once

#include <QPointer>
#include <QWidget>
#include <map>

#include "platform/owl/Resources.h"
#include "platform/owl/detail/Qt.h"

namespace owl::detail {

struct TDialogData {
    std::map<int, QPointer<QWidget>> Items;
};

// Lays out the template's controls in container, filling items by id; the
// controls' notifications go to owner.
void BuildFromTemplate(const TDialogTemplate& tmpl, QWidget* container, TWindow* owner,
                       std::map<int, QPointer<QWidget>>& items);

}  // namespace owl::detail
