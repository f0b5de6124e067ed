// The name of the temporary file that a save of a data file writes beside it and renames
// over it, the same on every system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// ".<name>.lorvane-save-" and six characters of [A-Za-z0-9] taken from random: hidden, and
// marked as the program's own, so that no name a user gives a file (a backup such as
// "fci.lvn.backup") is ever one. Only the save that created such a file removes it, and
// only when that save fails; a save that is killed may leave one behind.
std::string SaveTemporaryName(std::string_view name, uint64_t random);

// ".lorvane-restore-" and twelve characters of [A-Za-z0-9] taken from random: the name a
// restore writes a file under beside its place, as long whatever the file's own name, so
// that every name a store can hold can be restored.
std::string RestoreTemporaryName(uint64_t random);

}  // namespace platform
