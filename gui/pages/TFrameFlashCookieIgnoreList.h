// The page behind the ignored-cookies tab: the domains on the ignore list, with the
// Unignore button that takes the selected one off. The only part of the program that
// changes IgnoredDomains and the file fci.lvn.
#pragma once

#include <string>

#include "pages/TFrameTarnwickIgnoreBase.h"

class TFrameFlashCookieIgnoreList : public TFrameTarnwickIgnoreBase {
    Q_OBJECT
public:
    // Loads the ignore list file; the rows are built when the page is first shown.
    explicit TFrameFlashCookieIgnoreList(QWidget* owner = nullptr);
    ~TFrameFlashCookieIgnoreList() override;

    // One row per entry of IgnoredDomains ("Unknown" in the Date column).
    void LoadIgnoredDomains();
    // Adds or refreshes the row of the report page's item and, when the domain is not
    // ignored yet, puts it on the ignore list and saves the file.
    void AddIgnoredDomain(TDomainItem& item);
    // Takes the domain of that row off the ignore list (saving the file) and removes the row.
    void UnignoreDomainAt(int index);
    // Deletes fci.lvn and empties the page and IgnoredDomains. False when the file exists
    // and cannot be deleted; nothing is changed then.
    bool ClearIgnoreList();

    bool Loaded() const { return FLoaded; }
    // Why the ignore list file could not be read at construction (empty when it could).
    // While it is set the file is never overwritten: saves report an error instead.
    const std::string& LoadError() const { return FLoadError; }

    void ActOnSelectedDomain() override;
    void ShowDomainDetails() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Brings the rows in line with the ignore list after a change (which may have taken
    // in the changes of another copy of the program).
    void ShowMergedList();

    bool FLoaded = false;
    std::string FLoadError;
};
