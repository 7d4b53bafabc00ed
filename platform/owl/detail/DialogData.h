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

// Dialog units in container's font: a quarter of its average character
// width across, an eighth of its line height down.
QSize DialogUnitsToPixels(const QWidget* container, int x, int y);
// The template's size in pixels.
QSize TemplateSize(const TDialogTemplate& tmpl, const QWidget* container);

}  // namespace owl::detail
