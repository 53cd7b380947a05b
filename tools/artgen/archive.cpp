/*
 * Packs the named files of a folder into a new encrypted zip archive, with an entry for every
 * folder on their paths. Any failed step throws, and the unfinished archive is then discarded.
 */
#include "archive.h"

#include <zip.h>

#include <memory>
#include <set>

namespace quorvel::artgen {
namespace {

// For a/b/c.png this adds a/ and a/b/. The set drops repeats and sorts a folder before what it
// holds.
std::set<std::string> withTheirFolders(const std::vector<std::string>& names) {
  std::set<std::string> entries(names.begin(), names.end());
  for (const std::string& name : names) {
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
      entries.insert(name.substr(0, slash + 1));
    }
  }
  return entries;
}

// Files are stored as they are, since pictures and sounds are compressed already.
bool addFile(zip_t* zip, const std::string& name, const Path& file, const std::string& password) {
  zip_source_t* source = zip_source_file(zip, file.c_str(), 0, -1);
  const zip_int64_t index = zip_file_add(zip, name.c_str(), source, 0);
  // The archive takes over the source only if adding succeeds; otherwise it must be freed here.
  if (index < 0) zip_source_free(source);
  return index >= 0 && zip_set_file_compression(zip, index, ZIP_CM_STORE, 0) == 0 &&
         zip_file_set_encryption(zip, index, ZIP_EM_TRAD_PKWARE, password.c_str()) == 0;
}

}  // namespace

void packArchive(const Path& archive, const Path& folder, const std::vector<std::string>& names,
                 const std::string& password) {
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                     &zip_discard);
  const auto check = [&](bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot write " + archive.string());
  };
  check(zip != nullptr);
  for (const std::string& entry : withTheirFolders(names)) {
    check(entry.ends_with('/') ? zip_dir_add(zip.get(), entry.c_str(), 0) >= 0
                               : addFile(zip.get(), entry, folder / entry, password));
  }
  // File contents are read and written only now, so the files must still exist. If closing fails,
  // the handle remains and the pointer discards it.
  check(zip_close(zip.get()) == 0);
  zip.release();  // Closing has freed it.
}

}  // namespace quorvel::artgen
