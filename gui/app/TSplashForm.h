// The start screen: a borderless window with the product's picture, name and version, a
// link to the licence agreement, a button that continues into the program and, below,
// the page "/splash/" of the product web site in an embedded browser. The browser is a
// module loaded only here (TSplashPageLoader); without it, or when the page cannot be
// reached, the place of the page holds a link that opens the page in the user's web
// browser.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QRect>
#include <memory>

#include "app/TSplashPage.h"
#include "common/TImageButton.h"
#include "common/TURLLabel.h"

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
    // The embedded browser, or null without its module; then PageLink is shown instead,
    // and also when the browser cannot reach the page.
    std::unique_ptr<TSplashPage> WebBrowser1;
    TURLLabel* PageLink = nullptr;
    TURLLabel* URLLabel1;

signals:
    // The style of a loaded document's body has been set (its script has run).
    void DocumentStyled();

private:
    void FormCreate();
    // The link to the page in the user's web browser, in the place of the page.
    void ShowPageLink();
    static constexpr QRect PageArea{0, 214, 710, 258};
};
