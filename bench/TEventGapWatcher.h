// Watches the window thread of lorvane-window-bench: installed as the application's event
// filter, it sees every event the thread dispatches; its Tick, connected to a short
// precise timer on that thread, records the time between ticks, which is time the thread
// spent in other events (or, for about a timer interval, waiting). It also marks when the
// scan's or the deletion's callback reaches the window thread and when the list is painted.
#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <string>

class QEvent;

class TEventGapWatcher : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    // The longest stretch between two ticks in one phase, and what ran in it.
    struct TPhaseGap {
        double LongestMs = 0;
        double LongestCpuMs = 0;  // the window thread's CPU time in that longest gap
        std::string Culprit;      // the first event other than a tick taken in it
        int64_t Ticks = 0;
    };

    static double Ms(Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    }
    // CPU time of the calling thread, ms: tells the thread's own work from the time the
    // machine gave its core to someone else.
    static double ThreadCpuMs();

    TPhaseGap* Phase = nullptr;  // where gaps go now; none between phases
    QObject* Ticker = nullptr;   // the timer whose ticks Tick handles (not an "other event")

    // Set to the list's viewport and WaitingForPaint to true: the next paint event of the
    // viewport clears WaitingForPaint and sets ViewportPainted.
    QObject* Viewport = nullptr;
    bool WaitingForPaint = false;
    Clock::time_point ViewportPainted{};

    // The scan's and the deletion's callbacks run as a queued call to the synchronizer:
    // when the window thread picks that event up while *CallbackStart is unset, the time
    // goes there and the phase switches to AfterCallback (when set).
    Clock::time_point* CallbackStart = nullptr;
    double CallbackStartCpuMs = 0;
    TPhaseGap* AfterCallback = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void Tick();
    // Starts measuring a phase from now.
    void Restart();

private:
    Clock::time_point FLast{};
    double FLastCpuMs = 0;
    std::string FFirstAfterTick;  // the first event other than a tick since the last tick
};
