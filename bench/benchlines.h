// Typed lines that more than one benchmark types: a line of about 10,000
// characters and the inverse of a 40×40 matrix, each as the editor's
// typing rules leave it. Pure functions of nothing; made anew per call.
#pragma once

#include <QString>
#include <QStringList>

// "1.25 × 3 + sin(2) − " over and over to about 10,000 characters, then "7".
inline QString longTypedLine()
{
    const QString piece = QStringLiteral(u"1.25 \u00D7 3 + sin(2) \u2212 ");
    QString line;
    while (line.size() < 10000)
        line += piece;
    return line + QStringLiteral("7");
}

// inv( and a 40×40 matrix literal and ): a diagonal of 50 over small
// off-diagonal integers, so that the inverse exists.
inline QString inverseLine()
{
    QStringList rows;
    for (int i = 0; i < 40; ++i) {
        QStringList row;
        for (int j = 0; j < 40; ++j)
            row << QString::number(i == j ? 50 : (i * 7 + j * 3) % 11);
        rows << QLatin1Char('{') + row.join(QStringLiteral("; ")) + QLatin1Char('}');
    }
    return QStringLiteral("inv({") + rows.join(QStringLiteral("; ")) + QStringLiteral("})");
}
