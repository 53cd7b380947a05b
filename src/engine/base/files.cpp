/*
 * Looks resources up through the search paths and then the bundle folder, and writes files so that
 * a reader sees either the old content or the new. Reading goes through find(), while writing
 * takes the path as given. The folders and the list of unusable names are shared state, which
 * every function copies or changes under one mutex that it holds only briefly.
 */
#include "engine/base/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <utility>

#include "engine/base/log.h"

namespace quorvel::files {
namespace {

namespace fs = std::filesystem;

// Guards the four variables below. It can't be locked twice by one thread, so functions that call
// each other here must not hold it.
std::mutex stateMutex;
std::string writable;
std::string bundle;
std::vector<std::string> searched;
std::set<std::string, std::less<>> unusable;

// Relative names are fixed against the current folder now, so a later change of folder doesn't
// move them. The closing slash lets a file name be appended directly.
std::string asFolder(std::string path) {
  std::error_code error;
  path = fs::absolute(path, error).string();
  return path.ends_with('/') ? path : path + '/';
}

// Asked for every picture and sound looked up, so it asks the system directly, without building a path object.
bool isFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// One write() may take only part of the content or be interrupted by a signal, so it goes on with
// what is left until nothing is.
bool writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::string executableFolder() {
  std::error_code error;
  return asFolder(fs::read_symlink("/proc/self/exe", error).parent_path());
}

std::string defaultWritableFolder(std::string_view appName) {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative or empty value is passed over in favour of the home folder.
  if (data && *data == '/') return fmt::format("{}/{}/", data, appName);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/{}/", home ? home : ".", appName);
}

void setWritableFolder(std::string folder) {
  folder = asFolder(std::move(folder));
  std::error_code error;
  // Only a folder made here has its permissions set; one that was there keeps its own.
  if (!isFolder(folder) && makeFolders(folder)) fs::permissions(folder, fs::perms::owner_all, error);
  const std::scoped_lock lock(stateMutex);
  writable = std::move(folder);
}

std::string writableFolder() {
  const std::scoped_lock lock(stateMutex);
  return writable;
}

void setBundleFolder(std::string folder) {
  const std::scoped_lock lock(stateMutex);
  bundle = asFolder(std::move(folder));
}

std::string bundleFolder() {
  const std::scoped_lock lock(stateMutex);
  return bundle;
}

void setSearchPaths(std::vector<std::string> folders) {
  for (std::string& folder : folders) folder = asFolder(folder);
  const std::scoped_lock lock(stateMutex);
  searched = std::move(folders);
}

void addSearchPath(std::string folder, bool first) {
  folder = asFolder(std::move(folder));
  const std::scoped_lock lock(stateMutex);
  // Adding a folder again moves it instead of listing it twice. The names match because both went
  // through asFolder().
  std::erase(searched, folder);
  searched.insert(first ? searched.begin() : searched.end(), std::move(folder));
}

std::vector<std::string> searchPaths() {
  const std::scoped_lock lock(stateMutex);
  return searched;
}

std::optional<std::string> find(std::string_view name) {
  // An absolute name is tried once, appended to nothing. For others the first folder that has the
  // file wins, so a search path can override the bundle.
  std::vector<std::string> folders{""};
  if (!name.starts_with('/')) {
    folders = searchPaths();
    folders.push_back(bundleFolder());
  }
  for (std::string& path : folders) {
    if (isFile(path.append(name))) return path;
  }
  return std::nullopt;
}

bool exists(std::string_view name) { return find(name).has_value(); }

// An empty file gives an empty string; nothing is returned only if the file can't be found or
// opened.
std::optional<std::string> read(std::string_view name) {
  const auto path = find(name);
  if (!path) return std::nullopt;
  std::ifstream file(*path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

std::optional<std::string> readStart(std::string_view name, std::size_t most) {
  const auto path = find(name);
  if (!path) return std::nullopt;
  std::ifstream file(*path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string start(most, '\0');
  file.read(start.data(), static_cast<std::streamsize>(most));
  // Cut to what was really read: asking 16 bytes of a 10-byte file gives 10.
  start.resize(static_cast<std::size_t>(file.gcount()));
  return start;
}

bool write(const std::string& path, std::string_view content) {
  makeFolders(fs::path(path).parent_path());
  // The draft lies beside the target, since a rename can replace a file at one stroke only within
  // one file system. mkstemp() fills in the X's in place.
  std::string draft = path + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return false;
  // The content must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  const bool whole = writeAll(descriptor, content) && fsync(descriptor) == 0;
  // close() stands first so that the descriptor is closed even when writing failed.
  if (close(descriptor) == 0 && whole && rename(draft, path)) return true;
  remove(draft);
  return false;
}

bool isFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool makeFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // Judged by the outcome, since create_directories() also returns false for a folder that already
  // exists.
  return isFolder(path);
}

// A path that doesn't exist counts as removed.
bool remove(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

bool rename(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

void reportUnusable(std::string_view kind, std::string_view name) {
  std::unique_lock lock(stateMutex);
  const bool isNew = unusable.emplace(name).second;
  // Let go before logging, so that this lock is never held while the log's lock is taken.
  lock.unlock();
  if (isNew) logError("The {} \"{}\" is missing or corrupt", kind, name);
}

std::vector<std::string> takeUnusable() {
  const std::scoped_lock lock(stateMutex);
  // The names are forgotten here, so one reported again later is logged again. They come out
  // sorted.
  const auto names = std::exchange(unusable, {});
  return {names.begin(), names.end()};
}

}  // namespace quorvel::files
