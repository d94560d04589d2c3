// Values of the texts in the real layer's test tables and reference files,
// next to the reference file reader (dfloattestsupport.h).
#pragma once

#include <QByteArray>
#include <QString>

#include "dfloattestsupport.h"
#include "realmath.h"
#include "realnumber.h"

namespace RealTest {

// A value from a table text: number text; "nan<code>" or "NaN<code>" (NaN
// with that error code, 0 when none is given); "pi", "pi/2", "-pi/2";
// "raw:<decimal text>", read by the core with all its digits, so that it may
// carry more digits than number text keeps; or a quotient "a/b" of two
// number texts.
inline RealNumber number(const QByteArray &text)
{
    if (text.startsWith("nan") || text.startsWith("NaN"))
        return RealNumber::nan(NumberError(text.mid(3).toInt()));
    if (text == "pi")
        return RealMath::pi();
    if (text == "pi/2")
        return RealMath::pi() / RealNumber(2);
    if (text == "-pi/2")
        return -(RealMath::pi() / RealNumber(2));
    if (text.startsWith("raw:")) {
        RealNumber x(0);
        dfloat_set_scientific(x.number(), text.mid(4).constData(), DFLOAT_NUL_TERMINATED);
        return x;
    }
    const qsizetype slash = text.indexOf('/', 1);
    if (slash > 0)
        return RealNumber(text.left(slash).constData())
               / RealNumber(text.mid(slash + 1).constData());
    return RealNumber(text.constData());
}

inline RealNumber number(const QString &text)
{
    return number(text.toLatin1());
}

} // namespace RealTest
