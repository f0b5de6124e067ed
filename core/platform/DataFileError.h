// A data file of the program (settings or ignore list) that could not be read or written.
#pragma once

#include <stdexcept>
#include <string>

class TDataFileError : public std::runtime_error {
public:
    TDataFileError(std::string path, std::string reason)
        : std::runtime_error(path + ": " + reason),
          Path(std::move(path)),
          Reason(std::move(reason)) {}

    std::string Path;
    std::string Reason;
};
