/*
 * Works out the product web site's address. Address uses the environment variable's value when
 * Override accepts it, and the built-in site address otherwise; At appends a path to whichever
 * applies. Address is worked out again on each call, so a change to the environment takes effect
 * at once.
 */
#include "common/TProductSite.h"

#include <QUrl>

#include "common/TShellOpen.h"
#include "settings/SiteAddresses.h"

QString TProductSite::Override(const QString& value) {
    QString text = value.trimmed();
    while (text.endsWith(QLatin1Char('/'))) text.chop(1);
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return {};
    // Only scheme, host and port: a path, query or fragment would change every address.
    if (!url.path().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return {};
    return text;
}

QString TProductSite::Address() {
    const QString fromEnvironment = Override(qEnvironmentVariable(EnvironmentVariable));
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    return TShellOpen::SiteAddress(ProductWebSite);
}

QString TProductSite::At(std::string_view path) {
    return Address() + QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}
