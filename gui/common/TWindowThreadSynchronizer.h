// The window thread's side of the scanner, deletion and update-check threads' hand-over:
// a queued call into the Qt event loop, run there unless its receiver is gone.
#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "jobs/TThread.h"

class TWindowThreadSynchronizer : public QObject {
    Q_OBJECT
public:
    // A synchronizer bound to receiver, which must live on the window thread (call this
    // there). A function handed over runs on that thread's event loop; it is skipped when
    // receiver has been destroyed meanwhile.
    static TSynchronizer For(QObject* receiver);

    // Runs the oldest call handed over (on the window thread).
    Q_INVOKABLE void RunPending();

private:
    struct TCall {
        std::shared_ptr<QPointer<QObject>> Guard;
        std::function<void()> Fn;
    };

    explicit TWindowThreadSynchronizer(QObject* parent) : QObject(parent) {}
    std::mutex FLock;
    std::deque<TCall> FCalls;
};
