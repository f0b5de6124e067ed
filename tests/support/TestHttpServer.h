// A small HTTP server of the tests on 127.0.0.1: answers each GET with the response set
// for its path (404 otherwise) and counts the requests per path. Lives on the thread that
// creates it, which must run a Qt event loop while clients talk to it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>

class TestHttpServer : public QObject {
public:
    TestHttpServer();

    // The address of the server, e.g. http://127.0.0.1:34567 (no trailing slash).
    QString BaseUrl() const;
    void SetResponse(const QString& path, int status, const QByteArray& body,
                     const QByteArray& contentType = "text/plain");
    int RequestCount(const QString& path) const { return FCounts.value(path); }

private:
    struct Response {
        int Status;
        QByteArray Body;
        QByteArray ContentType;
    };
    void Serve(QTcpSocket* socket);
    QTcpServer FServer;
    QHash<QString, Response> FResponses;
    QHash<QString, int> FCounts;
};
