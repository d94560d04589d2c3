// A shown, focused editor of fixed width in a window of its own, for the
// widget tests that type into an editor; and the pixel probes of the
// painting tests: colour counts and the digit-group gaps of an editor.
#pragma once

#include "editor/editor.h"
#include "settings.h"
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>
#include <QtTest/QtTest>

#include <cmath>

// The settings record as an editor's options, as the settings owner hands
// them when it makes an editor.
inline EditorOptions recordOptions()
{
    return EditorOptions::fromRecord(*Settings::instance());
}

// Hands the record to the editor again, as the settings owner does after
// every change of a setting.
inline void handRecord(Editor *editor)
{
    editor->setOptions(recordOptions());
}

// A sum of the numbers from 1 on, "1<plus>2<plus>3…", of at least
// characters characters, closed by a last "1".
inline QString longSum(int characters, const QString &plus)
{
    QString line;
    for (int n = 1; line.size() < characters; ++n)
        line += QString::number(n) + plus;
    return line + QLatin1Char('1');
}

struct ShownEditor
{
    QWidget window;
    Editor *editor;
    ShownEditor()
    {
        window.resize(400, 300);
        editor = new Editor(&window, recordOptions());
        editor->setFixedWidth(380);
        window.show();
        window.activateWindow();
        editor->setFocus();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the editor's window was not exposed");
        QCoreApplication::processEvents();
    }
};

// The number of pixels of exactly this colour in the rectangle.
inline int pixelsOf(const QImage &image, const QRect &rect, const QColor &color)
{
    int n = 0;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += QColor(image.pixel(x, y)) == color;
    return n;
}

// Pixels in the rectangle that differ from the colour at `background`.
inline int inkPixels(const QImage &image, const QRect &rect, const QPoint &background)
{
    const QRgb plain = image.pixel(background);
    int n = 0;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) != plain;
    return n;
}

// A rectangle of the editor's viewport in the editor's coordinates.
inline QRect inEditor(const Editor *editor, const QRect &viewportRect)
{
    return viewportRect.translated(editor->viewport()->mapTo(editor, QPoint(0, 0)));
}

// The digit-group gaps (absolute letter spacing) of the editor's first
// block in the editor's coordinates, each one pixel in from either side so
// that the digits' own edges stay out.
inline QList<QRect> digitGroupGaps(Editor *editor)
{
    QList<QRect> gaps;
    const QTextBlock block = editor->document()->firstBlock();
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        const qreal spacing = range.format.fontLetterSpacing();
        if (range.format.fontLetterSpacingType() != QFont::AbsoluteSpacing || spacing < 2)
            continue;
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + range.start + range.length);
        const QRect after = editor->cursorRect(cursor);
        const int right = after.left() - 1;
        const int left = int(std::ceil(after.left() - spacing)) + 1;
        gaps.append(inEditor(editor, QRect(QPoint(left, after.top()), QPoint(right, after.bottom()))));
    }
    return gaps;
}

// A point of the editor's viewport right of any text on the first line.
inline QPoint plainEditorPoint(Editor *editor)
{
    return editor->viewport()->mapTo(editor,
                                     QPoint(editor->viewport()->width() - 4, editor->cursorRect().center().y()));
}
