#pragma once

#include <set>
#include <string>
#include <string_view>

#include "app/cli/ConsolePrompts.h"
#include "platform/common/Files.h"
#include "platform/common/Status.h"
#include "platform/host/ProType.h"

namespace ravo {

/// Writes the results of the calculated project into a folder, and one line per zone to standard output.
class ResultWriter {
 public:
  /// `input` is the project file that was read; it is never replaced.
  ResultWriter(std::string folder, std::string input, ConsolePrompts& prompts)
      : folder_(std::move(folder)), input_(std::move(input)), prompts_(prompts) {}

  /// Writes every result as one generation, and gives the first failure. After a failure the folder holds the
  /// results of the run before whole, or, where the failure came while the files were renamed, none.
  Status write();

 private:
  void writeZone(CProElement& zone, const std::string& subfolder);
  void put(const std::string& name, std::string content);
  void note(const Status& status);
  /// Whether each zone folder of an earlier run that this one does not write can be removed: else it would
  /// stay beside the new results.
  Status checkEarlierZonesCanGo() const;
  /// Removes what an earlier run wrote into the zone folders and this one did not.
  Status removeEarlierResults() const;
  void removeResultsOfFailedRun();

  /// Taken before anything in the folder changes, and let go after the generation.
  FolderLock folderLock_;
  FileGeneration generation_;
  /// The zone folders that this run writes.
  std::set<std::string> zones_;
  std::set<std::string> written_;
  /// One line per zone, shown once the results are on the disk.
  std::string lines_;
  std::string folder_;
  std::string input_;
  ConsolePrompts& prompts_;
  Status status_;
};

/// Whether the last recalculation has found an error. Warnings do not count.
bool designHasErrors();

}  // namespace ravo
