// The window program's "Copy to Ruffle…" of the selected domain: what would go where (each
// save with its place in Ruffle's folder, and those that would not go, with why), a
// confirmation, a question before replacing Ruffle's own saves that shows both dates, the
// copy, then its result. It runs the engine's operation; the dialogs are functions that
// tests replace, so that no modal dialog waits for a user.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <string>

class QWidget;

class TCopyToRuffle {
    Q_DECLARE_TR_FUNCTIONS(TCopyToRuffle)
public:
    TCopyToRuffle();

    // Asks a yes/no question; true for yes.
    std::function<bool(QWidget* parent, const QString& title, const QString& text)> Ask;
    // Shows what came of it (error: a failure, or saves that were not copied).
    std::function<void(QWidget* parent, const QString& title, const QString& text, bool error)>
        Tell;

    // Copies the saves of domain (from the stores the setting chooses) to Ruffle; the
    // number of saves written.
    int Copy(QWidget* parent, const std::string& domain) const;
};
