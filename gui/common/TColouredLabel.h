// Labels and links in one text colour on a solid background, as the pages draw them over
// their panels.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

class TColouredLabel {
public:
    // Gives the widget those colours and makes it fill its background.
    static void Paint(QWidget* widget, const QColor& background, const QColor& text = Qt::black);
    // A new label of text in font, painted so; its text is shown as plain text, never as
    // markup.
    static QLabel* Make(QWidget* parent, const QString& text, const QFont& font,
                        const QColor& background, const QColor& textColour = Qt::black);
};
