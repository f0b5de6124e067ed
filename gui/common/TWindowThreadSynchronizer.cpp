#include "common/TWindowThreadSynchronizer.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <memory>

#if defined(__SANITIZE_THREAD__)
#define LORVANE_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define LORVANE_TSAN 1
#endif
#endif

#ifdef LORVANE_TSAN
// Allocations that Qt makes and frees inside its own (uninstrumented) code, such as
// queued call events, its image thread pool and the GLib event loop it runs on, are
// ordered by Qt's own locks, which the race detector cannot see.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n"
           "called_from_lib:libQt6Widgets.so.6\n"
           "called_from_lib:libQt6Network.so.6\n"
           "called_from_lib:libglib-2.0.so.0\n";
}
#endif

void TWindowThreadSynchronizer::RunPending() {
    TCall call;
    {
        std::lock_guard<std::mutex> guard(FLock);
        if (FCalls.empty()) return;
        call = std::move(FCalls.front());
        FCalls.pop_front();
    }
    if (*call.Guard) call.Fn();
}

TSynchronizer TWindowThreadSynchronizer::For(QObject* receiver) {
    // One dispatcher per application, made on the window thread and living as long as
    // the application object.
    static QPointer<TWindowThreadSynchronizer> dispatcher;
    if (!dispatcher) dispatcher = new TWindowThreadSynchronizer(QCoreApplication::instance());
    TWindowThreadSynchronizer* target = dispatcher;
    // The guard is made here, on the window thread, and only looked at there.
    auto guard = std::make_shared<QPointer<QObject>>(receiver);
    return [guard, target](std::function<void()> fn) {
        // The call waits in the dispatcher's own queue, under its lock, so that what the
        // background thread wrote before is ordered before the call for every tool that
        // checks threads; Qt's event only says that one call is waiting.
        {
            std::lock_guard<std::mutex> one(target->FLock);
            target->FCalls.push_back({guard, std::move(fn)});
        }
        QMetaObject::invokeMethod(target, "RunPending", Qt::QueuedConnection);
    };
}
