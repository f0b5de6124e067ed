// The captions of the artwork: the words on the image buttons and tabs and the headings of
// the pages. The artwork generator draws those pictures without words; the program draws
// each caption over its picture as it loads it, in the user's language, with the font,
// colours and placement of the English design and at the picture's own resolution, so it
// is sharp at every scale. A caption longer than its room is drawn smaller rather than cut;
// the translations' test requires every caption to fit at the design's size.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class TArtworkCaption {
public:
    // The caption, translated, of the buttons or tabs made from the artwork of that name
    // (without its look: "scan"); empty when it has none.
    static QString ButtonCaption(const QString& name);
    // What that button does, translated (its accessible description); empty when none.
    static QString ButtonDescription(const QString& name);
    // Whether the artwork of that name is a tab of a group of tabs.
    static bool IsTab(const QString& name);

    // The caption, translated, that the picture of that name (with its look: "scan_over", or
    // a page's background: "settings_background") shows; empty when it shows none.
    static QString PictureCaption(const QString& pictureName);
    // Draws that picture's caption over image, the picture as drawn without words (its
    // device pixel ratio set); leaves pictures without caption as they are.
    static void Draw(QImage& image, const QString& pictureName);
    // How many pixels the picture's caption, at the design's font size, needs beyond the
    // room it has in image's size (zero or less: it fits).
    static double Overflow(const QString& pictureName, const QSize& pictureSize);
    // Every picture that shows a caption, in every look.
    static QStringList PictureNames();
};
