// lorvane-window-bench: how long the window thread goes without processing events while
// the cookie cleaner page scans a generated store, loads its domain rows and deletes
// them, and how long it takes from the scan's callback reaching the window thread to the
// rows being painted. Runs offscreen with HOME and the XDG folders inside a work folder.
//
// Measuring: a 1 ms precise timer ticks on the window thread; a tick can only be taken
// from the event loop, so the time between two ticks is time the thread spent in other
// events (plus up to a millisecond of waiting). The longest such gap of a phase is the
// figure, with the first other event taken after the tick before it (the one that held
// the thread, since events sent from inside it come later). An event filter on the
// application marks the start of the scan's callback and the paint of the list.
#include <CLI/CLI.hpp>
#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "TEventGapWatcher.h"
#include "TStoreGenerator.h"
#include "pages/TFrameCookieCleaner.h"

namespace {

using Clock = TEventGapWatcher::Clock;
using TPhaseGap = TEventGapWatcher::TPhaseGap;
double Ms(Clock::duration d) {
    return TEventGapWatcher::Ms(d);
}
double ThreadCpuMs() {
    return TEventGapWatcher::ThreadCpuMs();
}

struct TRunResult {
    TPhaseGap ScanWait;            // StartScan until the scan's callback reaches the window thread
    TPhaseGap ScanLoad;            // from there until the rows are painted
    TPhaseGap SortByDomain;        // a click on "Domain" until the sorted rows are painted
    TPhaseGap SortByDate;          // then one on "Date", the same
    TPhaseGap Deletion;            // DeleteCookies until the remaining rows are painted
    double ScanMs = 0;             // StartScan to the callback
    double ScanDoneMs = 0;         // the callback itself (ScanDone), on the window thread
    double ScanDoneCpuMs = 0;      // the window thread's CPU time in it
    double ScanDoneToShownMs = 0;  // callback start to the end of the paint with the rows
    double SortByDomainMs = 0;     // the click to the sorted rows painted
    double SortByDateMs = 0;
    double DeletionMs = 0;      // DeleteCookies to the deletion's callback
    double DeletionDoneMs = 0;  // the callback itself (DeletionDone)
    double DeletionDoneCpuMs = 0;
    double DeletionDoneToShownMs = 0;
    int RowsAfterScan = 0;
    int RowsAfterDeletion = 0;
    QString CountLabel;
};

// Runs the event loop until done() holds or the time is up (then exits with an error).
template <typename Pred>
void RunUntil(Pred done, int timeoutMs, const char* what) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        if (timer.elapsed() > timeoutMs) {
            std::cerr << "lorvane-window-bench: timed out waiting for " << what << '\n';
            std::exit(2);
        }
    }
}

// One scan, load and deletion on a fresh page.
TRunResult RunOnce(TEventGapWatcher& watcher) {
    TRunResult result;
    TFrameCookieCleaner page;
    page.show();
    QTreeView* view = page.ReportPage()->ListView1;
    QAbstractItemModel* model = view->model();
    watcher.Viewport = view->viewport();
    RunUntil([] { return true; }, 1000, "the page");
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();

    Clock::time_point callbackStart{}, scanFinished{}, deletionFinished{}, shown{};
    double callbackCpuMs = 0;
    bool scanDone = false, deletionDone = false;
    QObject::connect(&page, &TFrameCookieCleaner::ScanFinished, [&] {
        scanFinished = Clock::now();
        callbackCpuMs = ThreadCpuMs() - watcher.CallbackStartCpuMs;
        scanDone = true;
        watcher.WaitingForPaint = true;
    });
    QObject::connect(&page, &TFrameCookieCleaner::DeletionFinished, [&] {
        deletionFinished = Clock::now();
        callbackCpuMs = ThreadCpuMs() - watcher.CallbackStartCpuMs;
        deletionDone = true;
        watcher.WaitingForPaint = true;
    });

    // After the viewport's paint event has started, the first event the loop takes
    // next marks the end of that paint pass.
    auto waitShown = [&](const char* what) {
        RunUntil([&] { return !watcher.WaitingForPaint; }, 120000, what);
        bool fired = false;
        QTimer::singleShot(0, [&] {
            shown = Clock::now();
            fired = true;
        });
        RunUntil([&] { return fired; }, 10000, what);
    };

    watcher.CallbackStart = &callbackStart;
    watcher.Phase = &result.ScanWait;
    watcher.AfterCallback = &result.ScanLoad;
    watcher.Restart();
    const Clock::time_point scanStart = Clock::now();
    page.StartScan(false);
    RunUntil([&] { return callbackStart != Clock::time_point{}; }, 600000, "the scan");
    RunUntil([&] { return scanDone; }, 600000, "ScanDone");
    waitShown("the rows to be painted");
    watcher.Phase = nullptr;
    result.ScanMs = Ms(callbackStart - scanStart);
    result.ScanDoneMs = Ms(scanFinished - callbackStart);
    result.ScanDoneCpuMs = callbackCpuMs;
    result.ScanDoneToShownMs = Ms(shown - callbackStart);
    result.RowsAfterScan = model->rowCount();
    result.CountLabel = page.LbFlashCookiesCount->text();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();

    // A click on a column caption, from the event loop as a user's would come; done when
    // the model has moved its rows and the view has painted them.
    bool reordered = false;
    QObject::connect(model, &QAbstractItemModel::layoutChanged, [&] {
        reordered = true;
        watcher.WaitingForPaint = true;
    });
    auto sortPhase = [&](TPhaseGap& gap, double& ms, void (TFrameTarnwickIgnoreBase::*click)(),
                         const char* what) {
        reordered = false;
        watcher.Phase = &gap;
        watcher.Restart();
        const Clock::time_point start = Clock::now();
        QTimer::singleShot(0, [&] { (page.ReportPage()->*click)(); });
        RunUntil([&] { return reordered; }, 600000, what);
        waitShown(what);
        watcher.Phase = nullptr;
        ms = Ms(shown - start);
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    };
    sortPhase(result.SortByDomain, result.SortByDomainMs, &TFrameTarnwickIgnoreBase::Button1Click,
              "the rows sorted by domain");
    sortPhase(result.SortByDate, result.SortByDateMs, &TFrameTarnwickIgnoreBase::Button2Click,
              "the rows sorted by date");

    callbackStart = {};
    watcher.Phase = &result.Deletion;
    watcher.AfterCallback = &result.Deletion;
    watcher.Restart();
    const Clock::time_point deletionStart = Clock::now();
    page.DeleteCookies();
    RunUntil([&] { return deletionDone; }, 600000, "the deletion");
    waitShown("the rows after the deletion");
    watcher.Phase = nullptr;
    result.DeletionMs = Ms(callbackStart - deletionStart);
    result.DeletionDoneMs = Ms(deletionFinished - callbackStart);
    result.DeletionDoneCpuMs = callbackCpuMs;
    result.DeletionDoneToShownMs = Ms(shown - callbackStart);
    result.RowsAfterDeletion = model->rowCount();
    watcher.Viewport = nullptr;
    watcher.CallbackStart = nullptr;
    watcher.AfterCallback = nullptr;
    return result;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Max(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{
        "Measures how long the window thread is kept from processing events while the "
        "cookie cleaner page scans, loads and deletes a generated store (offscreen).",
        "lorvane-window-bench"};
    TStoreGenerator::TOptions options;
    options.Files = 110000;
    options.Domains = 10000;
    std::string dir = "/dev/shm/lorvane-window-bench";
    int runs = 3;
    double limitMs = 50;
    cli.add_option("--files", options.Files, "Files of both stores together")
        ->capture_default_str();
    cli.add_option("--domains", options.Domains, "Sites (a folder in each store)")
        ->capture_default_str();
    cli.add_option("--seed", options.Seed, "Seed of the generated store")->capture_default_str();
    cli.add_option("--dir", dir, "Work folder (emptied; the home and the XDG folders go in it)")
        ->capture_default_str();
    cli.add_option("--runs", runs, "Scan, load and deletion rounds, each on a fresh store")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    cli.add_option("--limit", limitMs, "Longest acceptable time without processing events, ms")
        ->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    namespace fs = std::filesystem;
    try {
        TStoreGenerator::Check(options);
    } catch (const std::exception& error) {
        std::cerr << "lorvane-window-bench: " << error.what() << '\n';
        return 1;
    }
    const fs::path work = fs::absolute(dir);
    const fs::path home = work / "home";
    fs::remove_all(work);
    fs::create_directories(home);
    fs::create_directories(work / "data");
    fs::create_directories(work / "config");
    fs::create_directories(work / "cache");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (work / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (work / "cache").c_str(), 1);
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

    QApplication app(argc, argv);
    TEventGapWatcher watcher;
    app.installEventFilter(&watcher);
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    watcher.Ticker = &ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&watcher] { watcher.Tick(); });
    ticker.start(1);

    std::vector<TRunResult> results;
    for (int run = 0; run < runs; ++run) {
        fs::remove_all(home / *fs::path(TStoreGenerator::SharedObjectRoot()).begin());
        const Clock::time_point start = Clock::now();
        TStoreGenerator generator(options);
        const size_t made = generator.Generate(home).size();
        std::cout << "run " << run + 1 << ": store of " << made << " files, " << options.Domains
                  << " domains in " << work.string() << " (generated in "
                  << static_cast<int>(Ms(Clock::now() - start)) << " ms)\n"
                  << std::flush;
        results.push_back(RunOnce(watcher));
        const TRunResult& r = results.back();
        std::printf(
            "  scan %.0f ms, %d rows (%s), ScanDone %.1f ms (CPU %.1f), to shown %.1f ms; "
            "longest gap (its CPU): scan %.1f (%.1f) ms [%s], load %.1f (%.1f) ms [%s], "
            "sort by domain %.1f (%.1f) ms [%s], sort by date %.1f (%.1f) ms [%s], "
            "deletion %.1f (%.1f) ms [%s]; rows after deletion %d\n",
            r.ScanMs, r.RowsAfterScan, qPrintable(r.CountLabel), r.ScanDoneMs, r.ScanDoneCpuMs,
            r.ScanDoneToShownMs, r.ScanWait.LongestMs, r.ScanWait.LongestCpuMs,
            r.ScanWait.Culprit.c_str(), r.ScanLoad.LongestMs, r.ScanLoad.LongestCpuMs,
            r.ScanLoad.Culprit.c_str(), r.SortByDomain.LongestMs, r.SortByDomain.LongestCpuMs,
            r.SortByDomain.Culprit.c_str(), r.SortByDate.LongestMs, r.SortByDate.LongestCpuMs,
            r.SortByDate.Culprit.c_str(), r.Deletion.LongestMs, r.Deletion.LongestCpuMs,
            r.Deletion.Culprit.c_str(), r.RowsAfterDeletion);
        std::fflush(stdout);
    }

    auto column = [&](auto get) {
        std::vector<double> values;
        for (const TRunResult& r : results) values.push_back(get(r));
        return values;
    };
    struct TLine {
        const char* What;
        std::vector<double> Values;
        bool Gap;
    };
    const std::vector<TLine> lines = {
        {"longest gap, scan running (window thread idle)",
         column([](auto& r) { return r.ScanWait.LongestMs; }), true},
        {"  its window-thread CPU time", column([](auto& r) { return r.ScanWait.LongestCpuMs; }),
         false},
        {"longest gap, ScanDone + load + paint of the rows",
         column([](auto& r) { return r.ScanLoad.LongestMs; }), true},
        {"  its window-thread CPU time", column([](auto& r) { return r.ScanLoad.LongestCpuMs; }),
         false},
        {"longest gap, sort by domain + paint",
         column([](auto& r) { return r.SortByDomain.LongestMs; }), true},
        {"  its window-thread CPU time",
         column([](auto& r) { return r.SortByDomain.LongestCpuMs; }), false},
        {"longest gap, sort by date + paint",
         column([](auto& r) { return r.SortByDate.LongestMs; }), true},
        {"  its window-thread CPU time", column([](auto& r) { return r.SortByDate.LongestCpuMs; }),
         false},
        {"longest gap, deletion + reload + paint",
         column([](auto& r) { return r.Deletion.LongestMs; }), true},
        {"  its window-thread CPU time", column([](auto& r) { return r.Deletion.LongestCpuMs; }),
         false},
        {"scan (StartScan to ScanDone)", column([](auto& r) { return r.ScanMs; }), false},
        {"ScanDone on the window thread", column([](auto& r) { return r.ScanDoneMs; }), false},
        {"  its window-thread CPU time", column([](auto& r) { return r.ScanDoneCpuMs; }), false},
        {"ScanDone start to rows painted", column([](auto& r) { return r.ScanDoneToShownMs; }),
         false},
        {"sort by domain, click to rows painted", column([](auto& r) { return r.SortByDomainMs; }),
         false},
        {"sort by date, click to rows painted", column([](auto& r) { return r.SortByDateMs; }),
         false},
        {"deletion (DeleteCookies to DeletionDone)", column([](auto& r) { return r.DeletionMs; }),
         false},
        {"DeletionDone on the window thread", column([](auto& r) { return r.DeletionDoneMs; }),
         false},
        {"  its window-thread CPU time", column([](auto& r) { return r.DeletionDoneCpuMs; }),
         false},
        {"DeletionDone start to rows painted",
         column([](auto& r) { return r.DeletionDoneToShownMs; }), false},
    };
    std::printf("\n%lld files, %lld domains, %d run(s); rows shown after the scan: %d\n",
                static_cast<long long>(options.Files), static_cast<long long>(options.Domains),
                runs, results.front().RowsAfterScan);
    std::printf("| %-50s | %10s | %10s | %s |\n", "measure", "median ms", "max ms", "limit");
    std::printf("|%s|%s|%s|%s|\n", std::string(52, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str(), "-------");
    bool within = true;
    for (const TLine& line : lines) {
        const double worst = Max(line.Values);
        const char* verdict = !line.Gap ? "" : worst <= limitMs ? "met" : "MISSED";
        if (line.Gap && worst > limitMs) within = false;
        std::printf("| %-50s | %10.1f | %10.1f | %s |\n", line.What, Median(line.Values), worst,
                    verdict);
    }
    fs::remove_all(work);
    return within ? 0 : 3;
}
