#include "app/util/zip_archive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "app/util/text.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

struct CloseArchive {
  void operator()(unzFile archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<void, CloseArchive>;

// Empty when the name cannot be read whole.
std::string entryName(unzFile archive) {
  std::array<char, 512> name{};
  unz_file_info info{};
  const int result = unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
  return result == UNZ_OK && info.size_filename < name.size() ? name.data() : "";
}

bool staysInside(std::string name) {
  std::ranges::replace(name, '\\', '/');
  return !name.empty() && name.front() != '/' && std::ranges::count(split(name, "/"), "..") == 0;
}

bool copyEntry(unzFile archive, const std::string& path, const char* password) {
  if (unzOpenCurrentFilePassword(archive, password) != UNZ_OK) return false;
  std::ofstream file(path, std::ios::binary);
  std::array<char, 8192> chunk;
  int length = 0;
  while (file && (length = unzReadCurrentFile(archive, chunk.data(), chunk.size())) > 0)
    file.write(chunk.data(), length);
  file.close();
  // Closing compares the checksum, which is what gives a wrong password away.
  return unzCloseCurrentFile(archive) == UNZ_OK && length == 0 && file.good();
}

bool extractEntry(unzFile archive, const std::string& folder, const char* password) {
  const std::string name = entryName(archive);
  const std::string path = folder + name;
  const bool done = staysInside(name) && files::makeFolders(path.substr(0, path.rfind('/'))) &&
                    (name.ends_with('/') || copyEntry(archive, path, password));
  if (!done) logError("Cannot unpack \"{}\" into {}", name, folder);
  return done;
}

}  // namespace

bool extractZip(const std::string& zipPath, const std::string& folder, const char* password) {
  const Archive archive(unzOpen(zipPath.c_str()));
  unz_global_info info{};
  if (!archive || unzGetGlobalInfo(archive.get(), &info) != UNZ_OK) {
    logError("Cannot read the archive {}", zipPath);
    return false;
  }
  for (uLong entry = 0; entry < info.number_entry; ++entry) {
    if (entry > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) return false;
    if (!extractEntry(archive.get(), folder, password)) return false;
  }
  return true;
}

}  // namespace quorvel
