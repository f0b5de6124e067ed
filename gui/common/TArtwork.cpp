#include "common/TArtwork.h"

#include <QGuiApplication>
#include <QPixmapCache>
#include <QtGlobal>

static void InitArtworkResource() {
    Q_INIT_RESOURCE(artwork);
}

QPixmap TArtwork::Picture(const QString& name) {
    return Picture(name, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QPixmap TArtwork::Picture(const QString& name, qreal ratio) {
    // The resource lives in a static library: registering it here keeps the linker
    // from dropping it.
    static const bool registered = (InitArtworkResource(), true);
    (void)registered;
    // The drawing for the scale at or above the screen's (downscaled there is sharper than
    // upscaled), 200 per cent beyond.
    const qreal drawn = ratio <= 1.0 ? 1.0 : ratio <= 1.5 ? 1.5 : 2.0;
    const QString suffix = drawn == 1.0   ? QString()
                           : drawn == 1.5 ? QStringLiteral("@1.5x")
                                          : QStringLiteral("@2x");
    const QString path = QStringLiteral(":/artwork/") + name + suffix + QStringLiteral(".jpg");
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        picture.load(path, "JPG");
        picture.setDevicePixelRatio(drawn);
        if (!picture.isNull()) QPixmapCache::insert(path, picture);
    }
    return picture;
}
