// Prints what Flash cookies hold as the command-line program shows it: per file its path,
// the shared object's name and encoding, then its values as an indented tree and the
// fault of a file that could not be read to its end; or the same as JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "content/TSolFile.h"

class ContentsPrinter {
public:
    static void PrintText(std::ostream& out, const TSolFile& file);
    // One file as a JSON object: file, name, encoding, values, and error when there is one.
    static nlohmann::ordered_json Json(const TSolFile& file);
};
