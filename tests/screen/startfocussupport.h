// What the screen tests of the keyboard at start share, on an X server and
// under a Wayland compositor: a home of the calculator's own whose saved
// window state has the constants dock floating, started once and ended as
// the desktop ends it (so that the next start restores the dock from the
// saved layout, as a user's next start does), and the calculations the
// session holds once the calculator has ended again, as typed lines without
// spaces, "×" read as "*".
// Header-only, Qt Widgets and Test.
#pragma once

#include "../processtestsupport.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QtTest/QtTest>

// A home whose settings hold a window state with the constants dock
// floating beside the window, and open.
struct FloatingDockHome : CalculatorProcessHome {
    explicit FloatingDockHome(const QString &platformName)
    {
        platform = platformName;
        // The state as a window saves it with its constants dock floating.
        QMainWindow window;
        window.setCentralWidget(new QLabel);
        window.resize(600, 400);
        auto *dock = new QDockWidget(QStringLiteral("Constants"), &window);
        dock->setObjectName(QStringLiteral("ConstantsDock"));
        dock->setWidget(new QLabel);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->setFloating(true);
        dock->setGeometry(60, 60, 320, 360);
        const QByteArray state = window.saveState(1);
        dock->hide();
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Quarkulator/Layout/ConstantsDockVisible"), true);
        ini.setValue(QStringLiteral("Quarkulator/Layout/State"), state);
        ini.setValue(QStringLiteral("Quarkulator/Layout/KeypadMode"), 0);
    }

    // The typed lines of every session, without spaces, "×" as "*".
    QStringList typedLines() const
    {
        QStringList lines;
        const QDir folder(sessionsFolder());
        for (const QString &name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QJsonArray history =
                QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("history")).toArray();
            for (const QJsonValue entry : history)
                lines.append(entry[QStringLiteral("xpr")].toString().remove(u' ').replace(u'\u00D7', u'*'));
        }
        return lines;
    }
};
