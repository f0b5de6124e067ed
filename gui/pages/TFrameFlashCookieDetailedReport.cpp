#include "pages/TFrameFlashCookieDetailedReport.h"

#include <QScreen>
#include <algorithm>

#include "common/TColouredLabel.h"
#include "common/TFittedText.h"
#include "common/TTahomaFont.h"
#include "ignore/TDomainList.h"
#include "jobs/TOperations.h"
#include "report/TDomainReport.h"

namespace {

// The right edge of the room inside the details' panel.
constexpr int PanelRight = 499;

}  // namespace

TFrameFlashCookieDetailedReport::TFrameFlashCookieDetailedReport(QWidget* owner)
    : TFrameTarnwickIgnoreBase(owner) {
    setObjectName(QStringLiteral("FrameFlashCookieDetailedReport"));
    connect(ListView1, &QAbstractItemView::clicked, this, [this] { ShowDomainDetails(); });
    // A double click or Enter on a row (or a single click where the desktop activates so).
    connect(ListView1, &QAbstractItemView::activated, this, [this] { ShowContents(); });
    // Under the selected domain's dates, in the look of the page's other link.
    LbShowContents = new TURLLabel(tr("Show contents"), QString(), this);
    LbShowContents->setFont(TTahomaFont::Make(12, false, true));
    TColouredLabel::Paint(LbShowContents, Qt::white);
    LbShowContents->move(252, 214);
    LbShowContents->adjustSize();
    LbShowContents->OnClick = [this] { ShowContents(); };
    LbShowContents->hide();
    // Beside it, shown with it.
    LbBackUp = new TURLLabel(tr("Back up\u2026"), QString(), this);
    LbBackUp->setFont(LbShowContents->font());
    TColouredLabel::Paint(LbBackUp, Qt::white);
    LbBackUp->move(LbShowContents->geometry().right() + 14, 214);
    LbBackUp->adjustSize();
    LbBackUp->OnClick = [this] { BackUpSelected(); };
    LbBackUp->hide();
    // Beside those, shown with them (placed when shown: "Back up…" may be missing).
    LbCopyToRuffle = new TURLLabel(tr("Copy to Ruffle\u2026"), QString(), this);
    LbCopyToRuffle->setFont(LbShowContents->font());
    TColouredLabel::Paint(LbCopyToRuffle, Qt::white);
    LbCopyToRuffle->adjustSize();
    LbCopyToRuffle->OnClick = [this] { CopySelectedToRuffle(); };
    LbCopyToRuffle->hide();
    // Beside the Ignore button, always there: a backup may hold any domain.
    LbRestore = new TURLLabel(tr("Restore\u2026"), QString(), this);
    LbRestore->setFont(LbShowContents->font());
    TColouredLabel::Paint(LbRestore, Qt::white);
    LbRestore->move(404, 252);
    LbRestore->adjustSize();
    LbRestore->OnClick = [this] { RestoreBackup(); };
    LbRestore->setVisible(TOperations::BackupAvailable());
    // Between the cookie count and the dates, in the detail labels' colour and size.
    LbStores = TColouredLabel::Make(this, QString(), TTahomaFont::Make(12), Qt::white);
    LbStores->setGeometry(252, 140, DetailsWidth, 28);
    LbStores->setWordWrap(true);
    LbStores->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LbStores->hide();
    Image3->hide();
    BtIgnoreCookie->SetPicture(BtIgnoreCookie->ImgNormal());
    BtUnignoreCookie->hide();
}

TFrameFlashCookieDetailedReport::~TFrameFlashCookieDetailedReport() = default;

void TFrameFlashCookieDetailedReport::LoadCookieList(const TFDList* list) {
    if (!list) {
        LoadCookieList(nullptr, nullptr);
        return;
    }
    // One pass over the records through a hash index on the domain.
    const TDomainReport report(*list);
    LoadCookieList(list, &report);
}

void TFrameFlashCookieDetailedReport::LoadCookieList(const TFDList* list,
                                                     const TDomainReport* report) {
    if (list && !report) {
        LoadCookieList(list);
        return;
    }
    Rows().Clear();
    ClearDomainDetails();
    FStores.clear();
    LbStores->hide();
    BtIgnoreCookie->SetIsEnabled(false);
    if (list) {
        std::vector<TDomainListModel::NewRow> rows;
        rows.reserve(static_cast<size_t>(report->Count()));
        std::vector<std::string> ignored;
        // The ignore list is read once for all rows: asked row by row, its lock and the
        // folding of each name cost more than the rest of a large load.
        const TDomainList ignoredNow = TIgnoreListJobs::IgnoreSnapshot();
        const bool anyIgnored = !ignoredNow.Items().empty();
        // Flash Player's two stores alone need no word on where a domain was found.
        if (report->Stores().size() > TOperations::FlashPlayerStores().size())
            FStores = report->Stores();
        for (const TDomainItem& item : report->Items()) {
            auto row = std::make_unique<TDomainItem>(item);
            row->Ignored = anyIgnored && ignoredNow.Contains(row->DomainName);
            if (row->Ignored) ignored.push_back(row->DomainName);
            // The Date column's text is made when the row is first shown.
            rows.push_back({std::move(row), std::nullopt});
        }
        Rows().ReplaceRows(std::move(rows));
        // Each ignored domain goes to the ignore list page with its final totals, in the
        // order in which the domains first occur.
        for (const std::string& domain : ignored) {
            const int row = Rows().IndexOfDomain(domain);
            if (row >= 0 && OnDomainIgnoreChanged) OnDomainIgnoreChanged(Rows().Item(row));
        }
    }
    SetItemIndex(-1);
    LbShowContents->hide();
    LbBackUp->hide();
    LbCopyToRuffle->hide();
}

TFormSolContents* TFrameFlashCookieDetailedReport::ShowContents() {
    const int selected = ItemIndex();
    if (selected < 0 || TDomainReport::IsWholeStoreRow(Rows().Item(selected), FStores))
        return nullptr;
    auto* window = new TFormSolContents(Rows().Item(selected).DomainName, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Over the main window (not where the system puts a new window), on its screen.
    const QWidget* top = this->window();
    QRect place(QPoint(), window->size());
    place.moveCenter(top->geometry().center());
    if (const QScreen* screen = top->screen()) {
        const QRect room = screen->availableGeometry();
        place.moveRight(std::min(place.right(), room.right()));
        place.moveLeft(std::max(place.left(), room.left()));
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        place.moveTop(std::max(place.top(), room.top()));
    }
    window->move(place.topLeft());
    window->show();
    return window;
}

void TFrameFlashCookieDetailedReport::ActOnSelectedDomain() {
    const int selected = ItemIndex();
    if (!OnDomainIgnoreChanged || selected < 0) return;
    TDomainItem& item = Rows().Item(selected);
    if (TDomainReport::IsWholeStoreRow(item, FStores)) return;
    item.Ignored = true;
    // Whatever the change did (a name the list cannot hold, a file that cannot be read or
    // written), the mark is what the list holds afterwards: a row shown as kept is one
    // that the next deletion keeps.
    auto markAsListed = [&] {
        item.Ignored = TIgnoreListJobs::IsIgnored(item.DomainName);
        BtIgnoreCookie->SetIsEnabled(!item.Ignored);
        Rows().ItemChanged(Rows().IndexOfDomain(item.DomainName));
    };
    try {
        OnDomainIgnoreChanged(item);
    } catch (...) {
        markAsListed();
        throw;
    }
    markAsListed();
}

void TFrameFlashCookieDetailedReport::ShowDomainDetails() {
    const int selected = ItemIndex();
    if (selected < 0) return;
    const TDomainItem& item = Rows().Item(selected);
    FillDomainDetails(item);
    // A row the scan made knows at least one store.
    const bool showStores = !FStores.empty() && !item.Stores.empty();
    QStringList names;
    if (showStores)
        for (const std::string& name : TDomainReport::StoreNames(item, FStores))
            names << QString::fromStdString(name);
    // Over two lines below the count; more stores than fit are cut, all in the tooltip.
    TFittedText::Set(
        LbStores, showStores ? tr("Stores: %1").arg(names.join(QStringLiteral(", "))) : QString(),
        DetailsWidth, 2);
    LbStores->setVisible(showStores);
    // Flash Player's caches are no site: nothing to show, back up, copy or keep.
    const bool site = !TDomainReport::IsWholeStoreRow(item, FStores);
    BtIgnoreCookie->SetIsEnabled(site && !item.Ignored);
    LbShowContents->setVisible(site);
    LbBackUp->setVisible(site && TOperations::BackupAvailable());
    // After the last link of the line; where a language's words leave it no room there,
    // right of the Ignore button, above "Restore…", within the details' panel.
    const int after = (LbBackUp->isVisible() ? LbBackUp : LbShowContents)->geometry().right() + 14;
    if (after + LbCopyToRuffle->width() <= PanelRight)
        LbCopyToRuffle->move(after, LbShowContents->y());
    else
        LbCopyToRuffle->move(
            std::max(BtIgnoreCookie->geometry().right() + 4,
                     std::min(LbRestore->x(), PanelRight - LbCopyToRuffle->width())),
            LbRestore->y() - LbCopyToRuffle->height() - 1);
    LbCopyToRuffle->setVisible(site);
}

void TFrameFlashCookieDetailedReport::CopySelectedToRuffle() {
    const int selected = ItemIndex();
    if (selected < 0 || TDomainReport::IsWholeStoreRow(Rows().Item(selected), FStores)) return;
    RuffleCopy.Copy(this, Rows().Item(selected).DomainName);
}

void TFrameFlashCookieDetailedReport::BackUpSelected() {
    const int selected = ItemIndex();
    if (selected < 0 || (MayUseStores && !MayUseStores()) ||
        TDomainReport::IsWholeStoreRow(Rows().Item(selected), FStores))
        return;
    BackupRestore.BackUp(this, Rows().Item(selected).DomainName);
}

void TFrameFlashCookieDetailedReport::RestoreBackup() {
    if (MayUseStores && !MayUseStores()) return;
    if (BackupRestore.Restore(this) > 0 && OnRestored) OnRestored();
}

void TFrameFlashCookieDetailedReport::DomainUnignored(TDomainItem& item) {
    const int row = Rows().IndexOfDomain(item.DomainName);
    if (row < 0) return;
    Rows().Item(row).Ignored = false;
    Rows().ItemChanged(row);
    ShowDomainDetails();
}
