// The rows of a domain list: each row owns the TDomainItem it shows and carries the
// text of its Date column. The list is either in insertion order or in text order; in
// text order it stays sorted by caption as rows are added.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "report/TDomainItem.h"

class TDomainListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDomainListModel(QObject* parent = nullptr);
    ~TDomainListModel() override;

    int Count() const { return static_cast<int>(FRows.size()); }
    TDomainItem& Item(int row) { return *FRows.at(static_cast<size_t>(row)).Item; }
    const TDomainItem& Item(int row) const { return *FRows.at(static_cast<size_t>(row)).Item; }
    const QString& Caption(int row) const { return FRows.at(static_cast<size_t>(row)).Caption; }
    const QString& DateText(int row) const { return FRows.at(static_cast<size_t>(row)).DateText; }

    // Adds a row whose caption is the item's DomainName: at the end, or at its sorted
    // place in text order. Returns the row's index.
    int AddRow(std::unique_ptr<TDomainItem> item, const QString& dateText);
    // Replaces every row at once (one reset of the view), keeping the given order unless
    // the list is in text order.
    struct NewRow {
        std::unique_ptr<TDomainItem> Item;
        QString DateText;
    };
    void ReplaceRows(std::vector<NewRow> rows);
    void SetDateText(int row, const QString& dateText);
    // Removes the row and frees its item.
    void RemoveRow(int row);
    void Clear();

    // The first row whose caption equals domain exactly (letter case significant), or -1.
    int IndexOfDomain(const std::string& domain) const;

    bool TextOrder() const { return FTextOrder; }
    // Sorts by caption as the user's locale compares texts (letter case significant) and
    // keeps that order for later rows; nothing happens when already in text order.
    void EnterTextOrder();
    // Leaves text order (no row moves) and sorts once with CompareByAccessDate.
    void SortByDate();
    // Negative, zero or positive: rows without an access date go after the others,
    // dated rows oldest first.
    static int CompareByAccessDate(const TDomainItem& a, const TDomainItem& b);
    static QString CaptionOf(const TDomainItem& item);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        std::unique_ptr<TDomainItem> Item;
        QString Caption;
        QString DateText;
    };
    template <typename Less>
    void Reorder(Less less);
    size_t SortedPosition(const QString& caption) const;

    std::vector<Row> FRows;
    bool FTextOrder = false;
    // First row of each domain; rebuilt on demand after rows moved.
    mutable std::unordered_map<std::string, int> FFirstRow;
    mutable bool FIndexValid = true;
};
