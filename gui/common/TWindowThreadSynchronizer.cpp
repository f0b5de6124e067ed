#include "common/TWindowThreadSynchronizer.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <memory>

#if defined(__SANITIZE_THREAD__)
#define LORVANE_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define LORVANE_TSAN 1
#endif
#endif

#ifdef LORVANE_TSAN
#include <sanitizer/tsan_interface.h>
// Qt's event queue and semaphore are not instrumented: tell the race detector about the
// ordering they give (what the background thread did before the call happens before the
// call, and the call happens before the background thread goes on).
#define HAND_OVER(token) __tsan_release(token)
#define TAKE_OVER(token) __tsan_acquire(token)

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
#else
#define HAND_OVER(token) ((void)(token))
#define TAKE_OVER(token) ((void)(token))
#endif

TSynchronizer TWindowThreadSynchronizer::For(QObject* receiver) {
    // One dispatcher per application, made on the window thread and living as long as
    // the application object.
    static QPointer<TWindowThreadSynchronizer> dispatcher;
    if (!dispatcher) dispatcher = new TWindowThreadSynchronizer(QCoreApplication::instance());
    TWindowThreadSynchronizer* target = dispatcher;
    // The guard is made here, on the window thread, and only looked at there.
    auto guard = std::make_shared<QPointer<QObject>>(receiver);
    return [guard, target](std::function<void()> fn) {
        HAND_OVER(target);
        QMetaObject::invokeMethod(
            target,
            [guard, target, fn = std::move(fn)] {
                TAKE_OVER(target);
                if (*guard) fn();
            },
            Qt::QueuedConnection);
    };
}
