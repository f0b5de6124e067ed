// The picture button's rules and the link label.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/TArtwork.h"
#include "common/TFittedText.h"
#include "common/TImageButton.h"
#include "common/TTahomaFont.h"
#include "common/TURLLabel.h"
#include "tests/gui/GuiTestSupport.h"

namespace {

// Five pictures told apart by colour; the letter names the picture in the tables below.
struct Pictures {
    // The pictures for normal, on click, over, disabled and highlight, each a 40x20 block of its
    // own colour.
    QPixmap N, C, O, D, H;
    Pictures() {
        N = Solid(Qt::red, 40, 20);
        C = Solid(Qt::green, 40, 20);
        O = Solid(Qt::blue, 40, 20);
        D = Solid(Qt::gray, 40, 20);
        H = Solid(Qt::yellow, 40, 20);
    }
    static QPixmap Solid(Qt::GlobalColor colour, int width, int height) {
        QPixmap picture(width, height);
        picture.fill(colour);
        return picture;
    }
};

// Reads the colour of the top left pixel to tell which of the five pictures the button shows now.
// It returns '-' when the button shows no picture and '?' for any other colour.
char Shown(const TImageButton& button) {
    const QPixmap& shown = button.Picture();
    if (shown.isNull()) return '-';
    const QRgb pixel = shown.toImage().pixel(0, 0);
    if (pixel == QColor(Qt::red).rgb()) return 'N';
    if (pixel == QColor(Qt::green).rgb()) return 'C';
    if (pixel == QColor(Qt::blue).rgb()) return 'O';
    if (pixel == QColor(Qt::gray).rgb()) return 'D';
    if (pixel == QColor(Qt::yellow).rgb()) return 'H';
    return '?';
}

void Enter(TImageButton& button) {
    // The pointer enters at (2, 2), inside even the smallest picture used here.
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&button, &event);
}
void Leave(TImageButton& button) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &event);
}
void Mouse(TImageButton& button, QEvent::Type type, Qt::MouseButton which, QPoint at = {2, 2}) {
    // The buttons held are which for a press and none for a release, since Qt reports the state
    // after the event. The global position is mapped from the button so the button sees a
    // consistent point.
    QMouseEvent event(type, QPointF(at), button.mapToGlobal(QPointF(at)), which,
                      type == QEvent::MouseButtonPress ? which : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &event);
}

// Steps: E enter, L leave, P press (left), R release (left), p press (right), r release
// (right), d disable, e enable, h highlight on, u highlight off, n write ImgNormal.
void Play(TImageButton& button, const Pictures& pictures, const std::string& steps) {
    // Runs each step in order on the same button, so a later step sees the state the earlier ones
    // left.
    for (char step : steps) switch (step) {
            case 'E':
                Enter(button);
                break;
            case 'L':
                Leave(button);
                break;
            case 'P':
                Mouse(button, QEvent::MouseButtonPress, Qt::LeftButton);
                break;
            case 'R':
                Mouse(button, QEvent::MouseButtonRelease, Qt::LeftButton);
                break;
            case 'p':
                Mouse(button, QEvent::MouseButtonPress, Qt::RightButton);
                break;
            case 'r':
                Mouse(button, QEvent::MouseButtonRelease, Qt::RightButton);
                break;
            case 'd':
                button.SetIsEnabled(false);
                break;
            case 'e':
                button.SetIsEnabled(true);
                break;
            case 'h':
                button.SetHighLighted(true);
                break;
            case 'u':
                button.SetHighLighted(false);
                break;
            case 'n':
                button.SetImgNormal(pictures.N);
                break;
            default:
                // FAIL returns from Play, so the steps after an unknown letter are not played and
                // the test fails.
                FAIL() << "unknown step " << step;
        }
}

// One row of the rules table: the pictures given, the steps played, and the picture and click
// count expected afterwards.
struct ButtonCase {
    const char* Name;
    const char* Has;  // which of C, O, D, H the button holds (N always)
    const char* Steps;
    char Expected;  // the picture shown afterwards
    int Clicks;     // OnClick raised
};

// For example, "no pressed picture, highlighted" holds O, D and H and plays hEP. Highlighting
// makes H the resting picture, entering shows O, and pressing without a C picture falls back to H.
// In "EPR", the release shows N rather than O even though the pointer is still over the button,
// and it raises one click.
const ButtonCase ButtonCases[] = {
    {"rests on normal", "COD", "", 'N', 0},
    {"over on enter", "COD", "E", 'O', 0},
    {"resting again on leave", "COD", "EL", 'N', 0},
    {"pressed look while held", "COD", "EP", 'C', 0},
    {"release shows resting, not over", "COD", "EPR", 'N', 1},
    {"right button presses but does not click", "COD", "Epr", 'N', 0},
    {"no pressed picture: resting while held", "OD", "EP", 'N', 0},
    {"no pressed picture, highlighted: highlight while held", "ODH", "hEP", 'H', 0},
    {"no over picture: normal on enter", "CD", "E", 'N', 0},
    {"highlighted rests on highlight", "COH", "h", 'H', 0},
    {"highlighted without over shows normal under the pointer", "CH", "hE", 'N', 0},
    {"highlighted without over: highlight again on leave", "CH", "hEL", 'H', 0},
    {"highlighted with over shows over", "COH", "hE", 'O', 0},
    {"highlight without a highlight picture rests on normal", "CO", "h", 'N', 0},
    {"disabled shows disabled picture", "COD", "d", 'D', 0},
    {"disabled without disabled picture shows normal", "CO", "d", 'N', 0},
    {"disabled and highlighted without disabled picture shows normal", "COH", "hd", 'N', 0},
    {"disabled ignores enter", "COD", "dE", 'D', 0},
    {"disabled ignores presses and gives no click", "COD", "dEPR", 'D', 0},
    {"highlight on a disabled button keeps the disabled picture", "CODH", "dh", 'D', 0},
    {"enabling afterwards shows the new resting picture", "CODH", "dhe", 'H', 0},
    {"enabling shows normal when not highlighted", "CODH", "hdue", 'N', 0},
    {"writing ImgNormal shows it on a disabled button", "CODH", "dn", 'N', 0},
    {"writing ImgNormal shows it on a highlighted button", "CODH", "hn", 'N', 0},
    {"next event after writing ImgNormal follows the rules", "CODH", "hnEL", 'H', 0},
    {"two clicks", "COD", "EPRPR", 'N', 2},
};

// Lets GoogleTest print a failing case by its name and steps instead of its raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.Name << " (" << c.Steps << ")";
}

class ImageButtonRules : public ::testing::TestWithParam<ButtonCase> {};

}  // namespace

TEST_P(ImageButtonRules, ShowsTheRightPicture) {
    const ButtonCase& c = GetParam();
    const Pictures pictures;
    TImageButton button;
    const std::string has = c.Has;
    // ImgNormal is written last: writing it shows it, so every case starts from the normal picture
    // whatever else was set.
    if (has.find('C') != std::string::npos) button.SetImgOnClick(pictures.C);
    if (has.find('O') != std::string::npos) button.SetImgOver(pictures.O);
    if (has.find('D') != std::string::npos) button.SetImgDisabled(pictures.D);
    if (has.find('H') != std::string::npos) button.SetImgHighLight(pictures.H);
    button.SetImgNormal(pictures.N);
    QSignalSpy clicks(&button, &TImageButton::OnClick);
    Play(button, pictures, c.Steps);
    EXPECT_EQ(Shown(button), c.Expected) << c.Name;
    EXPECT_EQ(clicks.count(), c.Clicks) << c.Name;
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so every other
// character becomes '_'. For example, "two clicks" becomes "two_clicks". The names in the table
// differ, so the results stay unique.
INSTANTIATE_TEST_SUITE_P(Table, ImageButtonRules, ::testing::ValuesIn(ButtonCases),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             std::string name;
                             for (const char* p = info.param.Name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(ImageButton, StartsEnabledNotHighlightedAndEmpty) {
    TImageButton button;
    EXPECT_TRUE(button.IsEnabled());
    EXPECT_FALSE(button.HighLighted());
    EXPECT_TRUE(button.Picture().isNull());
    EXPECT_TRUE(button.ImgNormal().isNull());
}

// Only ImgNormal resizes the button to its picture, here 155x42. The 10x10 over and highlight
// pictures leave that size as it is.
TEST(ImageButton, ImgNormalSizesTheButtonAndTheOthersDoNot) {
    TImageButton button;
    button.SetImgNormal(Pictures::Solid(Qt::red, 155, 42));
    EXPECT_EQ(button.size(), QSize(155, 42));
    button.SetImgOver(Pictures::Solid(Qt::blue, 10, 10));
    button.SetImgHighLight(Pictures::Solid(Qt::yellow, 10, 10));
    EXPECT_EQ(button.size(), QSize(155, 42));
    EXPECT_EQ(Shown(button), 'N');
    button.SetImgNormal(QPixmap());  // an empty picture keeps the size
    EXPECT_EQ(button.size(), QSize(155, 42));
}

TEST(ImageButton, WritingIsEnabledSetsTheWidgetState) {
    TImageButton button;
    button.SetIsEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    button.SetIsEnabled(true);
    EXPECT_TRUE(button.isEnabled());
}

// The only picture is 40x20, so (100, 100) lies outside the button. A press followed by a release
// there must not click.
TEST(ImageButton, ReleaseOutsideGivesNoClick) {
    const Pictures pictures;
    TImageButton button;
    button.SetImgNormal(pictures.N);
    QSignalSpy clicks(&button, &TImageButton::OnClick);
    Mouse(button, QEvent::MouseButtonPress, Qt::LeftButton);
    Mouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(100, 100));
    EXPECT_EQ(clicks.count(), 0);
}

// The handler disables the button during its own click. The picture shown after the release must
// then be the disabled one, not the resting one.
TEST(ImageButton, ClickHandlerThatDisablesKeepsTheDisabledPicture) {
    const Pictures pictures;
    TImageButton button;
    button.SetImgDisabled(pictures.D);
    button.SetImgOnClick(pictures.C);
    button.SetImgNormal(pictures.N);
    QObject::connect(&button, &TImageButton::OnClick, [&] { button.SetIsEnabled(false); });
    Play(button, pictures, "EPR");
    EXPECT_EQ(Shown(button), 'D');
}

// The click handler removes the highlight, as choosing a navigation item does. After the release
// the button rests on N, though an over picture exists and the pointer is still over it.
TEST(ImageButton, NavigationButtonMadeCurrentByItsClickShowsNormal) {
    const Pictures pictures;
    TImageButton button;
    button.SetImgOver(pictures.O);
    button.SetImgOnClick(pictures.C);
    button.SetImgHighLight(pictures.H);
    button.SetImgNormal(pictures.N);
    button.SetHighLighted(true);
    QObject::connect(&button, &TImageButton::OnClick, [&] { button.SetHighLighted(false); });
    Play(button, pictures, "EPR");
    EXPECT_EQ(Shown(button), 'N');
}

class URLLabelTest : public GuiTest {};

TEST_F(URLLabelTest, HasTheHandCursorFromItsConstructor) {
    TURLLabel label;
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(label.URL().isEmpty());
    EXPECT_TRUE(label.Params().isEmpty());
}

// Recorder, from GuiTest, lists the addresses opened. A right click must add nothing, and a left
// press and release must open the label's address once.
TEST_F(URLLabelTest, LeftClickOpensItsURLAndNothingElseDoes) {
    TURLLabel label(QStringLiteral("Learn More"),
                    QStringLiteral("http://www.example.com/help/#use"));
    label.adjustSize();
    auto send = [&](QEvent::Type type, Qt::MouseButton which) {
        QMouseEvent event(type, QPointF(2, 2), label.mapToGlobal(QPointF(2, 2)), which,
                          type == QEvent::MouseButtonPress ? which : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&label, &event);
    };
    send(QEvent::MouseButtonPress, Qt::RightButton);
    send(QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_TRUE(Recorder->Opened.isEmpty());
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(Recorder->Opened, QStringList{QStringLiteral("http://www.example.com/help/#use")});
}

// Assistive technology is told of a link: a link named by its caption, with its address,
// which its press action follows as a click does.
TEST_F(URLLabelTest, IsALinkToAssistiveTechnologyAndItsPressFollowsIt) {
    TURLLabel label(QStringLiteral("Learn More"),
                    QStringLiteral("http://www.example.com/help/#use"));
    // The label must expose an accessible interface; the assertions that follow depend on it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Link);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Learn More"));
    EXPECT_EQ(accessible->text(QAccessible::Value),
              QStringLiteral("http://www.example.com/help/#use"));
    EXPECT_TRUE(accessible->state().linked);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Recorder->Opened, QStringList{QStringLiteral("http://www.example.com/help/#use")});
    // A link within the program runs its own work.
    int clicks = 0;
    // With OnClick set, the press action runs that handler once, and the accessible value becomes
    // empty.
    label.OnClick = [&] { ++clicks; };
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(accessible->text(QAccessible::Value).isEmpty());
}

// The artwork is drawn for the screen's scale: at 150 and 200 per cent (and beyond) a
// picture has that many device pixels and the same size in the layout.
TEST(Artwork, PicturesAreDrawnAtTheScreensScale) {
    // The screen's scale rounds up to the next drawn scale of 1.0, 1.5 or 2.0, and stops at 2.0.
    // For example, at 1.75 a picture 100 px wide at scale 1.0 has 200 device pixels at ratio 2.0
    // and still lays out 100 px wide. At 3.0 it is drawn at 2.0 too.
    const struct {
        qreal screen;
        qreal drawn;
    } cases[] = {{1.0, 1.0}, {1.25, 1.5}, {1.5, 1.5}, {1.75, 2.0}, {2.0, 2.0}, {3.0, 2.0}};
    for (const auto& c : cases)
        for (const char* name : {"scan_normal", "nav_settings_highlight", "header", "sidebar"}) {
            const QPixmap base = TArtwork::Picture(QString::fromLatin1(name), 1.0);
            const QPixmap picture = TArtwork::Picture(QString::fromLatin1(name), c.screen);
            ASSERT_FALSE(picture.isNull()) << name << ' ' << c.screen;
            EXPECT_EQ(picture.devicePixelRatio(), c.drawn) << name << ' ' << c.screen;
            // qRound, because a 1.5 ratio on an odd width gives a half pixel.
            EXPECT_EQ(picture.width(), qRound(base.width() * c.drawn)) << name << ' ' << c.screen;
            EXPECT_EQ(picture.height(), qRound(base.height() * c.drawn)) << name;
            EXPECT_EQ(picture.deviceIndependentSize().toSize(), base.size()) << name;
        }
}

// A text that does not fit its label is cut with an ellipsis and is whole in the tooltip;
// one that fits is left alone.
TEST(FittedText, TextThatDoesNotFitIsCutAndWholeInTheTooltip) {
    const QString longName =
        QStringLiteral("a-very-long-subdomain-name-for-testing.cdn.games.example-network.com");
    const QString fourStores =
        QStringLiteral("Stores: Flash Player, Chrome (Default), Ruffle, Flash Player (Wine)");
    const QString manyStores = fourStores + QStringLiteral(
                                                ", Chromium (Profile 1), Edge (Default), Brave "
                                                "(Default), Opera, Vivaldi (Default)");
    // Each text with the lines it may take in a 240 px label and whether it must be cut. The four
    // stores fit in two lines; the longer list and the unbroken host name do not.
    const struct {
        QString text;
        int lines;
        bool cut;
    } cases[] = {
        {QStringLiteral("www.example.com"), 1, false},
        {longName, 1, true},
        {fourStores, 2, false},
        {manyStores, 2, true},
    };
    for (const auto& c : cases) {
        QLabel label;
        label.setFont(TTahomaFont::Make(12));
        TFittedText::Set(&label, c.text, 240, c.lines);
        const QFontMetrics metrics(label.font());
        const int flags = c.lines > 1 ? Qt::TextWordWrap : 0;
        // Measures the label's final text in a box 240 px wide and tall enough not to clip it,
        // wrapping only when more than one line is allowed.
        const QRect needed = metrics.boundingRect(QRect(0, 0, 240, 1000), flags, label.text());
        // The height of one line as boundingRect reports it. The allowed height is this plus one
        // line spacing per extra line: for two lines, oneLine + lineSpacing.
        const int oneLine = metrics.boundingRect(QRect(0, 0, 240, 1000), flags, "Xg").height();
        EXPECT_LE(needed.width(), 240) << c.text.toStdString();
        EXPECT_LE(needed.height(), oneLine + metrics.lineSpacing() * (c.lines - 1))
            << c.text.toStdString();
        EXPECT_LE(label.width(), 240);
        if (c.cut) {
            // A cut text ends with the ellipsis character, and what comes before it is a prefix of
            // the whole text, which the tooltip holds in full.
            EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
            EXPECT_TRUE(c.text.startsWith(label.text().chopped(1)));
            EXPECT_EQ(label.toolTip(), c.text);
        } else {
            EXPECT_EQ(label.text(), c.text);
            EXPECT_TRUE(label.toolTip().isEmpty());
        }
    }
}

// The focused button shows a frame when the keyboard brought the focus, and only then: the
// focus a window gives its first control on showing leaves the design's look.
TEST(ImageButton, AFocusFrameShowsWhenTheKeyboardBringsTheFocus) {
    // Two buttons in one window: first takes the focus the window gives on showing, and button is
    // the one whose look is compared.
    QWidget window;
    auto* first = new TImageButton(&window);
    auto* button = new TImageButton(&window);
    for (TImageButton* each : {first, button})
        each->SetImgNormal(Pictures::Solid(Qt::darkBlue, 60, 30));
    button->move(0, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The look without any frame, taken before button has ever had the focus.
    const QImage plain = button->grab().toImage();
    // Focus given by code, not by the keyboard, must leave the picture unchanged.
    button->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(button->hasFocus());
    EXPECT_EQ(button->grab().toImage(), plain);
    // A control hidden after a mouse click hands the focus on "by Tab" too: no frame.
    auto* hidden = new QLineEdit(&window);
    hidden->move(0, 80);
    hidden->show();
    QTest::mouseClick(hidden, Qt::LeftButton);
    hidden->setFocus(Qt::MouseFocusReason);
    first->setFocusPolicy(Qt::NoFocus);
    button->setFocus(Qt::OtherFocusReason);
    hidden->setFocus(Qt::MouseFocusReason);
    hidden->hide();
    ASSERT_TRUE(button->hasFocus());
    EXPECT_EQ(button->grab().toImage(), plain);
    // first takes Tab focus again, so a Tab press from it moves the keyboard focus to button,
    // which must now show the frame.
    first->setFocusPolicy(Qt::TabFocus);
    first->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus());
    const QImage framed = button->grab().toImage();
    EXPECT_NE(framed, plain);
    // Counts white pixels in column 3, away from the edge, where the dotted frame's left side
    // shows light on the dark blue picture. More than 5 means a frame is drawn.
    int white = 0;  // the dotted frame's left edge, light on a dark picture
    for (int y = 3; y < framed.height() - 3; ++y)
        white += framed.pixelColor(3, y) == QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(white, 5);
    // Space clicks the focused button; Ctrl+Space does not.
    QSignalSpy clicks(button, &TImageButton::OnClick);
    // Two key presses: Space alone clicks the focused button, and Ctrl+Space does not, giving
    // exactly one click.
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(clicks.count(), 1);
}
