#include "common/TArtwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmapCache>
#include <QtGlobal>

#include "common/TArtworkCaption.h"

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
    // A picture with a caption is kept per caption: the language may change (the tests
    // switch it).
    const QString caption = TArtworkCaption::PictureCaption(name);
    const QString key = caption.isEmpty() ? path : path + QLatin1Char('\n') + caption;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        QImage image(path, "JPG");
        if (image.isNull()) return picture;
        image.setDevicePixelRatio(drawn);
        if (!caption.isEmpty()) {
            image.convertTo(QImage::Format_RGB32);
            TArtworkCaption::Draw(image, name);
        }
        picture = QPixmap::fromImage(image);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}
