/*
 * Maps a TFailure's reason to a translated phrase, and Of puts the path in front of it when there
 * is one. Each phrase is marked with QT_TRANSLATE_NOOP so the translation tools collect it under
 * the TFailureText context. Tr then looks it up at run time in that same context. The reasons None
 * and System, and any reason the switch does not handle, fall through to the engine's own Detail
 * text, which is shown untranslated.
 */
#include "common/TFailureText.h"

#include <QCoreApplication>

#include "store/TFailure.h"

namespace {

// Translates a literal that is already marked for extraction. The context here must match the one
// given to QT_TRANSLATE_NOOP, or the lookup finds nothing and returns the English text.
QString Tr(const char* text) {
    return QCoreApplication::translate("TFailureText", text);
}

}  // namespace

QString TFailureText::Why(const TFailure& failure) {
    switch (failure.Reason) {
        case TFailureReason::None:
        case TFailureReason::System:
            break;
        case TFailureReason::ReadOnly:
            return Tr(QT_TRANSLATE_NOOP("TFailureText", "read-only"));
        case TFailureReason::Folder:
            return Tr(QT_TRANSLATE_NOOP("TFailureText", "a folder"));
        case TFailureReason::Unreached:
            return Tr(QT_TRANSLATE_NOOP("TFailureText",
                                        "not reached inside its store (a link, another file "
                                        "system or no access on the way)"));
        case TFailureReason::NoCookieFile:
            return Tr(QT_TRANSLATE_NOOP("TFailureText",
                                        "no cookie file of the domains in the stores scanned"));
        case TFailureReason::NotAvailable:
            return Tr(QT_TRANSLATE_NOOP("TFailureText", "backup is not available in this build"));
        case TFailureReason::NameNotCarried:
            return Tr(QT_TRANSLATE_NOOP("TFailureText", "a name a backup cannot carry"));
        case TFailureReason::NotRegular:
            return Tr(QT_TRANSLATE_NOOP("TFailureText", "not a regular file, or too large"));
        case TFailureReason::TooManyFiles:
            // Limit is in bytes, and shifting it right by 20 gives whole MiB, dropping any
            // remainder. For example, 104857600 gives 100.
            return Tr(QT_TRANSLATE_NOOP("TFailureText",
                                        "the files are more than one backup holds (%1 MiB, %2 "
                                        "files)"))
                .arg(failure.Limit >> 20)
                .arg(failure.Count);
        case TFailureReason::ArchiveTooLarge:
            return Tr(QT_TRANSLATE_NOOP("TFailureText",
                                        "the archive would be larger than a restore reads"));
    }
    return QString::fromStdString(failure.Detail);
}

QString TFailureText::Of(const TFailure& failure) {
    if (failure.Path.empty()) return Why(failure);
    // For example, the path /a/b with a ReadOnly failure gives "/a/b: read-only".
    return QStringLiteral("%1: %2").arg(QString::fromStdString(failure.Path), Why(failure));
}
