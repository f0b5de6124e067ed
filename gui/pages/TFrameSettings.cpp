#include "pages/TFrameSettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QMouseEvent>

#include "common/TArtwork.h"
#include "common/TColouredLabel.h"
#include "common/TMessageBox.h"
#include "common/TProductSite.h"
#include "common/TTahomaFont.h"
#include "jobs/TOperations.h"
#include "pages/TFormUndoSets.h"
#include "settings/ProgramSettings.h"
#include "settings/SiteAddresses.h"

namespace {

const QColor PageBackground(241, 241, 249);

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height,
                  const QFont& font) {
    auto* label = TColouredLabel::Make(parent, text, font, PageBackground);
    label->setGeometry(x, y, width, height);
    return label;
}

template <typename Box>
Box* MakeBox(QWidget* parent, const QString& text, int x, int y, int width, int height,
             int pixels) {
    auto* box = new Box(text, parent);
    box->setFont(TTahomaFont::Make(pixels));
    // At least as wide as its text needs as Windows measures it (nothing stands to the
    // right of a box), so that no letter is cut: the design's widths hold the English
    // captions only with the unhinted measure.
    const int needed = box->sizeHint().width() + TTahomaFont::TextWidth(box->font(), text) -
                       QFontMetrics(box->font()).horizontalAdvance(text);
    box->setGeometry(x, y, std::max(width, needed), height);
    // Drawn over the page's picture, whose panel has the page's colour.
    box->setAttribute(Qt::WA_TranslucentBackground);
    return box;
}

bool AskOkCancel(QWidget* asking, const QString& text) {
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("TMessageBox", "Warning"),
                    text, QMessageBox::Ok | QMessageBox::Cancel,
                    asking ? asking->window() : nullptr);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

TFrameSettings::TFrameSettings(QWidget* owner, bool startedWithE,
                               std::shared_ptr<TSchedulerPlatform> platform)
    : QWidget(owner),
      FStartedWithE(startedWithE),
      FPlatform(platform ? std::move(platform) : std::make_shared<TSchedulerPlatform>()) {
    setObjectName(QStringLiteral("FrameSettings"));
    setFixedSize(682, 367);
    TColouredLabel::Paint(this, PageBackground);
    Confirm = AskOkCancel;

    // The layout.
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 682, 367);
    Image1->setPixmap(TArtwork::Picture(QStringLiteral("settings_background")));
    LbTitle =
        MakeLabel(this, QStringLiteral("Lorvane"), 32, 29, 131, 16, TTahomaFont::Make(13, true));
    LbVersion = MakeLabel(
        this, tr("Version %1").arg(QString::fromUtf8(ProgramVersion.data(), ProgramVersion.size())),
        32, 48, 65, 16, TTahomaFont::Make(13));
    LbAbout = new TURLLabel(tr("About Lorvane"), TProductSite::At(HomePath), this);
    LbAbout->setFont(TTahomaFont::Make(13, false, true));
    LbAbout->setGeometry(32, 70, 157, 16);
    TColouredLabel::Paint(LbAbout, PageBackground);
    // A link to an action of the program: reached with Tab and used with Enter or Space too.
    auto* clearProgramData = new TURLLabel(tr("Clear Program Data"), QString(), this);
    clearProgramData->setFont(TTahomaFont::Make(13, false, true));
    clearProgramData->setGeometry(32, 88, 113, 16);
    TColouredLabel::Paint(clearProgramData, PageBackground);
    clearProgramData->OnClick = [this] { Guarded(&TFrameSettings::LbClearProgramDataClick); };
    LbClearProgramData = clearProgramData;
    auto* undoSets = new TURLLabel(tr("Undo a Clean"), QString(), this);
    undoSets->setFont(TTahomaFont::Make(13, false, true));
    undoSets->setGeometry(32, 106, 196, 16);
    TColouredLabel::Paint(undoSets, PageBackground);
    undoSets->OnClick = [this] { Guarded(&TFrameSettings::LbUndoSetsClick); };
    LbUndoSets = undoSets;
    BtResetSettings = TImageButton::FromArtwork(this, QStringLiteral("reset"));
    BtResetSettings->setGeometry(9, 317, 220, 42);
    ChbCheckUpdate = MakeBox<QCheckBox>(this, tr("Check for Updates"), 278, 72, 129, 17, 12);
    ChbShowSplashScreen = MakeBox<QCheckBox>(this, tr("Show Splash Screen"), 278, 104, 129, 17, 12);
    ChbAutoClean =
        MakeBox<QCheckBox>(this, tr("Clean Flash Cookies Automatically"), 278, 136, 203, 17, 12);
    RadioButton1 = MakeBox<QRadioButton>(this, tr("  Daily"), 304, 168, 113, 17, 13);
    RadioButton2 = MakeBox<QRadioButton>(this, tr("  Weekly"), 304, 191, 113, 17, 13);
    RadioButton3 = MakeBox<QRadioButton>(this, tr("  Monthly"), 304, 214, 113, 17, 13);
    // Below the three boxes and the interval, at their left edge and spacing.
    ChbOtherStores = MakeBox<QCheckBox>(this, tr("Include other Flash players and browsers"), 278,
                                        246, 260, 17, 12);
    ChbFlashCaches =
        MakeBox<QCheckBox>(this, tr("Include Flash Player's caches"), 278, 269, 260, 17, 12);
    ChbNotifyAfterAutoClean =
        MakeBox<QCheckBox>(this, tr("Tell me after an automatic clean"), 278, 292, 260, 17, 12);
    // Below the boxes, across their column, in the small print of the page.
    LbEntryMissing = MakeLabel(this,
                               tr("Automatic cleaning is on, but its log-on entry is missing, "
                                  "so nothing cleans at log-on. Tick \"Clean Flash Cookies "
                                  "Automatically\" to set it again."),
                               278, 314, 390, 46, TTahomaFont::Make(11));
    LbEntryMissing->setWordWrap(true);
    LbEntryMissing->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LbEntryMissing->hide();
    setTabOrder(ChbCheckUpdate, ChbShowSplashScreen);
    setTabOrder(ChbShowSplashScreen, ChbAutoClean);
    setTabOrder(ChbAutoClean, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, RadioButton3);
    setTabOrder(RadioButton3, ChbOtherStores);
    setTabOrder(ChbOtherStores, ChbFlashCaches);
    ChbKeepForUndo = MakeBox<QCheckBox>(this, tr("Keep what a clean deletes for 7 days (Undo)"),
                                        278, 315, 396, 17, 12);
    setTabOrder(ChbFlashCaches, ChbNotifyAfterAutoClean);
    setTabOrder(ChbNotifyAfterAutoClean, ChbKeepForUndo);

    // The handlers run for the user's clicks only ("clicked" is not raised when the
    // program sets a state), and only while attached.
    auto attach = [this](QAbstractButton* control, void (TFrameSettings::*handler)()) {
        connect(control, &QAbstractButton::clicked, this, [this, handler] {
            if (FHandlersAttached) Guarded(handler);
        });
    };
    attach(ChbCheckUpdate, &TFrameSettings::ChbCheckUpdateClick);
    attach(ChbShowSplashScreen, &TFrameSettings::ChbShowSplashScreenClick);
    attach(ChbAutoClean, &TFrameSettings::ChbAutoCleanClick);
    attach(RadioButton1, &TFrameSettings::RadioButton1Click);
    attach(RadioButton2, &TFrameSettings::RadioButton2Click);
    attach(RadioButton3, &TFrameSettings::RadioButton3Click);
    attach(ChbOtherStores, &TFrameSettings::ChbOtherStoresClick);
    attach(ChbFlashCaches, &TFrameSettings::ChbFlashCachesClick);
    attach(ChbNotifyAfterAutoClean, &TFrameSettings::ChbNotifyAfterAutoCleanClick);
    attach(ChbKeepForUndo, &TFrameSettings::ChbKeepForUndoClick);
    connect(BtResetSettings, &TImageButton::OnClick, this,
            [this] { Guarded(&TFrameSettings::BtResetSettingsClick); });

    // No handler runs while the boxes are set from the record.
    AttachHandlers(false);
    // A start with "e" switches automatic cleaning once, following the stored setting.
    if (FStartedWithE) try {
            if (TSettingsJobs::SwitchAutoClean(*FPlatform, true) ==
                TAutoCleanSwitch::PrivilegeError) {
                FConstructionPrivilegeError = true;
                Raise(OnSchedulerPrivilegeError);
            }
        } catch (const std::exception& error) {
            // The entry changed but the setting could not be saved: held for the window.
            FConstructionError = QString::fromUtf8(error.what());
        }
    // 4.-6.
    ShowSettings();
    AttachHandlers(true);
    BtResetSettings->SetPicture(BtResetSettings->ImgNormal());
}

void TFrameSettings::Guarded(void (TFrameSettings::*handler)()) {
    // An error that escapes a handler is shown in the standard error box; the program goes on.
    try {
        (this->*handler)();
    } catch (const std::exception& error) {
        TMessageBox::Error(this, QString::fromUtf8(error.what()));
    }
}

void TFrameSettings::Raise(const TNotifyEvent& event) {
    if (event) event(nullptr);
}

void TFrameSettings::SetRadioButtonsEnabled(bool enabled) {
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3})
        button->setEnabled(enabled);
}

void TFrameSettings::ShowSettings() {
    // Setting a state from here raises no "clicked", so no handler runs.
    ChbCheckUpdate->setChecked(ProgramSettings.CheckForUpdates != 0);
    ChbShowSplashScreen->setChecked(ProgramSettings.ShowSplashScreen != 0);
    ChbOtherStores->setChecked(ProgramSettings.IncludeOtherStores != 0);
    ChbFlashCaches->setChecked(ProgramSettings.IncludeFlashCaches != 0);
    ChbNotifyAfterAutoClean->setChecked(ProgramSettings.NotifyAfterAutoClean != 0);
    ChbKeepForUndo->setChecked(TOperations::KeepForUndoOn());
    const QRadioButton* buttons[] = {RadioButton1, RadioButton2, RadioButton3};
    // Without exclusivity for a moment, so that an interval outside 0 to 2 leaves all
    // three unchecked.
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3})
        button->setAutoExclusive(false);
    for (int i = 0; i < 3; ++i) {
        auto* button = const_cast<QRadioButton*>(buttons[i]);
        button->setChecked(ProgramSettings.CleanFrequency == i);
    }
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3})
        button->setAutoExclusive(true);
    ShowAutoClean();
}

void TFrameSettings::ShowAutoClean() {
    const TAutoCleanState state = TSettingsJobs::AutoCleanState(*FPlatform);
    ChbAutoClean->setChecked(state.On);
    SetRadioButtonsEnabled(state.On);
    LbEntryMissing->setVisible(state.EntryMissing);
}

void TFrameSettings::ChbAutoCleanClick() {
    if (FPlatform->ElevationNeeded() && !FStartedWithE) {
        // The elevated copy changes the entry and the setting; this copy closes.
        Raise(OnHideMainWindow);
        if (FPlatform->StartElevatedCopy()) {
            Raise(OnCloseMainWindow);
        } else {
            Raise(OnShowMainWindow);
            ShowAutoClean();
        }
        return;
    }
    // Direct: the setting and the log-on entry decide, not the box.
    const bool switched =
        TSettingsJobs::SwitchAutoClean(*FPlatform, false) == TAutoCleanSwitch::Switched;
    ShowAutoClean();
    if (!switched) Raise(OnSchedulerPrivilegeError);
}

void TFrameSettings::ChbCheckUpdateClick() {
    TSettingsJobs::SetCheckForUpdates(ChbCheckUpdate->isChecked());
}

void TFrameSettings::ChbShowSplashScreenClick() {
    TSettingsJobs::SetShowSplashScreen(ChbShowSplashScreen->isChecked());
}

void TFrameSettings::ChbOtherStoresClick() {
    TSettingsJobs::SetIncludeOtherStores(ChbOtherStores->isChecked());
}

void TFrameSettings::ChbFlashCachesClick() {
    TSettingsJobs::SetIncludeFlashCaches(ChbFlashCaches->isChecked());
}

void TFrameSettings::ChbNotifyAfterAutoCleanClick() {
    TSettingsJobs::SetNotifyAfterAutoClean(ChbNotifyAfterAutoClean->isChecked());
}

void TFrameSettings::ChbKeepForUndoClick() {
    TOperations::SetKeepForUndo(ChbKeepForUndo->isChecked());
}

void TFrameSettings::LbUndoSetsClick() {
    TFormUndoSets sets(window());
    sets.OnUndone = [this] { Raise(OnUndone); };
    if (OnUndoSetsShown) OnUndoSetsShown(sets);
    sets.exec();
}

void TFrameSettings::FrequencyClick(const QRadioButton* button, uint8_t frequency) {
    if (!button->isChecked()) return;
    TSettingsJobs::SetCleanFrequency(frequency);
}

void TFrameSettings::RadioButton1Click() {
    FrequencyClick(RadioButton1, cfDaily);
}

void TFrameSettings::RadioButton2Click() {
    FrequencyClick(RadioButton2, cfWeekly);
}

void TFrameSettings::RadioButton3Click() {
    FrequencyClick(RadioButton3, cfMonthly);
}

void TFrameSettings::LbClearProgramDataClick() {
    if (Confirm &&
        Confirm(this, tr("Deleting your program data will remove your ignored cookie list and "
                         "every undo set: what the cleans of the last 7 days kept can no "
                         "longer be undone.")))
        Raise(OnClearProgramData);
}

void TFrameSettings::BtResetSettingsClick() {
    AttachHandlers(false);
    // Even when a save below fails, the page shows the record as it is now and takes the
    // user's clicks again; the error still goes on to the caller.
    struct ShowAndAttach {
        TFrameSettings* Page;
        ~ShowAndAttach() {
            Page->ShowSettings();
            Page->AttachHandlers(true);
        }
    } showAndAttach{this};
    if (ChbAutoClean->isChecked()) {
        if (FStartedWithE) {
            TSettingsJobs::ResetAllSettings(*FPlatform, true);
        } else {
            TSettingsJobs::ResetSettingsButAutoClean();
            // As the user's own click on the box would.
            ChbAutoClean->setChecked(false);
            ChbAutoCleanClick();
        }
    } else {
        TSettingsJobs::ResetAllSettings(*FPlatform, false);
    }
}
