#include "common/TShellOpen.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

void TShellOpen::Address(const QString& address) {
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void TShellOpen::Folder(std::string_view path) {
    const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(bytes)));
}

QString TShellOpen::SiteAddress(std::string_view site, std::string_view path) {
    return QString::fromUtf8(site.data(), static_cast<qsizetype>(site.size())) +
           QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}
