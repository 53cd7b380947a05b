/*
 * Creates files by way of a draft beside the target, which a rename then puts in place, and moves
 * damaged files to a free name.
 */
#include "engine/storage/private_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/base/log.h"

namespace quorvel {
namespace {

bool isThere(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// A partial write counts as a failure. The sync comes before the rename, or a crash could leave
// the final name on a file without its content.
bool writeDurably(int file, std::string_view content) {
  return content.empty() || (write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0);
}

}  // namespace

bool createPrivateFile(const std::string& path, std::string_view content) {
  if (isThere(path)) return true;
  std::error_code ignored;  // Shows when the file cannot be made.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

  std::string draft = path + ".XXXXXX";
  const int file = mkstemp(draft.data());  // Mode 0600.
  if (file < 0) return false;
  const bool created = writeDurably(file, content) && std::rename(draft.c_str(), path.c_str()) == 0;
  close(file);
  if (!created) unlink(draft.c_str());
  return created;
}

std::optional<std::string> setAside(const std::string& path) {
  std::string aside = path + ".damaged";
  // The names tried are path.damaged, path.damaged2, path.damaged3 and so on.
  for (int number = 2; isThere(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
  if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
  logWarning("{} cannot be read and is kept as {}", path, aside);
  return aside;
}

}  // namespace quorvel
