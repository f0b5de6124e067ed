#include "common/TColouredLabel.h"

#include <QLabel>
#include <QPalette>

void TColouredLabel::Paint(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* TColouredLabel::Make(QWidget* parent, const QString& text, const QFont& font,
                             const QColor& background, const QColor& textColour) {
    auto* label = new QLabel(text, parent);
    // Names, paths and values come from disk: shown as the text they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    Paint(label, background, textColour);
    return label;
}
