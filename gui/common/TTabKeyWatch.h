// Whether the user's latest input was the Tab key (or Backtab): only then is a focus that
// comes "by Tab" the keyboard's, and a control draws its focus frame. Qt gives the same
// reason when it moves the focus off a control that a mouse click hid (the page a click on
// another tab replaced), where no frame belongs.
#pragma once

#include <QObject>

class TTabKeyWatch : public QObject {
public:
    // Watches the application's input from the first call on. Needs a QCoreApplication.
    static void Install();
    // Whether the latest key press or mouse press was the Tab key's.
    static bool LatestInputWasTab();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static TTabKeyWatch& Instance();
    bool FTab = false;
};
