// The list of the undo sets, newest first: when each clean made it, how many files it keeps,
// how large they are and until when it can be undone; the chosen set is undone from here
// (TUndoRun). Opened from the settings page.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

#include "pages/TUndoRun.h"

class TFormUndoSets : public QDialog {
    Q_OBJECT
public:
    explicit TFormUndoSets(QWidget* parent = nullptr);

    // Shows the sets as they are now.
    void Reload();
    // Undoes the selected set; the number of files put back.
    int UndoSelected();

    QTreeWidget* LvSets;
    QPushButton* BtUndo;
    QPushButton* BtClose;
    // The undo's dialogs, which tests replace.
    TUndoRun Run;
    // Something went back: the shown cookies are no longer all there is.
    std::function<void()> OnUndone;
};
