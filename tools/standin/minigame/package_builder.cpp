// Makes what the stand-in serves of the sample mini-game: its package, with a folder entry for every folder and one
// signed script, the zip of icons, and the pictures that stand beside them.
//   package_builder OUT SAMPLE PICTURES KEY SIGNATURE

#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The pictures, as the resource builder names them, and as the package does.
struct Picture {
  // Relative to the PICTURES folder.
  const char* built;
  // Relative to res/ in the package.
  const char* packed;
};
constexpr Picture kPictures[] = {
    {"smallgame_sample/bg_sample.jpg", "bg_sample.jpg"},
    {"smallgame_sample/btn_send.png", "btn_send.png"},
    {"smallgame_sample/btn_fetch.png", "btn_fetch.png"},
    {"smallgame_sample/btn_leave.png", "btn_leave.png"},
};
// The same path holds below SAMPLE and in the package. The other scripts are packed as they are
// read.
constexpr const char* kSigned = "src/sample/greeting.lua";

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// XXTEA over the text padded with zeros to whole words, two at the least, with its length as the last word.
std::string sign(const std::string& text, const std::string& keyText, const std::string& signature) {
  // Only the first 16 bytes of the key count, four to a word with the lowest byte first; a shorter
  // key is filled up with zeros.
  std::uint32_t key[4] = {};
  for (std::size_t i = 0; i < keyText.size() && i < 16; ++i)
    key[i / 4] |= std::uint32_t(std::uint8_t(keyText[i])) << (8 * (i % 4));
  // Five bytes of text take two words and the length a third. Empty text still gets one zero word,
  // because the cipher needs two words to mix.
  std::vector<std::uint32_t> v(std::max<std::size_t>((text.size() + 3) / 4, 1) + 1);
  for (std::size_t i = 0; i < text.size(); ++i) v[i / 4] |= std::uint32_t(std::uint8_t(text[i])) << (8 * (i % 4));
  // The length tells a reader how many of the padding zeros to drop again.
  v.back() = static_cast<std::uint32_t>(text.size());
  const std::size_t n = v.size();
  std::uint32_t sum = 0, z = v[n - 1];
  // Short texts get more rounds: 3 words take 6 + 17 = 23, and anything above 52 words takes 6.
  for (std::size_t rounds = 6 + 52 / n; rounds > 0; --rounds) {
    sum += 0x9e3779b9;
    const std::uint32_t e = (sum >> 2) & 3;
    for (std::size_t p = 0; p < n; ++p) {
      // Each word is mixed with both neighbours in a ring. For the last word y is v[0], which this
      // round has already changed, and z is the word just written, so the order of the steps is
      // part of the cipher.
      const std::uint32_t y = v[(p + 1) % n];
      z = v[p] += (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
    }
  }
  // The signature stands unencrypted in front. The words follow with the lowest byte first, as
  // they were packed above.
  std::string out = signature;
  for (const std::uint32_t word : v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(word >> shift));
  }
  return out;
}

class Zip {
 public:
  // An archive left by an earlier run is emptied, not added to.
  explicit Zip(const fs::path& path) : archive_(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr)) {
    if (!archive_) throw std::runtime_error("cannot write " + path.string());
  }
  ~Zip() {
    if (archive_) zip_close(archive_);
  }
  void folder(const std::string& name) { zip_dir_add(archive_, name.c_str(), ZIP_FL_ENC_UTF_8); }
  void file(const std::string& name, std::string content) {
    // libzip reads a buffer only when the archive is closed, and the last argument, 0, leaves its
    // ownership here. A deque never moves its elements when it grows at the end; a vector would,
    // and would leave the pointers to earlier contents dangling.
    contents_.push_back(std::move(content));
    const std::string& kept = contents_.back();
    zip_file_add(archive_, name.c_str(), zip_source_buffer(archive_, kept.data(), kept.size(), 0), ZIP_FL_ENC_UTF_8);
  }
  void close() {
    // The file is written here, so this is where a full disk or a refused write shows. The pointer
    // is cleared only after success, which keeps the destructor from closing the archive again.
    if (zip_close(archive_) != 0) throw std::runtime_error("cannot finish an archive");
    archive_ = nullptr;
  }

 private:
  zip_t* archive_;
  std::deque<std::string> contents_;  // where the archive reads them, until it is closed
};

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 6) {
    std::fputs("usage: package_builder OUT SAMPLE PICTURES KEY SIGNATURE\n", stderr);
    return 1;
  }
  const fs::path out = argv[1], sample = argv[2], pictures = argv[3];
  fs::create_directories(out);
  const std::string top = "quorvel_sample/";
  {
    Zip zip(out / "sample.zip");
    zip.folder(top);
    zip.file(top + "version.manifest", read(sample / "version.manifest"));
    for (const char* folder : {"src/", "src/sample/", "res/"}) zip.folder(top + folder);
    for (const char* script : {"src/main.lua", "src/sample/board.lua"}) zip.file(top + script, read(sample / script));
    zip.file(top + kSigned, sign(read(sample / kSigned), argv[4], argv[5]));
    zip.file(top + "res/sample.json", read(sample / "res/sample.json"));
    for (const Picture& picture : kPictures) zip.file(top + "res/" + picture.packed, read(pictures / picture.built));
    // Closed by hand because the destructor has no way to report a failure.
    zip.close();
  }
  {
    Zip icons(out / "icons.zip");
    icons.folder("icons/");
    icons.file("icons/icon_sample.png", read(pictures / "smallgame_sample/icon_sample.png"));
    icons.close();
  }
  // Overwriting lets the builder run again into the same folder.
  fs::copy_file(pictures / "smallgame_sample/icon_sample.png", out / "icon_sample.png",
                fs::copy_options::overwrite_existing);
  fs::copy_file(pictures / "smallgame_sample/picture.png", out / "picture.png", fs::copy_options::overwrite_existing);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "package_builder: %s\n", error.what());
  return 1;
}
