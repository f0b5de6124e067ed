#include "common/TArtwork.h"

#include <QPixmapCache>
#include <QtGlobal>

static void InitArtworkResource() {
    Q_INIT_RESOURCE(artwork);
}

QPixmap TArtwork::Picture(const QString& name) {
    // The resource lives in a static library: registering it here keeps the linker
    // from dropping it.
    static const bool registered = (InitArtworkResource(), true);
    (void)registered;
    const QString path = QStringLiteral(":/artwork/") + name + QStringLiteral(".jpg");
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        picture.load(path, "JPG");
        if (!picture.isNull()) QPixmapCache::insert(path, picture);
    }
    return picture;
}
