/*
 * Keeps the domain rows as a vector of owned items whose caption and date texts are made on first
 * use, and serves them to views as a flat two-column table. Every change to the rows raises
 * FGeneration, so an order sorted on another thread can be recognised as stale when it arrives.
 * FFirstRow maps a domain name to its first row. Appends keep that map current; other moves mark
 * it invalid through FIndexValid, and IndexOfDomain rebuilds it on the next lookup. Every reorder
 * goes through ApplyOrder, which moves the rows and remaps persistent indexes so the view's
 * selection follows the items.
 */
#include "pages/TDomainListModel.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <numeric>

#include "common/TWindowThreadSynchronizer.h"
#include "pages/TDateText.h"
#include "pages/TThreadCaptionSorter.h"

TDomainListModel::TDomainListModel(QObject* parent) : QAbstractTableModel(parent) {}

TDomainListModel::~TDomainListModel() = default;

QString TDomainListModel::CaptionOf(const TDomainItem& item) {
    return CaptionOf(item.DomainName);
}

QString TDomainListModel::CaptionOf(const std::string& domain) {
    // Names that are not valid UTF-8 are shown with replacement characters.
    return QString::fromUtf8(domain.data(), static_cast<qsizetype>(domain.size()));
}

// Ties return false, so stable sorts and upper_bound keep equal captions in insertion order.
bool TDomainListModel::CaptionLess(const QString& a, const QString& b) {
    return QString::localeAwareCompare(a, b) < 0;
}

// The cache is filled on first use; Row's text fields are mutable so that const callers such as
// data() can fill them.
const QString& TDomainListModel::CaptionAt(const Row& row) {
    if (!row.Caption) row.Caption = CaptionOf(*row.Item);
    return *row.Caption;
}

const QString& TDomainListModel::DateTextAt(const Row& row) {
    if (!row.DateText) row.DateText = TDateText::ShortDate(row.Item->LastAccessed);
    return *row.DateText;
}

// The binary search relies on FRows already being in caption order, which text order keeps, and
// makes captions only for the rows it probes. An equal caption goes after the existing ones:
// adding a.com to [a.com, b.com] gives position 1.
size_t TDomainListModel::SortedPosition(const QString& caption) const {
    // After every row that does not sort behind the new caption.
    auto found = std::upper_bound(
        FRows.begin(), FRows.end(), caption,
        [](const QString& text, const Row& row) { return CaptionLess(text, CaptionAt(row)); });
    return static_cast<size_t>(found - FRows.begin());
}

int TDomainListModel::AddRow(std::unique_ptr<TDomainItem> item, const QString& dateText) {
    Row row{std::move(item), std::nullopt, dateText};
    // Outside text order every row is appended.
    const size_t position = FTextOrder ? SortedPosition(CaptionAt(row)) : FRows.size();
    const int index = static_cast<int>(position);
    beginInsertRows(QModelIndex(), index, index);
    // Raised for appends too, so that a caption order computed on the sorter's thread, which
    // covers only the old rows, is rejected.
    ++FGeneration;
    // An append leaves earlier rows in place, so a valid map only gains this name; try_emplace
    // keeps an earlier row of the same name as the first. An insertion shifts later rows, so the
    // map is dropped for a rebuild.
    if (position == FRows.size()) {
        if (FIndexValid) FFirstRow.try_emplace(row.Item->DomainName, index);
    } else {
        FIndexValid = false;
    }
    FRows.insert(FRows.begin() + static_cast<std::ptrdiff_t>(position), std::move(row));
    endInsertRows();
    return index;
}

void TDomainListModel::ReplaceRows(std::vector<NewRow> rows) {
    beginResetModel();
    ++FGeneration;
    FRows.clear();
    FRows.reserve(rows.size());
    for (NewRow& row : rows)
        FRows.push_back(Row{std::move(row.Item), std::nullopt, std::move(row.DateText)});
    // Short lists are sorted before the reset so the view sees them sorted at once. Longer ones
    // are shown in the given order, and SortByCaption sorts them after the reset, on a thread.
    const bool sortHere = FTextOrder && Count() <= SortInPlaceRows;
    if (sortHere)
        std::stable_sort(FRows.begin(), FRows.end(), [](const Row& a, const Row& b) {
            return CaptionLess(CaptionAt(a), CaptionAt(b));
        });
    FFirstRow.clear();
    FIndexValid = false;
    endResetModel();
    if (FTextOrder && !sortHere) SortByCaption();
}

void TDomainListModel::SetDateText(int row, const QString& dateText) {
    // at() throws on a bad row rather than writing outside the vector; only the Date cell is
    // repainted.
    FRows.at(static_cast<size_t>(row)).DateText = dateText;
    const QModelIndex cell = index(row, 1);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void TDomainListModel::RemoveRow(int row) {
    // An out-of-range row is ignored.
    if (row < 0 || row >= Count()) return;
    beginRemoveRows(QModelIndex(), row, row);
    ++FGeneration;
    FRows.erase(FRows.begin() + row);
    FIndexValid = false;
    endRemoveRows();
}

void TDomainListModel::Clear() {
    if (FRows.empty()) return;
    beginResetModel();
    ++FGeneration;
    FRows.clear();
    FFirstRow.clear();
    // The empty map is correct for an empty list, so the index counts as valid.
    FIndexValid = true;
    endResetModel();
}

int TDomainListModel::IndexOfDomain(const std::string& domain) const {
    // The rebuild is one pass in row order, so for a duplicate name try_emplace keeps the lowest
    // row.
    if (!FIndexValid) {
        FFirstRow.clear();
        for (size_t i = 0; i < FRows.size(); ++i)
            FFirstRow.try_emplace(FRows[i].Item->DomainName, static_cast<int>(i));
        FIndexValid = true;
    }
    auto found = FFirstRow.find(domain);
    return found == FFirstRow.end() ? -1 : found->second;
}

template <typename Less>
void TDomainListModel::Reorder(Less less) {
    // A permutation of indices is sorted rather than the rows, because ApplyOrder needs to know
    // where each old row goes.
    std::vector<size_t> order(FRows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return less(FRows[a], FRows[b]); });
    ApplyOrder(order);
}

void TDomainListModel::ApplyOrder(const std::vector<size_t>& order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    ++FGeneration;
    std::vector<Row> sorted;
    sorted.reserve(FRows.size());
    // newIndexOf inverts order: order[i] is the old row that lands at i. For example, order
    // [2,0,1] gives newIndexOf [1,2,0].
    std::vector<int> newIndexOf(FRows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        newIndexOf[order[i]] = static_cast<int>(i);
        sorted.push_back(std::move(FRows[order[i]]));
    }
    FRows = std::move(sorted);
    FIndexValid = false;
    // The persistent indexes still carry their old rows here and are remapped between the two
    // layout signals, so the selection stays on the same items.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.append(old.isValid() ? index(newIndexOf[static_cast<size_t>(old.row())], old.column())
                                   : QModelIndex());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TDomainListModel::EnterTextOrder() {
    if (FTextOrder) return;
    FTextOrder = true;
    SortByCaption();
}

void TDomainListModel::SortByCaption() {
    // Short lists are sorted synchronously, making every caption on this thread.
    if (Count() <= SortInPlaceRows) {
        Reorder([](const Row& a, const Row& b) { return CaptionLess(CaptionAt(a), CaptionAt(b)); });
        return;
    }
    // Raising the generation makes the pending hand-over find its order stale, and
    // TakeCaptionOrder then starts one new sort. Repeated calls during a sort therefore lead to
    // one re-sort, not one each.
    if (FSortPending) {
        // The order on its way is stale now; a new sort follows its hand-over.
        ++FGeneration;
        return;
    }
    // Only the names are copied for the thread; the rows stay here and may change meanwhile.
    std::vector<std::string> names;
    names.reserve(FRows.size());
    for (const Row& row : FRows) names.push_back(row.Item->DomainName);
    // Any sort before has handed its order over: only the end of its thread is waited for.
    FSorter.reset();
    FSortPending = true;
    FSorter = TThreadCaptionSorter::Create(
        std::move(names),
        [this, generation = FGeneration](std::vector<QString>& captions,
                                         std::vector<size_t>& order) {
            TakeCaptionOrder(generation, captions, order);
        },
        TWindowThreadSynchronizer::For(this));
}

void TDomainListModel::TakeCaptionOrder(uint64_t generation, std::vector<QString>& captions,
                                        std::vector<size_t>& order) {
    // Cleared first, so that a stale result or a return to date order leaves no sort marked as
    // pending.
    FSortPending = false;
    if (!FTextOrder) return;
    if (generation != FGeneration) {
        // The rows changed while they were sorted: sort them again, once this hand-over
        // has returned and its thread can end.
        FSortPending = true;
        // The flag stays set until the queued call runs, so a SortByCaption in between only raises
        // the generation instead of starting another thread.
        QMetaObject::invokeMethod(
            this,
            [this] {
                FSortPending = false;
                if (FTextOrder) SortByCaption();
            },
            Qt::QueuedConnection);
        return;
    }
    // With the generation unchanged, the captions line up with FRows by index; captions already
    // made here are kept and the thread's fill the rest.
    for (size_t i = 0; i < FRows.size(); ++i)
        if (!FRows[i].Caption) FRows[i].Caption = std::move(captions[i]);
    ApplyOrder(order);
}

// A row is undated when LastAccessed is not above zero, which includes NaN. a is checked first, so
// two undated items give 1.
int TDomainListModel::CompareByAccessDate(const TDomainItem& a, const TDomainItem& b) {
    if (!(a.LastAccessed > 0)) return 1;
    if (!(b.LastAccessed > 0)) return -1;
    if (a.LastAccessed > b.LastAccessed) return 1;
    if (a.LastAccessed < b.LastAccessed) return -1;
    return 0;
}

void TDomainListModel::SortByDate() {
    FTextOrder = false;
    // A strict ordering that agrees with CompareByAccessDate wherever that one is
    // consistent: undated rows behind all dated ones, keeping their order among them. The
    // keys are read out first: side by side they sort several times faster than through
    // the rows' items.
    struct Key {
        bool Dated;
        TDateTime Accessed;
    };
    std::vector<Key> keys;
    keys.reserve(FRows.size());
    for (const Row& row : FRows)
        keys.push_back({row.Item->LastAccessed > 0, row.Item->LastAccessed});
    std::vector<size_t> order(FRows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        // Dated rows come before undated ones and sort by ascending time; two undated rows compare
        // false both ways, so the stable sort keeps their order. For example, accessed values [5,
        // 0, 3] sort to [3, 5, 0].
        if (keys[a].Dated != keys[b].Dated) return keys[a].Dated;
        return keys[a].Dated && keys[a].Accessed < keys[b].Accessed;
    });
    ApplyOrder(order);
}

int TDomainListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : Count();
}

int TDomainListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant TDomainListModel::data(const QModelIndex& index, int role) const {
    // Indexes outside the rows give an empty value for every role.
    if (!index.isValid() || index.row() >= Count()) return {};
    const Row& row = FRows[static_cast<size_t>(index.row())];
    const bool ignored = row.Item->Ignored;
    switch (role) {
        case Qt::DisplayRole:
            return index.column() == 0 ? CaptionAt(row) : DateTextAt(row);
        case Qt::ToolTipRole:
            // The domain's whole name: the column cuts a long one.
            if (index.column() != 0) return {};
            return ignored ? tr("%1 (ignored: its cookies are kept)").arg(CaptionAt(row))
                           : CaptionAt(row);
        case Qt::AccessibleTextRole:
            if (index.column() != 0 || !ignored) return {};
            return tr("%1, ignored").arg(CaptionAt(row));
        case Qt::ForegroundRole:
            if (!ignored) return {};
            return QColor(112, 112, 120);
        case Qt::FontRole: {
            if (!ignored) return {};
            QFont font = TDateText::ListFont();
            font.setItalic(true);
            return font;
        }
        default:
            return {};
    }
}

QVariant TDomainListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Any section other than 0 and 1 gets an empty value.
    return section == 0 ? tr("Domain") : section == 1 ? tr("Date") : QVariant();
}

void TDomainListModel::ItemChanged(int row) {
    if (row < 0 || row >= Count()) return;
    // Both columns are repainted, because the Ignored mark sets the colour and font of the whole
    // row.
    emit dataChanged(index(row, 0), index(row, 1));
}
