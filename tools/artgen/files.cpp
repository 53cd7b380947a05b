/*
 * Reads and writes whole files and hashes bytes, reporting failures to open or write as
 * exceptions.
 */
#include "files.h"

#include <glib.h>
#include <unistd.h>

#include <fstream>

namespace quorvel::artgen {

std::string readFile(const Path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::string bytes(std::filesystem::file_size(path), '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The draft lies beside the target so that the rename stays within one file system; the thread
  // id keeps parallel writers of one path apart.
  const Path draft = path.string() + "." + std::to_string(gettid());
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes, so the check below also catches late write errors.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(draft, path);
}

std::string digest(std::string_view bytes) {
  g_autofree gchar* hash =
      g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  return hash;
}

}  // namespace quorvel::artgen
