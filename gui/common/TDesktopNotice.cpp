/*
 * Shows a desktop notice for a run without a window. When D-Bus is compiled in, it first asks the
 * session's freedesktop notification service and falls back to a tray-icon balloon only if that
 * fails. On the balloon path it blocks in a local event loop until the balloon is clicked or its
 * time runs out, because the balloon disappears with its icon.
 */
#include "common/TDesktopNotice.h"

#include <QApplication>
#include <QEventLoop>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVariantMap>

#ifdef LORVANE_HAS_DBUS
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#endif

namespace {

// Ten seconds, used three ways: as the expiry asked of the notification service, as the balloon's
// timeout, and as the longest wait before Show returns.
constexpr int ShownMilliseconds = 10000;

#ifdef LORVANE_HAS_DBUS
// The freedesktop notification service of the session; false when there is none.
bool Notify(const QString& title, const QString& text) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusInterface service(QStringLiteral("org.freedesktop.Notifications"),
                           QStringLiteral("/org/freedesktop/Notifications"),
                           QStringLiteral("org.freedesktop.Notifications"), bus);
    if (!service.isValid()) return false;
    // The id 0 replaces no earlier notice, and the empty list adds no actions. An invalid reply,
    // such as an error from the service, counts as failure, so Show falls back to the balloon.
    const QDBusReply<uint> reply = service.call(
        QStringLiteral("Notify"), QStringLiteral("Lorvane"), uint(0),
        QStringLiteral("com.quillory.Lorvane"), title, text, QStringList(),
        QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("com.quillory.Lorvane")}},
        ShownMilliseconds);
    return reply.isValid();
}
#endif

}  // namespace

void TDesktopNotice::Show(const QString& title, const QString& text) {
#ifdef LORVANE_HAS_DBUS
    if (Notify(title, text)) return;
#endif
    // With no tray available there is nowhere to show the notice, and it is dropped without any
    // report.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    // The balloon lives as long as its icon: the run waits while it is shown.
    QSystemTrayIcon icon(QApplication::windowIcon());
    icon.show();
    icon.showMessage(title, text, QSystemTrayIcon::Information, ShownMilliseconds);
    QEventLoop wait;
    QObject::connect(&icon, &QSystemTrayIcon::messageClicked, &wait, &QEventLoop::quit);
    QTimer::singleShot(ShownMilliseconds, &wait, &QEventLoop::quit);
    wait.exec();
}
