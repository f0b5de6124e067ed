// The "run on the window thread and wait" function that the scanner and deletion
// threads deliver their callbacks through: a blocking queued call into the Qt event loop.
#pragma once

#include <QObject>
#include <QtGlobal>
#include <mutex>

#include "jobs/TThread.h"

class TWindowThreadSynchronizer : public QObject {
    Q_OBJECT
public:
    // A synchronizer bound to receiver, which must live on the window thread (call this
    // there). The function runs on that thread while the calling thread waits; it is
    // skipped when receiver has been destroyed meanwhile.
    static TSynchronizer For(QObject* receiver);

    // Runs the call that a background thread has handed over (on the window thread).
    Q_INVOKABLE void RunPending();

private:
    explicit TWindowThreadSynchronizer(QObject* parent) : QObject(parent) {}
    // Background threads hand their calls over one at a time.
    std::mutex FCallLock;
    void* FPending = nullptr;
};
