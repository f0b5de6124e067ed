#include "store/TFDList.h"

#include <iterator>
#include <stdexcept>
#include <string>

namespace {

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

int TFDList::Add(TFDInfo info) {
    FRecords.push_back(std::move(info));
    return Count() - 1;
}

TFDInfo& TFDList::Items(int index) {
    CheckIndex(index, Count());
    return FRecords[static_cast<size_t>(index)];
}

const TFDInfo& TFDList::Items(int index) const {
    CheckIndex(index, Count());
    return FRecords[static_cast<size_t>(index)];
}

void TFDList::Delete(int index) {
    CheckIndex(index, Count());
    FRecords.erase(FRecords.begin() + index);
}

void TFDList::Append(TFDList&& other) {
    if (FRecords.empty()) {
        FRecords = std::move(other.FRecords);
    } else {
        // Record by record, each source block freed as soon as it is emptied.
        while (!other.FRecords.empty()) {
            FRecords.push_back(std::move(other.FRecords.front()));
            other.FRecords.pop_front();
        }
    }
    other.FRecords.clear();
}
