// The about page: what Flash cookies are, the legal notice, and links to the licence
// agreement, the maker's other products and the licence texts of the parts the program
// holds (shown where they are installed).
#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include "common/TImageButton.h"
#include "common/TURLLabel.h"

class TFrameLearnMore : public QWidget {
    Q_OBJECT
public:
    explicit TFrameLearnMore(QWidget* owner = nullptr);

    // Opens the product web site.
    void BtVisitWebSiteClick();
    // Where the licence texts may be: a "licenses" folder beside the program (Windows),
    // then the folder the package installs its copyright to; the first that exists is
    // the one the Licenses link opens.
    static QStringList LicenceFolders();

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    TURLLabel* URLLabel4;
    QLabel* Label6;
    TURLLabel* URLLabel1;
    TURLLabel* URLLabel2;
    TURLLabel* URLLabel3;
    // Opens the licence texts' folder; hidden when none is installed.
    TURLLabel* URLLabel5;
    TImageButton* BtVisitWebSite;
};
