#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/common/Status.h"

// Every function here takes "\" as well as "/" between folders.

namespace ravo {

/// The path as the operating system wants it.
std::string nativePath(std::string_view path);
/// Joins with exactly one separator.
std::string joinPath(std::string_view folder, std::string_view name);
std::string fileNameOf(std::string_view path);
/// Without a separator at its end; empty for a bare file name.
std::string folderOf(std::string_view path);

/// Whether the name stays inside the folder it is joined to: not empty, no separator, not "." or "..".
bool isPlainFileName(std::string_view name);
/// Makes a file name of any text by replacing what file systems do not allow, and shortening it.
std::string safeFileName(std::string_view text);

bool fileExists(std::string_view path);
/// Whether there is anything at the path, of whatever kind.
bool pathExists(std::string_view path);
bool isSameFile(std::string_view a, std::string_view b);

// Full paths, sorted by name.
std::vector<std::string> listFiles(std::string_view folder);
std::vector<std::string> listFolders(std::string_view folder);

Status readFile(std::string_view path, std::string& content);
/// For files that can be made again. A write that fails halfway leaves no file; one that cannot open the
/// file leaves it as it was.
Status writeFile(std::string_view path, std::string_view content);
/// Refuses a path that exists, also as a link. A failed write leaves no file.
Status writeNewFile(std::string_view path, std::string_view content);
/// Writes a new file, syncs it and renames it: whatever happens, the path holds the old or the new content.
Status replaceFileSafely(std::string_view path, std::string_view content);
Status createFolders(std::string_view path);
bool removeFile(std::string_view path);

// Each of these folders ends with a separator.

/// Private to the process and removed when it ends.
std::string tempFolder();
/// Where the running program lies.
std::string programFolder();
/// The value of RAVO_DATA, else the data that was installed with the program.
std::string dataFolder();

}  // namespace ravo
