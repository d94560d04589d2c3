// Date and time built-ins: datetime turns a Unix time stamp into a date
// number yyyymmdd.hhmmss, epoch turns such a number back. Both take an
// optional offset from UTC in hours; without it they use the machine's local
// time zone.
//
// Time stamps are whole seconds held in 64 bits; a stamp (plus offset) before
// 1970 or beyond the end of year 9999 has no date number and gives the
// NumberErrorEvalBreak, reported as a result out of range.
#include "builtins.h"

#include <cstdint>

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

#include "builtinhelpers.h"
#include "functionrepo.h"
#include "realmath.h"

using namespace BuiltinHelpers;

namespace {

// 9999-12-31 23:59:59 UTC: the last second a four-digit year can show.
constexpr int64_t lastTimeStamp = 253402300799;

// The integer part of a real value as 64 bits; false when it lies beyond
// limit in size.
bool integerPart(const RealNumber &value, int64_t limit, const EngineContext &engine, int64_t *out)
{
    Q_ASSERT(out);
    if (value.isNan())
        return false;
    const RealNumber whole = RealMath::integer(value);
    if (RealNumber(0) < RealMath::abs(whole) - RealNumber(QByteArray::number(qlonglong(limit)).constData()))
        return false;
    bool ok = false;
    *out = RealMath::format(whole, RealNumber::Format::Fixed() + RealNumber::Format::Precision(0),
                            engine)
               .toLongLong(&ok);
    return ok;
}

Quantity outOfRange(FunctionCall *function)
{
    function->setError(NumberErrorEvalBreak);
    return Quantity::nanWithError(NumberErrorEvalBreak);
}

// The local date-time of a wall-clock date and time. A time that a change of
// the zone's offset skips or repeats is read with the offset in force before
// the change (a day earlier).
QDateTime localDateTime(const QDate &date, const QTime &time)
{
    const qint64 wall = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    const int offsetBefore = QDateTime::fromSecsSinceEpoch(wall - 86400, Qt::LocalTime).offsetFromUtc();
    const QDateTime candidate = QDateTime::fromSecsSinceEpoch(wall - offsetBefore, Qt::LocalTime);
    if (candidate.date() == date && candidate.time() == time)
        return candidate;
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid() && local.date() == date && local.time() == time)
        return local;
    return candidate;
}

} // namespace

// The date number yyyymmdd.hhmmss of a time stamp, shown with six decimals.
Quantity functionDatetime(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.isEmpty() || arguments.size() > 2)
        return wrongArgumentCount(function);
    int64_t t = 0;
    if (!integerPart(arguments.at(0).numericValue().re, lastTimeStamp, function->engine(), &t))
        return outOfRange(function);
    QDateTime moment;
    if (arguments.size() == 2) {
        int64_t offset = 0;
        const RealNumber hours = arguments.at(1).numericValue().re;
        if (!integerPart(hours * RealNumber(3600), lastTimeStamp, function->engine(), &offset))
            return outOfRange(function);
        t += offset;
        if (t < 0 || t > lastTimeStamp)
            return outOfRange(function);
        moment = QDateTime::fromSecsSinceEpoch(t, Qt::UTC);
    } else {
        if (t < 0)
            return outOfRange(function);
        moment = QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime);
    }
    if (!moment.isValid() || moment.date().year() < 1000 || moment.date().year() > 9999)
        return outOfRange(function);
    const QString text = moment.toString(QStringLiteral("yyyyMMdd.HHmmss"));
    Quantity result(RealNumber(text.toLatin1().constData()));
    result.setFormat(Quantity::Format(RealNumber::Format::Fixed() + RealNumber::Format::Decimal()
                                      + RealNumber::Format::Precision(6)));
    return result;
}

// The time stamp of a date number yyyymmdd.hhmmss.
Quantity functionEpoch(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.isEmpty() || arguments.size() > 2)
        return wrongArgumentCount(function);
    for (const Quantity &a : arguments)
        if (!a.isReal())
            return domainFailure(function);

    const QString text =
        RealMath::format(arguments.at(0).numericValue().re,
                         RealNumber::Format::Fixed() + RealNumber::Format::Decimal() +
                             RealNumber::Format::Precision(6),
                         function->engine());
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 2 || parts.at(0).size() != 8 || parts.at(1).size() != 6)
        return domainFailure(function);
    int fields[6];
    const QString pieces[6] = {parts.at(0).mid(0, 4), parts.at(0).mid(4, 2), parts.at(0).mid(6, 2),
                               parts.at(1).mid(0, 2), parts.at(1).mid(2, 2), parts.at(1).mid(4, 2)};
    for (int k = 0; k < 6; ++k) {
        bool ok = false;
        fields[k] = pieces[k].toInt(&ok, 10);
        if (!ok)
            return domainFailure(function);
    }
    const QDate date(fields[0], fields[1], fields[2]);
    const QTime time(fields[3], fields[4], fields[5], 0);
    if (!date.isValid() || !time.isValid())
        return domainFailure(function);

    QDateTime moment;
    if (arguments.size() == 2) {
        int64_t offset = 0;
        if (!integerPart(arguments.at(1).numericValue().re * RealNumber(3600), lastTimeStamp,
                         function->engine(), &offset) ||
            offset < INT32_MIN || offset > INT32_MAX)
            return domainFailure(function);
        const QTimeZone zone{int(offset)};
        if (!zone.isValid())
            return domainFailure(function);
        moment = QDateTime(date, time, zone);
    } else {
        moment = localDateTime(date, time);
    }
    if (!moment.isValid())
        return domainFailure(function);
    return Quantity(RealNumber(QByteArray::number(qlonglong(moment.toSecsSinceEpoch())).constData()));
}
