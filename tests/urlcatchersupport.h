// Catches what QDesktopServices would open in the system browser, so that a
// test sees the addresses and no browser starts. Header-only, Qt Core.
// Register it with QDesktopServices::setUrlHandler(scheme, &catcher, "open")
// and unset the handler at the end of the test.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};
