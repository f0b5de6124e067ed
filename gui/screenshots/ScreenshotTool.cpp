// Renders every page of the window program, each tab and each button look, to PNG files
// in the folder given as the only argument (offscreen; nothing is shown on screen). The
// cookie pages show a sample store made in a temporary home, which is removed afterwards.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "common/TArtwork.h"
#include "common/TTahomaFont.h"
#include "common/TTemporaryHome.h"
#include "jobs/TOperations.h"
#include "jobs/TThread.h"
#include "pages/TFormSolContents.h"
#include "pages/TFrameCookieCleaner.h"
#include "pages/TFrameGetHelp.h"
#include "pages/TFrameLearnMore.h"

namespace {

// Folder the PNG files go to, set once by main from its argument. Failures counts screenshots that
// could not be written and decides the exit code.
QString Output;
int Failures = 0;

// Repaints at once so the grab shows the state left by the events just sent. A failed write goes
// to stderr and is counted; a written file's path goes to stdout.
void Save(QWidget& widget, const QString& name) {
    widget.repaint();
    const QString file = Output + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!widget.grab().save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        ++Failures;
        return;
    }
    std::printf("%s\n", qPrintable(file));
}

// Makes the parent folders first. A file that cannot be opened is skipped without a message or a
// count.
void WriteFile(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(contents);
}

// Flash Player's shared-object store root, where the sample sites lie.
QString SharedObjectRoot() {
    // The first store the engine lists holds the sites; MakeSampleStore takes the second as the
    // settings store.
    return QString::fromStdString(TOperations::FlashPlayerStores().at(0).Root);
}

// A sample store: a handful of sites with a few cookies each.
void MakeSampleStore() {
    const QString shared = SharedObjectRoot() + QStringLiteral("/K7Q2ZP1M");
    const QString settings = QString::fromStdString(TOperations::FlashPlayerStores().at(1).Root);
    struct Site {
        const char* Host;
        int Files;
        int Size;
    } sites[] = {{"www.example.com", 3, 2048},    {"games.example.net", 5, 64000},
                 {"video.example.org", 2, 1200},  {"bank.example.com", 1, 340},
                 {"ads.tracker.example", 4, 512}, {"news.example.co.uk", 2, 4100},
                 {"radio.example.fm", 1, 90},     {"shop.example.de", 2, 15000}};
    // Each site gets Files cookies named cookie0.sol upward, growing by 7 bytes each, so
    // games.example.net's five are 64000, 64007, … 64028 bytes. Their contents are filler 'x'
    // bytes, so they are not readable cookies.
    for (const Site& site : sites)
        for (int i = 0; i < site.Files; ++i)
            WriteFile(shared + QLatin1Char('/') + QLatin1String(site.Host) +
                          QStringLiteral("/flash/cookie%1.sol").arg(i),
                      QByteArray(site.Size + i * 7, 'x'));
    // Two settings files: one in a folder named after a site with a leading '#', one at the
    // settings root.
    WriteFile(settings + QStringLiteral("/#www.example.com/settings.sol"), QByteArray(120, 'x'));
    WriteFile(settings + QStringLiteral("/settings.sol"), QByteArray(300, 'x'));
}

// Flash cookies with contents, for the contents window: an AMF0 game save, an AMF3
// tracker's identifier and a file that breaks off in the middle.
QByteArray Cookie(const QByteArray& name, char encoding, const QByteArray& body) {
    // u16 writes the low 16 bits high byte first; e.g. 300 gives 0x01 0x2C.
    auto u16 = [](int value) {
        return QByteArray(1, static_cast<char>(value >> 8)) + static_cast<char>(value & 0xFF);
    };
    // rest is built before the header because the header's length field counts it. The name goes
    // in as a u16 length plus its bytes, then three zero bytes and the encoding byte (0 or 3 here)
    // before the body.
    const QByteArray rest = QByteArray("TCSO\0\4\0\0\0\0", 10) + u16(int(name.size())) + name +
                            QByteArray(3, '\0') + encoding + body;
    // A 40-byte rest yields a 46-byte file: two fixed bytes, a zero u16, then rest's size.
    return QByteArray("\0\xBF", 2) + u16(0) + u16(int(rest.size())) + rest;
}

void WriteContentsSamples(const QString& folder) {
    // A string as a 16-bit big-endian length and its bytes. s0("") is two zero bytes, which with
    // 0x09 makes end, AMF0's object-end marker.
    auto s0 = [](const QByteArray& text) {
        return QByteArray(1, static_cast<char>(text.size() >> 8)) +
               static_cast<char>(text.size() & 0xFF) + text;
    };
    auto number = [](double value) {
        QByteArray bytes(8, '\0');
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        // Storing bits >> 8·i at 7 − i puts the top byte first whatever the host's byte order;
        // e.g. 1.0 (bits 0x3FF0000000000000) gives 3F F0 00 … 00.
        for (int i = 0; i < 8; ++i) bytes[7 - i] = static_cast<char>(bits >> (8 * i));
        return QByteArray(1, '\0') + bytes;
    };
    const QByteArray end = s0("") + '\x09';
    // Each top-level name and value is followed by a zero byte. Inside hero, a typed object (0x10,
    // class Hero), the members name, alive and bag follow one another directly until end. bag is a
    // strict array (0x0A) of two strings. saved is a date (0x0B) taking number's eight bytes
    // without its type byte, then a two-byte zero time zone.
    const QByteArray save =
        s0("level") + number(12) + '\0' + s0("hero") + '\x10' + s0("Hero") + s0("name") + '\x02' +
        s0("Ann") + s0("alive") + QByteArray("\x01\x01", 2) + s0("bag") +
        QByteArray("\x0A\0\0\0\x02", 5) + '\x02' + s0("sword") + '\x02' + s0("lantern") + end +
        '\0' + s0("saved") + '\x0B' + number(1306929600000).mid(1) + QByteArray(2, '\0') + '\0';
    WriteFile(folder + QStringLiteral("/flash/cookie0.sol"), Cookie("savegame", 0, save));
    const QByteArray id = "5f3c9a7e-1b2d-4c8e-9f00-aa12bc34de56";
    // In AMF3 a string's length is written as size·2+1. That fits in one byte here, since 36·2+1 =
    // 73 is below 128. "\x05id" is the name id in the same form (2·2+1 = 5), and 0x06 marks a
    // string.
    WriteFile(
        folder + QStringLiteral("/flash/cookie1.sol"),
        Cookie("uid", 3,
               QByteArray("\x05id\x06", 4) + static_cast<char>(id.size() * 2 + 1) + id + '\0'));
    // The last string breaks off after two of its four bytes.
    WriteFile(folder + QStringLiteral("/flash/cookie2.sol"),
              Cookie("prefs", 0,
                     s0("volume") + number(0.8) + '\0' + s0("skin") + '\x02' + s0("dark").left(4)));
}

// done is checked again only after some event has been handled. Whatever makes it true must
// therefore come as an event or wake the dispatcher, as main's waiter thread does.
void WaitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Every look of every button, side by side on one sheet.
void ButtonSheet() {
    // One row per button set and one column per look, under a header row of look names. Picture
    // names are set_look, e.g. scan_over, and a missing picture leaves its cell empty. The sheet
    // is 150+5·180+10 = 1060 by 40+9·56+10 = 554 pixels.
    struct Set {
        const char* Name;
        const char* Caption;
    } sets[] = {{"scan", "Scan Cookies"},
                {"view", "View Cookies"},
                {"delete", "Delete Cookies"},
                {"tab_flash", "Flash Cookies tab"},
                {"tab_ignored", "Ignored Cookies tab"},
                {"ignore", "Ignore"},
                {"unignore", "Unignore"},
                {"onlinehelp", "Online Help"},
                {"visitwebsite", "Visit Website"}};
    const char* looks[] = {"normal", "over", "pressed", "disabled", "highlight"};
    const int cell = 180, row = 56, left = 150;
    QImage sheet(left + cell * 5 + 10, 40 + row * 9 + 10, QImage::Format_RGB32);
    sheet.fill(QColor(34, 39, 43));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(TTahomaFont::Make(13, true));
    p.setPen(Qt::white);
    for (int l = 0; l < 5; ++l)
        p.drawText(QRect(left + l * cell, 8, cell, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(looks[l]));
    for (int s = 0; s < 9; ++s) {
        const int y = 40 + s * row;
        p.setPen(Qt::white);
        p.drawText(QRect(10, y, left - 14, 42), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(sets[s].Caption));
        for (int l = 0; l < 5; ++l) {
            const QPixmap picture = TArtwork::Picture(QString::fromLatin1(sets[s].Name) +
                                                      QLatin1Char('_') + QLatin1String(looks[l]));
            if (!picture.isNull()) p.drawPixmap(left + l * cell, y, picture);
        }
    }
    p.end();
    const QString file = Output + QStringLiteral("/buttons.png");
    // Unlike Save, a failed sheet is counted but its path is still printed.
    if (!sheet.save(file, "PNG")) ++Failures;
    std::printf("%s\n", qPrintable(file));
}

void Hover(TImageButton* button) {
    // The enter event goes straight to the button, so its hover look shows without a real pointer.
    // Each Hover in main is undone by Leave after the grab, so later screenshots start from the
    // normal look.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(button, &enter);
}
void Leave(TImageButton* button) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
}
void Press(TImageButton* button) {
    // Press and Release use the right mouse button: held during the press, and no button held at
    // the release.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
}
void Release(TImageButton* button) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                        button->mapToGlobal(QPointF(5, 5)), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(button, &release);
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, so no display is needed; it has to be set
    // before QApplication is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Exit code 2 for a wrong argument count, 1 for a missing temporary home or any failed
    // screenshot, else 0.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    Output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(Output);

    // Everything the pages read and write stays in a temporary home.
    TTemporaryHome home;
    // The sample store and the ignore list are made after the home exists, so both land inside it.
    if (!home.IsValid()) {
        std::fprintf(stderr, "cannot make a temporary home\n");
        return 1;
    }
    MakeSampleStore();
    // bank.example.com has files in the sample store; social.example has none.
    TIgnoreListJobs::IgnoreDomains({"bank.example.com", "social.example"});

    ButtonSheet();
    {
        auto cleaner = std::make_unique<TFrameCookieCleaner>();
        cleaner->show();
        Save(*cleaner, QStringLiteral("cleaner-1-start"));

        // The flag is set by the ScanFinished signal. The scanning screenshot is grabbed right
        // after StartScan, before WaitFor lets the finish arrive.
        bool scanned = false;
        QObject::connect(cleaner.get(), &TFrameCookieCleaner::ScanFinished,
                         [&] { scanned = true; });
        cleaner->StartScan(false);
        Save(*cleaner, QStringLiteral("cleaner-2-scanning"));
        WaitFor([&] { return scanned; });
        Save(*cleaner, QStringLiteral("cleaner-3-result"));

        TFrameFlashCookieDetailedReport* report = cleaner->ReportPage();
        report->SetItemIndex(report->Rows().IndexOfDomain("games.example.net"));
        report->ShowDomainDetails();
        Hover(cleaner->BtScanCookies);
        Save(*cleaner, QStringLiteral("cleaner-4-selected-scan-hover"));
        Leave(cleaner->BtScanCookies);

        // Written after the scan, these overwrite games.example.net's filler cookie0–2 with
        // readable contents for the window opened next.
        WriteContentsSamples(SharedObjectRoot() + QStringLiteral("/K7Q2ZP1M/games.example.net"));
        {
            TFormSolContents* contents = report->ShowContents();
            Save(*contents, QStringLiteral("contents-1-opening"));
            // The first grab shows the window before its reading has finished; the second waits
            // for Finished and expands every row.
            WaitFor([&] { return contents->Finished(); });
            contents->TreeContents->expandAll();
            Save(*contents, QStringLiteral("contents-2-read"));
            delete contents;
        }

        report->SetItemIndex(report->Rows().IndexOfDomain("bank.example.com"));
        report->ShowDomainDetails();
        Press(cleaner->BtDeleteCookies);
        Save(*cleaner, QStringLiteral("cleaner-5-ignored-domain-delete-pressed"));
        Release(cleaner->BtDeleteCookies);

        report->Button1Click();
        report->SetItemIndex(-1);
        report->ClearDomainDetails();
        Hover(cleaner->TabIgnoredCookies);
        Save(*cleaner, QStringLiteral("cleaner-6-sorted-by-domain-tab-hover"));
        Leave(cleaner->TabIgnoredCookies);

        cleaner->TabIgnoredCookiesClick();
        TFrameFlashCookieIgnoreList* ignore = cleaner->IgnoreListPage();
        Save(*cleaner, QStringLiteral("cleaner-7-ignored-tab"));
        ignore->SetItemIndex(ignore->Rows().IndexOfDomain("bank.example.com"));
        ignore->ShowDomainDetails();
        Hover(ignore->BtUnignoreCookie);
        Save(*cleaner, QStringLiteral("cleaner-8-ignored-selected-unignore-hover"));
        Leave(ignore->BtUnignoreCookie);
        // Disabled only for its grab and enabled again, so later states are not affected.
        ignore->BtUnignoreCookie->SetIsEnabled(false);
        Save(*cleaner, QStringLiteral("cleaner-9-unignore-disabled"));
        ignore->BtUnignoreCookie->SetIsEnabled(true);

        cleaner->TabFlashCookiesClick();
        report->Button2Click();
        report->SetItemIndex(report->Rows().IndexOfDomain("www.example.com"));
        report->ShowDomainDetails();
        Save(*cleaner, QStringLiteral("cleaner-10-sorted-by-date"));

        bool deleted = false;
        QObject::connect(cleaner.get(), &TFrameCookieCleaner::DeletionFinished,
                         [&] { deleted = true; });
        // The deletion works on the sample store in the temporary home; as with the scan, the
        // in-progress grab comes before the wait.
        cleaner->DeleteCookies();
        Save(*cleaner, QStringLiteral("cleaner-11-deleting"));
        WaitFor([&] { return deleted; });
        Save(*cleaner, QStringLiteral("cleaner-12-after-deletion"));
    }
    {
        // Both pages live on the stack and are destroyed at the end of this block, before the wait
        // for threads.
        TFrameGetHelp help;
        help.show();
        Save(help, QStringLiteral("help"));
        Hover(help.BtOnlineHelp);
        Save(help, QStringLiteral("help-button-hover"));
        TFrameLearnMore about;
        about.show();
        Save(about, QStringLiteral("about"));
        Press(about.BtVisitWebSite);
        Save(about, QStringLiteral("about-button-pressed"));
    }
    // Leave nothing running in the temporary home.
    std::atomic<bool> finished{false};
    // WaitForRunningThreads blocks, so it runs on a plain thread while the main thread keeps
    // handling events. wakeUp ends WaitFor's WaitForMoreEvents sleep so that it sees finished.
    std::thread waiter([&] {
        TThread::WaitForRunningThreads();
        finished = true;
        if (auto* dispatcher = QAbstractEventDispatcher::instance(app.thread()))
            dispatcher->wakeUp();
    });
    WaitFor([&] { return finished.load(); });
    waiter.join();
    // Reached only after every engine thread has ended, so the temporary home is destroyed with
    // nothing still using it.
    return Failures == 0 ? 0 : 1;
}
