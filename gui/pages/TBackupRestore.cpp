/*
 * Drives the backup and restore of Flash cookie archives from the window. The dialogs and message
 * boxes are replaceable function members, which the constructor sets to file dialogs and
 * TMessageBox. BackUp asks for a zip name, makes it end in .zip, runs the backup and reports the
 * files written and those skipped. Restore asks for an archive and first runs it as a dry run, to
 * list and count what would be written, replaced or kept as newer. It then asks the user about
 * each kind, restores for real and reports the result.
 */
#include "pages/TBackupRestore.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "common/TFailureText.h"
#include "common/TMessageBox.h"
#include "jobs/TOperations.h"

namespace {

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The engine takes paths as bytes: UTF-8 with native separators on Windows, the file system's
// encoding elsewhere.
std::string Local(const QString& path) {
#ifdef Q_OS_WIN
    // The engine speaks UTF-8 on Windows.
    const QByteArray bytes = QDir::toNativeSeparators(path).toUtf8();
#else
    // The file system's own bytes.
    const QByteArray bytes = QFile::encodeName(path);
#endif
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// At most this many files are named in a message; the rest are counted.
constexpr int ListedFiles = 20;

}  // namespace

TBackupRestore::TBackupRestore() {
    const QString filter = tr("Zip archives (*.zip)");
    // The suggested name starts in the home folder: for the domain example.com the dialog opens on
    // home/example.com.zip.
    AskSaveFile = [filter](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, tr("Back up Flash cookies"),
                                            QDir::home().filePath(suggested), filter);
    };
    AskOpenFile = [filter](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, tr("Restore Flash cookies"), QDir::homePath(),
                                            filter);
    };
    // Names from disk and from the archive are shown as they are, never as markup.
    Ask = &TMessageBox::Ask;
    Tell = &TMessageBox::Tell;
}

void TBackupRestore::BackUp(QWidget* parent, const std::string& domain) const {
    QString path = AskSaveFile(parent, Utf8(domain) + QStringLiteral(".zip"));
    // An empty path means the dialog was cancelled; nothing is written then.
    if (path.isEmpty()) return;
    const QString title = tr("Back up");
    // A name typed without ".zip" gets it, so that Restore... (which lists zips) finds the
    // backup; the dialog asked about replacing the name as typed, so a file of the longer
    // name is asked about here.
    if (!path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".zip");
        if (QFileInfo::exists(path) &&
            !Ask(parent, title,
                 tr("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(path))))
            return;
    }
    // The backup covers this one domain only.
    const TBackupOutcome outcome = TOperations::BackUp({domain}, Local(path));
    if (outcome.Error) {
        Tell(parent, title, tr("Nothing was backed up: %1").arg(TFailureText::Of(outcome.Error)),
             true);
        return;
    }
    QString text =
        tr("%n file(s) of %1 backed up to %2.", nullptr, static_cast<int>(outcome.Files.size()))
            .arg(Utf8(domain), QDir::toNativeSeparators(path));
    for (const TFailure& skipped : outcome.Skipped)
        text += QLatin1Char('\n') +
                tr("Left out %1: %2").arg(Utf8(skipped.Path), TFailureText::Why(skipped));
    // Skipped files make the report a warning: three files backed up with one left out gives a
    // warning with one extra line.
    Tell(parent, title, text, !outcome.Skipped.empty());
}

int TBackupRestore::Restore(QWidget* parent) const {
    const QString path = AskOpenFile(parent);
    if (path.isEmpty()) return 0;
    const std::string archive = Local(path);
    const QString title = tr("Restore");
    // The archive checked whole first, with replacing allowed, to learn what is there.
    TRestoreOptions look;
    look.DryRun = look.Overwrite = true;
    // The dry run changes nothing; its Items give each target's planned action for the counts and
    // the list below.
    const TRestoreOutcome plan = TOperations::Restore(archive, look);
    if (!plan.Error.empty()) {
        Tell(parent, title, tr("This backup is not restored: %1").arg(Utf8(plan.Error)), true);
        return 0;
    }
    int replacing = 0, newer = 0, listed = 0;
    QString places;
    // replacing and newer count the targets that need a yes below; listed counts every item, but
    // only the first ListedFiles get a line.
    for (const TRestoreItem& item : plan.Items) {
        if (item.Action == TRestoreAction::Replace) ++replacing;
        if (item.Action == TRestoreAction::KeepNewer) ++newer;
        // With 25 items, 20 lines are listed and listed ends at 25, so "and 5 more" is added
        // below.
        if (++listed > ListedFiles) continue;
        const QString target = Utf8(item.Target);
        places +=
            QLatin1Char('\n') + (item.Action == TRestoreAction::Write ? tr("%1 (new)").arg(target)
                                 : item.Action == TRestoreAction::Replace
                                     ? tr("%1 (a file is there)").arg(target)
                                     : tr("%1 (a newer file is there)").arg(target));
    }
    if (listed > ListedFiles)
        places += QLatin1Char('\n') + tr("and %n more", nullptr, listed - ListedFiles);
    // Declining this first question returns 0 before anything is written.
    if (!Ask(parent, title,
             tr("Restore %n file(s) from %1?", nullptr, static_cast<int>(plan.Items.size()))
                     .arg(QDir::toNativeSeparators(path)) +
                 QLatin1Char('\n') + places))
        return 0;
    TRestoreOptions options;
    // The answers build the real options: replacing existing files needs a yes, and newer files
    // need a second yes on top of that.
    options.Overwrite =
        replacing > 0 &&
        Ask(parent, title,
            tr("%n file(s) of this backup are there already. Replace them?", nullptr, replacing));
    options.OverwriteNewer =
        options.Overwrite && newer > 0 &&
        Ask(parent, title,
            tr("%n file(s) there are newer than the backup's. Replace them too?", nullptr, newer));
    // When no file is merely replaced but some are newer, the question above was never asked, so
    // one question here sets both flags.
    if (replacing == 0 && newer > 0)
        options.OverwriteNewer = options.Overwrite =
            Ask(parent, title,
                tr("%n file(s) there are newer than the backup's. Replace them?", nullptr, newer));
    // The archive is read again for the real run; its Items, not the plan's, give the counts
    // reported.
    const TRestoreOutcome done = TOperations::Restore(archive, options);
    int restored = 0, kept = 0;
    for (const TRestoreItem& item : done.Items) {
        if (item.Restored) ++restored;
        // kept counts items left as they were, whether they were plain existing files or newer
        // ones.
        if (item.Action == TRestoreAction::KeepExisting || item.Action == TRestoreAction::KeepNewer)
            ++kept;
    }
    // A stopped restore still reports and returns how many files were written before it stopped.
    if (!done.Error.empty()) {
        Tell(parent, title,
             tr("The restore stopped: %1").arg(Utf8(done.Error)) + QLatin1Char('\n') +
                 tr("%n file(s) were restored before it stopped.", nullptr, restored),
             true);
        return restored;
    }
    QString notes;
    // Each item's note is added after the summary as "target: note".
    for (const TRestoreItem& item : done.Items)
        if (!item.Note.empty())
            notes += QLatin1Char('\n') +
                     QStringLiteral("%1: %2").arg(Utf8(item.Target), Utf8(item.Note));
    Tell(parent, title,
         tr("%n file(s) restored.", nullptr, restored) +
             (kept > 0 ? QLatin1Char(' ') + tr("%n file(s) kept as they were.", nullptr, kept)
                       : QString()) +
             notes,
         false);
    // The result is the number of files restored; it is 0 when the user cancels at any question or
    // the plan fails.
    return restored;
}
