// An ordered list that owns its cookie file records. Records sit in blocks rather than
// one contiguous array, so a large list grows and joins without a second full copy.
#pragma once

#include <cstddef>
#include <deque>

#include "store/TFDInfo.h"

class TFDList {
public:
    TFDList() = default;
    // A deep copy: shares nothing with source.
    TFDList(const TFDList& source) = default;
    TFDList& operator=(const TFDList&) = default;
    TFDList(TFDList&&) noexcept = default;
    TFDList& operator=(TFDList&&) noexcept = default;

    // Appends a record and returns its index.
    int Add(TFDInfo info);
    // The record at index; std::out_of_range outside 0..Count()-1.
    TFDInfo& Items(int index);
    const TFDInfo& Items(int index) const;
    // Removes the record at index; later records move down by one.
    void Delete(int index);
    int Count() const { return static_cast<int>(FRecords.size()); }

    // Keeps, in their order, the records for which keep is true (one pass).
    template <typename Keep>
    void Compact(Keep keep) {
        size_t out = 0;
        for (size_t i = 0; i < FRecords.size(); ++i)
            if (keep(FRecords[i])) {
                if (out != i) FRecords[out] = std::move(FRecords[i]);
                ++out;
            }
        FRecords.resize(out);
    }

    void Append(TFDList&& other);

    auto begin() { return FRecords.begin(); }
    auto end() { return FRecords.end(); }
    auto begin() const { return FRecords.begin(); }
    auto end() const { return FRecords.end(); }

private:
    std::deque<TFDInfo> FRecords;
};
