// What the tests of the README share: its text, its sections, and the menu
// paths it writes in bold ("**Settings › Appearance › Theme...**") followed
// through the menus of a real window, entry by entry, as the menus show
// them without their mnemonics, and the English window both tests read
// them against. Header-only, Qt Widgets.
#pragma once

#include "keys/keybindings.h"
#include "mainwindow/mainwindow.h"
#include "settings.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QFile>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The separator between the entries of a menu path.
inline const QString ReadmePathSeparator = QStringLiteral(u" \u203A ");

// The README's text; empty when it cannot be read.
inline QString readmeText()
{
    QFile file(QStringLiteral(QUARK_TEST_DATA_DIR "/../../README.md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The section of text under the level-two heading "## <heading>", up to the
// next heading of that level (for an empty heading, the opening before the
// first one); empty when there is none.
inline QString readmeSection(const QString &text, const QString &heading)
{
    if (heading.isEmpty())
        return text.left(text.indexOf(QStringLiteral("\n## ")));
    const QString start = QStringLiteral("\n## ") + heading + QLatin1Char('\n');
    const qsizetype at = text.indexOf(start);
    if (at < 0)
        return QString();
    const qsizetype body = at + start.size();
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), body);
    return text.mid(body, end < 0 ? -1 : end - body);
}

// The text with every run of white space as one space: a sentence reads the
// same however the lines of its paragraph are wrapped.
inline QString foldedWhiteSpace(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return QString(text).replace(space, QStringLiteral(" ")).trimmed();
}

// The entry of a menu whose text without mnemonics is text, or null.
inline QAction *menuEntryNamed(const QList<QAction *> &entries, const QString &text)
{
    for (QAction *entry : entries) {
        const QString shown = entry->menu() ? entry->menu()->title() : entry->text();
        if (!entry->isSeparator() && KeyBindings::stripMnemonic(shown) == text)
            return entry;
    }
    return nullptr;
}

// The texts of the entries, for failure messages.
inline QString menuEntryTexts(const QList<QAction *> &entries)
{
    QStringList texts;
    for (QAction *entry : entries)
        if (!entry->isSeparator())
            texts.append(KeyBindings::stripMnemonic(entry->menu() ? entry->menu()->title() : entry->text()));
    return texts.join(QStringLiteral(", "));
}

// Follows path from the window's menu bar: the action it ends at (a menu's
// own action for a menu), or null with *fault saying where it left the menus.
inline QAction *followMenuPath(MainWindow *window, const QString &path, QString *fault)
{
    Q_ASSERT(window && fault);
    const QStringList steps = path.split(ReadmePathSeparator);
    QList<QAction *> entries = window->menuBar()->actions();
    QAction *reached = nullptr;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        reached = menuEntryNamed(entries, steps.at(i));
        if (!reached) {
            *fault = QStringLiteral("\"%1\" is not among: %2").arg(steps.at(i), menuEntryTexts(entries));
            return nullptr;
        }
        if (i + 1 < steps.size()) {
            if (!reached->menu()) {
                *fault = QStringLiteral("\"%1\" is a command, not a menu").arg(steps.at(i));
                return nullptr;
            }
            entries = reached->menu()->actions();
        }
    }
    return reached;
}

// A restored window in English in a home of its own, and the README's text:
// what the tests of the README read it against.
struct ReadmeWindow {
    QTemporaryDir home;
    MainWindow *window = nullptr;
    QString readme;

    // Starts the window and reads the README; what failed, or an empty text.
    QString start()
    {
        if (!useOwnHomeWithSettings(home))
            return QStringLiteral("no home of its own with a settings file");
        Settings::instance()->language = QStringLiteral("en_US");
        window = startRestoredWindow();
        if (window->lifecycle()->isRestoring())
            return QStringLiteral("the window is still restoring");
        readme = readmeText();
        return readme.isEmpty() ? QStringLiteral("README.md not found beside tests/") : QString();
    }

    void close()
    {
        closeWindow(window);
        window = nullptr;
    }
};
