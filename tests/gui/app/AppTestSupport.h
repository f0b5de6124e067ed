// Pieces shared by the window program's tests: a log-on entry platform whose answers the
// test chooses, and an answerer that closes every message box the program shows.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "jobs/TSchedulerPlatform.h"

// Records each call; AddRunValue and RemoveRunValue succeed or fail as set (a success
// changes the real log-on entry, so the tests see the file).
class TTestSchedulerPlatform : public TSchedulerPlatform {
public:
    bool Elevation = false;
    bool StartSucceeds = false;
    bool AddSucceeds = true;
    bool RemoveSucceeds = true;
    QStringList Calls;

    bool ElevationNeeded() const override { return Elevation; }
    bool StartElevatedCopy() override;
    bool AddRunValue() override;
    bool RemoveRunValue() override;
};

// While it lives, answers every application-modal message box with the button chosen
// for its caption (OK unless set) and keeps caption and text of each. Other modal
// windows are handed to OnOtherModal.
class TBoxAnswerer : public QObject {
public:
    TBoxAnswerer();
    struct Box {
        QString Caption;
        QString Text;
    };
    QList<Box> Boxes;
    // Button to press by caption.
    QHash<QString, QMessageBox::StandardButton> Answers;
    std::function<void(QWidget*)> OnOtherModal;

    int CountOf(const QString& caption) const;

private:
    void Look();
    QTimer FTimer;
};
