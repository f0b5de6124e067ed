// Where one Flash cookie file of a domain was found: its path and its store's name.
#pragma once

#include <string>

struct TSolLocation {
    std::string Path;
    std::string Store;
};
