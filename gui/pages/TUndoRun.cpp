/*
 * Calls TOperations::Undo twice. The first call, with its first flag set, only checks the set and
 * reports which files were saved again since the clean. If there are any, the user is asked
 * whether to replace them, and the second call passes that answer as its overwrite flag. The
 * second call's items are tallied into counts and fault lines, which Tell shows, with long lists
 * cut to ten names.
 */
#include "pages/TUndoRun.h"

#include <QStringList>

#include "common/TMessageBox.h"
#include "jobs/TOperations.h"
#include "pages/TDateText.h"

namespace {

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString When(int64_t ticks) {
    return TDateText::DateAndTime(TUndoSets::LocalTime(ticks));
}

// At most this many files are named in a message; the rest are counted.
constexpr qsizetype Named = 10;

// With 13 lines, the first 10 are joined one per line and "… and 3 more" is added.
QString Listed(const QStringList& lines) {
    QString text = lines.mid(0, Named).join(QLatin1Char('\n'));
    if (lines.size() > Named)
        text += QLatin1Char('\n') + TUndoRun::tr("… and %1 more").arg(lines.size() - Named);
    return text;
}

}  // namespace

TUndoRun::TUndoRun() {
    // Plain text, never markup: the texts carry names from disk.
    Ask = &TMessageBox::Ask;
    Tell = &TMessageBox::Tell;
}

int TUndoRun::Undo(QWidget* parent, const std::string& name) const {
    const QString title = tr("Undo");
    const TUndoOutcome plan = TOperations::Undo(name, {true, false});
    // An empty set name in the plan means no set was found; the engine's error text says why.
    if (plan.Set.Name.empty()) {
        Tell(parent, title, tr("There is nothing to undo: %1").arg(Utf8(plan.Error)), true);
        return 0;
    }
    QStringList again;
    for (const TUndoItem& item : plan.Items)
        if (item.Action == TUndoAction::KeepExisting)
            again << tr("%1: saved again %2; the kept copy is of %3")
                         .arg(Utf8(item.Target), When(item.Existing), When(item.File.Modified));
    bool overwrite = false;
    if (!again.isEmpty())
        overwrite = Ask(parent, title,
                        tr("Files saved again since the clean: %1. Replace them with the copies "
                           "the clean kept?")
                                .arg(again.size()) +
                            QStringLiteral("\n\n") + Listed(again));
    // Passing plan.Set.Name instead of name keeps the second call on the set the user was asked
    // about, even when name was empty and meant the newest.
    const TUndoOutcome done = TOperations::Undo(plan.Set.Name, {false, overwrite});
    int restored = 0, kept = 0;
    QStringList faults;
    for (const TUndoItem& item : done.Items) {
        if (item.Restored) ++restored;
        if (item.Action == TUndoAction::KeepExisting) ++kept;
        if (item.Action == TUndoAction::Damaged || item.Action == TUndoAction::Refused)
            faults << tr("%1: %2").arg(
                Utf8(item.Target.empty() ? item.File.EntryName() : item.Target), Utf8(item.Reason));
    }
    for (const std::string& file : done.Unverified)
        faults << tr("%1: not verified").arg(Utf8(file));
    // Each count after its name, so that no word has to agree with a number.
    QString text = tr("Files put back: %1.").arg(restored);
    if (kept > 0)
        text += QLatin1Char(' ') + tr("Files saved again since the clean, kept: %1.").arg(kept);
    if (!done.Error.empty()) text += QStringLiteral("\n\n") + Utf8(done.Error);
    if (!faults.isEmpty())
        text += QStringLiteral("\n\n") +
                tr("These could not be put back; the undo set keeps them:") + QLatin1Char('\n') +
                Listed(faults);
    // The error flag is raised for any fault line, not-verified files included, or for an engine
    // error.
    Tell(parent, title, text, !faults.isEmpty() || !done.Error.empty());
    return restored;
}
