#include "pages/TFrameFlashCookieIgnoreList.h"

#include <mutex>

#include "ignore/IgnoreList.h"
#include "pages/TDateText.h"
#include "platform/DataFileError.h"
#include "platform/Platform.h"

TFrameFlashCookieIgnoreList::TFrameFlashCookieIgnoreList(QWidget* owner)
    : TFrameTarnwickIgnoreBase(owner) {
    setObjectName(QStringLiteral("FrameFlshCookieIgnoreList"));
    connect(ListView1, &QAbstractItemView::clicked, this, [this] { ShowDomainDetails(); });
    URLLabel1->hide();
    LbNoteLine1->setText(QStringLiteral(
        "Note: Select a cookie and click \u201Cunignore\u201D to remove a flash cookie from the "
        "ignore list."));
    LbNoteLine1->adjustSize();
    LbNoteLine2->setText(
        QStringLiteral("These cookies will be deleted the next time you run Lorvane."));
    LbNoteLine2->adjustSize();
    Image2->hide();
    BtUnignoreCookie->SetPicture(BtUnignoreCookie->ImgNormal());
    BtIgnoreCookie->hide();
    try {
        LoadIgnoreListFile();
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
    if (!FLoaded) {
        FLoaded = true;
        LoadIgnoredDomains();
    }
}

void TFrameFlashCookieIgnoreList::Save() {
    if (!FLoadError.empty())
        throw TDataFileError(IgnoreListFile(),
                             "the file could not be read when Lorvane started, so it is left "
                             "unchanged (" +
                                 FLoadError + ")");
    SaveIgnoreListFile();
}

void TFrameFlashCookieIgnoreList::LoadIgnoredDomains() {
    const QString unknown = QStringLiteral("Unknown");
    for (const std::string& domain : IgnoredDomains.Items()) {
        auto item = std::make_unique<TDomainItem>();
        item->DomainName = domain;
        Rows().AddRow(std::move(item), unknown);
    }
}

void TFrameFlashCookieIgnoreList::AddIgnoredDomain(TDomainItem& item) {
    if (!FLoaded) {
        FLoaded = true;
        LoadIgnoredDomains();
    }
    const int row = Rows().IndexOfDomain(item.DomainName);
    if (row < 0) {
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
    if (IsDomainIgnored(item.DomainName)) return;
    {
        std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
        IgnoredDomains.Add(item.DomainName);
    }
    Save();
}

void TFrameFlashCookieIgnoreList::UnignoreDomainAt(int index) {
    if (index < 0 || index >= Rows().Count()) return;
    const std::string domain = Rows().Item(index).DomainName;
    const int entry = IgnoredDomains.IndexOf(domain);
    if (entry >= 0) {
        {
            std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
            IgnoredDomains.Delete(entry);
        }
        Save();
    }
    if (OnDomainIgnoreChanged) {
        TDomainItem& item = Rows().Item(index);
        item.Ignored = false;
        OnDomainIgnoreChanged(item);
    }
    ClearDomainDetails();
    Rows().RemoveRow(index);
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
    const std::string path = IgnoreListFile();
    if (platform::KindOfPath(path) == platform::PathKind::Missing) return true;
    std::string reason;
    if (!platform::DeleteDataFile(path, reason)) return false;
    ClearDomainDetails();
    while (Rows().Count() > 0) {
        if (OnDomainIgnoreChanged) {
            TDomainItem& item = Rows().Item(0);
            item.Ignored = false;
            OnDomainIgnoreChanged(item);
        }
        Rows().RemoveRow(0);
    }
    {
        std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
        IgnoredDomains.Clear();
    }
    // With the list cleared and the file gone, later saves may write a new file.
    FLoadError.clear();
    return true;
}
