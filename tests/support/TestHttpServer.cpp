/*
 * Answers HTTP requests on a free local port with the responses registered per path. Each new
 * connection is parented to the server and handled whenever data arrives.
 */
#include "tests/support/TestHttpServer.h"

#include <QTcpSocket>

TestHttpServer::TestHttpServer() {
    // Port 0 lets the system pick a free port, which BaseUrl reports.
    FServer.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&FServer, &QTcpServer::newConnection, this, [this] {
        // Takes every pending connection, since one signal may stand for several.
        while (QTcpSocket* socket = FServer.nextPendingConnection()) {
            socket->setParent(this);
            QObject::connect(socket, &QTcpSocket::readyRead, this,
                             [this, socket] { Serve(socket); });
        }
    });
}

QString TestHttpServer::BaseUrl() const {
    return QString("http://127.0.0.1:%1").arg(FServer.serverPort());
}

void TestHttpServer::SetResponse(const QString& path, int status, const QByteArray& body,
                                 const QByteArray& contentType) {
    FResponses[path] = {status, body, contentType};
}

void TestHttpServer::Serve(QTcpSocket* socket) {
    // Bytes of a request still missing its header end are kept on the socket until the blank line
    // arrives.
    QByteArray request = socket->property("pending").toByteArray() + socket->readAll();
    if (!request.contains("\r\n\r\n")) {
        socket->setProperty("pending", request);
        return;
    }
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    // The path is the second word of the request line; unregistered paths are counted too.
    const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    ++FCounts[path];
    const Response response = FResponses.value(path, {404, "not found", "text/plain"});
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.Status) + " Status\r\n" +
                       "Content-Type: " + response.ContentType + "\r\n" +
                       "Content-Length: " + QByteArray::number(response.Body.size()) + "\r\n" +
                       "Connection: close\r\n\r\n" + response.Body;
    socket->write(reply);
    // Each connection answers one request, then closes.
    socket->disconnectFromHost();
}
