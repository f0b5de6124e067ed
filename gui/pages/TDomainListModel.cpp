#include "pages/TDomainListModel.h"

#include <algorithm>
#include <numeric>

TDomainListModel::TDomainListModel(QObject* parent) : QAbstractTableModel(parent) {}

TDomainListModel::~TDomainListModel() = default;

QString TDomainListModel::CaptionOf(const TDomainItem& item) {
    // Names that are not valid UTF-8 are shown with replacement characters.
    return QString::fromUtf8(item.DomainName.data(),
                             static_cast<qsizetype>(item.DomainName.size()));
}

size_t TDomainListModel::SortedPosition(const QString& caption) const {
    // After every row that does not sort behind the new caption.
    auto found = std::upper_bound(FRows.begin(), FRows.end(), caption,
                                  [](const QString& text, const Row& row) {
                                      return QString::localeAwareCompare(text, row.Caption) < 0;
                                  });
    return static_cast<size_t>(found - FRows.begin());
}

int TDomainListModel::AddRow(std::unique_ptr<TDomainItem> item, const QString& dateText) {
    Row row{std::move(item), QString(), dateText};
    row.Caption = CaptionOf(*row.Item);
    const size_t position = FTextOrder ? SortedPosition(row.Caption) : FRows.size();
    const int index = static_cast<int>(position);
    beginInsertRows(QModelIndex(), index, index);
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
    FRows.clear();
    FRows.reserve(rows.size());
    for (NewRow& row : rows) {
        Row made{std::move(row.Item), QString(), std::move(row.DateText)};
        made.Caption = CaptionOf(*made.Item);
        FRows.push_back(std::move(made));
    }
    if (FTextOrder)
        std::stable_sort(FRows.begin(), FRows.end(), [](const Row& a, const Row& b) {
            return QString::localeAwareCompare(a.Caption, b.Caption) < 0;
        });
    FFirstRow.clear();
    FIndexValid = false;
    endResetModel();
}

void TDomainListModel::SetDateText(int row, const QString& dateText) {
    FRows.at(static_cast<size_t>(row)).DateText = dateText;
    const QModelIndex cell = index(row, 1);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void TDomainListModel::RemoveRow(int row) {
    if (row < 0 || row >= Count()) return;
    beginRemoveRows(QModelIndex(), row, row);
    FRows.erase(FRows.begin() + row);
    FIndexValid = false;
    endRemoveRows();
}

void TDomainListModel::Clear() {
    if (FRows.empty()) return;
    beginResetModel();
    FRows.clear();
    FFirstRow.clear();
    FIndexValid = true;
    endResetModel();
}

int TDomainListModel::IndexOfDomain(const std::string& domain) const {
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
    // Moves the rows while keeping the view's selection on the same items.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<size_t> order(FRows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return less(FRows[a], FRows[b]); });
    std::vector<Row> sorted;
    sorted.reserve(FRows.size());
    std::vector<int> newIndexOf(FRows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        newIndexOf[order[i]] = static_cast<int>(i);
        sorted.push_back(std::move(FRows[order[i]]));
    }
    FRows = std::move(sorted);
    FIndexValid = false;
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
    Reorder([](const Row& a, const Row& b) {
        return QString::localeAwareCompare(a.Caption, b.Caption) < 0;
    });
}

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
    // consistent: undated rows behind all dated ones, keeping their order among them.
    Reorder([](const Row& a, const Row& b) {
        const bool aDated = a.Item->LastAccessed > 0;
        const bool bDated = b.Item->LastAccessed > 0;
        if (aDated != bDated) return aDated;
        return aDated && a.Item->LastAccessed < b.Item->LastAccessed;
    });
}

int TDomainListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

int TDomainListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant TDomainListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count() || role != Qt::DisplayRole) return {};
    const Row& row = FRows[static_cast<size_t>(index.row())];
    return index.column() == 0 ? row.Caption : row.DateText;
}
