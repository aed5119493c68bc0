// SPDX-License-Identifier: GPL-3.0-or-later
#include "httpresponder.h"

#include <QSemaphore>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

// Listens on a loopback port the system picks, cuts what comes in into requests and writes back
// the answer routed for each path. The constructor listens at once, so url() has a port to give;
// from then on socket signals drive the work. accept() hooks up a socket, read() gathers bytes
// until a request head is complete, and answer() writes at the route's pace. Input not yet
// complete is kept on the socket itself, so connections do not mix.
HttpResponder::HttpResponder(QTcpServer *server, const QString &scheme)
    : QObject(server), m_server(server), m_scheme(scheme)
{
    // Not newConnection: a QSslServer has its socket ready only after the handshake, which comes later.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &HttpResponder::accept);
    m_server->listen(QHostAddress::LocalHost);
}

QString HttpResponder::url(const QString &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(m_scheme).arg(m_server->serverPort()).arg(path);
}

void HttpResponder::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_connections;
        ++m_open;
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            --m_open;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        // A secure socket comes after its handshake, and the request may be in already.
        read(socket);
    }
}

void HttpResponder::read(QTcpSocket *socket)
{
    // Requests one after another on a connection kept open, as a web server does.
    QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
    qsizetype end;
    while ((end = pending.indexOf("\r\n\r\n")) >= 0) {
        m_lastRequest = pending.left(end + 2);
        const QByteArray path = pending.left(pending.indexOf("\r\n")).split(' ').value(1);
        pending.remove(0, end + 4);
        answer(socket, m_routes.value(path, Answer::status("HTTP/1.1 404 Not Found")));
    }
    socket->setProperty("pending", pending);
}

void HttpResponder::answer(QTcpSocket *socket, const Answer &answer)
{
    switch (answer.pace) {
    case Answer::Pace::Never:
        return;
    case Answer::Pace::HangUp:
        socket->disconnectFromHost();
        return;
    case Answer::Pace::AtOnce:
    case Answer::Pace::Trickle:
        break;
    }
    // The full length is announced even for a trickle, so a client can tell a cut-off body.
    QByteArray head = answer.statusLine + "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const QByteArray &header : answer.headers)
        head += header + "\r\n";
    socket->write(head + "\r\n");
    if (answer.pace == Answer::Pace::AtOnce) {
        socket->write(answer.body);
        return;
    }
    auto *pace = new QTimer(socket);
    // Shared, because connect() copies the lambda: the direct call and the timer's calls must
    // advance one count.
    auto sent = std::make_shared<qsizetype>(0);
    const QByteArray body = answer.body;
    const auto oneByte = [socket, pace, sent, body] {
        if (*sent < body.size())
            socket->write(body.mid((*sent)++, 1));
        if (*sent == body.size()) {
            pace->stop();
            socket->disconnectFromHost();
        }
    };
    connect(pace, &QTimer::timeout, socket, oneByte);
    oneByte();
    pace->start(tricklePace);
}

EndlessResponder::EndlessResponder(const QByteArray &statusLine) : m_statusLine(statusLine)
{
    QSemaphore listening;
    m_listening = &listening;
    start();
    listening.acquire();
    m_listening = nullptr;
}

EndlessResponder::~EndlessResponder()
{
    m_stop = true;
    wait();
}

QString EndlessResponder::url(const QString &path) const
{
    if (m_port == 0)
        return {};
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

void EndlessResponder::run()
{
    QTcpServer server;
    if (server.listen(QHostAddress::LocalHost))
        m_port = server.serverPort();
    m_listening->release();
    if (m_port == 0)
        return;
    const QByteArray block(64 * 1024, 'e');
    // Each wait is short, so that the destructor's stop is seen at once.
    while (!m_stop) {
        if (!server.waitForNewConnection(20))
            continue;
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        ++m_open;
        QByteArray request;
        while (!m_stop && !request.contains("\r\n\r\n") && socket->state() == QAbstractSocket::ConnectedState)
            if (socket->waitForReadyRead(20))
                request += socket->readAll();
        socket->write(m_statusLine + "\r\nConnection: close\r\n\r\n");
        while (!m_stop && socket->state() == QAbstractSocket::ConnectedState) {
            if (socket->bytesToWrite() < 4 * block.size())
                socket->write(block);
            socket->waitForBytesWritten(20);
        }
        socket->abort();
        --m_open;
    }
}
