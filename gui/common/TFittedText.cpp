/*
 * Fits text to a label's width over a given number of lines. It drops characters and adds an
 * ellipsis until the measured text fits, then sets the label's wrapping, text, tooltip and width.
 */
#include "common/TFittedText.h"

#include <QFontMetrics>
#include <QLabel>

void TFittedText::Set(QLabel* label, const QString& text, int width, int lines) {
    const QFontMetrics metrics(label->font());
    const int flags = lines > 1 ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect room(0, 0, width, 1 << 16);
    // The allowed height is the height of one line, measured on a sample, plus one line spacing
    // for each further line.
    const int height = metrics.boundingRect(room, flags, QStringLiteral("Xg")).height() +
                       metrics.lineSpacing() * (lines - 1);
    const auto fits = [&](const QString& candidate) {
        const QRect needed = metrics.boundingRect(room, flags, candidate);
        return needed.width() <= width && needed.height() <= height;
    };
    QString shown = text;
    // Shortened a character at a time (the texts are short): the longest start that fits.
    for (qsizetype keep = text.size() - 1; !fits(shown) && keep > 0; --keep)
        shown = text.left(keep) + QChar(0x2026);
    label->setWordWrap(lines > 1);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
    // A single line is only as wide as the text it shows, up to width. Wrapped text takes the full
    // width.
    label->setFixedWidth(lines > 1 ? width : qMin(width, metrics.horizontalAdvance(shown) + 2));
    label->adjustSize();
}
