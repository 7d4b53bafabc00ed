/*
 * Checks that the path names an existing regular file, then asks Qt's desktop services to open its
 * absolute path.
 */
#include "Trevalinor/shell/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool ShellOpenFile(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    if (path.empty() || !file.isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}
