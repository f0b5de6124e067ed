// One filter condition on cookie file records.
#pragma once

class TFDInfo;

class TFilters {
public:
    virtual ~TFilters() = default;
    virtual bool Accepts(const TFDInfo& info) const = 0;
};
