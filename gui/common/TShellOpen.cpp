#include "common/TShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

void TShellOpen::Address(const QString& address) {
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void TShellOpen::Folder(std::string_view path) {
    // The engine's paths are UTF-8 (on Windows by its own conversion, on POSIX as Qt
    // takes file names).
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()))));
}

QString TShellOpen::SiteAddress(std::string_view site, std::string_view path) {
    return QString::fromUtf8(site.data(), static_cast<qsizetype>(site.size())) +
           QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}
