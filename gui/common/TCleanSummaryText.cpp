/*
 * Turns a TCleanSummary into translated text: Of gives one sentence of five counts, and Lines
 * gives two short lines. Both show a negative BytesFreed as zero before TSizeText formats it.
 */
#include "common/TCleanSummaryText.h"

#include <QCoreApplication>

#include "common/TSizeText.h"
#include "jobs/TThreadFlashCookiesDeleter.h"  // TCleanSummary, the deleter's result

// The undo sentence, with its leading space, is appended only when the summary's UndoSet has
// entries and undoUntil is given; if either is empty, the text ends at the counts.
QString TCleanSummaryText::Of(const TCleanSummary& summary, const QString& undoUntil) {
    // Each count after its name, so that no word has to agree with a number.
    return QCoreApplication::translate("TCleanSummaryText",
                                       "Cookies deleted: %1. Domains deleted: %2. Space freed: "
                                       "%3. Domains kept: %4. Files not deleted: %5.")
               .arg(summary.CookiesDeleted)
               .arg(summary.DomainsDeleted)
               .arg(TSizeText::Of(summary.BytesFreed > 0 ? summary.BytesFreed : 0))
               .arg(summary.DomainsKept)
               .arg(summary.FilesNotDeleted) +
           (summary.UndoSet.empty() || undoUntil.isEmpty()
                ? QString()
                : QLatin1Char(' ') +
                      QCoreApplication::translate("TCleanSummaryText", "It can be undone until %1.")
                          .arg(undoUntil));
}

QString TCleanSummaryText::Lines(const TCleanSummary& summary) {
    // Passing the count as the plural number for %n lets each translation choose its own plural
    // form, such as 1 versus 3 cookies.
    const QString deleted = QCoreApplication::translate("TCleanSummaryText", "Deleted: %n", nullptr,
                                                        summary.CookiesDeleted);
    // Files not deleted take the second line whenever there is at least one. For example,
    // FilesNotDeleted 2 gives "Not deleted: 2" however much space was freed.
    const QString second =
        summary.FilesNotDeleted > 0
            ? QCoreApplication::translate("TCleanSummaryText", "Not deleted: %n", nullptr,
                                          summary.FilesNotDeleted)
            : QCoreApplication::translate("TCleanSummaryText", "Space freed: %1")
                  .arg(TSizeText::Of(summary.BytesFreed > 0 ? summary.BytesFreed : 0));
    return deleted + QLatin1Char('\n') + second;
}
