#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/owl/detail/Qt.h"

namespace owl::detail {

struct TWindowData {
    QPointer<QWidget> Widget;  // the window's own widget (outer frame)
};

}  // namespace owl::detail
