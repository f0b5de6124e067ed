// The folder of the program's own data files.
#pragma once

#include <string>

// The user's local application data folder + "Quillory/Lorvane", no trailing separator.
std::string ProgramDataFolder();
