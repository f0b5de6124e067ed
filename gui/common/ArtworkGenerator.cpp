// Draws every picture of the window program with QPainter and writes them as JPEG files,
// together with the Qt resource file that lists them, into the folder given as the only
// argument. Run at build time; the output depends only on this source and the font.
// The captions of buttons, tabs and page headings are not in the pictures: the program
// draws them in the user's language (TArtworkCaption).
// Each picture is drawn at the screen scales of 100, 150 and 200 per cent: "name.jpg",
// "name@1.5x.jpg" and "name@2x.jpg", the same picture in 1, 1.5 and 2 device pixels to
// each pixel of the layout.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

#include "common/TTahomaFont.h"

namespace {

// The palette shared by every picture.
const QColor PageDark(34, 39, 43);  // the cookie cleaner page behind everything
const QColor SideGrey(73, 72, 77);  // side bar, under its result labels
const QColor SideGreyDark(56, 55, 60);
const QColor LightBack(241, 242, 247);  // domain-list pages
const QColor InfoBack(248, 248, 248);   // help and about pages
const QColor FrameGrey(88, 88, 94);
const QColor Accent(43, 110, 190);  // the product's blue
const QColor AccentLight(120, 170, 230);
const QColor TextDark(40, 40, 44);
const QColor White(255, 255, 255);

QString OutputFolder;
QStringList Written;
// The device pixels per layout pixel of the pictures being drawn, and their file names'
// suffix.
qreal Ratio = 1.0;
QString RatioSuffix;

void Save(const QImage& image, const QString& name) {
    const QString file = name + RatioSuffix + QStringLiteral(".jpg");
    if (!image.save(OutputFolder + QLatin1Char('/') + file, "JPG", 95)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
    Written << file;
}

// A picture of width by height layout pixels, at Ratio; painters draw on it in layout
// pixels.
QImage NewImage(int width, int height, const QColor& fill) {
    QImage image(qRound(width * Ratio), qRound(height * Ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(Ratio);
    image.fill(fill);
    return image;
}

void Prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// ---- buttons ---------------------------------------------------------------------------

enum class Look { Normal, Over, Pressed, Disabled };

struct Scheme {
    QColor Top, Bottom, Border, Text;
};

// Grey or green at rest, bluish under the pointer, lighter while pressed, flat when disabled.
// (Text is the caption's colour, which TArtworkCaption draws.)
Scheme SchemeFor(Look look, bool green) {
    switch (look) {
        case Look::Over:
            return {QColor(86, 146, 222), QColor(40, 98, 176), QColor(26, 70, 130), White};
        case Look::Pressed:
            return green ? Scheme{QColor(170, 222, 150), QColor(120, 192, 98), QColor(70, 130, 52),
                                  QColor(20, 60, 16)}
                         : Scheme{QColor(214, 218, 226), QColor(176, 182, 194),
                                  QColor(120, 124, 134), TextDark};
        case Look::Disabled:
            return {QColor(222, 223, 228), QColor(206, 207, 213), QColor(178, 179, 186),
                    QColor(150, 151, 158)};
        case Look::Normal:
            break;
    }
    return green ? Scheme{QColor(118, 190, 82), QColor(62, 138, 40), QColor(38, 94, 24), White}
                 : Scheme{QColor(124, 124, 132), QColor(84, 84, 92), QColor(48, 48, 54), White};
}

// A rounded button on the given backdrop; its icon and caption are drawn by the program
// (TArtworkCaption).
QImage Button(int width, int height, Look look, const Scheme& s, const QColor& backdrop) {
    QImage image = NewImage(width, height, backdrop);
    QPainter p(&image);
    Prepare(p);
    const QRectF body(1.5, 1.5, width - 3, height - 3);
    // A soft shadow below, except while pressed (the button sits down).
    if (look != Look::Pressed && look != Look::Disabled) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(body.translated(0, 1.2), 6, 6);
    }
    QLinearGradient fill(0, body.top(), 0, body.bottom());
    fill.setColorAt(0, s.Top);
    fill.setColorAt(1, s.Bottom);
    p.setPen(QPen(s.Border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(body, 6, 6);
    // Gloss on the upper half.
    if (look != Look::Disabled) {
        QLinearGradient gloss(0, body.top(), 0, body.center().y());
        gloss.setColorAt(0, QColor(255, 255, 255, look == Look::Pressed ? 40 : 70));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawRoundedRect(body.adjusted(1, 1, -1, -body.height() / 2), 5, 5);
    }
    return image;
}

// The same in the shared scheme of its look.
QImage Button(int width, int height, Look look, bool green, const QColor& backdrop) {
    return Button(width, height, look, SchemeFor(look, green), backdrop);
}

void ButtonSet(const QString& name, int width, int height, bool green, const QColor& backdrop,
               bool withDisabled) {
    Save(Button(width, height, Look::Normal, green, backdrop), name + "_normal");
    Save(Button(width, height, Look::Over, green, backdrop), name + "_over");
    Save(Button(width, height, Look::Pressed, green, backdrop), name + "_pressed");
    if (withDisabled)
        Save(Button(width, height, Look::Disabled, green, backdrop), name + "_disabled");
}

// ---- tabs ------------------------------------------------------------------------------

enum class TabLook { Selected, Over, Pressed, Unselected };

// A tab; its caption is drawn by the program (TArtworkCaption).
QImage Tab(int width, int height, TabLook look) {
    QImage image = NewImage(width, height, PageDark);
    QPainter p(&image);
    Prepare(p);
    QColor top, bottom;
    switch (look) {
        case TabLook::Selected:
            top = White, bottom = LightBack;
            break;
        case TabLook::Over:
            top = QColor(96, 154, 226), bottom = QColor(52, 110, 186);
            break;
        case TabLook::Pressed:
            top = QColor(196, 218, 246), bottom = QColor(158, 192, 236);
            break;
        case TabLook::Unselected:
            top = QColor(84, 86, 94), bottom = QColor(62, 64, 71);
            break;
    }
    QPainterPath shape;
    const double r = 5;
    shape.moveTo(0.5, height + 1);
    shape.lineTo(0.5, r + 0.5);
    shape.quadTo(0.5, 0.5, r + 0.5, 0.5);
    shape.lineTo(width - r - 1.5, 0.5);
    shape.quadTo(width - 1.5, 0.5, width - 1.5, r + 0.5);
    shape.lineTo(width - 1.5, height + 1);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(look == TabLook::Selected ? QColor(200, 202, 210) : QColor(30, 32, 36), 1));
    p.setBrush(fill);
    p.drawPath(shape);
    return image;
}

void TabSet(const QString& name, int width, int height = 21) {
    Save(Tab(width, height, TabLook::Selected), name + "_normal");
    Save(Tab(width, height, TabLook::Over), name + "_over");
    Save(Tab(width, height, TabLook::Pressed), name + "_pressed");
    Save(Tab(width, height, TabLook::Unselected), name + "_highlight");
}

// ---- the cookie ------------------------------------------------------------------------

void Cookie(QPainter& p, const QPointF& centre, double radius) {
    // A bitten biscuit with chocolate chips.
    QPainterPath biscuit;
    biscuit.addEllipse(centre, radius, radius);
    QPainterPath bite;
    const QPointF biteCentre(centre.x() + radius * 0.78, centre.y() - radius * 0.62);
    bite.addEllipse(biteCentre, radius * 0.30, radius * 0.30);
    bite.addEllipse(biteCentre + QPointF(-radius * 0.30, -radius * 0.12), radius * 0.20,
                    radius * 0.20);
    bite.addEllipse(biteCentre + QPointF(radius * 0.12, radius * 0.30), radius * 0.20,
                    radius * 0.20);
    biscuit = biscuit.subtracted(bite);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(biscuit.translated(2, 4));
    QRadialGradient dough(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    dough.setColorAt(0, QColor(236, 190, 120));
    dough.setColorAt(0.7, QColor(206, 148, 78));
    dough.setColorAt(1, QColor(168, 110, 52));
    p.setBrush(dough);
    p.setPen(QPen(QColor(132, 84, 36), 1.5));
    p.drawPath(biscuit);

    struct Chip {
        double X, Y, R;
    };
    const Chip chips[] = {{-0.45, -0.30, 0.13}, {0.05, -0.50, 0.10}, {-0.10, 0.05, 0.14},
                          {0.42, 0.05, 0.11},   {-0.50, 0.35, 0.10}, {0.15, 0.50, 0.12},
                          {0.55, 0.45, 0.08},   {-0.15, -0.78, 0.07}};
    for (const Chip& chip : chips) {
        const QPointF c(centre.x() + chip.X * radius, centre.y() + chip.Y * radius);
        if (!biscuit.contains(c)) continue;
        QRadialGradient choc(c - QPointF(chip.R * radius * 0.3, chip.R * radius * 0.3),
                             chip.R * radius * 1.3);
        choc.setColorAt(0, QColor(110, 66, 38));
        choc.setColorAt(1, QColor(58, 32, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(choc);
        p.drawEllipse(c, chip.R * radius, chip.R * radius * 0.85);
    }
}

// ---- whole pictures --------------------------------------------------------------------

void SideBar() {
    QImage image = NewImage(171, 371, SideGrey);
    QPainter p(&image);
    Prepare(p);
    // Top: a darker band that holds the cookie and the product name.
    QLinearGradient top(0, 0, 0, 124);
    top.setColorAt(0, QColor(44, 44, 49));
    top.setColorAt(1, SideGreyDark);
    p.fillRect(QRectF(0, 0, 171, 124), top);
    p.fillRect(QRectF(0, 124, 171, 1), QColor(96, 95, 101));
    QRadialGradient glow(QPointF(85.5, 52), 70);
    glow.setColorAt(0, QColor(AccentLight.red(), AccentLight.green(), AccentLight.blue(), 60));
    glow.setColorAt(1, QColor(AccentLight.red(), AccentLight.green(), AccentLight.blue(), 0));
    p.fillRect(QRectF(0, 0, 171, 124), glow);
    Cookie(p, QPointF(85.5, 50), 36);
    p.setFont(TTahomaFont::Make(13, true));
    p.setPen(QColor(226, 228, 234));
    p.drawText(QRectF(0, 94, 171, 22), Qt::AlignCenter, QStringLiteral("Lorvane"));
    // Bottom: the inset that holds the three page buttons.
    QLinearGradient well(0, 222, 0, 371);
    well.setColorAt(0, QColor(62, 61, 66));
    well.setColorAt(1, QColor(50, 49, 54));
    p.fillRect(QRectF(0, 222, 171, 149), well);
    p.fillRect(QRectF(0, 222, 171, 1), QColor(44, 43, 48));
    p.fillRect(QRectF(0, 223, 171, 1), QColor(92, 91, 97));
    // Right edge against the content.
    p.fillRect(QRectF(170, 0, 1, 371), QColor(28, 28, 32));
    Save(image, QStringLiteral("sidebar"));
}

void DomainListPictures() {
    // Image1: shown at (-1, 7) in a 513 x 350 frame; frame coordinates minus (-1, 7).
    QImage image = NewImage(513, 344, LightBack);
    QPainter p(&image);
    Prepare(p);
    auto frame = [](double x, double y) { return QPointF(x + 1, y - 7); };
    // Well around the domain list (frame 8,32; 209 x 257).
    const QPointF listTopLeft = frame(8, 32);
    p.setPen(QPen(QColor(196, 198, 208), 1));
    p.setBrush(White);
    p.drawRoundedRect(QRectF(listTopLeft.x() - 3.5, listTopLeft.y() - 3.5, 209 + 6, 257 + 6), 4, 4);
    // Details panel on the right.
    const QRectF panel(frame(238, 40).x() + 0.5, frame(238, 40).y() + 0.5, 262, 248);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 18));
    p.drawRoundedRect(panel.translated(0, 2), 8, 8);
    p.setPen(QPen(QColor(196, 198, 208), 1));
    p.setBrush(White);
    p.drawRoundedRect(panel, 8, 8);
    QPainterPath header;
    header.addRoundedRect(QRectF(panel.left(), panel.top(), panel.width(), 10), 8, 8);
    p.setClipRect(QRectF(panel.left(), panel.top(), panel.width(), 5));
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawPath(header);
    p.setClipping(false);
    // Separator above the buttons.
    p.fillRect(QRectF(frame(250, 224).x(), frame(250, 224).y(), 238, 1), QColor(226, 228, 234));
    // A thin rule above the note lines.
    p.fillRect(QRectF(frame(10, 296).x(), frame(10, 296).y(), 490, 1), QColor(214, 216, 224));
    Save(image, QStringLiteral("domainlist_background"));

    // Top strips: a light band joined to the tab in view (report: the first tab at 0..133;
    // ignore list: the second tab at 132..267), dark elsewhere.
    auto strip = [](int tabLeft, int tabWidth) {
        QImage s = NewImage(513, 7, LightBack);
        QPainter sp(&s);
        sp.fillRect(QRect(0, 0, 513, 1), QColor(200, 202, 210));
        sp.fillRect(QRect(tabLeft + 1, 0, tabWidth - 3, 1), LightBack);
        sp.fillRect(QRect(0, 6, 513, 1), QColor(232, 233, 239));
        return s;
    };
    Save(strip(0, 133), QStringLiteral("strip_report"));
    Save(strip(132, 135), QStringLiteral("strip_ignore"));
}

// A light panel in a dark grey frame, filling a 682 x 367 page.
void PanelInFrame(QPainter& p, const QColor& panel) {
    QLinearGradient frame(0, 0, 0, 367);
    frame.setColorAt(0, QColor(98, 98, 104));
    frame.setColorAt(1, QColor(70, 70, 76));
    p.fillRect(QRectF(0, 0, 682, 367), frame);
    p.fillRect(QRectF(4, 4, 674, 359), panel);
}

// A help or about page; its heading is drawn by the program (TArtworkCaption).
QImage InfoBackground() {
    QImage image = NewImage(682, 367, FrameGrey);
    QPainter p(&image);
    Prepare(p);
    PanelInFrame(p, InfoBack);
    // Title bar across the top of the panel.
    QLinearGradient bar(0, 4, 0, 50);
    bar.setColorAt(0, QColor(255, 255, 255));
    bar.setColorAt(1, QColor(236, 238, 243));
    p.fillRect(QRectF(4, 4, 674, 46), bar);
    p.fillRect(QRectF(4, 50, 674, 1), QColor(208, 210, 218));
    p.fillRect(QRectF(4, 51, 674, 2), QColor(Accent.red(), Accent.green(), Accent.blue(), 200));
    // Column divider between the icon column and the text.
    p.fillRect(QRectF(174, 70, 1, 230), QColor(222, 224, 230));
    // The blue question mark at the top left.
    const QRectF icon(50, 62, 84, 84);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(icon.translated(0, 3));
    QRadialGradient ball(icon.center() - QPointF(14, 18), 70);
    ball.setColorAt(0, AccentLight);
    ball.setColorAt(1, Accent.darker(125));
    p.setBrush(ball);
    p.setPen(QPen(Accent.darker(150), 1.5));
    p.drawEllipse(icon);
    p.setFont(TTahomaFont::Make(60, true));
    p.setPen(QColor(0, 0, 0, 60));
    p.drawText(icon.translated(1, 2), Qt::AlignCenter, QStringLiteral("?"));
    p.setPen(White);
    p.drawText(icon, Qt::AlignCenter, QStringLiteral("?"));
    p.setFont(TTahomaFont::Make(11));
    p.setPen(QColor(120, 122, 130));
    p.drawText(QRectF(20, 4, 160, 46), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("LORVANE"));
    return image;
}

// ---- the main window, the settings page and the splash screen ---------------------------

const QColor SettingsBack(241, 241, 249);  // the settings page's panel
const QColor SplashGreen(86, 186, 120);
const QColor SplashCyan(58, 186, 206);

// The header strip above the navigation tabs: the cookie, the product's name and a dark
// band that the tabs stand on.
void Header() {
    QImage image = NewImage(690, 90, PageDark);
    QPainter p(&image);
    Prepare(p);
    QLinearGradient band(0, 0, 0, 90);
    band.setColorAt(0, QColor(52, 58, 64));
    band.setColorAt(0.55, QColor(40, 45, 50));
    band.setColorAt(1, PageDark);
    p.fillRect(QRectF(0, 0, 690, 90), band);
    QRadialGradient glow(QPointF(34, 26), 120);
    glow.setColorAt(0, QColor(AccentLight.red(), AccentLight.green(), AccentLight.blue(), 70));
    glow.setColorAt(1, QColor(AccentLight.red(), AccentLight.green(), AccentLight.blue(), 0));
    p.fillRect(QRectF(0, 0, 690, 52), glow);
    Cookie(p, QPointF(30, 25), 18);
    p.setFont(TTahomaFont::Make(24, true));
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(QRectF(61, 3, 300, 44), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Lorvane"));
    p.setPen(White);
    p.drawText(QRectF(60, 2, 300, 44), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Lorvane"));
    // The line beside the name ("Flash cookie cleaner") is drawn by the program.
    p.fillRect(QRectF(0, 47, 690, 1), QColor(Accent.red(), Accent.green(), Accent.blue(), 160));
    p.fillRect(QRectF(0, 48, 690, 1), QColor(24, 27, 30));
    Save(image, QStringLiteral("header"));
}

// The settings page: a light panel in a dark grey frame, the rule under its heading (drawn
// by the program), and the cookie in the
// left column between the product's links and the reset button.
void SettingsBackground() {
    QImage image = NewImage(682, 367, FrameGrey);
    QPainter p(&image);
    Prepare(p);
    PanelInFrame(p, SettingsBack);
    p.fillRect(QRectF(270, 54, 390, 1), QColor(208, 210, 218));
    p.fillRect(QRectF(270, 55, 390, 2), QColor(Accent.red(), Accent.green(), Accent.blue(), 200));
    p.fillRect(QRectF(246, 24, 1, 280), QColor(218, 220, 228));
    QRadialGradient glow(QPointF(122, 212), 90);
    glow.setColorAt(0, QColor(AccentLight.red(), AccentLight.green(), AccentLight.blue(), 70));
    glow.setColorAt(1, QColor(AccentLight.red(), AccentLight.green(), AccentLight.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(122, 212), 90, 90);
    Cookie(p, QPointF(122, 210), 56);
    Save(image, QStringLiteral("settings_background"));
}

// The splash screen: a green-to-cyan band with the cookie and the product's name, white
// below it, where the web page sits.
QColor SplashBand(double x) {
    const double t = std::clamp(x / 690.0, 0.0, 1.0);
    return QColor::fromRgbF(SplashGreen.redF() + (SplashCyan.redF() - SplashGreen.redF()) * t,
                            SplashGreen.greenF() + (SplashCyan.greenF() - SplashGreen.greenF()) * t,
                            SplashGreen.blueF() + (SplashCyan.blueF() - SplashGreen.blueF()) * t);
}

void SplashBackground() {
    QImage image = NewImage(690, 466, White);
    QPainter p(&image);
    Prepare(p);
    QLinearGradient band(0, 0, 690, 0);
    band.setColorAt(0, SplashBand(0));
    band.setColorAt(1, SplashBand(690));
    p.fillRect(QRectF(0, 0, 690, 205), band);
    QLinearGradient shine(0, 0, 0, 205);
    shine.setColorAt(0, QColor(255, 255, 255, 60));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    shine.setColorAt(1, QColor(0, 0, 0, 30));
    p.fillRect(QRectF(0, 0, 690, 205), shine);
    p.fillRect(QRectF(0, 205, 690, 2), QColor(40, 130, 140));
    Cookie(p, QPointF(112, 100), 72);
    p.setFont(TTahomaFont::Make(40, true));
    p.setPen(QColor(0, 0, 0, 60));
    p.drawText(QRectF(450, 14, 228, 60), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("Lorvane"));
    p.setPen(White);
    p.drawText(QRectF(448, 12, 228, 60), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("Lorvane"));
    Save(image, QStringLiteral("splash_background"));
}

void SplashContinueButton() {
    // Teal-grey at rest, dark teal under the pointer, grey while pressed.
    const Scheme normal{QColor(126, 166, 168), QColor(86, 126, 130), QColor(58, 94, 98), White};
    const Scheme over{QColor(44, 128, 132), QColor(16, 90, 96), QColor(8, 60, 64), White};
    const Scheme pressed{QColor(206, 210, 212), QColor(170, 174, 178), QColor(120, 124, 128),
                         TextDark};
    // On the band (shown at 439 + 9 in the picture's coordinates).
    const QColor backdrop = SplashBand(448 + 113);
    Save(Button(227, 42, Look::Normal, normal, backdrop), QStringLiteral("splash_continue_normal"));
    Save(Button(227, 42, Look::Over, over, backdrop), QStringLiteral("splash_continue_over"));
    Save(Button(227, 42, Look::Pressed, pressed, backdrop),
         QStringLiteral("splash_continue_pressed"));
}

// The program's icon: the cookie on a disc of the product's blue.
void ProgramIcon() {
    QImage image = NewImage(256, 256, PageDark);
    QPainter p(&image);
    Prepare(p);
    QLinearGradient disc(0, 8, 0, 248);
    disc.setColorAt(0, AccentLight);
    disc.setColorAt(1, Accent);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    Cookie(p, QPointF(124, 134), 86);
    Save(image, QStringLiteral("icon"));
}

void WriteResourceFile() {
    QFile qrc(OutputFolder + QStringLiteral("/artwork.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write artwork.qrc\n");
        std::exit(1);
    }
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/artwork\">\n";
    for (const QString& file : Written) out << "  <file>" << file << "</file>\n";
    out << "</qresource>\n</RCC>\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    OutputFolder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(OutputFolder);

    const struct {
        qreal Ratio;
        const char* Suffix;
    } scales[] = {{1.0, ""}, {1.5, "@1.5x"}, {2.0, "@2x"}};
    for (const auto& scale : scales) {
        Ratio = scale.Ratio;
        RatioSuffix = QString::fromLatin1(scale.Suffix);

        SideBar();
        ButtonSet(QStringLiteral("scan"), 155, 42, true, SideGreyDark, false);
        ButtonSet(QStringLiteral("view"), 155, 42, false, SideGreyDark, false);
        ButtonSet(QStringLiteral("delete"), 155, 42, false, SideGreyDark, false);
        TabSet(QStringLiteral("tab_flash"), 133);
        TabSet(QStringLiteral("tab_ignored"), 135);

        DomainListPictures();
        ButtonSet(QStringLiteral("ignore"), 142, 42, false, White, true);
        ButtonSet(QStringLiteral("unignore"), 158, 42, false, White, true);

        Save(InfoBackground(), QStringLiteral("help_background"));
        Save(InfoBackground(), QStringLiteral("about_background"));
        ButtonSet(QStringLiteral("onlinehelp"), 150, 42, false, InfoBack, false);
        ButtonSet(QStringLiteral("visitwebsite"), 150, 42, false, InfoBack, false);

        Header();
        TabSet(QStringLiteral("nav_cleaner"), 165, 36);
        TabSet(QStringLiteral("nav_settings"), 165, 36);
        TabSet(QStringLiteral("nav_help"), 165, 36);
        TabSet(QStringLiteral("nav_about"), 165, 36);
        SettingsBackground();
        ButtonSet(QStringLiteral("reset"), 220, 42, false, SettingsBack, false);
        SplashBackground();
        SplashContinueButton();
        ProgramIcon();
    }
    WriteResourceFile();
    return 0;
}
