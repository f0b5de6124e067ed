// Text put into a label of fixed width that may not hold it all: wrapped over at most a
// number of lines, the end cut with an ellipsis when it is still too long, and then the
// whole text in the label's tooltip.
#pragma once

#include <QString>

class QLabel;

class TFittedText {
public:
    // Sets label's text to text as it fits width over lines lines (one: no wrapping).
    static void Set(QLabel* label, const QString& text, int width, int lines = 1);
};
