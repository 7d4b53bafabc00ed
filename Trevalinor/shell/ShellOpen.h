#pragma once

// Opens a local file (the help page) in the desktop's program for its kind,
// as a file URL: the name never passes through a shell command line.

#include <string>

// False when the file does not exist or no program took it.
bool ShellOpenFile(const std::string& path);
