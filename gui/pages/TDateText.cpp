#include "pages/TDateText.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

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

QString TDateText::ShortDate(TDateTime value) {
    QDate date;
    QTime time;
    if (!Split(value, date, time)) return {};
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString TDateText::DateAndTime(TDateTime value) {
    QDate date;
    QTime time;
    if (!Split(value, date, time)) return {};
    const QLocale locale = QLocale::system();
    QString text = locale.toString(date, QLocale::ShortFormat);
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
