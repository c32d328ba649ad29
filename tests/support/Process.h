#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ravo {

struct ProcessResult {
  /// -1 when a signal ended the program.
  int status = -1;
  std::string output;
  std::string errors;
};

/// Runs a program, which is looked for on the PATH unless its name holds a "/", and waits for it.
ProcessResult runProgram(std::vector<std::string> arguments);
/// Runs the ravo-cli that was built with the tests.
ProcessResult runCli(std::vector<std::string> arguments);
/// Runs the work in a copy of this process, which ends with it, and gives what the work returned; the text
/// says so when the copy died instead.
std::string runInChild(const std::function<std::string()>& work);
/// The text of a PDF file as it stands on the paper. Each page ends with a form feed.
std::string pdfText(const std::string& path);

}  // namespace ravo
