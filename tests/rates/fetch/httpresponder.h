// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small HTTP/1.1 server for the fetch tests, on 127.0.0.1 only: each path has its canned answer,
// given at once, never, a byte at a time, or not at all (the connection closed).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <chrono>

class QTcpSocket;

struct Answer {
    enum class Pace { AtOnce, Never, Trickle, HangUp };

    QByteArray statusLine = "HTTP/1.1 200 OK";
    QList<QByteArray> headers;
    QByteArray body;
    Pace pace = Pace::AtOnce;

    static Answer ok(const QByteArray &body) { return {"HTTP/1.1 200 OK", {}, body, Pace::AtOnce}; }
    static Answer status(const QByteArray &statusLine) { return {statusLine, {}, "<p>" + statusLine + "</p>"}; }
    static Answer redirect(int code, const QString &location)
    {
        return {"HTTP/1.1 " + QByteArray::number(code) + " Moved", {"Location: " + location.toUtf8()}, "<p>Moved</p>"};
    }
};

class HttpResponder : public QObject {
    Q_OBJECT

public:
    // Serves on server (a QTcpServer or a QSslServer), which it owns and starts listening.
    explicit HttpResponder(QTcpServer *server, const QString &scheme = QStringLiteral("http"));

    bool isListening() const { return m_server->isListening(); }
    QString url(const QString &path) const;
    void route(const QByteArray &path, const Answer &answer) { m_routes.insert(path, answer); }

    // Counted since the last reset().
    int connections() const { return m_connections; }
    int openConnections() const { return m_open; }
    void reset() { m_connections = 0; }

    std::chrono::milliseconds tricklePace{1000};

private:
    void accept();
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Answer &answer);

    QTcpServer *m_server;
    QString m_scheme;
    QHash<QByteArray, Answer> m_routes;
    int m_connections = 0;
    int m_open = 0;
};
