#include "common/TCleanSummaryText.h"

#include <QCoreApplication>
#include <string>

#include "jobs/TThreadFlashCookiesDeleter.h"  // TCleanSummary, the deleter's result
#include "report/SizeText.h"

QString TCleanSummaryText::Of(const TCleanSummary& summary, const QString& undoUntil) {
    // Each count after its name, so that no word has to agree with a number.
    return QCoreApplication::translate("TCleanSummaryText",
                                       "Cookies deleted: %1. Domains deleted: %2. Space freed: "
                                       "%3. Domains kept: %4. Files not deleted: %5.")
               .arg(summary.CookiesDeleted)
               .arg(summary.DomainsDeleted)
               .arg(QString::fromStdString(
                   FormatSizeText(std::to_string(summary.BytesFreed > 0 ? summary.BytesFreed : 0))))
               .arg(summary.DomainsKept)
               .arg(summary.FilesNotDeleted) +
           (summary.UndoSet.empty() || undoUntil.isEmpty()
                ? QString()
                : QLatin1Char(' ') +
                      QCoreApplication::translate("TCleanSummaryText", "It can be undone until %1.")
                          .arg(undoUntil));
}
