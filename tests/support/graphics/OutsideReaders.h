#pragma once

#include <string>
#include <utility>

namespace testSupport {

// The exit status and the output (stdout and stderr) of a shell command.
std::pair<int, std::string> runCommand(const std::string& command);

// The Illustrator operators the Illustrator port writes, as plain PostScript
// with the operand counts Illustrator gives them: put before an .ai file, it
// lets Ghostscript run the file.
const char* illustratorOperators();

// The golden file's text; with TREVALINOR_UPDATE_GOLDEN set in the
// environment the file is rewritten from the produced text first.
std::string golden(const std::string& path, const std::string& produced);

}  // namespace testSupport
