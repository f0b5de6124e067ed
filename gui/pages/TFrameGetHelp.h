// The help page: points the user to the help sections of the product web site.
#pragma once

#include <QLabel>
#include <QWidget>

#include "common/TImageButton.h"
#include "common/TURLLabel.h"

class TFrameGetHelp : public QWidget {
    Q_OBJECT
public:
    explicit TFrameGetHelp(QWidget* owner = nullptr);

    // Opens the product web site.
    void BtOnlineHelpClick();

    QLabel* Image1;
    QLabel* Label1;
    TURLLabel* URLLabel1;
    TURLLabel* URLLabel2;
    TURLLabel* URLLabel3;
    TURLLabel* URLLabel4;
    TURLLabel* URLLabel5;
    TImageButton* BtOnlineHelp;
};
