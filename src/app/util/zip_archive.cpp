/*
 * Unpacks a zip through libzip in two passes. The first adds up the sizes the entries declare and
 * compares them with the limit; the second checks each name, makes its folders and copies its
 * bytes. The byte allowance `left` is passed by reference through the second pass, so all entries
 * draw on one sum.
 */
#include "app/util/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

#include "app/util/settings.h"
#include "app/util/text.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Backslashes count as separators here. Only a whole ".." segment is refused: "a/../b" fails,
// while "a/..b" passes.
bool staysInside(std::string name) {
  std::ranges::replace(name, '\\', '/');
  return !name.empty() && name.front() != '/' && std::ranges::count(split(name, "/"), "..") == 0;
}

// The last read compares the checksum, which is what gives a wrong password away for certain. `left` is what the
// archive may still write, which an entry that holds more than it says cannot pass either.
bool copyEntry(zip_t* archive, zip_int64_t index, const std::string& path, const char* password, uint64_t& left) {
  const Entry entry(zip_fopen_index_encrypted(archive, index, 0, password), &zip_fclose);
  if (!entry) return false;
  std::ofstream file(path, std::ios::binary);
  std::array<char, 8192> chunk;
  zip_int64_t length = 0;
  while (file && (length = zip_fread(entry.get(), chunk.data(), chunk.size())) > 0) {
    // Checked before the chunk is written, and before the subtraction, which would wrap round on
    // an unsigned number.
    if (static_cast<uint64_t>(length) > left) return false;
    left -= static_cast<uint64_t>(length);
    file.write(chunk.data(), length);
  }
  // Closing flushes the last buffered bytes, so a full disk may show only now; good() must be
  // asked afterwards. A length below 0 is a read or checksum error.
  file.close();
  return length == 0 && file.good();
}

bool extractEntry(zip_t* archive, zip_int64_t index, const std::string& folder, const char* password,
                  const std::string& within, uint64_t& left) {
  const char* storedName = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
  const std::string name = storedName ? storedName : "";
  const std::string path = folder + name;
  // The order matters: the name is checked before anything touches the disk. With folder "out/",
  // the entry "a/b.txt" makes "out/a" and then the file, while "a/" makes the folder alone. A
  // missing name becomes empty and is refused.
  const bool done = staysInside(name) && name.starts_with(within) &&
                    files::makeFolders(path.substr(0, path.rfind('/'))) &&
                    (name.ends_with('/') || copyEntry(archive, index, path, password, left));
  if (!done) logError("Cannot unpack \"{}\" into {}", name, folder);
  return done;
}

// What the entries say they hold, all together, or none when an entry cannot say.
std::optional<uint64_t> unpackedSize(zip_t* archive) {
  uint64_t total = 0;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) return std::nullopt;
    total += stat.size;
  }
  return total;
}

}  // namespace

bool extractZip(const std::string& zipPath, const std::string& folder, const char* password,
                const std::string& within) {
  const Archive archive(zip_open(zipPath.c_str(), ZIP_RDONLY, nullptr), &zip_discard);
  if (!archive) {
    logError("Cannot read the archive {}", zipPath);
    return false;
  }
  // A negative setting becomes 0; cast directly, it would turn into a huge allowance.
  uint64_t left = static_cast<uint64_t>(std::max<int64_t>(ARCHIVE_UNPACKED_BYTES, 0));
  const std::optional<uint64_t> size = unpackedSize(archive.get());
  if (!size || *size > left) {
    logError("The archive {} would unpack to more than {} bytes", zipPath, left);
    return false;
  }
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    if (!extractEntry(archive.get(), index, folder, password, within, left)) return false;
  }
  return true;
}

}  // namespace quorvel
