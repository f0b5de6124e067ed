// The window program's backup and restore: "Back up…" of the selected domain (a save
// dialog, the backup, then its result) and "Restore…" (an open dialog, the archive checked
// whole with where each file would go, a confirmation, a question before replacing files,
// the restore, then its result). Both run the engine's operations; the dialogs are
// functions that tests replace, so that no modal dialog waits for a user.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QWidget;

class TBackupRestore {
    Q_DECLARE_TR_FUNCTIONS(TBackupRestore)
public:
    TBackupRestore();

    // Asks for the zip to write (suggested: a name); empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& suggested)> AskSaveFile;
    // Asks for the zip to read; empty when the user cancels.
    std::function<QString(QWidget* parent)> AskOpenFile;
    // Asks a yes/no question; true for yes.
    std::function<bool(QWidget* parent, const QString& title, const QString& text)> Ask;
    // Shows what came of it (error: a failure).
    std::function<void(QWidget* parent, const QString& title, const QString& text, bool error)>
        Tell;

    // Backs up the cookies of domain (from the stores the setting chooses).
    void BackUp(QWidget* parent, const std::string& domain) const;
    // Restores a backup the user chooses, after showing what it would do; the number of
    // files written.
    int Restore(QWidget* parent) const;
};
