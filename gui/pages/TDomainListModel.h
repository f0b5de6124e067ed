// The rows of a domain list: each row owns the TDomainItem it shows and carries the
// text of its Date column. The list is either in insertion order or in text order; in
// text order it stays sorted by caption as rows are added. A row's caption and date text
// are made when first asked for (a view asks only for the rows it shows), so a load of a
// hundred thousand rows costs no text work.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "report/TDomainItem.h"

class TThreadCaptionSorter;

class TDomainListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDomainListModel(QObject* parent = nullptr);
    ~TDomainListModel() override;

    int Count() const { return static_cast<int>(FRows.size()); }
    TDomainItem& Item(int row) { return *FRows.at(static_cast<size_t>(row)).Item; }
    const TDomainItem& Item(int row) const { return *FRows.at(static_cast<size_t>(row)).Item; }
    const QString& Caption(int row) const { return CaptionAt(FRows.at(static_cast<size_t>(row))); }
    const QString& DateText(int row) const {
        return DateTextAt(FRows.at(static_cast<size_t>(row)));
    }

    // Adds a row whose caption is the item's DomainName: at the end, or at its sorted
    // place in text order. Returns the row's index.
    int AddRow(std::unique_ptr<TDomainItem> item, const QString& dateText);
    // Replaces every row at once (one reset of the view), keeping the given order unless
    // the list is in text order. A row without a date text shows the item's access date.
    struct NewRow {
        std::unique_ptr<TDomainItem> Item;
        std::optional<QString> DateText;
    };
    void ReplaceRows(std::vector<NewRow> rows);
    void SetDateText(int row, const QString& dateText);
    // Tells the views that the item of row changed (its Ignored mark).
    void ItemChanged(int row);
    // Removes the row and frees its item.
    void RemoveRow(int row);
    void Clear();

    // The first row whose caption equals domain exactly (letter case significant), or -1.
    int IndexOfDomain(const std::string& domain) const;

    bool TextOrder() const { return FTextOrder; }
    // Sorts by caption as the user's locale compares texts (letter case significant) and
    // keeps that order for later rows; nothing happens when already in text order. A list
    // longer than SortInPlaceRows is sorted on a thread of its own: its rows move when the
    // order is handed over (SortPending until then), and are sorted again should they
    // change meanwhile. A load in text order sorts the same way.
    void EnterTextOrder();
    static constexpr int SortInPlaceRows = 20000;
    bool SortPending() const { return FSortPending; }
    // Leaves text order (no row moves) and sorts once with CompareByAccessDate.
    void SortByDate();
    // Negative, zero or positive: rows without an access date go after the others,
    // dated rows oldest first.
    static int CompareByAccessDate(const TDomainItem& a, const TDomainItem& b);
    static QString CaptionOf(const TDomainItem& item);
    static QString CaptionOf(const std::string& domain);
    // The order of text order: as the user's locale compares texts.
    static bool CaptionLess(const QString& a, const QString& b);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // An ignored domain's row is grey and italic, and says "ignored" to assistive
    // technology.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The columns "Domain" and "Date" (the view hides its header; assistive technology
    // reads them).
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Row {
        std::unique_ptr<TDomainItem> Item;
        mutable std::optional<QString> Caption;
        mutable std::optional<QString> DateText;
    };
    static const QString& CaptionAt(const Row& row);
    static const QString& DateTextAt(const Row& row);
    template <typename Less>
    void Reorder(Less less);
    // Moves the rows into order (the indices of the rows in their new order), keeping
    // the view's selection on the same items.
    void ApplyOrder(const std::vector<size_t>& order);
    size_t SortedPosition(const QString& caption) const;
    // Sorts by caption here, or on a thread when the list is long.
    void SortByCaption();
    void TakeCaptionOrder(uint64_t generation, std::vector<QString>& captions,
                          std::vector<size_t>& order);

    std::vector<Row> FRows;
    bool FTextOrder = false;
    // First row of each domain; rebuilt on demand after rows moved.
    mutable std::unordered_map<std::string, int> FFirstRow;
    mutable bool FIndexValid = true;
    // Counts the changes of the rows, so that an order sorted meanwhile is known stale.
    uint64_t FGeneration = 0;
    bool FSortPending = false;
    // Last: it goes first, so that no order is handed over to rows being destroyed.
    std::unique_ptr<TThreadCaptionSorter> FSorter;
};
