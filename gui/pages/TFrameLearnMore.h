// The about page: what Flash cookies are, the legal notice, and links to the licence
// agreement and the maker's other products.
#pragma once

#include <QLabel>
#include <QWidget>

#include "common/TImageButton.h"
#include "common/TURLLabel.h"

class TFrameLearnMore : public QWidget {
    Q_OBJECT
public:
    explicit TFrameLearnMore(QWidget* owner = nullptr);

    // Opens the product web site.
    void BtVisitWebSiteClick();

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
    TImageButton* BtVisitWebSite;
};
