// The web page shown at the foot of the splash screen. Its browser (Qt WebEngine) lives in
// a module of its own (gui/splashpage), loaded by TSplashPageLoader only when the splash
// is shown, so that a start without the splash never maps the browser. The module
// exports one C function, SplashPageFactoryName, of the type TSplashPage::Factory.
#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QWidget;

class TSplashPage {
public:
    using Factory = TSplashPage* (*)(QWidget* owner);
    static constexpr const char* FactoryName = "LorvaneMakeSplashPage";

    virtual ~TSplashPage() = default;
    // The browser, a child of the owner given to the factory (which deletes it).
    virtual QWidget* Widget() = 0;
    // Loads the address; Loaded runs after each load has finished, and Failed instead
    // (when set) after a load that could not get its page, where the browser would show an
    // error page of its own ("This site can't be reached").
    virtual void Load(const QUrl& address) = 0;
    std::function<void()> Loaded;
    std::function<void()> Failed;
    // Runs a script in the loaded document; the answer goes to the callback, never after
    // the browser has gone.
    virtual void RunScript(const QString& script, std::function<void(const QVariant&)> answer) = 0;
};
