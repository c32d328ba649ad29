/*
 * Starts other processes, waits for them and brings back what they wrote. External programs write
 * into two files of a fresh scratch folder, which are read once the program has ended; a forked
 * copy of the test sends its result through a pipe. The helpers for the command line and for PDF
 * files only build argument lists for the first way.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

#include "platform/common/Files.h"
#include "support/ProjectTest.h"

namespace ravo {

ProcessResult runProgram(std::vector<std::string> arguments) {
  const std::string folder = scratchFolder();
  const std::string output = folder + "output";
  const std::string errors = folder + "errors";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, 0600);

  std::vector<char*> argv;
  // argv points into the strings of arguments, which must hold at least the program's name and
  // stay unchanged until the spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + arguments.front());

  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, fileContent(output), fileContent(errors)};
}

ProcessResult runCli(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), programFolder() + "ravo-cli");
  return runProgram(std::move(arguments));
}

std::string runInChild(const std::function<std::string()>& work) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    ::close(pipe[0]);
    const std::string result = work();
    // write may take only part of a long result, so the rest is sent from where it stopped.
    for (std::size_t written = 0; written < result.size();) {
      const ssize_t count = ::write(pipe[1], result.data() + written, result.size() - written);
      if (count <= 0) ::_exit(1);
      written += static_cast<std::size_t>(count);
    }
    // Neither the test framework nor the objects of the parent must see the end of the copy.
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string result;
  std::array<char, 1 << 12> block;
  // Reads to the end before waiting: a child with more text than the pipe holds would otherwise
  // block in write and never exit. The end comes only because the parent has closed its own write
  // end. An interrupted read is repeated.
  while (const ssize_t count = ::read(pipe[0], block.data(), block.size())) {
    if (count < 0 && errno != EINTR) break;
    if (count > 0) result.append(block.data(), static_cast<std::size_t>(count));
  }
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "the child process died";
}

std::string pdfText(const std::string& path) {
  return runProgram({"pdftotext", "-layout", path, "-"}).output;
}

}  // namespace ravo
