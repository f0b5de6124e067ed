// The program's pictures, drawn by the artwork generator and built into Qt resources.
#pragma once

#include <QPixmap>
#include <QString>

class TArtwork {
public:
    // The picture of that name (without ".jpg"); an empty pixmap when there is none.
    static QPixmap Picture(const QString& name);
};
