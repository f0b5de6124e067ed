// The settings page: the product's name and version, "Clear Program Data", the update
// check, splash screen and automatic cleaning boxes, the cleaning interval, the box that
// adds other programs' Flash stores, the undo box and the list of the undo sets, and the reset
// button. Every change is saved at once. Automatic
// cleaning is the log-on entry, which this page alone adds and removes, directly or through an
// elevated copy of the program started with "e".
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "common/TImageButton.h"
#include "common/TURLLabel.h"
#include "jobs/TSchedulerPlatform.h"

class QObject;

// A notification with its sender; the page raises its events with a null sender.
using TNotifyEvent = std::function<void(QObject* sender)>;
// Asks the user to confirm clearing the program data; true on OK.
using TConfirmFunction = std::function<bool(QWidget* asking, const QString& text)>;

class TFrameSettings : public QWidget {
    Q_OBJECT
public:
    // startedWithE: the program's first argument is exactly "e". In that case the page
    // switches automatic cleaning while it is built. platform: null for the system's.
    TFrameSettings(QWidget* owner, bool startedWithE,
                   std::shared_ptr<TSchedulerPlatform> platform = nullptr);

    // The user's handlers of the layout's controls.
    void BtResetSettingsClick();
    void ChbAutoCleanClick();
    void ChbCheckUpdateClick();
    void ChbShowSplashScreenClick();
    void ChbOtherStoresClick();
    void ChbFlashCachesClick();
    void ChbNotifyAfterAutoCleanClick();
    void ChbKeepForUndoClick();
    // "Undo a Clean": the list of the undo sets, from which one is undone.
    void LbUndoSetsClick();
    void LbClearProgramDataClick();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();

    // The switch of automatic cleaning made while the page was built (a start with "e")
    // failed. No handler of OnSchedulerPrivilegeError can be attached then, so the owner
    // asks here.
    bool ConstructionPrivilegeError() const { return FConstructionPrivilegeError; }
    // The error of a save that failed while the page was built (empty when none).
    const QString& ConstructionError() const { return FConstructionError; }

    // The layout's components.
    QLabel* Image1;
    QLabel* LbTitle;
    QLabel* LbVersion;
    TURLLabel* LbAbout;
    QLabel* LbClearProgramData;
    TImageButton* BtResetSettings;
    QCheckBox* ChbCheckUpdate;
    QCheckBox* ChbShowSplashScreen;
    QCheckBox* ChbAutoClean;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QCheckBox* ChbOtherStores;
    QCheckBox* ChbFlashCaches;
    QCheckBox* ChbNotifyAfterAutoClean;
    // Shown when automatic cleaning is set on but its log-on entry is gone: the box then
    // shows it off, and ticking it sets the entry again.
    QLabel* LbEntryMissing;
    QCheckBox* ChbKeepForUndo;
    QLabel* LbUndoSets;

    TNotifyEvent OnClearProgramData;
    TNotifyEvent OnCloseMainWindow;
    TNotifyEvent OnHideMainWindow;
    TNotifyEvent OnShowMainWindow;
    TNotifyEvent OnSchedulerPrivilegeError;
    // Files of an undo set went back from the list of the sets.
    TNotifyEvent OnUndone;
    // The list of the undo sets, before it is shown modally (tests answer it here).
    std::function<void(class TFormUndoSets& sets)> OnUndoSetsShown;

    // How the clear-program-data question is asked (a message box with OK and Cancel).
    TConfirmFunction Confirm;

protected:
private:
    void ShowSettings();
    // The box, the interval's buttons and the word on a missing entry, from automatic
    // cleaning as the setting and the log-on entry hold it.
    void ShowAutoClean();
    void SetRadioButtonsEnabled(bool enabled);
    // The work of the three interval buttons: the button's interval, saved, once checked.
    void FrequencyClick(const QRadioButton* button, uint8_t frequency);
    void AttachHandlers(bool attached) { FHandlersAttached = attached; }
    void Guarded(void (TFrameSettings::*handler)());
    static void Raise(const TNotifyEvent& event);

    bool FStartedWithE;
    std::shared_ptr<TSchedulerPlatform> FPlatform;
    bool FHandlersAttached = false;
    bool FConstructionPrivilegeError = false;
    QString FConstructionError;
};
