#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Resources are found through ordered search paths; what the app saves goes into one writable folder. Folder names end
// in '/'. Everything here may be called from any thread.
namespace quorvel::files {

std::string executableFolder();
// The app's folder under the XDG data folder.
std::string defaultWritableFolder(std::string_view appName);
// Makes the folder, for its owner alone, if it is not there.
void setWritableFolder(std::string folder);
std::string writableFolder();

// Where the resources that ship with the program are. It is searched after all search paths.
void setBundleFolder(std::string folder);
std::string bundleFolder();
void setSearchPaths(std::vector<std::string> folders);
void addSearchPath(std::string folder, bool first = false);
std::vector<std::string> searchPaths();

// The full path of a file, or nothing. An absolute name is taken as it stands.
std::optional<std::string> find(std::string_view name);
bool exists(std::string_view name);
std::optional<std::string> read(std::string_view name);
// No more than the first `most` bytes, and all of a shorter file.
std::optional<std::string> readStart(std::string_view name, std::size_t most);

// These take full paths. write() makes the folders on the way, and replaces the file at one stroke or not at all.
bool write(const std::string& path, std::string_view content);
bool isFolder(const std::string& path);
bool makeFolders(const std::string& path);
bool remove(const std::string& path);  // a file, or a folder with all that is in it
bool rename(const std::string& from, const std::string& to);

// Logs, once for each name, that a resource is missing or corrupt.
void reportUnusable(std::string_view kind, std::string_view name);
// The names reported since the last call.
std::vector<std::string> takeUnusable();

}  // namespace quorvel::files
