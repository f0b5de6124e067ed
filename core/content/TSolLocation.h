// Where one Flash cookie file of a domain was found: its path and its store's name, and
// the game it belongs to with when it was last saved.
#pragma once

#include <string>

#include "settings/DateTime.h"

struct TSolLocation {
    std::string Path;
    std::string Store;
    // The path of the game's SWF below the site's folder ("arcade/run.swf", '/' between
    // the folders); empty for a file in the site's folder itself.
    std::string Game;
    TDateTime Saved = 0;  // the file's last write, as the scan found it
};
