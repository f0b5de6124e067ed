// The window program's undo of a clean: the set checked first with where each file would go;
// files saved again since the clean are replaced only when the user says so, asked with both
// dates; then the undo, and what came of it (what went back, what was kept, what could not
// be verified). The dialogs are functions that tests replace, so that no modal dialog waits
// for a user.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <string>

class QWidget;

class TUndoRun {
    Q_DECLARE_TR_FUNCTIONS(TUndoRun)
public:
    TUndoRun();

    // Asks a yes/no question; true for yes.
    std::function<bool(QWidget* parent, const QString& title, const QString& text)> Ask;
    // Shows what came of it (error: something could not be put back).
    std::function<void(QWidget* parent, const QString& title, const QString& text, bool error)>
        Tell;

    // Undoes the set of that name (the newest when empty); the number of files put back.
    int Undo(QWidget* parent, const std::string& name) const;
};
