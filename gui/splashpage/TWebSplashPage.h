// The splash screen's web page in Qt WebEngine: the one part of the window program that
// uses the browser, built as a module that TSplashPageLoader loads when the splash shows.
#pragma once

#include <QPointer>

#include "app/TSplashPage.h"

class QWebEngineView;

class TWebSplashPage : public TSplashPage {
public:
    explicit TWebSplashPage(QWidget* owner);
    ~TWebSplashPage() override;

    QWidget* Widget() override;
    void Load(const QUrl& address) override;
    void RunScript(const QString& script, std::function<void(const QVariant&)> answer) override;

private:
    QPointer<QWebEngineView> FView;
    QMetaObject::Connection FLoaded;
};
