/*
 * Measures how long the window thread goes between two ticks of its timer, and blames the first
 * other event dispatched in between. For each phase it keeps the longest gap and the thread's CPU
 * time in it. The event filter also stamps when the synchronizer's queued callback and the
 * viewport's paint arrive.
 */
#include "TEventGapWatcher.h"

#include <QEvent>
#include <QThread>
#include <ctime>

double TEventGapWatcher::ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool TEventGapWatcher::eventFilter(QObject* watched, QEvent* event) {
    // Events of other threads are ignored, and returning false everywhere leaves every event to
    // its normal handler.
    if (QThread::currentThread() != thread()) return false;
    const Clock::time_point now = Clock::now();
    if (FFirstAfterTick.empty() && watched != Ticker)
        FFirstAfterTick = std::string(watched->metaObject()->className()) + " / event " +
                          std::to_string(static_cast<int>(event->type()));
    // This is armed only while *CallbackStart is zero, so only the first matching call after
    // arming is stamped.
    if (CallbackStart && *CallbackStart == Clock::time_point{} &&
        event->type() == QEvent::MetaCall &&
        qstrcmp(watched->metaObject()->className(), "TWindowThreadSynchronizer") == 0) {
        *CallbackStart = now;
        CallbackStartCpuMs = ThreadCpuMs();
        if (AfterCallback) Phase = AfterCallback;
    }
    if (WaitingForPaint && watched == Viewport && event->type() == QEvent::Paint) {
        WaitingForPaint = false;
        ViewportPainted = now;
    }
    return false;
}

void TEventGapWatcher::Tick() {
    const Clock::time_point now = Clock::now();
    const double cpu = ThreadCpuMs();
    // No gap is recorded until a first tick or Restart has set FLast.
    if (Phase && FLast != Clock::time_point{}) {
        ++Phase->Ticks;
        const double gap = Ms(now - FLast);
        if (gap > Phase->LongestMs) {
            Phase->LongestMs = gap;
            Phase->LongestCpuMs = cpu - FLastCpuMs;
            Phase->Culprit = FFirstAfterTick.empty() ? "(no other event)" : FFirstAfterTick;
        }
    }
    FLast = now;
    FLastCpuMs = cpu;
    FFirstAfterTick.clear();
}

void TEventGapWatcher::Restart() {
    FLast = Clock::now();
    FLastCpuMs = ThreadCpuMs();
    FFirstAfterTick = "(start of phase)";
}
