// The error of a domain name that fci.lvn cannot hold and read back unchanged (a line
// break, a NUL, a leading byte-order mark, text the file's form cannot encode); its text
// says why. Nothing is saved when it is thrown.
#pragma once

#include <stdexcept>

class TDomainNameError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
