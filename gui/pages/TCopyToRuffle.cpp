/*
 * Copies one domain's game saves to Ruffle by running TOperations::CopyToRuffle twice. The first
 * run is a dry run that only plans: its items are sorted into saves that go, saves that would meet
 * one of Ruffle's own, and saves left out. Ask then confirms, and is asked again about replacing
 * only when there are conflicts. The real run follows, and its items are counted for the message
 * that Tell shows. A scan error or an error in either run ends with a failure message, and every
 * list shown is capped at ListedSaves lines.
 */
#include "pages/TCopyToRuffle.h"

#include <QDir>
#include <QStringList>

#include "common/TMessageBox.h"
#include "jobs/TOperations.h"
#include "pages/TDateText.h"

namespace {

// Every engine text passes through here, reasons as well as paths, so slashes in any of them
// become the platform's separator.
QString Utf8(const std::string& text) {
    return QDir::toNativeSeparators(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// At most this many saves are named in a message; the rest are counted.
constexpr int ListedSaves = 20;

// Lines, the first ListedSaves of them, then how many more.
QString Listed(const QStringList& lines) {
    QString text;
    // Each line starts with a line break, so the result can follow a heading directly: 25 lines
    // give 20 lines and then "and 5 more".
    for (int i = 0; i < lines.size() && i < ListedSaves; ++i) text += QLatin1Char('\n') + lines[i];
    if (lines.size() > ListedSaves)
        text += QLatin1Char('\n') + TCopyToRuffle::tr("and %n more", nullptr,
                                                      static_cast<int>(lines.size()) - ListedSaves);
    return text;
}

// A save that does not go, with why.
QString NotGoing(const TRuffleCopyItem& item) {
    // For SkipOlder the reason is set before "of the same game is newer"; every other refusal
    // shows the reason alone.
    if (item.Action == TRuffleCopyAction::SkipOlder)
        return TCopyToRuffle::tr("%1 (skipped: %2 of the same game is newer)")
            .arg(Utf8(item.Source), Utf8(item.Reason));
    return TCopyToRuffle::tr("%1 (not copied: %2)").arg(Utf8(item.Source), Utf8(item.Reason));
}

}  // namespace

TCopyToRuffle::TCopyToRuffle() {
    // Plain text, never markup: the texts carry names from disk.
    Ask = &TMessageBox::Ask;
    Tell = &TMessageBox::Tell;
}

int TCopyToRuffle::Copy(QWidget* parent, const std::string& domain) const {
    const QString title = tr("Copy to Ruffle");
    TRuffleCopyOptions look;
    // The dry run writes nothing, so the question can show where each save would land; the real
    // run below scans again.
    look.DryRun = true;
    const TRuffleCopyOutcome plan = TOperations::CopyToRuffle({domain}, look);
    // A scan error takes precedence over the operation's own error; only one of them is shown.
    const std::string& planError = !plan.ScanError.empty() ? plan.ScanError : plan.Error;
    if (!planError.empty()) {
        Tell(parent, title, tr("Nothing was copied: %1").arg(Utf8(planError)), true);
        return 0;
    }
    // An empty plan is reported as a failure (error flag true) and nothing runs.
    if (plan.Items.empty()) {
        Tell(parent, title, tr("%1 has no game saves to copy.").arg(Utf8(domain)), true);
        return 0;
    }
    QStringList going, there, left;
    for (const TRuffleCopyItem& item : plan.Items) {
        switch (item.Action) {
            // A new copy and a planned replacement both count as going.
            case TRuffleCopyAction::Copy:
            case TRuffleCopyAction::Replace:
                going << QStringLiteral("%1 \u2192 %2").arg(Utf8(item.Source), Utf8(item.Target));
                break;
            // A save that meets one of Ruffle's is listed twice: among the saves that go, and
            // among the conflicts with both dates. Whether it replaces Ruffle's save is only
            // decided by the second question.
            case TRuffleCopyAction::KeepExisting:
                there << tr("%1: Ruffle's save of %2, this one of %3")
                             .arg(Utf8(item.Target), TDateText::DateAndTime(item.ExistingSaved),
                                  TDateText::DateAndTime(item.Saved));
                going << tr("%1 \u2192 %2 (Ruffle has a save there)")
                             .arg(Utf8(item.Source), Utf8(item.Target));
                break;
            case TRuffleCopyAction::SkipOlder:
            case TRuffleCopyAction::Refused:
                left << NotGoing(item);
                break;
        }
    }
    // When nothing can go, the real run never starts and only the left-out saves are listed.
    if (going.isEmpty()) {
        Tell(parent, title,
             tr("None of the saves of %1 can go to Ruffle:").arg(Utf8(domain)) + Listed(left),
             true);
        return 0;
    }
    QString question = tr("Copy %n save(s) of %1 to Ruffle? The saves stay where they are.",
                          nullptr, static_cast<int>(going.size()))
                           .arg(Utf8(domain)) +
                       Listed(going);
    if (!left.isEmpty()) question += QLatin1String("\n\n") + tr("Not copied:") + Listed(left);
    // A no ends here with 0 and nothing written.
    if (!Ask(parent, title, question)) return 0;
    TRuffleCopyOptions options;
    // The replace question is asked only when some save meets one of Ruffle's; with no conflicts
    // Replace stays false without a second question.
    options.Replace =
        !there.isEmpty() && Ask(parent, title,
                                tr("Ruffle has %n of these save(s) already. Replace them?", nullptr,
                                   static_cast<int>(there.size())) +
                                    Listed(there));
    // This options object sets only Replace; DryRun is not set here as it was for the plan.
    const TRuffleCopyOutcome done = TOperations::CopyToRuffle({domain}, options);
    int copied = 0, kept = 0;
    QStringList notCopied;
    for (const TRuffleCopyItem& item : done.Items) {
        // The counts come from the real run's items, not from the plan, so the message reports
        // what the run did.
        if (item.Copied) ++copied;
        if (item.Action == TRuffleCopyAction::KeepExisting) ++kept;
        if (item.Action == TRuffleCopyAction::SkipOlder ||
            item.Action == TRuffleCopyAction::Refused)
            notCopied << NotGoing(item);
    }
    const std::string& doneError = !done.ScanError.empty() ? done.ScanError : done.Error;
    // A run that stops still returns the number of saves it had written by then.
    if (!doneError.empty()) {
        Tell(parent, title,
             tr("The copy stopped: %1").arg(Utf8(doneError)) + QLatin1Char('\n') +
                 tr("%n save(s) were copied before it stopped.", nullptr, copied),
             true);
        return copied;
    }
    QStringList folders;
    // Every Ruffle folder the run used is named, joined with commas.
    for (const std::string& folder : done.RuffleFolders) folders << Utf8(folder);
    QString text =
        tr("%n save(s) copied to %1.", nullptr, copied).arg(folders.join(QStringLiteral(", ")));
    if (kept > 0)
        text += QLatin1Char(' ') + tr("%n save(s) of Ruffle's kept as they were.", nullptr, kept);
    if (!notCopied.isEmpty()) text += QLatin1String("\n\n") + tr("Not copied:") + Listed(notCopied);
    // The message is marked as an error whenever some save was left out, even though the copy
    // itself succeeded.
    Tell(parent, title, text, !notCopied.isEmpty());
    return copied;
}
