// Prints what Flash cookies hold as the command-line program shows it: per file its path
// and store, the shared object's name and encoding, then its values as an indented tree
// and the fault or limit that ended the reading of a file before its end; or the same as
// JSON, written piece by piece so that a large file never stands in memory twice.
#pragma once

#include <ostream>
#include <string>

#include "content/TSolFile.h"

class ContentsPrinter {
public:
    static void PrintText(std::ostream& out, const TSolFile& file);
    // What ended the reading of file before its end ("cannot be read: ...", "malformed,
    // ...", "stopped at a limit of the reader, ..."); empty when it was read whole.
    static std::string Fault(const TSolFile& file);
    // One file as a JSON object (file, store, name, encoding, status, values, and error,
    // limit or notes when there are any), its first line at the given nesting level.
    static void PrintJson(std::ostream& out, const TSolFile& file, int level);
};
