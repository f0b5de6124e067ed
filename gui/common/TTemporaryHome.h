// A temporary home for the programs that render the windows with sample data (the
// screenshot tools): everything the pages read and write stays in a folder that is
// removed afterwards. On POSIX, HOME, XDG_DATA_HOME and XDG_CONFIG_HOME point into it; on
// Windows the platform layer takes the profile, the application data and the log-on
// entry's Run key from it (platform::SetTestRoots), never the user's own.
#pragma once

#include <QString>
#include <QTemporaryDir>

class TTemporaryHome {
public:
    TTemporaryHome();
    ~TTemporaryHome();
    TTemporaryHome(const TTemporaryHome&) = delete;
    TTemporaryHome& operator=(const TTemporaryHome&) = delete;

    // False when the folder could not be made; then nothing was redirected.
    bool IsValid() const { return FFolder.isValid(); }
    QString Path() const { return FFolder.path(); }

private:
    QTemporaryDir FFolder;
};
