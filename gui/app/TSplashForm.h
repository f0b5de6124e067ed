// The start screen: a borderless window with the product's picture, name and version, a
// link to the licence agreement, a button that continues into the program and, below,
// the page "/splash/" of the product web site in an embedded browser.
#pragma once

#include <QDialog>
#include <QLabel>

#include "common/TImageButton.h"
#include "common/TURLLabel.h"

class QWebEngineView;

class TSplashForm : public QDialog {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* owner = nullptr);
    ~TSplashForm() override;

    void ImageButton1Click();
    // After each load: the body's vertical overflow is hidden.
    void WebBrowser1DocumentComplete();

    QLabel* Image1;
    QLabel* Label1;
    TImageButton* ImageButton1;
    QWebEngineView* WebBrowser1;
    TURLLabel* URLLabel1;

signals:
    // The style of a loaded document's body has been set (its script has run).
    void DocumentStyled();

private:
    void FormCreate();
};
