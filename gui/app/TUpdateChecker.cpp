/*
 * Runs a single GET on its own thread. StartCheck stores the options and the callback and starts
 * the thread. Execute fetches, has TProgramStart evaluate the body, then hands the outcome to the
 * window thread through Synchronize. Fetch runs its own network manager and event loop, caps the
 * answer's size, and polls Stopping every 50 ms so that the owner's release can cut a slow request
 * short.
 */
#include "app/TUpdateChecker.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "jobs/TOperations.h"

std::unique_ptr<TUpdateChecker> TUpdateChecker::Create(std::string url,
                                                       std::string currentVersion) {
    return std::unique_ptr<TUpdateChecker>(
        new TUpdateChecker(std::move(url), std::move(currentVersion)));
}

void TUpdateChecker::StartCheck(bool notifyOnlyIfNewer, TUpdateCheckEvent onDone,
                                TSynchronizer synchronizer) {
    FNotifyOnlyIfNewer = notifyOnlyIfNewer;
    FOnDone = std::move(onDone);
    Start(std::move(synchronizer));
}

bool TUpdateChecker::Fetch(std::string& body) const {
    const QUrl url(QString::fromStdString(FURL));
    // Only http and https addresses are fetched; anything else fails before any network use.
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return false;
    // The manager and its loop live on this thread only.
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(TimeoutMilliseconds);
    // Caching is bypassed both ways, so each check sees the site's current answer.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Accept", "*/*");
    QNetworkReply* reply = manager.get(request);
    QByteArray data;
    bool tooLong = false;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        data += reply->readAll();
        // Counted as the data arrives: past 65,536 bytes the reply is aborted rather than read
        // further.
        if (data.size() > MaxAnswerBytes) {
            tooLong = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The owner may go away while the site is slow to answer: look now and then.
    QTimer stopping;
    QObject::connect(&stopping, &QTimer::timeout, &loop, [&] {
        if (Stopping()) reply->abort();
    });
    stopping.start(50);
    // A reply that has already finished will not signal again, so entering the loop then would
    // wait for nothing.
    if (!reply->isFinished()) loop.exec();
    // Collects whatever arrived after the last readyRead.
    if (reply->isOpen()) data += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // The reply is deleted here, before the manager that made it goes out of scope.
    delete reply;
    if (tooLong || data.size() > MaxAnswerBytes) return false;
    // A status of 500 is an answer like any other; other errors and 300 and above fail.
    if (status == 500) {
        body.assign(data.constData(), static_cast<size_t>(data.size()));
        return true;
    }
    if (error != QNetworkReply::NoError || status >= 300 || status == 0) return false;
    body.assign(data.constData(), static_cast<size_t>(data.size()));
    return true;
}

void TUpdateChecker::Execute() {
    bool updateAvailable = false;
    std::string body;
    if (Fetch(body)) {
        const TVersionAnswer answer = TProgramStart::EvaluateUpdateAnswer(body, FCurrentVersion);
        FForceClose = answer.ForceClose;
        FNewVersion = answer.NewVersion;
        updateAvailable = answer.UpdateAvailable;
    } else {
        // A failed fetch reports no update available and no forced close.
        FForceClose = false;
    }
    // With notifyOnlyIfNewer set, nothing is reported unless an update is available, so a failed
    // fetch stays silent.
    if (!FOnDone || (FNotifyOnlyIfNewer && !updateAvailable)) return;
    Synchronize([&] { FOnDone(updateAvailable, FNewVersion, FForceClose); });
}
