// The domain-list frame shared by the detailed report page and the ignore list page:
// the list of domain rows with its two clickable column captions, the details panel of
// the selected domain, the Ignore and Unignore buttons (each page shows one), the two
// note lines with a "Learn More" link, and the keyboard handling of the list.
#pragma once

#include <QLabel>
#include <QTreeView>
#include <QWidget>

#include "common/TImageButton.h"
#include "common/TURLLabel.h"
#include "pages/TDateText.h"
#include "pages/TDomainListModel.h"
#include "report/TDomainItem.h"

class TFrameTarnwickIgnoreBase : public QWidget {
    Q_OBJECT
public:
    explicit TFrameTarnwickIgnoreBase(QWidget* owner = nullptr);
    ~TFrameTarnwickIgnoreBase() override;

    // The list's font and the width of its Date column, whose texts TDateText fits to it.
    static QFont ListFont() { return TDateText::ListFont(); }
    static constexpr int DateColumnWidth = TDateText::DateColumnWidth;
    // The width the details panel gives a value from its left edge (252) to its right
    // margin.
    static constexpr int DetailsWidth = 240;

    // The page's link to its sibling page; skipped while unassigned.
    TDomainItemEvent OnDomainIgnoreChanged;

    // The work of the page's action button.
    virtual void ActOnSelectedDomain() = 0;
    // Fills the details panel from the selected row (nothing without one).
    virtual void ShowDomainDetails() = 0;

    void ClearDomainDetails();
    void FillDomainDetails(const TDomainItem& item);

    // The selected row, -1 when none; setting -1 selects no row.
    int ItemIndex() const;
    void SetItemIndex(int index);
    int LastItemIndex() const { return FLastItemIndex; }
    TDomainListModel& Rows() { return *FRows; }
    const TDomainListModel& Rows() const { return *FRows; }

    // Click on "Domain": text order. Click on "Date": sorted once by access date.
    void Button1Click();
    void Button2Click();
    void BtIgnoreCookieClick();
    void BtUnignoreCookieClick();
    // The same steps for key down and key up: refresh the panel when the selection is on
    // another row than the one the key handlers last acted on.
    void ListView1KeyDown();
    void ListView1KeyUp();

    // The layout's components.
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Label6;
    QLabel* LbDate;
    QTreeView* ListView1;
    QLabel* Label1;
    QLabel* LbDomainName;
    QLabel* Label3;
    QLabel* LbTotalSize;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* LbCreatedDate;
    QLabel* Label5;
    QLabel* LbAccessDate;
    TImageButton* BtIgnoreCookie;
    TImageButton* BtUnignoreCookie;
    QLabel* LbNoteLine1;
    QLabel* LbNoteLine2;
    TURLLabel* URLLabel1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs a button's work; an error that escapes it is shown and the page goes on.
    void RunHandler(void (TFrameTarnwickIgnoreBase::*handler)());

private:
    void KeyStep();

    int FLastItemIndex = -1;
    TDomainListModel* FRows;
};
