/*
 * Reads the revision counter of the document behind a QPlainTextEdit, or gives -1 when the edit's
 * handle is not one.
 */
#include "platform/owl/TextRevision.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include "platform/owl/Controls.h"

namespace owl {

int TextRevision(const TEdit& edit) {
    const auto* text = qobject_cast<const QPlainTextEdit*>(edit.GetHandle());
    return text ? text->document()->revision() : -1;
}

}  // namespace owl
