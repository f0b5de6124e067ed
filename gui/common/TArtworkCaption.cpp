/*
 * Draws the translated caption, and for push buttons a line icon, onto a button, tab or page
 * picture, and answers questions about those captions. A picture name is looked up either as a
 * button or tab name plus a look suffix, or as a page heading. PictureCaption, Draw and Overflow
 * all use that same lookup, so a name neither table knows gets no caption. Captions are translated
 * on every call in the "TImageButton" context, so a language switch shows at once. Draw shrinks
 * the font until the caption fits, while Overflow measures it at the full design size against the
 * same room.
 */
#include "common/TArtworkCaption.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "common/TTahomaFont.h"

namespace {

// The same values as the generator's White and TextDark, so captions match the text colours of the
// schemes the pictures were drawn in.
const QColor White(255, 255, 255);
const QColor TextDark(40, 40, 44);

// How a button's caption is drawn: as on a push button (with its icon) or on a tab.
enum class Kind { Button, Tab };
// The colours of a push button's caption: the shared grey and green buttons and the splash
// screen's teal one differ only while pressed.
enum class Colours { Grey, Green, Splash };

using IconPainter = void (*)(QPainter&, const QRectF&, const QColor&);

// The lens fills the upper left 62% of the box. The handle runs from just inside the lens's lower
// right corner to the box's lower right corner: in a 16 x 16 box the lens is about 9.9 pixels
// across.
void MagnifierIcon(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF lens(r.left() + 1, r.top() + 1, r.width() * 0.62, r.height() * 0.62);
    p.drawEllipse(lens);
    p.drawLine(QPointF(lens.right() - 1.5, lens.bottom() - 1.5),
               QPointF(r.right() - 1, r.bottom() - 1));
}

// The outline's top edge starts 3 pixels down and steps to 6 pixels between 38% and 48% of the
// width, which forms the folder's tab. The line at 9 pixels marks the front flap.
void FolderIcon(QPainter& p, const QRectF& r, const QColor& c) {
    QPainterPath path;
    path.moveTo(r.left(), r.top() + 3);
    path.lineTo(r.left() + r.width() * 0.38, r.top() + 3);
    path.lineTo(r.left() + r.width() * 0.48, r.top() + 6);
    path.lineTo(r.right(), r.top() + 6);
    path.lineTo(r.right(), r.bottom() - 1);
    path.lineTo(r.left(), r.bottom() - 1);
    path.closeSubpath();
    p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.drawLine(QPointF(r.left(), r.top() + 9), QPointF(r.right(), r.top() + 9));
}

void TrashIcon(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const double cx = r.center().x();
    p.drawLine(QPointF(r.left(), r.top() + 4), QPointF(r.right(), r.top() + 4));
    p.drawLine(QPointF(cx - 3, r.top() + 4), QPointF(cx - 2, r.top() + 1));
    p.drawLine(QPointF(cx - 2, r.top() + 1), QPointF(cx + 2, r.top() + 1));
    p.drawLine(QPointF(cx + 2, r.top() + 1), QPointF(cx + 3, r.top() + 4));
    QPainterPath can;
    can.moveTo(r.left() + 2, r.top() + 6);
    can.lineTo(r.left() + 3.5, r.bottom() - 1);
    can.lineTo(r.right() - 3.5, r.bottom() - 1);
    can.lineTo(r.right() - 2, r.top() + 6);
    p.drawPath(can);
    for (double x : {cx - 3.5, cx, cx + 3.5})
        p.drawLine(QPointF(x, r.top() + 8.5), QPointF(x, r.bottom() - 3.5));
}

// The shield runs from the top centre to shoulders 3 pixels lower, then two curves meet at the
// bottom centre. A check mark crosses its middle.
void ShieldIcon(QPainter& p, const QRectF& r, const QColor& c) {
    QPainterPath shield;
    const double cx = r.center().x();
    shield.moveTo(cx, r.top());
    shield.lineTo(r.right() - 1, r.top() + 3);
    shield.cubicTo(r.right() - 1, r.bottom() - 6, cx + 3, r.bottom() - 1, cx, r.bottom());
    shield.cubicTo(cx - 3, r.bottom() - 1, r.left() + 1, r.bottom() - 6, r.left() + 1, r.top() + 3);
    shield.closeSubpath();
    p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
    p.drawLine(QPointF(cx - 4, r.center().y()), QPointF(cx - 1, r.center().y() + 3));
    p.drawLine(QPointF(cx - 1, r.center().y() + 3), QPointF(cx + 4.5, r.center().y() - 3.5));
}

void UndoIcon(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(r.left() + 3, r.top() + 6);
    arc.lineTo(r.right() - 5, r.top() + 6);
    arc.cubicTo(r.right() + 1, r.top() + 6, r.right() + 1, r.bottom() - 1, r.right() - 5,
                r.bottom() - 1);
    arc.lineTo(r.left() + 5, r.bottom() - 1);
    p.drawPath(arc);
    p.drawLine(QPointF(r.left() + 3, r.top() + 6), QPointF(r.left() + 7, r.top() + 2));
    p.drawLine(QPointF(r.left() + 3, r.top() + 6), QPointF(r.left() + 7, r.top() + 10));
}

// This icon sets a font of its own, which is why DrawButton sets its caption font again after
// drawing an icon.
void QuestionIcon(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setFont(TTahomaFont::Make(12, true));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

void GlobeIcon(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    const QRectF g = r.adjusted(0.5, 0.5, -0.5, -0.5);
    p.drawEllipse(g);
    // The inner ellipse, narrowed by 28% of the width on each side, draws the meridian.
    p.drawEllipse(g.adjusted(g.width() * 0.28, 0, -g.width() * 0.28, 0));
    p.drawLine(QPointF(g.left(), g.center().y()), QPointF(g.right(), g.center().y()));
    p.drawLine(QPointF(g.center().x(), g.top()), QPointF(g.center().x(), g.bottom()));
}

// The captions of the image buttons and tabs (in the translations' context of the buttons,
// whose accessible names they also are) and what each button does.
struct TButtonCaption {
    // The name before the look suffix in the picture names, for example "scan" in "scan_over".
    const char* Name;
    const char* Caption;
    const char* Description;
    Kind Shape;
    Colours Scheme;
    // Null for tabs and the splash button; Needed then keeps no room for an icon.
    IconPainter Icon;
    // One of the null-terminated lists below; loops over it stop at the nullptr.
    const char* const* Looks;
};
// A tab's fourth look is "highlight" rather than "disabled": the generator's TabSet saves the
// unselected tab under that suffix.
const char* const ButtonLooks[] = {"normal", "over", "pressed", "disabled", nullptr};
const char* const TabLooks[] = {"normal", "over", "pressed", "highlight", nullptr};

// ButtonOf searches this table in order and returns the first match, so each name must appear only
// once.
constexpr TButtonCaption Buttons[] = {
    {"nav_cleaner", QT_TRANSLATE_NOOP("TImageButton", "Cookie Cleaner"),
     QT_TRANSLATE_NOOP("TImageButton", "Shows the page that scans and deletes Flash cookies"),
     Kind::Tab, Colours::Grey, nullptr, TabLooks},
    {"nav_settings", QT_TRANSLATE_NOOP("TImageButton", "Settings"),
     QT_TRANSLATE_NOOP("TImageButton", "Shows the settings"), Kind::Tab, Colours::Grey, nullptr,
     TabLooks},
    {"nav_help", QT_TRANSLATE_NOOP("TImageButton", "Get Help"),
     QT_TRANSLATE_NOOP("TImageButton", "Shows where to get help"), Kind::Tab, Colours::Grey,
     nullptr, TabLooks},
    {"nav_about", QT_TRANSLATE_NOOP("TImageButton", "Learn More"),
     QT_TRANSLATE_NOOP("TImageButton", "Shows what Lorvane is, with its licence"), Kind::Tab,
     Colours::Grey, nullptr, TabLooks},
    {"tab_flash", QT_TRANSLATE_NOOP("TImageButton", "Flash Cookies"),
     QT_TRANSLATE_NOOP("TImageButton", "Shows the Flash cookies found, by domain"), Kind::Tab,
     Colours::Grey, nullptr, TabLooks},
    {"tab_ignored", QT_TRANSLATE_NOOP("TImageButton", "Ignored Cookies"),
     QT_TRANSLATE_NOOP("TImageButton", "Shows the domains whose cookies are kept"), Kind::Tab,
     Colours::Grey, nullptr, TabLooks},
    {"scan", QT_TRANSLATE_NOOP("TImageButton", "Scan Cookies"),
     QT_TRANSLATE_NOOP("TImageButton", "Looks for Flash cookies again (F5)"), Kind::Button,
     Colours::Green, MagnifierIcon, ButtonLooks},
    {"view", QT_TRANSLATE_NOOP("TImageButton", "View Cookies"),
     QT_TRANSLATE_NOOP("TImageButton", "Opens the folders of the selected domain's cookies"),
     Kind::Button, Colours::Grey, FolderIcon, ButtonLooks},
    {"delete", QT_TRANSLATE_NOOP("TImageButton", "Delete Cookies"),
     QT_TRANSLATE_NOOP("TImageButton", "Deletes every Flash cookie of a domain not ignored"),
     Kind::Button, Colours::Grey, TrashIcon, ButtonLooks},
    {"ignore", QT_TRANSLATE_NOOP("TImageButton", "Ignore Cookie"),
     QT_TRANSLATE_NOOP("TImageButton", "Keeps the selected domain's cookies"), Kind::Button,
     Colours::Grey, ShieldIcon, ButtonLooks},
    {"unignore", QT_TRANSLATE_NOOP("TImageButton", "Unignore Cookie"),
     QT_TRANSLATE_NOOP("TImageButton", "Takes the selected domain off the ignore list"),
     Kind::Button, Colours::Grey, UndoIcon, ButtonLooks},
    {"reset", QT_TRANSLATE_NOOP("TImageButton", "Reset Settings"),
     QT_TRANSLATE_NOOP("TImageButton", "Puts every setting back to its default"), Kind::Button,
     Colours::Grey, UndoIcon, ButtonLooks},
    {"onlinehelp", QT_TRANSLATE_NOOP("TImageButton", "Online Help"),
     QT_TRANSLATE_NOOP("TImageButton", "Opens the help pages on the web site"), Kind::Button,
     Colours::Grey, QuestionIcon, ButtonLooks},
    {"visitwebsite", QT_TRANSLATE_NOOP("TImageButton", "Visit Website"),
     QT_TRANSLATE_NOOP("TImageButton", "Opens the product web site"), Kind::Button, Colours::Grey,
     GlobeIcon, ButtonLooks},
    {"splash_continue", QT_TRANSLATE_NOOP("TImageButton", "Open Lorvane"),
     QT_TRANSLATE_NOOP("TImageButton", "Closes the start screen"), Kind::Button, Colours::Splash,
     nullptr, ButtonLooks},
};

// The pages' headings (the names of the pages' tabs) and the header's line under the
// product's name: the picture, the caption, its box, font size, weight and colour.
struct THeading {
    const char* Picture;
    const char* Caption;
    // The heading's room in layout pixels of the picture; the text is fitted to its width.
    QRectF Box;
    int FontSize;
    bool Bold;
    QColor Colour;
};
const THeading Headings[] = {
    {"settings_background", "Settings", QRectF(278, 14, 380, 40), 22, true, TextDark},
    {"help_background", "Get Help", QRectF(192, 4, 480, 46), 22, true, TextDark},
    {"about_background", "Learn More", QRectF(192, 4, 480, 46), 22, true, TextDark},
    {"header", QT_TRANSLATE_NOOP("TImageButton", "Flash cookie cleaner"), QRectF(180, 2, 500, 44),
     12, false, QColor(170, 176, 186)},
};

// Linear search; returns nullptr for an unknown name.
const TButtonCaption* ButtonOf(const QString& name) {
    for (const TButtonCaption& button : Buttons)
        if (name == QLatin1String(button.Name)) return &button;
    return nullptr;
}

const THeading* HeadingOf(const QString& pictureName) {
    for (const THeading& heading : Headings)
        if (pictureName == QLatin1String(heading.Picture)) return &heading;
    return nullptr;
}

// The context must match the one given to QT_TRANSLATE_NOOP, which only marks the strings for
// extraction. A text with no translation comes back as it is.
QString Translated(const char* text) {
    return QCoreApplication::translate("TImageButton", text);
}

// The button or tab of a picture's name ("scan_over"), with the look after its name.
const TButtonCaption* ButtonOfPicture(const QString& pictureName, QString* look) {
    // Splitting at the last underscore lets button names contain underscores.
    // "splash_continue_over" gives "splash_continue" and "over", while "settings_background" gives
    // "settings", which is no button, so the name falls through to the headings.
    const qsizetype cut = pictureName.lastIndexOf(QLatin1Char('_'));
    if (cut < 0) return nullptr;
    const TButtonCaption* button = ButtonOf(pictureName.left(cut));
    if (!button) return nullptr;
    const QString suffix = pictureName.mid(cut + 1);
    // look is written only when the suffix is one of this button's looks; otherwise the result is
    // nullptr and look stays as it was.
    for (const char* const* each = button->Looks; *each; ++each)
        if (suffix == QLatin1String(*each)) {
            *look = suffix;
            return button;
        }
    return nullptr;
}

// Room kept free at each end of a button (its rounded corners) and of a tab.
constexpr double ButtonMargin = 6;
constexpr double TabMargin = 6;
// IconSize and IconGap add 24 pixels to a caption's width when it has an icon (see Needed).
constexpr double IconSize = 16;
constexpr double IconGap = 8;
constexpr int ButtonFontSize = 14;
constexpr int TabFontSize = 12;

// The width a caption needs in that font, with the icon before it when there is one.
double Needed(const QString& caption, const QFont& font, bool icon) {
    // Example: a caption 100 pixels wide with an icon needs 16 + 8 + 100 = 124.
    return (icon ? IconSize + IconGap : 0) + QFontMetricsF(font).horizontalAdvance(caption);
}

// The design's font for a caption, made smaller (down to 8 pixels) while the caption does
// not fit in room.
QFont FittedFont(int pixelSize, const QString& caption, double room, bool icon, bool bold = true) {
    QFont font = TTahomaFont::Make(pixelSize, bold);
    // Shrinks one pixel at a time. At 8 pixels it stops whatever the width, so a very long caption
    // can still need more than room.
    while (pixelSize > 8 && Needed(caption, font, icon) > room)
        font = TTahomaFont::Make(--pixelSize, bold);
    return font;
}

void DrawButton(QPainter& p, const QSizeF& size, const TButtonCaption& button, const QString& look,
                const QString& caption) {
    const bool pressed = look == QLatin1String("pressed");
    const bool disabled = look == QLatin1String("disabled");
    // These match the Text of the generator's schemes: white at rest and under the pointer, dark
    // green for the pressed green button, TextDark for other pressed buttons (the splash one
    // included), grey when disabled.
    const QColor text = disabled                          ? QColor(150, 151, 158)
                        : !pressed                        ? White
                        : button.Scheme == Colours::Green ? QColor(20, 60, 16)
                                                          : TextDark;
    const double width = size.width();
    const double height = size.height();
    // Example: the 155-wide scan button leaves 155 - 12 = 143 pixels for the icon, the gap and the
    // text.
    const QFont font = FittedFont(ButtonFontSize, caption, width - 2 * ButtonMargin, button.Icon);
    p.setFont(font);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(caption);
    // Centres the icon and caption as one group: with width 155 and 120 needed, x is 17.5.
    double x = (width - Needed(caption, font, button.Icon)) / 2.0;
    // A pressed button's content moves 1 pixel right and down, together with the picture, which
    // drops its shadow while pressed.
    const double shift = pressed ? 1 : 0;
    if (button.Icon) {
        button.Icon(p, QRectF(x + shift, (height - IconSize) / 2.0 + shift, IconSize, IconSize),
                    text);
        x += IconSize + IconGap;
        p.setFont(font);  // an icon may draw text of its own
    }
    // Only white text gets the shadow, 1 pixel below the caption.
    if (!disabled && text == White) {
        p.setPen(QColor(0, 0, 0, 90));
        p.drawText(QRectF(x + shift, shift + 1, textWidth + 2, height), Qt::AlignVCenter, caption);
    }
    p.setPen(text);
    p.drawText(QRectF(x + shift, shift, textWidth + 2, height), Qt::AlignVCenter, caption);
}

void DrawTab(QPainter& p, const QSizeF& size, const QString& look, const QString& caption) {
    // White on the blue hovered tab, light grey on the dark unselected ("highlight") one, and dark
    // text on the light selected and pressed tabs.
    const QColor text = look == QLatin1String("over")        ? White
                        : look == QLatin1String("highlight") ? QColor(214, 216, 222)
                                                             : TextDark;
    // The tab's outline ends at width - 1.5, so the caption is fitted and centred in width - 1,
    // less the margins at both ends.
    p.setFont(FittedFont(TabFontSize, caption, size.width() - 1 - 2 * TabMargin, false));
    p.setPen(text);
    p.drawText(QRectF(0, 0, size.width() - 1, size.height()), Qt::AlignCenter, caption);
}

void DrawHeading(QPainter& p, const THeading& heading, const QString& caption) {
    // Headings are left aligned in their box and shrink only to the box's width.
    p.setFont(FittedFont(heading.FontSize, caption, heading.Box.width(), false, heading.Bold));
    p.setPen(heading.Colour);
    p.drawText(heading.Box, Qt::AlignVCenter | Qt::AlignLeft, caption);
}

}  // namespace

// Takes a button name without a look suffix; returns empty for an unknown name.
QString TArtworkCaption::ButtonCaption(const QString& name) {
    const TButtonCaption* button = ButtonOf(name);
    return button ? Translated(button->Caption) : QString();
}

QString TArtworkCaption::ButtonDescription(const QString& name) {
    const TButtonCaption* button = ButtonOf(name);
    return button ? Translated(button->Description) : QString();
}

bool TArtworkCaption::IsTab(const QString& name) {
    const TButtonCaption* button = ButtonOf(name);
    return button && button->Shape == Kind::Tab;
}

// Buttons are tried before headings. An empty result means the picture has no caption, and
// TArtwork then neither draws on it nor adds a caption to its cache key.
QString TArtworkCaption::PictureCaption(const QString& pictureName) {
    QString look;
    if (const TButtonCaption* button = ButtonOfPicture(pictureName, &look))
        return Translated(button->Caption);
    if (const THeading* heading = HeadingOf(pictureName)) return Translated(heading->Caption);
    return QString();
}

// TArtwork converts the image to Format_RGB32 before calling this.
void TArtworkCaption::Draw(QImage& image, const QString& pictureName) {
    const QString caption = PictureCaption(pictureName);
    if (caption.isEmpty() || image.isNull()) return;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The image's pixel size divided by its device pixel ratio: a 310 x 84 picture at 2 gives 155
    // x 42. The painter then works in layout pixels at every scale.
    const QSizeF size = image.deviceIndependentSize();
    QString look;
    if (const TButtonCaption* button = ButtonOfPicture(pictureName, &look)) {
        if (button->Shape == Kind::Tab)
            DrawTab(p, size, look, caption);
        else
            DrawButton(p, size, *button, look, caption);
    } else if (const THeading* heading = HeadingOf(pictureName)) {
        DrawHeading(p, *heading, caption);
    }
}

// How many layout pixels the caption at its full design size overruns its room; 0 or less means it
// fits without shrinking. It uses the same margins as DrawTab and DrawButton but not FittedFont.
double TArtworkCaption::Overflow(const QString& pictureName, const QSize& pictureSize) {
    const QString caption = PictureCaption(pictureName);
    if (caption.isEmpty()) return 0;
    QString look;
    if (const TButtonCaption* button = ButtonOfPicture(pictureName, &look)) {
        if (button->Shape == Kind::Tab)
            return Needed(caption, TTahomaFont::Make(TabFontSize, true), false) -
                   (pictureSize.width() - 1 - 2 * TabMargin);
        return Needed(caption, TTahomaFont::Make(ButtonFontSize, true), button->Icon) -
               (pictureSize.width() - 2 * ButtonMargin);
    }
    // Reaching this line means PictureCaption found a heading, since a matched button returned
    // above.
    const THeading* heading = HeadingOf(pictureName);
    return Needed(caption, TTahomaFont::Make(heading->FontSize, heading->Bold), false) -
           heading->Box.width();
}

// Every look of every button in table order, followed by each heading's picture: the names
// PictureCaption recognises.
QStringList TArtworkCaption::PictureNames() {
    QStringList names;
    for (const TButtonCaption& button : Buttons)
        for (const char* const* look = button.Looks; *look; ++look)
            names << QLatin1String(button.Name) + QLatin1Char('_') + QLatin1String(*look);
    for (const THeading& heading : Headings) names << QLatin1String(heading.Picture);
    return names;
}
