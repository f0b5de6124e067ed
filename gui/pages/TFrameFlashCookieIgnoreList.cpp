/*
 * Keeps the ignored-cookies page in step with the ignore list that TIgnoreListJobs holds. The
 * constructor opens the list file once and keeps any read error in FLoadError. Rows are built
 * once, on the first show or the first add, whichever comes first, with FLoaded as the guard. Each
 * change goes to the list first and the rows follow it. An add may be followed by a merge that
 * drops and adds rows to match the list. Unignoring and clearing remove rows and hand each removed
 * item, with Ignored false, to OnDomainIgnoreChanged.
 */
#include "pages/TFrameFlashCookieIgnoreList.h"

#include "ignore/TDomainList.h"
#include "jobs/TOperations.h"
#include "pages/TDateText.h"
#include "platform/DataFileError.h"

TFrameFlashCookieIgnoreList::TFrameFlashCookieIgnoreList(QWidget* owner)
    : TFrameTarnwickIgnoreBase(owner) {
    setObjectName(QStringLiteral("FrameFlshCookieIgnoreList"));
    connect(ListView1, &QAbstractItemView::clicked, this, [this] { ShowDomainDetails(); });
    URLLabel1->hide();
    LbNoteLine1->setText(
        tr("Note: Select a cookie and click \u201Cunignore\u201D to remove a flash cookie from the "
           "ignore list."));
    LbNoteLine1->adjustSize();
    LbNoteLine2->setText(tr("These cookies will be deleted the next time you run Lorvane."));
    LbNoteLine2->adjustSize();
    Image2->hide();
    BtUnignoreCookie->SetPicture(BtUnignoreCookie->ImgNormal());
    BtIgnoreCookie->hide();
    try {
        TIgnoreListJobs::OpenIgnoreList();
    } catch (const TDataFileError& error) {
        // A file that exists but cannot be read is kept as it is: the list starts empty
        // and no save replaces the file during this run.
        FLoadError = error.what();
    }
    FLoaded = false;
}

TFrameFlashCookieIgnoreList::~TFrameFlashCookieIgnoreList() = default;

void TFrameFlashCookieIgnoreList::showEvent(QShowEvent* event) {
    TFrameTarnwickIgnoreBase::showEvent(event);
    // Rows are built on the first show only; the list itself was already opened in the
    // constructor.
    if (!FLoaded) {
        FLoaded = true;
        LoadIgnoredDomains();
    }
}

void TFrameFlashCookieIgnoreList::LoadIgnoredDomains() {
    const QString unknown = tr("Unknown");
    for (const std::string& domain : TIgnoreListJobs::IgnoredDomains()) {
        auto item = std::make_unique<TDomainItem>();
        item->DomainName = domain;
        // The list holds names only, so each row starts without totals and with "Unknown" as its
        // date.
        Rows().AddRow(std::move(item), unknown);
    }
}

void TFrameFlashCookieIgnoreList::AddIgnoredDomain(TDomainItem& item) {
    // An add can arrive before the page was ever shown. Without loading first, the later first
    // show would build a second row for the domain just added.
    if (!FLoaded) {
        FLoaded = true;
        LoadIgnoredDomains();
    }
    // The list and its file change first: a name the file cannot carry, or a file that
    // cannot be read or written, leaves the page as it was.
    const bool added = !TIgnoreListJobs::IgnoreDomains({item.DomainName}).empty();
    // A row already exists when the domain was listed before, for example one loaded with an
    // "Unknown" date. Its totals and date are then refreshed from the report page's item.
    const int row = Rows().IndexOfDomain(item.DomainName);
    if (row < 0) {
        // The page keeps its own copy of the fields, so the row does not depend on the report
        // page's item.
        auto copy = std::make_unique<TDomainItem>();
        copy->DomainName = item.DomainName;
        copy->CookieCount = item.CookieCount;
        copy->LastAccessed = item.LastAccessed;
        copy->FirstCreated = item.FirstCreated;
        copy->TotalSize = item.TotalSize;
        Rows().AddRow(std::move(copy), TDateText::ShortDate(item.LastAccessed));
    } else {
        TDomainItem& kept = Rows().Item(row);
        kept.CookieCount = item.CookieCount;
        kept.LastAccessed = item.LastAccessed;
        kept.FirstCreated = item.FirstCreated;
        kept.TotalSize = item.TotalSize;
        Rows().SetDateText(row, TDateText::ShortDate(item.LastAccessed));
    }
    ShowDomainDetails();
    // added is false when IgnoreDomains returned nothing, and then no merge runs.
    if (added) ShowMergedList();
}

void TFrameFlashCookieIgnoreList::ShowMergedList() {
    // The file may hold what another copy of the program changed meanwhile: the rows
    // follow the list as the last change left it.
    const std::vector<std::string> names = TIgnoreListJobs::IgnoredDomains();
    TDomainList listed;
    listed.Assign(names);
    // Walks backwards so that removing a row leaves the indexes still to visit unchanged; with
    // rows 0 to 3, removing row 2 leaves rows 0 and 1 where they were.
    for (int row = Rows().Count() - 1; row >= 0; --row) {
        if (listed.Contains(Rows().Item(row).DomainName)) continue;
        if (OnDomainIgnoreChanged) {
            TDomainItem& item = Rows().Item(row);
            item.Ignored = false;
            OnDomainIgnoreChanged(item);
        }
        // The details panel is emptied before its row goes.
        if (ItemIndex() == row) ClearDomainDetails();
        Rows().RemoveRow(row);
    }
    const QString unknown = tr("Unknown");
    for (const std::string& domain : names) {
        // A name that already has a row keeps it, along with any totals it holds.
        if (Rows().IndexOfDomain(domain) >= 0) continue;
        auto item = std::make_unique<TDomainItem>();
        item->DomainName = domain;
        Rows().AddRow(std::move(item), unknown);
    }
}

void TFrameFlashCookieIgnoreList::UnignoreDomainAt(int index) {
    // An index outside the rows does nothing.
    if (index < 0 || index >= Rows().Count()) return;
    // The name is copied, as the row is removed below.
    const std::string domain = Rows().Item(index).DomainName;
    TIgnoreListJobs::UnignoreDomains({domain});
    if (OnDomainIgnoreChanged) {
        TDomainItem& item = Rows().Item(index);
        item.Ignored = false;
        OnDomainIgnoreChanged(item);
    }
    ClearDomainDetails();
    Rows().RemoveRow(index);
    // The removed row was the selection, so the page is left with nothing selected.
    SetItemIndex(-1);
}

void TFrameFlashCookieIgnoreList::ActOnSelectedDomain() {
    const int selected = ItemIndex();
    if (selected >= 0) UnignoreDomainAt(selected);
}

void TFrameFlashCookieIgnoreList::ShowDomainDetails() {
    const int selected = ItemIndex();
    if (selected < 0) return;
    FillDomainDetails(Rows().Item(selected));
    BtUnignoreCookie->SetIsEnabled(true);
}

bool TFrameFlashCookieIgnoreList::ClearIgnoreList() {
    // Without a file there is nothing to delete: returns true and leaves the rows as they are.
    if (!TIgnoreListJobs::IgnoreListExists()) return true;
    std::string reason;
    if (!TIgnoreListJobs::ClearIgnoredDomains(reason)) return false;
    ClearDomainDetails();
    // Always removes row 0, announcing each row, until none is left.
    while (Rows().Count() > 0) {
        if (OnDomainIgnoreChanged) {
            TDomainItem& item = Rows().Item(0);
            item.Ignored = false;
            OnDomainIgnoreChanged(item);
        }
        Rows().RemoveRow(0);
    }
    // The unreadable file is gone, so saves are no longer held back by the old read error.
    FLoadError.clear();
    return true;
}
