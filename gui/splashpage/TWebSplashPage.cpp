#include "splashpage/TWebSplashPage.h"

#include <QWebEnginePage>
#include <QWebEngineView>

TWebSplashPage::TWebSplashPage(QWidget* owner) : FView(new QWebEngineView(owner)) {
    FLoaded = QObject::connect(FView, &QWebEngineView::loadFinished, FView, [this](bool ok) {
        if (!ok && Failed)
            Failed();
        else if (Loaded)
            Loaded();
    });
}

// The view outlives this object by a moment (its owner deletes it after).
TWebSplashPage::~TWebSplashPage() {
    QObject::disconnect(FLoaded);
}

QWidget* TWebSplashPage::Widget() {
    return FView;
}

void TWebSplashPage::Load(const QUrl& address) {
    FView->load(address);
}

void TWebSplashPage::RunScript(const QString& script, std::function<void(const QVariant&)> answer) {
    if (!FView) return;
    // The view's own page: the answer never comes after the view has gone.
    FView->page()->runJavaScript(script,
                                 [view = FView, answer = std::move(answer)](const QVariant& value) {
                                     if (view) answer(value);
                                 });
}

extern "C" Q_DECL_EXPORT TSplashPage* LorvaneMakeSplashPage(QWidget* owner) {
    return new TWebSplashPage(owner);
}
