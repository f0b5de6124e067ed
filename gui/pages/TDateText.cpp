#include "pages/TDateText.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "common/TTahomaFont.h"

QFont TDateText::ListFont() {
    return TTahomaFont::Make(12);
}

namespace {

// The locale's short date format followed by its shorter forms, each narrower than the one
// before. (Leading zeros are kept: the widest dates have two-digit days and months anyway.)
QStringList ShorterForms(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    QStringList forms{format};
    static const QRegularExpression fullYear(QStringLiteral("y{3,}"));
    static const QRegularExpression monthName(QStringLiteral("M{3,}"));
    static const QRegularExpression blanks(QStringLiteral("[\\s.,]+"));
    format.replace(fullYear, QStringLiteral("yy"));
    if (format != forms.last()) forms << format;
    if (format.contains(monthName)) {
        // A numeric month between blanks would read as three loose numbers.
        format.replace(monthName, QStringLiteral("M"));
        format.replace(blanks, QStringLiteral("/"));
        forms << format;
    }
    return forms;
}

// The widest text of the format over a year's dates (every month and weekday name, one-
// and two-digit days and months).
qreal WidestText(const QLocale& locale, const QString& format, const QFontMetricsF& metrics) {
    qreal widest = 0;
    for (QDate date(2026, 1, 1); date.year() == 2026; date = date.addDays(1))
        widest = std::max(widest, metrics.horizontalAdvance(locale.toString(date, format)));
    return widest;
}

}  // namespace

bool TDateText::Split(TDateTime value, QDate& date, QTime& time) {
    // Years 1 to 9999.
    if (!std::isfinite(value) || value < -693593.0 || value >= 2958466.0) return false;
    const qint64 msPerDay = 86400000;
    const qint64 ms = std::llround(value * static_cast<double>(msPerDay));
    qint64 days = ms / msPerDay;
    qint64 rest = ms % msPerDay;
    if (rest < 0) {
        rest += msPerDay;
        --days;
    }
    date = QDate(1899, 12, 30).addDays(days);
    time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(rest));
    return date.isValid() && time.isValid();
}

QString TDateText::FittingDateFormat(const QLocale& locale, const QFont& font, int room) {
    const QFontMetricsF metrics(font);
    const QStringList forms = ShorterForms(locale);
    for (const QString& form : forms)
        if (WidestText(locale, form, metrics) <= room) return form;
    return forms.last();
}

int TDateText::VisibleDateColumnWidth() {
    QStyle* style = QApplication::style();
    const int inside = ListWidth - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) -
                       style->pixelMetric(QStyle::PM_ScrollBarExtent);
    return std::min(DateColumnWidth, inside - DomainColumnWidth);
}

QString TDateText::ColumnDateFormat(const QLocale& locale) {
    // Measured once per locale: every row of a list asks.
    static std::mutex lock;
    static QHash<QString, QString> formats;
    const std::lock_guard<std::mutex> guard(lock);
    const QString key = locale.name();
    auto found = formats.constFind(key);
    if (found != formats.constEnd()) return *found;
    // The view's delegate keeps a margin on each side of the text (the focus frame's and
    // one pixel).
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const QString format =
        FittingDateFormat(locale, ListFont(), VisibleDateColumnWidth() - 2 * margin);
    formats.insert(key, format);
    return format;
}

QString TDateText::ShortDate(TDateTime value) {
    return ShortDate(value, QLocale::system());
}

QString TDateText::ShortDate(TDateTime value, const QLocale& locale) {
    QDate date;
    QTime time;
    if (!Split(value, date, time)) return {};
    return locale.toString(date, ColumnDateFormat(locale));
}

QString TDateText::DateAndTime(TDateTime value) {
    QDate date;
    QTime time;
    if (!Split(value, date, time)) return {};
    const QLocale locale = QLocale::system();
    // The same date text as the list's row, so the panel and the row agree.
    QString text = ShortDate(value, locale);
    if (time.msecsSinceStartOfDay() != 0) {
        // The times are the file system's own, shown without a zone: the zone name that
        // some locales put into their long format is left out.
        static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove(zone);
        text += QLatin1Char(' ') + locale.toString(time, format.trimmed());
    }
    return text;
}
