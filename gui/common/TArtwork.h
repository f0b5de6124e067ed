// The program's pictures, drawn by the artwork generator and built into Qt resources.
#pragma once

#include <QPixmap>
#include <QString>

class TArtwork {
public:
    // The picture of that name (without ".jpg"); an empty pixmap when there is none. It is
    // drawn for the screens' scale (100, 150 or 200 per cent: the nearest at or above it,
    // 200 beyond), with that device pixel ratio, so that it has the same size in the
    // layout at every scale. A button's, tab's or page's picture shows its caption in the
    // language installed (TArtworkCaption).
    static QPixmap Picture(const QString& name);
    // The same for a given device pixel ratio.
    static QPixmap Picture(const QString& name, qreal ratio);
};
