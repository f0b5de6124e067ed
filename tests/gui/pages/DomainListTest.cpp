// The domain-list frame: size texts in the details panel, sorting and the keyboard rule.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/TSizeText.h"
#include "pages/TDateText.h"
#include "pages/TDomainListModel.h"
#include "pages/TFrameFlashCookieDetailedReport.h"
#include "report/SizeText.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/SizeTextCases.h"
#include "tests/support/StoreRecord.h"

namespace {

class DomainListTest : public GuiTest {
protected:
    // Walks the page's rows top to bottom and collects each caption, so a test can compare the
    // whole visible order with one expected vector. A page with no rows gives an empty vector.
    std::vector<std::string> Captions(const TFrameTarnwickIgnoreBase& page) {
        std::vector<std::string> captions;
        for (int i = 0; i < page.Rows().Count(); ++i)
            captions.push_back(page.Rows().Caption(i).toStdString());
        return captions;
    }
};

}  // namespace

TEST_F(DomainListTest, SizeTextsInThePanel) {
    TFrameFlashCookieDetailedReport page;
    // Each shared size case goes through the details panel. The expected text is the case's own
    // text, except for exactly one byte, where the panel writes the singular: Bytes 1 gives "1
    // byte".
    for (const TSizeTextCase& c : SizeTextCases) {
        TDomainItem item;
        item.DomainName = "example.com";
        item.TotalSize = c.Bytes;
        page.FillDomainDetails(item);
        // The window's English has the singular the command line's stable form lacks.
        EXPECT_EQ(page.LbTotalSize->text().toStdString(),
                  c.Bytes == 1 ? std::string("1 byte") : std::string(c.Text))
            << c.Bytes;
    }
    // The command-line formatter takes the byte count as a decimal string, and zero still takes
    // the plural.
    EXPECT_EQ(FormatSizeText("0"), "0 bytes");
    // Separators are placed every three digits from the right, so "1234567" splits into 1, 234 and
    // 567. Three digits or fewer stay bare.
    EXPECT_EQ(InsertThousandsSeparators("999"), "999");
    EXPECT_EQ(InsertThousandsSeparators("1000"), "1,000");
    EXPECT_EQ(InsertThousandsSeparators("1234567"), "1,234,567");
}

// The window writes sizes in the user's locale; the command line keeps its English form.
TEST_F(DomainListTest, SizeTextsFollowTheLocale) {
    // Each case pairs a locale name with a byte count and the exact text TSizeText::Of must give.
    // The same 6267 bytes reads "6,12 KB" in German and "6.12 KB" in US English. "C" groups
    // thousands with a comma, as in "1,023.99 KB".
    const struct {
        const char* Locale;
        int64_t Bytes;
        const char* Text;
    } cases[] = {
        {"de_DE", 6267, "6,12 KB"},
        {"de_DE", 1023, "1.023 bytes"},
        {"de_DE", 1649817197477888LL, "1.500,50 TB"},
        {"en_US", 6267, "6.12 KB"},
        {"en_US", 1, "1 byte"},
        {"C", 1048575, "1,023.99 KB"},
    };
    // The locale is passed explicitly here, so these checks do not depend on the process default.
    for (const auto& c : cases)
        EXPECT_EQ(TSizeText::Of(c.Bytes, QLocale(QLatin1String(c.Locale))).toStdString(), c.Text)
            << c.Locale << " " << c.Bytes;
    // The page formats with the default locale, so the default is switched to German for the panel
    // check. It is kept first so it can be put back afterwards.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TFrameFlashCookieDetailedReport page;
    TDomainItem item;
    item.DomainName = "example.com";
    item.TotalSize = 6267;
    page.FillDomainDetails(item);
    EXPECT_EQ(page.LbTotalSize->text(), QStringLiteral("6,12 KB"));
    // Putting the default back keeps later tests from running under German. The command-line form
    // after it writes a point as the decimal mark.
    QLocale::setDefault(before);
    EXPECT_EQ(FormatSizeText("6267"), "6.12 KB");
}

// Assistive technology hears the list's name and its columns, and that a row is ignored;
// sighted users see it grey and italic.
TEST_F(DomainListTest, TheListAndAnIgnoredRowSayWhatTheyAre) {
    TFrameFlashCookieDetailedReport page;
    EXPECT_EQ(page.ListView1->accessibleName(), QStringLiteral("Domains"));
    const QAbstractItemModel& model = page.Rows();
    EXPECT_EQ(model.headerData(0, Qt::Horizontal), QStringLiteral("Domain"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal), QStringLiteral("Date"));
    // One row is marked ignored and one is not, so every role can be compared between the two.
    auto kept = std::make_unique<TDomainItem>();
    kept->DomainName = "kept.example";
    kept->Ignored = true;
    auto plain = std::make_unique<TDomainItem>();
    plain->DomainName = "plain.example";
    page.Rows().AddRow(std::move(kept), QStringLiteral("x"));
    page.Rows().AddRow(std::move(plain), QStringLiteral("x"));
    // Rows are found by domain name rather than by insertion position, so the checks hold whatever
    // place AddRow gives each row.
    const QModelIndex ignored = model.index(page.Rows().IndexOfDomain("kept.example"), 0);
    const QModelIndex other = model.index(page.Rows().IndexOfDomain("plain.example"), 0);
    // Only the ignored row answers the accessible-text role, with its name followed by ",
    // ignored". The plain row gives an invalid value for that role and for the font role.
    EXPECT_EQ(model.data(ignored, Qt::AccessibleTextRole), QStringLiteral("kept.example, ignored"));
    EXPECT_FALSE(model.data(other, Qt::AccessibleTextRole).isValid());
    // An ignored row is drawn with an italic font, and its tooltip mentions that it is ignored.
    EXPECT_TRUE(model.data(ignored, Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(model.data(other, Qt::FontRole).isValid());
    EXPECT_TRUE(model.data(ignored, Qt::ToolTipRole).toString().contains("ignored"));
    // A change of the mark reaches the views.
    QSignalSpy changes(&page.Rows(), &QAbstractItemModel::dataChanged);
    // The flag is changed through the mutable Item() reference and then announced with
    // ItemChanged. That call must emit dataChanged exactly once, after which the row reads as
    // ignored.
    page.Rows().Item(other.row()).Ignored = true;
    page.Rows().ItemChanged(other.row());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model.data(other, Qt::AccessibleTextRole), QStringLiteral("plain.example, ignored"));
}

TEST_F(DomainListTest, PanelShowsNAForWhatAnItemLacksAndClearResetsIt) {
    TFrameFlashCookieDetailedReport page;
    EXPECT_EQ(page.LbDomainName->text(), "NA");
    TDomainItem item;
    item.DomainName = "bare.example";
    // An item that has only a name shows "NA" in every field it lacks, and the cookie-count label
    // stays empty.
    page.FillDomainDetails(item);
    EXPECT_EQ(page.LbDomainName->text(), "bare.example");
    EXPECT_EQ(page.LbTotalSize->text(), "NA");
    EXPECT_EQ(page.LbCreatedDate->text(), "NA");
    EXPECT_EQ(page.LbAccessDate->text(), "NA");
    EXPECT_EQ(page.Label2->text(), "");
    // Now the count, the size and both dates are filled in. The fraction of a date value is its
    // time of day.
    item.CookieCount = 3;
    item.TotalSize = 60;
    item.FirstCreated = 40000.5;  // noon
    item.LastAccessed = 40001;    // midnight: the time is left out
    page.FillDomainDetails(item);
    EXPECT_EQ(page.Label2->text(), "Cookies: 3");
    EXPECT_EQ(page.LbTotalSize->text(), "60 bytes");
    // The created date, taken at noon, shows date and time: its short date followed by a space.
    // The access date falls on a whole day, so it shows the short date alone.
    EXPECT_EQ(page.LbCreatedDate->text(), TDateText::DateAndTime(40000.5));
    EXPECT_TRUE(page.LbCreatedDate->text().startsWith(TDateText::ShortDate(40000.5) + " "));
    EXPECT_EQ(page.LbAccessDate->text(), TDateText::ShortDate(40001));
    // Clearing returns every label to the state of a fresh page.
    page.ClearDomainDetails();
    EXPECT_EQ(page.LbDomainName->text(), "NA");
    EXPECT_EQ(page.LbTotalSize->text(), "NA");
    EXPECT_EQ(page.LbCreatedDate->text(), "NA");
    EXPECT_EQ(page.LbAccessDate->text(), "NA");
    EXPECT_EQ(page.Label2->text(), "");
}

// A domain name longer than the panel is cut there and whole in the tooltip, as in the
// list's tooltip; a short one is shown as it is.
TEST_F(DomainListTest, ALongDomainNameIsWholeInItsTooltip) {
    TFrameFlashCookieDetailedReport page;
    const std::string longName =
        "a-very-long-subdomain-name-for-testing.cdn.games.example-network.com";
    // The rows are loaded through LoadCookieList rather than AddRow, the same path the page uses
    // for a real list.
    TFDList list;
    list.Add(StoreRecord(longName, 10, 40000, 40000));
    list.Add(StoreRecord("short.example", 10, 40000, 40000));
    page.LoadCookieList(&list);
    // cut tells whether the name is expected to be shortened in the panel label.
    const struct {
        std::string name;
        bool cut;
    } cases[] = {{longName, true}, {"short.example", false}};
    for (const auto& c : cases) {
        const int row = page.Rows().IndexOfDomain(c.name);
        ASSERT_GE(row, 0);
        // The row is selected and then ShowDomainDetails is called explicitly, so the panel shows
        // that row.
        page.SetItemIndex(row);
        page.ShowDomainDetails();
        const QString name = QString::fromStdString(c.name);
        // The label differs from the full name only when the name is cut. The label's tooltip
        // carries the full name in that case and is empty for a short name.
        EXPECT_EQ(page.LbDomainName->text() != name, c.cut) << c.name;
        EXPECT_EQ(page.LbDomainName->toolTip(), c.cut ? name : QString()) << c.name;
        // Whichever name is shown, the label's right edge stays within this bound, so a long name
        // is cut instead of widening the label.
        EXPECT_LE(page.LbDomainName->geometry().right(),
                  252 + TFrameTarnwickIgnoreBase::DetailsWidth);
        // The list's own tooltip always holds the full name, long or short.
        EXPECT_EQ(page.Rows().data(page.Rows().index(row, 0), Qt::ToolTipRole).toString(), name);
    }
    // After clearing, the label reads "NA" again and has no tooltip.
    page.ClearDomainDetails();
    EXPECT_EQ(page.LbDomainName->text(), "NA");
    EXPECT_TRUE(page.LbDomainName->toolTip().isEmpty());
}

TEST_F(DomainListTest, DateTextsFollowTheLocale) {
    // 40000 is 2009-07-06.
    EXPECT_EQ(TDateText::ShortDate(40000.75),
              QLocale::system().toString(QDate(2009, 7, 6),
                                         TDateText::ColumnDateFormat(QLocale::system())));
    // A whole number is midnight, so DateAndTime leaves out the time and equals ShortDate. At .75
    // a time is added and the two texts differ.
    EXPECT_EQ(TDateText::DateAndTime(40000), TDateText::ShortDate(40000));
    EXPECT_NE(TDateText::DateAndTime(40000.75), TDateText::ShortDate(40000.75));
}

TEST_F(DomainListTest, TheDateColumnHoldsTheShortDateOfCommonLocales) {
    TFrameFlashCookieDetailedReport page;
    // A list longer than the view: the vertical scroll bar takes its room from the Date
    // column, and what is left of it is the room of the dates.
    for (int i = 0; i < 40; ++i)
        page.Rows().AddRow(std::make_unique<TDomainItem>(), QStringLiteral("x"));
    // The page is shown and events are processed so that layout and the scroll bar's visibility
    // settle before anything is measured.
    page.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(page.ListView1->verticalScrollBar()->isVisible());
    // The viewport width minus the Date column's start is the part of that column still visible
    // beside the scroll bar. It must be narrower than the column's full width and must equal
    // VisibleDateColumnWidth.
    const int seen =
        page.ListView1->viewport()->width() - page.ListView1->columnViewportPosition(1);
    ASSERT_LT(seen, page.ListView1->columnWidth(1));
    EXPECT_EQ(seen, TDateText::VisibleDateColumnWidth());
    // These are the metrics of the view's own font, the one the dates are drawn in.
    const QFontMetricsF metrics(page.ListView1->font());
    // The delegate's margin on each side of a cell's text.
    const int margin = page.ListView1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr,
                                                            page.ListView1) +
                       1;
    // The text room is the visible width minus one margin on each side. For example, 80 visible
    // pixels and a margin of 4 would leave 72.
    const int room = seen - 2 * margin;
    // Every month name with the widest days.
    std::vector<QDate> wideDates;
    // The dates are days 28 and 30 of every month, except 30 February, which isValid rejects. That
    // gives 23 dates, so every month name is included.
    for (int month = 1; month <= 12; ++month)
        for (int day : {28, 30})
            if (QDate::isValid(2026, month, day)) wideDates.emplace_back(2026, month, day);
    for (const char* name : {"C", "en_US", "en_GB", "de_DE", "fr_FR", "ja_JP"}) {
        const QLocale locale(QString::fromLatin1(name));
        // localeDefaultFits stays true only if the locale's own short form of every wide date fits
        // the room. In that case ShortDate must return exactly that form.
        bool localeDefaultFits = true;
        for (const QDate& date : wideDates)
            localeDefaultFits = localeDefaultFits && metrics.horizontalAdvance(locale.toString(
                                                         date, QLocale::ShortFormat)) <= room;
        for (const QDate& date : wideDates) {
            // The date is turned into the day serial used by the page: days since 1899-12-30, plus
            // half a day, so the time of day cannot move it to another date.
            const QString text =
                TDateText::ShortDate(QDate(1899, 12, 30).daysTo(date) + 0.5, locale);
            EXPECT_LE(metrics.horizontalAdvance(text), room) << name << " " << text.toStdString();
            // However far the text is shortened, the day of the month must still appear in it.
            EXPECT_TRUE(text.contains(QString::number(date.day()))) << text.toStdString();
            // Shortened only where the locale's own form does not fit.
            if (localeDefaultFits)
                EXPECT_EQ(text, locale.toString(date, QLocale::ShortFormat)) << name;
        }
    }
}

TEST_F(DomainListTest, ANarrowerColumnGetsTheLocalesShorterForms) {
    // This is the same list font the page draws the Date column with.
    const QFont font = TFrameTarnwickIgnoreBase::ListFont();
    const QFontMetricsF metrics(font);
    // Measures every day of 2026 in the given format and returns the widest text, rounded up. A
    // room that wide fits that format for any date of the year.
    const auto widest = [&](const QLocale& locale, const QString& format) {
        qreal width = 0;
        for (QDate date(2026, 1, 1); date.year() == 2026; date = date.addDays(1))
            width = std::max(width, metrics.horizontalAdvance(locale.toString(date, format)));
        return static_cast<int>(std::ceil(width));
    };
    const struct {
        const char* locale;
        const char* roomOf;  // the room is this format's widest text; null: one pixel
        const char* expected;
    } cases[] = {
        {"C", "d MMM yyyy", "d MMM yyyy"}, {"C", "d MMM yy", "d MMM yy"},
        {"C", nullptr, "d/M/yy"},          {"en_GB", "dd/MM/yy", "dd/MM/yy"},
        {"en_GB", nullptr, "dd/MM/yy"},    {"ja_JP", "yy/MM/dd", "yy/MM/dd"},
    };
    for (const auto& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        // Given exactly the room of a format, FittingDateFormat must pick that format. With one
        // pixel nothing fits, and the result is the form it falls back to: "d/M/yy" for C and
        // "dd/MM/yy" for en_GB.
        const int room = c.roomOf ? widest(locale, QString::fromLatin1(c.roomOf)) : 1;
        EXPECT_EQ(TDateText::FittingDateFormat(locale, font, room).toStdString(), c.expected)
            << c.locale << " " << room;
    }
}

TEST_F(DomainListTest, CompareByAccessDate) {
    // Sign is the expected sign of comparing A with B.
    struct Case {
        double A, B;
        int Sign;
    } cases[] = {{0, 0, 1}, {0, 5, 1}, {5, 0, -1}, {5, 6, -1}, {6, 5, 1}, {5, 5, 0}, {-1, 5, 1}};
    for (const Case& c : cases) {
        TDomainItem a, b;
        a.LastAccessed = c.A;
        b.LastAccessed = c.B;
        // An earlier date comes first, so (5, 6) gives -1. Zero and negative dates sort after any
        // positive one: (0, 5) and (-1, 5) both give 1. Two zeros give 1, not 0.
        const int result = TDomainListModel::CompareByAccessDate(a, b);
        // Only the sign is compared: (result > 0) - (result < 0) turns any int into -1, 0 or 1.
        EXPECT_EQ((result > 0) - (result < 0), c.Sign) << c.A << " vs " << c.B;
    }
}

TEST_F(DomainListTest, SortByDomainStaysSortedAndSortByDateAppends) {
    TFrameFlashCookieDetailedReport page;
    TFDList list;
    // The date order checked below follows the third number, oldest first, so it acts as the
    // access date. charlie's 0 leaves that row undated.
    list.Add(StoreRecord("delta.com", 1, 40003, 40000));
    list.Add(StoreRecord("alpha.com", 1, 40004, 40000));
    list.Add(StoreRecord("charlie.com", 1, 0, 40000));
    list.Add(StoreRecord("bravo.com", 1, 40001, 40000));
    page.LoadCookieList(&list);
    // A fresh load keeps the list's own order.
    EXPECT_EQ(Captions(page),
              (std::vector<std::string>{"delta.com", "alpha.com", "charlie.com", "bravo.com"}));

    // Button1 sorts by caption.
    page.Button1Click();
    EXPECT_EQ(Captions(page),
              (std::vector<std::string>{"alpha.com", "bravo.com", "charlie.com", "delta.com"}));
    auto item = std::make_unique<TDomainItem>();
    item->DomainName = "beta.com";
    // While the page is in text order, AddRow puts a new row in its sorted place, so beta lands
    // between alpha and bravo.
    page.Rows().AddRow(std::move(item), "x");
    EXPECT_EQ(Captions(page), (std::vector<std::string>{"alpha.com", "beta.com", "bravo.com",
                                                        "charlie.com", "delta.com"}));
    page.Button1Click();  // already in text order: nothing changes
    EXPECT_EQ(page.Rows().Caption(1), "beta.com");

    // Button2 sorts by access date.
    page.Button2Click();
    // Oldest access first, undated rows (charlie, beta) after all dated ones.
    const std::vector<std::string> byDate = Captions(page);
    // Only the three dated rows are checked, because the order of the two undated rows is not
    // fixed here.
    EXPECT_EQ(std::vector<std::string>(byDate.begin(), byDate.begin() + 3),
              (std::vector<std::string>{"bravo.com", "delta.com", "alpha.com"}));
    auto late = std::make_unique<TDomainItem>();
    late->DomainName = "aaa.com";
    late->LastAccessed = 1;
    // In date order a new row is appended at the end, even though its date of 1 would sort it
    // first.
    page.Rows().AddRow(std::move(late), "x");
    EXPECT_EQ(Captions(page).back(), "aaa.com");

    // A load keeps the text order once chosen.
    page.Button1Click();
    // Loading again replaces the rows, so beta and aaa are gone. The rows arrive in caption order
    // because text order was chosen last.
    page.LoadCookieList(&list);
    EXPECT_EQ(Captions(page),
              (std::vector<std::string>{"alpha.com", "bravo.com", "charlie.com", "delta.com"}));
}

TEST_F(DomainListTest, SortingKeepsTheSelectedRowSelected) {
    TFrameFlashCookieDetailedReport page;
    TFDList list;
    list.Add(StoreRecord("b.com", 1, 40002, 40000));
    list.Add(StoreRecord("a.com", 1, 40003, 40000));
    page.LoadCookieList(&list);
    // Row 1 is a.com. After the caption sort it moves to row 0, and the selection follows the row
    // rather than staying at the index.
    page.SetItemIndex(1);
    page.Button1Click();
    ASSERT_EQ(page.ItemIndex(), 0);
    EXPECT_EQ(page.Rows().Caption(page.ItemIndex()), "a.com");
}

// A list too long to sort on the window thread takes its order from a thread: every row
// keeps its own caption, the rows end in caption order, a row added while the sort ran is
// sorted in too, and a date sort clicked meanwhile wins.
TEST_F(DomainListTest, ALongListIsSortedByDomainOnAThread) {
    // One row more than SortInPlaceRows, the smallest count that makes the model sort on a thread.
    const int count = TDomainListModel::SortInPlaceRows + 1;
    auto fill = [&](TDomainListModel& rows) {
        for (int i = 0; i < count; ++i) {
            auto item = std::make_unique<TDomainItem>();
            // The names are scattered by the multiplication and given alternating suffixes, so
            // insertion order is not caption order.
            item->DomainName =
                "site" + std::to_string((i * 7919) % count) + (i % 2 ? ".com" : ".ORG");
            rows.AddRow(std::move(item), "x");
        }
    };
    TDomainListModel rows;
    fill(rows);
    const std::string first = rows.Item(0).DomainName;
    // EnterTextOrder only starts the sort. The sort stays pending, and row 0 is unchanged until
    // the result is applied.
    rows.EnterTextOrder();
    EXPECT_TRUE(rows.SortPending());
    EXPECT_EQ(rows.Item(0).DomainName, first);
    auto late = std::make_unique<TDomainItem>();
    late->DomainName = "aaa.example";
    // This row is added while the sort is still running and must still end up in its place.
    rows.AddRow(std::move(late), "x");
    // Pumps events until the thread's result has been applied to the model.
    ProcessEventsUntil([&] { return !rows.SortPending(); });
    ASSERT_EQ(rows.Count(), count + 1);
    EXPECT_TRUE(rows.TextOrder());
    EXPECT_EQ(rows.Caption(0), "aaa.example");
    int unsorted = 0, mismatched = 0;
    // Each row's caption must match its item's name, so captions and items moved together. No
    // caption may be less than the one above it.
    for (int i = 0; i < rows.Count(); ++i) {
        if (rows.Caption(i).toStdString() != rows.Item(i).DomainName) ++mismatched;
        if (i > 0 && TDomainListModel::CaptionLess(rows.Caption(i), rows.Caption(i - 1)))
            ++unsorted;
    }
    EXPECT_EQ(mismatched, 0);
    EXPECT_EQ(unsorted, 0);

    TDomainListModel byDate;
    fill(byDate);
    byDate.EnterTextOrder();
    // A date sort is asked for while the text sort is still pending. The date sort wins, so
    // TextOrder ends false.
    byDate.SortByDate();
    ProcessEventsUntil([&] { return !byDate.SortPending(); });
    EXPECT_FALSE(byDate.TextOrder());
    EXPECT_EQ(byDate.Item(0).DomainName, first);  // no dates: the order stays
}

TEST_F(DomainListTest, KeyboardRefreshesThePanelOnlyForANewRow) {
    TFrameFlashCookieDetailedReport page;
    TFDList list;
    list.Add(StoreRecord("first.com", 10, 40002, 40000));
    list.Add(StoreRecord("second.com", 20, 40003, 40000));
    list.Add(StoreRecord("third.com", 30, 40004, 40000));
    page.LoadCookieList(&list);
    page.show();
    // Keys are sent to the list view itself, where the page's key handlers act.
    QWidget* view = page.ListView1;

    // No row selected: the panel keeps its texts.
    QTest::keyPress(view, Qt::Key_Shift);
    QTest::keyRelease(view, Qt::Key_Shift);
    EXPECT_EQ(page.LbDomainName->text(), "NA");
    // -1 means the key handlers have not yet acted on any row.
    EXPECT_EQ(page.LastItemIndex(), -1);

    // A row chosen otherwise than by the key handlers: the first key refills once.
    page.SetItemIndex(0);
    // SetItemIndex alone leaves the panel as it was.
    EXPECT_EQ(page.LbDomainName->text(), "NA");
    QTest::keyPress(view, Qt::Key_Down);
    EXPECT_EQ(page.LbDomainName->text(), "first.com");  // key down acted on the old row
    EXPECT_EQ(page.ItemIndex(), 1);                     // the list moved afterwards
    // The release acts on the row the list moved to, fills the panel from it and records it as the
    // last row the handlers acted on.
    QTest::keyRelease(view, Qt::Key_Down);
    EXPECT_EQ(page.LbDomainName->text(), "second.com");
    EXPECT_EQ(page.LastItemIndex(), 1);

    // A key that leaves the selection where the handlers last acted refills nothing.
    page.LbDomainName->setText("marker");
    QTest::keyPress(view, Qt::Key_Shift);
    QTest::keyRelease(view, Qt::Key_Shift);
    EXPECT_EQ(page.LbDomainName->text(), "marker");

    // A held key repeats: each repeat shows the row the previous repeat reached.
    QTest::keyPress(view, Qt::Key_Down);
    // The press acts on row 1, which is already the last row handled, so nothing is refilled. The
    // list then moves on to row 2.
    EXPECT_EQ(page.LbDomainName->text(), "marker");
    EXPECT_EQ(page.ItemIndex(), 2);
    QTest::keyRelease(view, Qt::Key_Down);
    EXPECT_EQ(page.LbDomainName->text(), "third.com");
    // Each field comes from the one record loaded for third.com: one cookie and 30 bytes.
    EXPECT_EQ(page.Label2->text(), "Cookies: 1");
    EXPECT_EQ(page.LbTotalSize->text(), "30 bytes");
}

TEST_F(DomainListTest, MouseClickShowsDetailsWithoutTouchingLastItemIndex) {
    TFrameFlashCookieDetailedReport page;
    TFDList list;
    list.Add(StoreRecord("first.com", 10, 40002, 40000));
    list.Add(StoreRecord("second.com", 20, 40003, 40000));
    page.LoadCookieList(&list);
    page.show();
    // The click goes to the centre of row 1's rectangle, in viewport coordinates.
    const QRect second = page.ListView1->visualRect(page.Rows().index(1, 0));
    QTest::mouseClick(page.ListView1->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(page.ItemIndex(), 1);
    EXPECT_EQ(page.LbDomainName->text(), "second.com");
    // A mouse selection fills the panel but leaves LastItemIndex at -1. The ignore button is
    // enabled once a row is selected.
    EXPECT_EQ(page.LastItemIndex(), -1);
    EXPECT_TRUE(page.BtIgnoreCookie->IsEnabled());
}

TEST_F(DomainListTest, ClickingTheCaptionsSorts) {
    TFrameFlashCookieDetailedReport page;
    TFDList list;
    list.Add(StoreRecord("b.com", 1, 40002, 40000));
    list.Add(StoreRecord("a.com", 1, 40003, 40000));
    page.LoadCookieList(&list);
    page.show();
    // The Label6 and LbDate captions act as column headers. Clicking them sorts by domain and then
    // by date, and b.com's earlier date puts it first.
    QTest::mouseClick(page.Label6, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(Captions(page), (std::vector<std::string>{"a.com", "b.com"}));
    QTest::mouseClick(page.LbDate, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(Captions(page), (std::vector<std::string>{"b.com", "a.com"}));
    EXPECT_FALSE(page.Rows().TextOrder());
}
