// Scripted layout: format ranges for the runs of a scripted text and the
// single-line QTextLayout that measures, elides and draws it.
#include "scriptedlayout.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QtMath>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QStyle>
#include <QTextCharFormat>
#include <QTextOption>

#include "scriptedtext.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QChar Ellipsis(u'\u2026');

// One unwrapped line of the scripted text, laid out; `line` is invalid when
// no line could be created.
struct SingleLine {
    QTextLayout layout;
    QTextLine line;
};

// Lays out the plain text with its formats on one line of the given width
// (a negative width leaves the line its natural width).
void layOutSingleLine(SingleLine &out, const ScriptedLayoutText &scripted, const QFont &font,
                      const QTextOption &option, double lineWidth)
{
    out.layout.setText(scripted.text);
    out.layout.setFont(font);
    out.layout.setFormats(scripted.formats);
    out.layout.setTextOption(option);
    out.layout.beginLayout();
    out.line = out.layout.createLine();
    if (out.line.isValid() && lineWidth >= 0)
        out.line.setLineWidth(lineWidth);
    out.layout.endLayout();
}

QTextOption noWrapOption()
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

// The laid-out line's rect united with the ink its glyphs leave when drawn,
// relative to the line's top left: the line is drawn into an image with
// room around it and the rows that took ink are found (the raised and
// lowered scripts are placed only as the line is drawn).
QRectF inkBox(const SingleLine &single)
{
    const QTextLine &line = single.line;
    const QRectF lineRect(0, 0, line.naturalTextWidth(), line.height());
    const int margin = qCeil(line.height());
    QImage image(qCeil(line.naturalTextWidth()) + 2 * margin, qCeil(line.height()) + 2 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        single.layout.draw(&painter, QPointF(margin, margin) - line.position());
    }
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) > 0; })) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    if (top < 0)
        return lineRect;
    return lineRect | QRectF(0, top - margin, lineRect.width(), bottom - top + 1);
}

// The box of the text on one unwrapped line of its natural width, kept for
// the texts and fonts measured last (a list paints the same rows again).
QRectF cachedBox(const QString &text, const QFont &font)
{
    static QHash<QString, QRectF> boxes;
    const QString key = font.key() + QChar(u'\n') + text;
    if (const auto found = boxes.constFind(key); found != boxes.cend())
        return *found;
    SingleLine single;
    layOutSingleLine(single, makeScriptedLayoutText(text, font), font, noWrapOption(), -1);
    const QRectF box = single.line.isValid() ? inkBox(single) : QRectF();
    if (boxes.size() >= 1024)
        boxes.clear();
    boxes.insert(key, box);
    return box;
}

} // namespace

void appendScriptedText(const QString &text, const QTextCharFormat &base, const QFont &font,
                        QString *outText, QList<QTextLayout::FormatRange> *outFormats)
{
    Q_ASSERT(outText && outFormats);
    const ScriptedText scripted = makeScriptedText(text);
    const int offset = int(outText->size());
    outText->append(scripted.text);

    const bool gapsFormatted = base.isCharFormat() && !base.properties().isEmpty();
    auto addGap = [&](int from, int to) {
        if (gapsFormatted && to > from)
            outFormats->append({offset + from, to - from, base});
    };

    int pos = 0;
    for (const ScriptRun &run : scripted.runs) {
        if (run.length <= 0)
            continue;
        addGap(pos, run.start);
        QTextCharFormat format = base;
        QTextCharFormat scriptFormat;
        scriptFormat.setFont(font, QTextCharFormat::FontPropertiesAll);
        scriptFormat.setVerticalAlignment(run.kind == ScriptCharacter::Subscript
                                              ? QTextCharFormat::AlignSubScript
                                              : QTextCharFormat::AlignSuperScript);
        format.merge(scriptFormat);
        outFormats->append({offset + run.start, run.length, format});
        pos = run.start + run.length;
    }
    addGap(pos, int(scripted.text.size()));
}

ScriptedLayoutText makeScriptedLayoutText(const QString &text, const QFont &font)
{
    ScriptedLayoutText result;
    appendScriptedText(text, QTextCharFormat(), font, &result.text, &result.formats);
    return result;
}

double textWidth(const QString &text, const QFont &font)
{
    SingleLine single;
    layOutSingleLine(single, makeScriptedLayoutText(text, font), font, noWrapOption(), -1);
    return single.line.isValid() ? single.line.naturalTextWidth() : 0.0;
}

QRectF scriptedTextBox(const QString &text, const QFont &font)
{
    return text.isEmpty() ? QRectF() : cachedBox(text, font);
}

QString elidedText(const QString &text, const QFont &font, double maxWidth)
{
    if (maxWidth >= textWidth(text, font))
        return text;
    // Longest candidate first: the first that fits is the answer.
    for (qsizetype n = text.size() - 1; n >= 1; --n) {
        const QString candidate = text.left(n) + Ellipsis;
        if (textWidth(candidate, font) <= maxWidth)
            return candidate;
    }
    return QString();
}

void drawScriptedText(QPainter *painter, const QRect &rect, const QString &text, const QFont &font,
                      const QColor &color, Qt::Alignment alignment, Qt::LayoutDirection direction)
{
    Q_ASSERT(painter);
    const QString elided = elidedText(text, font, rect.width());
    const ScriptedLayoutText scripted = makeScriptedLayoutText(elided, font);
    if (scripted.text.isEmpty())
        return;
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(QStyle::visualAlignment(direction, alignment & Qt::AlignHorizontal_Mask));
    option.setWrapMode(QTextOption::NoWrap);
    SingleLine single;
    layOutSingleLine(single, scripted, font, option, rect.width());
    if (!single.line.isValid())
        return;

    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->setPen(color);
    // The line with the ink of its scripts is always centred vertically;
    // the vertical alignment is unused.
    const QRectF box = cachedBox(elided, font);
    // On a whole pixel, so that the glyphs take the rows they were measured in.
    const QPointF origin(rect.left(), std::floor(rect.top() + (rect.height() - box.height()) * 0.5 - box.top()));
    single.layout.draw(painter, origin);
    painter->restore();
}

bool hasScriptCharacters(const QString &text)
{
    for (const QChar ch : text) {
        const ScriptCharacter decomposed = decomposeScriptCharacter(ch);
        if (decomposed.kind != ScriptCharacter::Ordinary || decomposed.base != ch)
            return true;
    }
    return false;
}

QString plainScriptedText(const QString &text)
{
    return hasScriptCharacters(text) ? makeScriptedText(text).text : text;
}
