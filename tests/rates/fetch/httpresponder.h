// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small HTTP/1.1 servers for the fetch tests, on 127.0.0.1 only. HttpResponder gives each path its
// canned answer, at once, never, a byte at a time, or not at all (the connection closed);
// EndlessResponder sends a body that never ends, as fast as the connection takes it.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QThread>

#include <atomic>
#include <chrono>

class QSemaphore;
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

    // The head of the last request, its request line and headers as they came.
    QByteArray lastRequest() const { return m_lastRequest; }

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
    QByteArray m_lastRequest;
    int m_connections = 0;
    int m_open = 0;
};

// Answers every request with statusLine and "Connection: close", then 64 KiB blocks for ever, from a
// thread of its own, so that neither the fetch's event loop nor its reading sets the pace.
class EndlessResponder : public QThread {
    Q_OBJECT

public:
    explicit EndlessResponder(const QByteArray &statusLine);
    ~EndlessResponder() override;

    // Empty when it could not listen.
    QString url(const QString &path) const;
    int openConnections() const { return m_open; }

protected:
    void run() override;

private:
    QByteArray m_statusLine;
    QSemaphore *m_listening = nullptr; // released once run() listens, or knows it cannot
    quint16 m_port = 0;                // set before that release, read only after it
    std::atomic<int> m_open = 0;
    std::atomic<bool> m_stop = false;
};
