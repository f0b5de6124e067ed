// The shipped translations: each one complete, keeping the source texts' placeholders,
// and, loaded into the real window with the offscreen platform's font metrics, every
// label, link, check box and radio button text fitting the box the design gives it (or
// wrapping inside it), and every caption drawn over the artwork (tabs, image buttons, page
// headings) fitting its picture at the design's font size. The design's geometry is fixed: a text
// that does not fit is a translation to shorten.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <memory>

#include "app/TForm1.h"
#include "app/TSplashForm.h"
#include "app/TSplashPageLoader.h"
#include "app/TTranslations.h"
#include "common/TArtwork.h"
#include "common/TArtworkCaption.h"
#include "common/TTahomaFont.h"
#include "pages/TFrameFlashCookieDetailedReport.h"
#include "settings/ProgramSettings.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/app/AppTestSupport.h"

namespace {

const QString TsFolder = QStringLiteral(LORVANE_TEST_TS_FOLDER);
const QString QmFolder = QStringLiteral(LORVANE_TEST_QM_FOLDER);

// Every language shipped (gui/translations/lorvane_<language>.ts).
const char* const Languages[] = {"de", "fr", "es", "pt_BR", "it", "pl", "ru", "ja"};

// The placeholders of a text (%1 to %99, %n, %Ln), sorted, each as often as it occurs.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(L?n|\\d{1,2})"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    found.sort();
    return found;
}

struct TsMessage {
    QString Context;
    QString Source;
    QStringList Translations;  // one per plural form
    QString Type;              // "unfinished", "vanished", "obsolete" or empty
};

std::vector<TsMessage> ReadTs(const QString& path) {
    std::vector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            TsMessage message{context, {}, {}, {}};
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.Source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.Type = xml.attributes().value(QLatin1String("type")).toString();
                    // Plural forms, or the text itself.
                    QString text;
                    while (xml.readNext() != QXmlStreamReader::EndElement ||
                           xml.name() != QLatin1String("translation")) {
                        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                            message.Translations << xml.readElementText();
                        else if (xml.isCharacters())
                            text += xml.text();
                    }
                    if (message.Translations.isEmpty() && !text.isEmpty())
                        message.Translations << text;
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.push_back(message);
        }
    }
    return messages;
}

class TranslationsTest : public GuiTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        MakeStore();
        LoadSettings();
        // The splash screen without its browser: its link to the page is one of the texts.
        TSplashPageLoader::SetFolder(QDir(QString::fromStdString(Home)).filePath("none"));
    }
    void TearDown() override {
        DrainThreads();
        TTranslations::Remove();
        TSplashPageLoader::SetFolder(QStringLiteral(LORVANE_TEST_SPLASH_PAGE_FOLDER));
        GuiTest::TearDown();
    }

public:
    // The text of a label or button, empty for other widgets.
    static QString TextOf(const QWidget* widget) {
        if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
        return {};
    }

    // Where a text widget's text lies: from its top left corner, as wide and high as the
    // text needs, within its box.
    static QRect TextArea(const QWidget* widget) {
        const QRect box = widget->geometry();
        auto* label = qobject_cast<const QLabel*>(widget);
        const QSize hint = widget->sizeHint();
        const int height =
            label && label->wordWrap() ? label->heightForWidth(box.width()) : hint.height();
        return {box.topLeft(),
                QSize(std::min(hint.width(), box.width()), std::min(height, box.height()))};
    }

    // The label's text drawn as the label draws it, but with room above its box: whether
    // letters (accents over capitals, a fallback font's taller glyphs) reach above the box,
    // where the label cuts them. Antialiasing's faint edge does not count. (Below the box,
    // the Tahoma-like font's descenders reach a pixel past its descent in English too.)
    static bool InkAbove(const QLabel* label) {
        const QRect contents = label->contentsRect();
        const int room = 20;
        QImage image(contents.width(), contents.height() + room,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        const int flags = static_cast<int>(label->alignment()) |
                          (label->wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
        painter.drawText(QRect(QPoint(0, room), contents.size()), flags, label->text());
        painter.end();
        for (int y = 0; y < room; ++y) {
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 128) return true;
        }
        return false;
    }

    // The width each text of the English window needs, by state and widget.
    using Widths = QHash<QString, int>;

    // Every visible label, link, check box and radio button text of top fits its box (a
    // word-wrapping label: in as many lines as its box holds) or needs no more than the
    // English text there (where a font's metrics make the design's own English text a pixel
    // or two wider than its box), lies inside its page and on the panel under it (a picture
    // narrower than the page, such as the side bar), and overlaps no other text or control
    // beside it. state names the window's state. With english set, only records the widths
    // (the English window).
    static void ExpectTextsFit(QWidget* top, const QString& state, Widths& widths, bool english) {
        const QList<QWidget*> widgets = top->findChildren<QWidget*>();
        for (qsizetype index = 0; index < widgets.size(); ++index) {
            QWidget* widget = widgets[index];
            if (!widget->isVisibleTo(top)) continue;
            const QString text = TextOf(widget);
            if (text.trimmed().isEmpty()) continue;
            const QString key = state + QLatin1Char('/') + QString::number(index);
            const std::string where = state.toStdString() + ": \"" + text.toStdString() + "\"";
            const QRect box = widget->geometry();
            if (qobject_cast<QAbstractButton*>(widget)) {
                // A check box or radio button keeps its width whatever its text: measured
                // as the Windows build measures its Tahoma too (TTahomaFont::TextWidth),
                // the English texts included.
                const int needed = widget->sizeHint().width() +
                                   TTahomaFont::TextWidth(widget->font(), text) -
                                   QFontMetrics(widget->font()).horizontalAdvance(text);
                EXPECT_LE(needed, box.width())
                    << where << " needs " << needed << " px as Windows measures it, its box is "
                    << box.width() << " px wide";
            }
            if (english) {
                widths.insert(key, widget->sizeHint().width());
                continue;
            }
            auto* label = qobject_cast<QLabel*>(widget);
            if (label && label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(box.width()), box.height())
                    << where << " wraps to more lines than its box holds";
            } else if (qobject_cast<QAbstractButton*>(widget)) {
                // Checked above.
            } else {
                EXPECT_LE(widget->sizeHint().width(), std::max(box.width(), widths.value(key)))
                    << where << " needs " << widget->sizeHint().width() << " px, its box is "
                    << box.width() << " px wide (English: " << widths.value(key) << " px)";
            }
            if (label) {
                EXPECT_FALSE(InkAbove(label)) << where << ": its letters are cut at the top";
            }
            const QRect area = TextArea(widget);
            QWidget* parent = widget->parentWidget();
            EXPECT_TRUE(parent->rect().contains(area)) << where << " runs out of its page";
            for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == widget || !other->isVisibleTo(top)) continue;
                auto* otherLabel = qobject_cast<QLabel*>(other);
                if (otherLabel && otherLabel->text().isEmpty() && !otherLabel->pixmap().isNull()) {
                    if (other->geometry().intersects(area) &&
                        other->geometry().width() < parent->width() - 2)
                        EXPECT_TRUE(other->geometry().contains(area))
                            << where << " runs off its panel";
                    continue;
                }
                const bool isText = otherLabel || qobject_cast<QAbstractButton*>(other);
                if (isText && TextOf(other).trimmed().isEmpty()) continue;
                const QRect otherArea = isText ? TextArea(other) : other->geometry();
                EXPECT_FALSE(otherArea.intersects(area))
                    << where << " overlaps " << other->metaObject()->className() << " \""
                    << TextOf(other).toStdString() << "\"";
            }
        }
    }
};

TEST(TranslationsTableTest, EveryShippedLanguageIsTested) {
    QStringList shipped = QDir(TsFolder).entryList({QStringLiteral("lorvane_*.ts")});
    // English, the source language, with its plural forms only.
    QStringList tested{QStringLiteral("lorvane_en.ts")};
    for (const char* language : Languages)
        tested << QStringLiteral("lorvane_%1.ts").arg(QLatin1String(language));
    shipped.sort();
    tested.sort();
    EXPECT_EQ(shipped, tested);
}

TEST_P(TranslationsTest, IsCompleteAndKeepsThePlaceholders) {
    const std::vector<TsMessage> messages =
        ReadTs(QStringLiteral("%1/lorvane_%2.ts").arg(TsFolder, QLatin1String(GetParam())));
    ASSERT_GT(messages.size(), 50u);
    for (const TsMessage& message : messages) {
        const std::string where =
            message.Context.toStdString() + ": \"" + message.Source.toStdString() + "\"";
        EXPECT_TRUE(message.Type.isEmpty()) << where << " is " << message.Type.toStdString();
        ASSERT_FALSE(message.Translations.isEmpty()) << where << " has no translation";
        for (const QString& translation : message.Translations) {
            EXPECT_FALSE(translation.trimmed().isEmpty()) << where << " has an empty form";
            QStringList wanted = Placeholders(message.Source);
            // A form for one thing may say "one" instead of the number.
            if (message.Translations.size() > 1 && !translation.contains(QLatin1String("%n")))
                wanted.removeAll(QStringLiteral("%n"));
            EXPECT_EQ(Placeholders(translation), wanted)
                << where << " -> \"" << translation.toStdString() << "\"";
        }
    }
}

// Shows the splash screen and the main window in each state with text of its own, and
// checks the texts of each (with english set: records the English widths).
void ExpectEveryPageFits(TranslationsTest::Widths& widths, bool english) {
    const auto check = [&](QWidget* top, const char* state) {
        TranslationsTest::ExpectTextsFit(top, QLatin1String(state), widths, english);
    };
    {
        TSplashForm splash;
        splash.show();
        check(&splash, "splash screen");
    }
    TForm1 form({"x"}, std::make_shared<TTestSchedulerPlatform>());
    QSignalSpy scans(form.CookieCleanerPage(), &TFrameCookieCleaner::ScanFinished);
    form.show();
    check(&form, "scanning");
    GuiTest::ProcessEventsUntil([&] { return scans.count() > 0; });
    check(&form, "scanned");
    TFrameFlashCookieDetailedReport* report = form.CookieCleanerPage()->ReportPage();
    ASSERT_GT(report->Rows().Count(), 0);
    report->SetItemIndex(0);
    report->ShowDomainDetails();
    check(&form, "a domain selected");
    form.CookieCleanerPage()->TabIgnoredCookiesClick();
    check(&form, "ignore list");
    form.NavSettingsClick(form.NavSettings);
    check(&form, "settings");
    form.NavGetHelpClick(form.NavGetHelp);
    check(&form, "get help");
    form.NavLearnMoreClick(form.NavLearnMore);
    check(&form, "learn more");
}

// Every caption drawn over a picture (tabs, image buttons, page headings) fits the picture at
// the design's font size, in the language installed now.
void ExpectArtworkCaptionsFit(const char* language) {
    int pictures = 0;
    for (const QString& name : TArtworkCaption::PictureNames()) {
        const QPixmap picture = TArtwork::Picture(name, 1.0);
        if (picture.isNull()) continue;  // a look that button does not have
        ++pictures;
        const double overflow =
            TArtworkCaption::Overflow(name, picture.deviceIndependentSize().toSize());
        EXPECT_LE(overflow, 0.0) << language << ": the caption \""
                                 << TArtworkCaption::PictureCaption(name).toStdString()
                                 << "\" needs " << overflow << " px more than the picture "
                                 << name.toStdString() << " has";
    }
    EXPECT_GT(pictures, 40);
}

TEST_P(TranslationsTest, EveryTextFitsItsBox) {
    const QString language = QLatin1String(GetParam());
    if (language == QLatin1String("ja") &&
        QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        GTEST_SKIP() << "no Japanese font installed (fonts-ipafont-gothic): the Japanese "
                        "texts cannot be measured";
    TranslationsTest::Widths widths;
    ExpectEveryPageFits(widths, true);
    ExpectArtworkCaptionsFit("en");
    ASSERT_EQ(TTranslations::Install(QLocale(language), {QmFolder}), language);
    // Translated, not the English source.
    ASSERT_NE(QCoreApplication::translate("TFrameSettings", "Check for Updates"),
              QStringLiteral("Check for Updates"));
    ExpectEveryPageFits(widths, false);
    ExpectArtworkCaptionsFit(GetParam());
    // The captions drawn are the translations.
    EXPECT_NE(TArtworkCaption::PictureCaption(QStringLiteral("scan_normal")),
              QStringLiteral("Scan Cookies"));
}

// English has its plural forms, from lorvane_en.qm: "1 file", "2 files".
TEST(TranslationsChoiceTest, EnglishCountsHaveTheirPluralForms) {
    for (const char* locale : {"en_US", "C", "zh_CN"}) {
        EXPECT_EQ(TTranslations::Install(QLocale(QLatin1String(locale)), {QmFolder}), QString());
        EXPECT_EQ(QCoreApplication::translate("TFormSolContents", "%n file(s) read.", nullptr, 1),
                  QStringLiteral("1 file read."))
            << locale;
        EXPECT_EQ(QCoreApplication::translate("TFormSolContents", "%n file(s) read.", nullptr, 2),
                  QStringLiteral("2 files read."))
            << locale;
    }
    // Russian: three forms.
    ASSERT_EQ(TTranslations::Install(QLocale(QStringLiteral("ru_RU")), {QmFolder}), "ru");
    EXPECT_EQ(QCoreApplication::translate("TSizeText", "%1 byte(s)", nullptr, 2),
              QString::fromUtf8("%1 \u0431\u0430\u0439\u0442\u0430"));
    EXPECT_EQ(QCoreApplication::translate("TSizeText", "%1 byte(s)", nullptr, 5),
              QString::fromUtf8("%1 \u0431\u0430\u0439\u0442"));
    TTranslations::Remove();
}

// Which file a user's locale loads: the language's own, a country's form falling back to the
// language (de_AT), Brazilian Portuguese only for Brazil, English (none) for English, "C" and
// languages not shipped.
TEST(TranslationsChoiceTest, TheLocaleChoosesTheFile) {
    const struct {
        const char* locale;
        const char* loaded;
        const char* warning;  // "Warning" in that language
    } cases[] = {
        {"de_DE", "de", "Warnung"},
        {"de_AT", "de", "Warnung"},
        {"fr_CA", "fr", "Avertissement"},
        {"pt_BR", "pt_BR", "Aviso"},
        {"pt_PT", "", "Warning"},
        {"ja_JP", "ja", "\u8b66\u544a"},
        {"ru_RU", "ru",
         "\u041f\u0440\u0435\u0434\u0443\u043f\u0440\u0435\u0436\u0434\u0435\u043d\u0438\u0435"},
        {"en_US", "", "Warning"},
        {"en_GB", "", "Warning"},
        {"C", "", "Warning"},
        {"zh_CN", "", "Warning"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(TTranslations::Install(QLocale(QLatin1String(each.locale)), {QmFolder}),
                  QLatin1String(each.loaded))
            << each.locale;
        EXPECT_EQ(QCoreApplication::translate("TMessageBox", "Warning"),
                  QString::fromUtf8(each.warning))
            << each.locale;
    }
    TTranslations::Remove();
    EXPECT_EQ(QCoreApplication::translate("TMessageBox", "Warning"), QStringLiteral("Warning"));
}

// Qt's own texts (the standard buttons, the file dialogs) come in the same language: on
// Windows from the qtbase_<language>.qm beside the program, elsewhere from Qt's folder.
TEST_P(TranslationsTest, QtsOwnTextsAreTranslated) {
    const QString language = QLatin1String(GetParam());
    ASSERT_EQ(TTranslations::Install(QLocale(language), {QmFolder}), language);
    for (const char* text : {"&Yes", "Cancel"})
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", text), QLatin1String(text)) << text;
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"),
              QStringLiteral("File &name:"));
    if (language == QLatin1String("de"))
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    TTranslations::Remove();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationsTest, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
