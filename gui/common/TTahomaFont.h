// The program's typeface: Tahoma where the system has it (or a Tahoma-compatible font
// file that Qt can load), the system's sans-serif otherwise.
#pragma once

#include <QFont>
#include <QString>

class TTahomaFont {
public:
    // The family to use; the first call registers a Tahoma-compatible font file when the
    // system does not know Tahoma already. Needs a QGuiApplication.
    static QString Family();
    // A font of the family whose characters are pixelHeight pixels high.
    static QFont Make(int pixelHeight, bool bold = false, bool underline = false);
    // The width text needs in font wherever the program runs: the larger of this system's
    // measure and the fully hinted one, which is what Windows gives Tahoma at 96 dpi (a few
    // per cent wider than the unhinted advances of Linux).
    static int TextWidth(const QFont& font, const QString& text);
};
