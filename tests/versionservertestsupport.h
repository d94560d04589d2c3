// A loopback stand-in for the project's web site in version check tests:
// a one-page HTTP server on 127.0.0.1 that answers every request with a
// body, with or without a Content-Length, or stays silent. Header-only,
// Qt Network.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A one-page HTTP server on 127.0.0.1: answers every request with the body
// (with or without Content-Length), or stays silent.
class VersionServer : public QObject
{
public:
    enum Mode { Answer, AnswerWithoutLength, Silent };

    VersionServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            }
        });
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/version").arg(server.serverPort())); }

    Mode mode = Answer;
    QByteArray body;
    int requests = 0;
    QByteArray lastRequestLine;

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &pending = received[socket];
        pending += socket->readAll();
        if (!pending.contains("\r\n\r\n"))
            return;
        ++requests;
        lastRequestLine = pending.left(pending.indexOf("\r\n"));
        pending.clear();
        if (mode == Silent)
            return;
        QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        if (mode == Answer)
            reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        reply += "\r\n" + body;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer server;
    QHash<QTcpSocket *, QByteArray> received;
};
