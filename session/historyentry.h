// History entries of a session and the result settings they were made with.
//
// A HistoryEntry is one calculation: the typed expression, its interpreted
// form, the result, and a HistoryEntryContext (eval/evalcontext.h), the part
// of the line's evaluation context that travels with it: the result settings
// in force when it was computed (line formats, complex numbers, imaginary
// unit, angle mode, unit exponent style, rounding) and the number format its
// expression was typed in (number-format style and radix character, so that
// the expression can be read, and recalled, with the meaning it had). This
// module holds the entry and the JSON form of it and of its context.
//
// An entry keeps the compact JSON text of its members after "ctx" once a
// save has written it, so that the next saves copy those bytes instead of
// writing the numbers and texts again.
//
// Invariants: a context never holds more than four extra result lines; an
// entry's result reads back exactly as it was given, whichever form holds it;
// the JSON readers never fail: every missing or malformed member reads as its
// default (empty text, NaN result, default context). The kept text is either
// empty or exactly what the entry's members write now: every change of the
// expressions, result, edit time or rendered lines drops it, and a result
// whose text holds the imaginary unit is written again when the writer's
// engine context holds another unit than the one it was written with. Every drop or rewrite of a
// kept text that an entry had, and every writable look at a context, moves
// keptTextChangeCount(), so that a reader which has seen a count can tell
// that no entry's kept text or context has changed since (an entry whose
// kept text is empty has not been written since it was made or changed).
// Error discipline: nothing throws; readers fall back to defaults.
// Used on the GUI thread only (the kept text is filled in by const writers);
// a kept text may be shared, read only, with a thread that writes a session
// body (sessionbodytext.h).
#pragma once

#include "quantity.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

#include "evalcontext.h"

QJsonObject resultSlotToJson(const ResultSlot &slot);
ResultSlot resultSlotFromJson(const QJsonObject &json);
QJsonObject contextToJson(const HistoryEntryContext &context);
HistoryEntryContext contextFromJson(const QJsonObject &json);
// The "rst" member of an entry object: the stored quantity, or NaN.
Quantity resultFromJson(const QJsonObject &entry);

class HistoryEntry
{
public:
    HistoryEntry();
    // A fresh calculation: hasContext true, no rendered lines, edited now.
    HistoryEntry(const QString &expression, const Quantity &result,
                 const QString &interpretedExpression, const HistoryEntryContext &context);
    explicit HistoryEntry(const QJsonObject &json);
    // The expression an entry object stores, read without the rest of it.
    static QString expressionOfJson(const QJsonObject &json);

    // Re-reads this entry in place from an entry object.
    void deSerialize(const QJsonObject &json);
    // The entry object; complex values are written with the engine
    // context's imaginary unit.
    void serialize(QJsonObject &json, const EngineContext &engine) const;
    // The same, with "ctx" given (the writer reuses the object of equal
    // contexts, which long histories mostly share).
    void serialize(QJsonObject &json, const QJsonObject &contextJson,
                   const EngineContext &engine) const;
    QJsonObject toJson(const EngineContext &engine) const;
    // The compact JSON text of the members that serialize() writes after
    // "ctx", up to the closing brace (",\"edt\":…}"): the kept text, written
    // first when there is none or when it depends on an imaginary unit that
    // has changed since. "{\"ctx\":", the context's compact text and this
    // are the bytes Qt's writer gives the entry's object. The text is the
    // same QByteArray (same data) from one call to the next until a member
    // changes; its bytes are never changed in place.
    const QByteArray &compactTextAfterContext(const EngineContext &engine) const
    {
        // A saved plain real result: the kept text holds no imaginary unit.
        if (!m_keptText.isEmpty() && m_keptTextImaginaryUnit == 0 && !m_fullResult && m_value.im.isZero())
            return m_keptText;
        return checkedKeptText(engine);
    }

    QString expression() const { return m_expression; }
    // The expression written for the number format of `current`, so that it
    // reads there as it read when it was computed (see convertNumberLiterals).
    QString expressionIn(const EvalContext &current) const;
    QString interpretedExpression() const { return m_interpretedExpression; }
    // The result as computed (made from the stored value for a plain number).
    Quantity result() const;
    // A writable context: counted as a change (keptTextChangeCount()).
    HistoryEntryContext &context()
    {
        noteKeptTextChange();
        return m_context;
    }
    const HistoryEntryContext &context() const { return m_context; }
    HistoryEntryContext contextCopy() const { return m_context; }
    bool hasContext() const { return m_hasContext; }
    QStringList renderedLines() const { return m_renderedLines; }
    bool hasRenderedLines() const { return !m_renderedLines.isEmpty(); }
    qint64 editTime() const { return m_editTime; }

    void setExpression(const QString &expression);
    void setContext(const HistoryEntryContext &context);
    void setEditTime(qint64 milliseconds);
    void setRenderedLines(const QStringList &lines);

    // The count of changes of kept texts and contexts of all entries, of any
    // thread, since the process started; it only grows.
    static quint64 keptTextChangeCount();

private:
    // Moves keptTextChangeCount().
    static void noteKeptTextChange();
    void setResult(const Quantity &result);
    // compactTextAfterContext() for any entry: the kept text, written first
    // when there is none or its imaginary unit is not the one in force.
    const QByteArray &checkedKeptText(const EngineContext &engine) const;
    // Writes that text from the members (what the kept text must equal).
    QByteArray writeTextAfterContext(const EngineContext &engine) const;
    // The imaginary unit the result's text holds under the engine context,
    // 0 when it holds none (a plain number without imaginary part).
    char resultTextImaginaryUnit(const EngineContext &engine) const;
    // Drops the kept text; called by every change of a written member.
    void dropKeptText()
    {
        if (m_keptText.isEmpty())
            return;
        m_keptText = QByteArray();
        noteKeptTextChange();
    }
    void readJsonFields(const QJsonObject &json);
    // Stores the texts compactly: no spare capacity, and one copy of the
    // texts that are equal (the interpreted expression and the typed one,
    // a stored line and either of them, two stored lines).
    void compactTexts();

    QString m_expression;
    QString m_interpretedExpression;
    // The result: a plain number (a scalar without unit, dimension or
    // format, as most are) is held as its value alone; any other quantity
    // whole, behind a pointer that copies of the entry share (it is never
    // changed). m_fullResult set: m_value is unused.
    ComplexNumber m_value;
    std::shared_ptr<const Quantity> m_fullResult;
    // The kept text after "ctx" (empty: none yet) and the imaginary unit its
    // result was written with (0: the text holds none). Beside the result
    // and the context, which a save reads with it, so that a save's pass
    // over a long history reads few cache lines of each entry.
    // An entry assigned over another (a ring slot written through a pointer)
    // takes the other's kept text: that counts as a change of this entry's
    // kept text, as a drop does. Its own writes (the QByteArray assignments
    // below) are counted where they happen.
    struct KeptText : QByteArray {
        KeptText() = default;
        KeptText(const KeptText &) = default;
        KeptText(KeptText &&) = default;
        ~KeptText() = default;
        KeptText &operator=(const KeptText &other)
        {
            if (!isEmpty())
                noteKeptTextChange();
            QByteArray::operator=(other);
            return *this;
        }
        KeptText &operator=(KeptText &&other) noexcept
        {
            if (!isEmpty())
                noteKeptTextChange();
            QByteArray::operator=(std::move(other));
            return *this;
        }
        KeptText &operator=(const QByteArray &bytes)
        {
            QByteArray::operator=(bytes);
            return *this;
        }
        KeptText &operator=(QByteArray &&bytes) noexcept
        {
            QByteArray::operator=(std::move(bytes));
            return *this;
        }
    };
    mutable KeptText m_keptText;
    mutable char m_keptTextImaginaryUnit = 0;
    HistoryEntryContext m_context;
    bool m_hasContext = false;
    QStringList m_renderedLines;
    qint64 m_editTime = 0;
};
