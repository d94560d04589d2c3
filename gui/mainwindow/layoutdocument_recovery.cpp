// The sessions of a stored layout document that the JSON reader refuses
// although it is JSON: QJsonDocument stops at a fixed nesting depth, which a
// pane tree of a few hundred nested splits passes. The text is read once
// more by a scanner of its own, without recursion, and only the tab entries
// are kept; the reader of layoutdocument.cpp then takes them as one window
// of one pane, checking every name and file as it checks any document.
#include "layoutdocument.h"

#include <QByteArrayView>
#include <QJsonDocument>
#include <QJsonValue>

#include <cctype>
#include <utility>
#include <vector>

namespace {

// The member keys the scanner looks for; any other key is Other.
enum class Key : quint8 { Other, Tabs, Name, File, Active, Root, Windows, Scheme, Kind };

// One open container on the scanner's stack, in one byte: whether it is an
// object, and for an object the key of the member being read.
constexpr quint8 ObjectBit = 0x80;
constexpr quint8 KeyBits = 0x0f;

// A value of one token (a string, a number or a literal) as the JSON reader
// reads it; undefined when the reader refuses it.
QJsonValue tokenValue(QByteArrayView token)
{
    QByteArray wrapped;
    wrapped.reserve(token.size() + 2);
    wrapped.append('[').append(token).append(']');
    const QJsonDocument document = QJsonDocument::fromJson(wrapped);
    if (!document.isArray() || document.array().size() != 1)
        return QJsonValue(QJsonValue::Undefined);
    return document.array().at(0);
}

// The key a string token (quotes included) names.
Key keyOf(QByteArrayView token)
{
    Q_ASSERT(token.size() >= 2);
    static constexpr std::pair<QLatin1String, Key> known[] = {
        {QLatin1String("tabs"), Key::Tabs},       {QLatin1String("name"), Key::Name},
        {QLatin1String("file"), Key::File},       {QLatin1String("active"), Key::Active},
        {QLatin1String("root"), Key::Root},       {QLatin1String("windows"), Key::Windows},
        {QLatin1String("scheme"), Key::Scheme},   {QLatin1String("kind"), Key::Kind},
    };
    const QByteArrayView raw = token.sliced(1, token.size() - 2);
    // A key with escapes is compared as the reader decodes it.
    const QString decoded = raw.contains('\\') ? tokenValue(token).toString() : QString();
    for (const auto &[text, key] : known) {
        if (raw.contains('\\') ? decoded == text : raw == QByteArrayView(text.data(), text.size()))
            return key;
    }
    return Key::Other;
}

// Reads a JSON text once, left to right, with an explicit stack of one byte
// per open container, and keeps the outermost tab entries (object elements
// of an array that is the "tabs" member of an object), the top-level
// "scheme" and "kind", and the "active" of the first window's root.
class TabEntryScanner
{
public:
    explicit TabEntryScanner(const QByteArray &text) : text(text) {}

    // False when the text is not one JSON object (a syntax error, another
    // value at the top, or something after it).
    bool scan();

    QJsonArray tabs;
    QJsonValue scheme = QJsonValue(QJsonValue::Undefined);
    QJsonValue kind = QJsonValue(QJsonValue::Undefined);
    QJsonValue active = QJsonValue(QJsonValue::Undefined);

private:
    // What the scanner expects next.
    enum class Expect { Value, ValueOrEnd, Key, KeyOrEnd, Colon, CommaOrEnd };

    char at() const { return pos < text.size() ? text.at(pos) : '\0'; }
    void skipSpace();
    bool skipString();
    bool skipNumber();
    bool skipDigits();
    bool skipLiteral();
    void openContainer(bool object);
    void closeContainer();
    void noteScalar(qsizetype start);
    bool keyIs(qsizetype level, Key key) const
    {
        return (open.at(size_t(level)) & ObjectBit) && Key(open.at(size_t(level)) & KeyBits) == key;
    }
    // The entry that closed, as the reader reads it; failing that (it nests
    // too deep itself), its "name" and "file"; none without a readable name.
    std::optional<QJsonObject> closedEntry(QByteArrayView span) const;

    const QByteArray &text;
    qsizetype pos = 0;
    std::vector<quint8> open;
    // The level (stack index) of the tab entry being read, -1 when none;
    // where it began, and its own "name" and "file" tokens.
    qsizetype entryLevel = -1;
    qsizetype entryStart = 0;
    QByteArrayView entryName;
    QByteArrayView entryFile;
};

void TabEntryScanner::skipSpace()
{
    while (pos < text.size()) {
        const char c = text.at(pos);
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return;
        ++pos;
    }
}

bool TabEntryScanner::skipString()
{
    Q_ASSERT(at() == '"');
    ++pos;
    while (pos < text.size()) {
        const auto c = uchar(text.at(pos));
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c < 0x20)
            return false;
        if (c != '\\') {
            ++pos;
            continue;
        }
        ++pos;
        switch (at()) {
        case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
            ++pos;
            break;
        case 'u':
            ++pos;
            for (int i = 0; i < 4; ++i, ++pos)
                if (!std::isxdigit(uchar(at())))
                    return false;
            break;
        default:
            return false;
        }
    }
    return false;
}

bool TabEntryScanner::skipDigits()
{
    const qsizetype start = pos;
    while (at() >= '0' && at() <= '9')
        ++pos;
    return pos > start;
}

// The grammar of RFC 8259, section 6.
bool TabEntryScanner::skipNumber()
{
    if (at() == '-')
        ++pos;
    if (at() == '0')
        ++pos;
    else if (!skipDigits())
        return false;
    if (at() == '.') {
        ++pos;
        if (!skipDigits())
            return false;
    }
    if (at() == 'e' || at() == 'E') {
        ++pos;
        if (at() == '+' || at() == '-')
            ++pos;
        if (!skipDigits())
            return false;
    }
    return true;
}

bool TabEntryScanner::skipLiteral()
{
    const QByteArrayView rest = QByteArrayView(text).sliced(pos);
    for (const char *literal : {"true", "false", "null"}) {
        if (rest.startsWith(literal)) {
            pos += qsizetype(qstrlen(literal));
            return true;
        }
    }
    return false;
}

void TabEntryScanner::openContainer(bool object)
{
    const auto level = qsizetype(open.size());
    // An object element of a "tabs" array, not inside another entry.
    if (object && entryLevel < 0 && level >= 2 && !(open.back() & ObjectBit) && keyIs(level - 2, Key::Tabs)) {
        entryLevel = level;
        entryStart = pos;
        entryName = entryFile = QByteArrayView();
    }
    open.push_back(object ? ObjectBit : 0);
}

void TabEntryScanner::closeContainer()
{
    Q_ASSERT(!open.empty());
    open.pop_back();
    if (entryLevel != qsizetype(open.size()))
        return;
    entryLevel = -1;
    // pos stands just after the closing brace.
    if (std::optional<QJsonObject> entry = closedEntry(QByteArrayView(text).sliced(entryStart, pos - entryStart)))
        tabs.append(*entry);
}

std::optional<QJsonObject> TabEntryScanner::closedEntry(QByteArrayView span) const
{
    const QJsonDocument read = QJsonDocument::fromJson(span.toByteArray());
    if (read.isObject())
        return read.object();
    QJsonObject entry;
    if (!entryName.isEmpty()) {
        const QJsonValue name = tokenValue(entryName);
        if (name.isUndefined())
            return std::nullopt;
        entry.insert(QStringLiteral("name"), name);
    }
    if (!entryFile.isEmpty()) {
        const QJsonValue file = tokenValue(entryFile);
        if (!file.isUndefined())
            entry.insert(QStringLiteral("file"), file);
    }
    return entry;
}

void TabEntryScanner::noteScalar(qsizetype start)
{
    const auto level = qsizetype(open.size()) - 1;
    const QByteArrayView token = QByteArrayView(text).sliced(start, pos - start);
    if (level == 0 && keyIs(0, Key::Scheme))
        scheme = tokenValue(token);
    else if (level == 0 && keyIs(0, Key::Kind))
        kind = tokenValue(token);
    // windows[i].root.active: the top object, the "windows" array, a
    // window object, its root.
    else if (level == 3 && active.isUndefined() && keyIs(0, Key::Windows) && !(open.at(1) & ObjectBit)
             && keyIs(2, Key::Root) && keyIs(3, Key::Active))
        active = tokenValue(token);
    if (level == entryLevel && keyIs(level, Key::Name))
        entryName = token;
    else if (level == entryLevel && keyIs(level, Key::File))
        entryFile = token;
}

bool TabEntryScanner::scan()
{
    skipSpace();
    if (at() != '{')
        return false;
    Expect expect = Expect::Value;
    for (;;) {
        skipSpace();
        if (pos >= text.size())
            return false;
        const char c = text.at(pos);
        switch (expect) {
        case Expect::KeyOrEnd:
        case Expect::Key: {
            if (expect == Expect::KeyOrEnd && c == '}') {
                ++pos;
                closeContainer();
                expect = Expect::CommaOrEnd;
                break;
            }
            const qsizetype start = pos;
            if (c != '"' || !skipString())
                return false;
            open.back() = quint8(ObjectBit | quint8(keyOf(QByteArrayView(text).sliced(start, pos - start))));
            expect = Expect::Colon;
            break;
        }
        case Expect::Colon:
            if (c != ':')
                return false;
            ++pos;
            expect = Expect::Value;
            break;
        case Expect::ValueOrEnd:
        case Expect::Value:
            if (expect == Expect::ValueOrEnd && c == ']') {
                ++pos;
                closeContainer();
                expect = Expect::CommaOrEnd;
            } else if (c == '{' || c == '[') {
                openContainer(c == '{');
                ++pos;
                expect = c == '{' ? Expect::KeyOrEnd : Expect::ValueOrEnd;
            } else {
                const qsizetype start = pos;
                const bool read = c == '"' ? skipString() : (c == '-' || (c >= '0' && c <= '9')) ? skipNumber()
                                                                                                 : skipLiteral();
                if (!read)
                    return false;
                noteScalar(start);
                expect = Expect::CommaOrEnd;
            }
            break;
        case Expect::CommaOrEnd: {
            const bool inObject = open.back() & ObjectBit;
            if (c == ',') {
                ++pos;
                expect = inObject ? Expect::Key : Expect::Value;
            } else if (c == (inObject ? '}' : ']')) {
                ++pos;
                closeContainer();
            } else {
                return false;
            }
            break;
        }
        }
        // The top-level object closed: nothing but space may follow.
        if (open.empty()) {
            skipSpace();
            return pos == text.size();
        }
    }
}

} // namespace

std::optional<QJsonObject> recoveredLayoutDocument(const QByteArray &bytes)
{
    TabEntryScanner scanner(bytes);
    if (!scanner.scan())
        return std::nullopt;
    QJsonObject root{{QStringLiteral("type"), QStringLiteral("tabs")}, {QStringLiteral("tabs"), scanner.tabs}};
    if (!scanner.active.isUndefined())
        root.insert(QStringLiteral("active"), scanner.active);
    const QJsonObject window{{QStringLiteral("id"), QStringLiteral("window-0")},
                             {QStringLiteral("active"), true},
                             {QStringLiteral("root"), root}};
    QJsonObject document{{QStringLiteral("activeWindow"), QStringLiteral("window-0")},
                         {QStringLiteral("windows"), QJsonArray{window}}};
    if (!scanner.scheme.isUndefined())
        document.insert(QStringLiteral("scheme"), scanner.scheme);
    if (!scanner.kind.isUndefined())
        document.insert(QStringLiteral("kind"), scanner.kind);
    return document;
}
