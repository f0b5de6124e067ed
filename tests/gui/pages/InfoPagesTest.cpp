// The help and about pages: texts, links and the page buttons.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "pages/TFrameCookieCleaner.h"
#include "pages/TFrameGetHelp.h"
#include "pages/TFrameLearnMore.h"
#include "settings/SiteAddresses.h"
#include "tests/gui/GuiTestSupport.h"

namespace {

// The fixture adds nothing. Recorder, from GuiTest, collects the addresses the pages ask to open.
class InfoPagesTest : public GuiTest {};

// Joins a site and an optional path as UTF-8 text. With no path it returns the site alone, and a
// check below makes sure that site has no trailing slash, so joined paths start cleanly.
QString Site(std::string_view site, std::string_view path = {}) {
    return QString::fromUtf8(site.data(), static_cast<qsizetype>(site.size())) +
           QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

// One link to check: its label, the exact caption it shows and the address it must carry and open.
struct LinkCase {
    TURLLabel* Link;
    const char* Caption;
    QString Address;
};

}  // namespace

TEST_F(InfoPagesTest, EveryLinkHasItsCaptionAndAddressAndOpensIt) {
    TFrameGetHelp help;
    TFrameLearnMore about;
    TFrameCookieCleaner cleaner;
    const LinkCase links[] = {
        {help.URLLabel1, "How to Use Lorvane?", Site(ProductWebSite, "/help/#use")},
        {help.URLLabel2, "Which cookies should I ignore?",
         Site(ProductWebSite, "/help/#whattoignore")},
        {help.URLLabel3, "How often should I clean cookies?", Site(ProductWebSite, "/help/#often")},
        {help.URLLabel4, "What are Flash cookies?", Site(ProductWebSite, "/help/#whatare")},
        {help.URLLabel5, "Visit Online Help", Site(ProductWebSite)},
        {about.URLLabel1, "Software EULA", Site(ProductWebSite, "/eula/")},
        {about.URLLabel2, "Quillory ", Site(MakerWebSite, "/products/")},
        {about.URLLabel3, "More Products", Site(ProductWebSite, "/products/")},
        {about.URLLabel4, "EULA", Site(ProductWebSite, "/eula/")},
        {cleaner.ReportPage()->URLLabel1, "Learn More",
         Site(ProductWebSite, "/help/#whattoignore")},
    };
    // Each link must show its caption and address, be underlined and use the pointing-hand cursor.
    // Opened is cleared first so that one click opens exactly its own address.
    for (const LinkCase& c : links) {
        EXPECT_EQ(c.Link->text(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(c.Link->URL(), c.Address) << c.Caption;
        EXPECT_TRUE(c.Link->font().underline()) << c.Caption;
        EXPECT_EQ(c.Link->cursor().shape(), Qt::PointingHandCursor);
        Recorder->Opened.clear();
        QTest::mouseClick(c.Link, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(Recorder->Opened, QStringList{c.Address}) << c.Caption;
    }
    EXPECT_FALSE(Site(ProductWebSite).endsWith('/'));
    // The ignore-list page hides its learn-more link, which the report page keeps.
    EXPECT_TRUE(cleaner.IgnoreListPage()->URLLabel1->isHidden());
}

// The Licenses link opens the first licence folder that exists; beside a test program there
// is none, so it is hidden.
TEST_F(InfoPagesTest, TheLicensesLinkShowsOnlyWhereTheTextsAre) {
    // There are two candidate folders, and the first lies beside the running program.
    const QStringList folders = TFrameLearnMore::LicenceFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders.front(),
              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("licenses")));
    TFrameLearnMore about;
    EXPECT_EQ(about.URLLabel5->text(), QStringLiteral("Licenses"));
    // The link is shown if either folder exists, and then its address is a file: URL.
    const bool installed = QFileInfo(folders.front()).isDir() || QFileInfo(folders.back()).isDir();
    EXPECT_EQ(about.URLLabel5->isHidden(), !installed);
    if (installed) EXPECT_TRUE(about.URLLabel5->URL().startsWith(QStringLiteral("file:")));
}

TEST_F(InfoPagesTest, PageButtonsOpenTheSiteWithoutAPath) {
    TFrameGetHelp help;
    TFrameLearnMore about;
    // Two clicks must leave two entries, in click order, both the bare site with no path.
    QTest::mouseClick(help.BtOnlineHelp, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(about.BtVisitWebSite, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Recorder->Opened, (QStringList{Site(ProductWebSite), Site(ProductWebSite)}));
    // Size, position and picture of the page buttons are fixed.
    EXPECT_EQ(help.BtOnlineHelp->size(), QSize(150, 42));
    EXPECT_EQ(about.BtVisitWebSite->pos(), QPoint(9, 317));
    EXPECT_FALSE(help.BtOnlineHelp->Picture().isNull());
}

TEST_F(InfoPagesTest, TextsAreExact) {
    TFrameGetHelp help;
    TFrameLearnMore about;
    EXPECT_EQ(help.size(), QSize(682, 367));
    EXPECT_EQ(help.Label1->text(),
              "Need help using Lorvane? Just visit our website for help with many common issues.");
    EXPECT_EQ(about.Label1->text(), "About Flash Cookies:");
    // The text includes a typographic apostrophe (U+2019), so it is built from UTF-8.
    EXPECT_EQ(about.Label2->text(),
              QString::fromUtf8(
                  "Flash Cookies are small bits of data saved by websites you visit. They can be "
                  "used to store website settings and info (like Flash game scores), to track "
                  "website behavior, and to target advertisments. These cookies can reveal what "
                  "websites you have visited. Also known as PIE (persistent identification "
                  "element) and LSO\u2019s (local shared objects)."));
    EXPECT_EQ(about.Label3->text(), "Legal:");
    EXPECT_EQ(about.Label4->text(), " ");
    EXPECT_EQ(about.Label5->text(), "our");
    EXPECT_EQ(about.Label6->text(), ". Use at your own risk.");
}

TEST_F(InfoPagesTest, DomainListPagesCarryTheirOwnNotes) {
    TFrameCookieCleaner cleaner;
    auto* report = cleaner.ReportPage();
    auto* ignore = cleaner.IgnoreListPage();
    // Both pages share the domain-list frame and are told apart by object name, which must match
    // these strings exactly as spelled.
    EXPECT_EQ(report->objectName(), "FrameFlashCookieDetailedReport");
    EXPECT_EQ(ignore->objectName(), "FrameFlshCookieIgnoreList");
    EXPECT_EQ(
        report->LbNoteLine1->text(),
        "Note: You may want to ignore flash cookies for sites like banks, games, or trusted sites");
    EXPECT_EQ(report->LbNoteLine2->text(), "that you frequently use.");
    EXPECT_EQ(
        ignore->LbNoteLine1->text(),
        QString::fromUtf8("Note: Select a cookie and click \u201Cunignore\u201D to remove a flash "
                          "cookie from the ignore list."));
    EXPECT_EQ(ignore->LbNoteLine2->text(),
              "These cookies will be deleted the next time you run Lorvane.");
    // Each page hides the button for the other page's action, and one image.
    EXPECT_TRUE(report->BtUnignoreCookie->isHidden());
    EXPECT_TRUE(ignore->BtIgnoreCookie->isHidden());
    EXPECT_TRUE(report->Image3->isHidden());
    EXPECT_TRUE(ignore->Image2->isHidden());
    EXPECT_EQ(report->size(), QSize(513, 350));
    EXPECT_EQ(report->BtIgnoreCookie->size(), QSize(142, 42));
    EXPECT_EQ(ignore->BtUnignoreCookie->size(), QSize(158, 42));
    // The report page's list has a fixed geometry.
    EXPECT_EQ(report->ListView1->geometry(), QRect(8, 32, 209, 257));
}
