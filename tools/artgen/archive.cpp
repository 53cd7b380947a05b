#include "archive.h"

#include <minizip/zip.h>

#include <set>
#include <utility>

namespace quorvel::artgen {
namespace {

class ZipWriter {
 public:
  explicit ZipWriter(const Path& path) : path_(path), zip_(zipOpen(path.c_str(), APPEND_STATUS_CREATE)) {
    check(zip_ ? ZIP_OK : ZIP_ERRNO);
  }
  ~ZipWriter() { zipClose(zip_, nullptr); }
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // Entries are stored as they are, since pictures and sounds are compressed already, and carry a fixed date.
  void add(const std::string& name, const std::string& bytes, const char* password) {
    zip_fileinfo info{};
    info.tmz_date.tm_year = 2020;
    info.tmz_date.tm_mday = 1;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    check(zipOpenNewFileInZip3(zip_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0, -MAX_WBITS,
                               DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, password, crc));
    check(zipWriteInFileInZip(zip_, bytes.data(), bytes.size()));
    check(zipCloseFileInZip(zip_));
  }

  void close() { check(zipClose(std::exchange(zip_, nullptr), nullptr)); }

 private:
  void check(int status) const {
    if (status != ZIP_OK) throw std::runtime_error("cannot write " + path_.string());
  }

  Path path_;
  zipFile zip_;
};

}  // namespace

void packArchive(const Path& archive, const Path& folder, const std::vector<std::string>& names,
                 const std::string& password) {
  std::set<std::string> entries(names.begin(), names.end());
  for (const std::string& name : names) {
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
      entries.insert(name.substr(0, slash + 1));
    }
  }
  const Path draft = archive.string() + ".draft";

  // minizip salts entries with rand(), which it seeds from the clock at its first one. Seeding it again after a
  // throwaway entry makes the archive the same every time.
  ZipWriter(draft).add("seed", "", password.c_str());
  std::srand(1);

  ZipWriter zip(draft);
  for (const std::string& entry : entries) {
    const bool isFolder = entry.ends_with('/');
    zip.add(entry, isFolder ? "" : readFile(folder / entry), isFolder ? nullptr : password.c_str());
  }
  zip.close();
  std::filesystem::rename(draft, archive);
}

}  // namespace quorvel::artgen
