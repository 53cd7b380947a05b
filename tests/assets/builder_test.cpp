/*
 * Builds small manifests in a temporary folder and inspects what comes out: the unpacked files,
 * the encrypted archive and the error report. Each test passes a manifest text to run(), which
 * reads it, builds it and returns the errors, so an empty text means success. Repeated runs in one
 * test share the folder and its cache, which the rebuilding test relies on.
 */
#include "artgen/builder.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstring>

namespace quorvel::artgen {
namespace {

namespace fs = std::filesystem;

class Artgen : public testing::Test {
 protected:
  // The folder name is the same for all tests of one process, so it must be removed before the
  // next test starts from nothing.
  ~Artgen() override { fs::remove_all(root); }

  // Everything that went wrong, a line each.
  std::string run(const std::string& manifest, const std::string& output = "out") {
    writeFile(root / "assets/a.toml", manifest);
    const Catalogue catalogue = readManifests(root / "assets");
    // The cache belongs to its output folder. A second run into another folder therefore builds
    // everything afresh instead of reusing earlier results.
    const BuildSettings settings{root / "assets", root / output, root / (output + "-cache"), "opensesame"};
    std::string report;
    // The build runs even if the manifests had errors, and its complaints follow theirs in the
    // report.
    for (const auto& errors : {catalogue.errors, catalogue.duplicates, build(catalogue.resources, settings)}) {
      for (const std::string& error : errors) report += error + "\n";
    }
    return report;
  }

  Path unpacked(const std::string& name) const { return root / "out/resources-unpacked" / name; }

  std::string unzip(const char* name, const char* password) const {
    // Discarding closes the archive without writing. The file handle is declared after the archive
    // and so is closed before it, as it must be.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open((root / "out/resources/resource.zip").c_str(), ZIP_RDONLY, nullptr), &zip_discard);
    if (zip_name_locate(zip.get(), name, 0) < 0) return "absent";
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_encrypted(zip.get(), name, 0, password),
                                                                  &zip_fclose);
    if (!file) return "locked";
    std::string content(100, '\0');
    // zip_fread() gives -1 on failure, which becomes an empty text here. At most the first 100
    // bytes are read.
    content.resize(std::max<zip_int64_t>(0, zip_fread(file.get(), content.data(), content.size())));
    return content;
  }

  // The process id keeps test programs that run at the same time out of each other's folders.
  const Path root = fs::temp_directory_path() / ("quorvel-artgen-" + std::to_string(getpid()));
};

TEST_F(Artgen, FamiliesAndTemplatesFillTheirBlanks) {
  // The family stands for n_a1, n_a2, n_b1 and n_b2, where $1 and $2 are the choices made in the
  // braces. The two values of each repeat over the four names, so n_b1 gets 10 and n_a2 gets 20.
  // The last resource inherits that 20 and replaces who.
  ASSERT_EQ(run(R"("@note" = { kind = "json", content = ["$who", "$what"], what = "default" }
                   "n_{a,b}{1..2}" = { kind = "note", who = "$1-$2", each = { what = [10, 20] } }
                   "other" = { like = "n_a2", who = "me" })"),
            "");
  EXPECT_EQ(readFile(unpacked("n_b1")), R"(["b-1",10])");
  EXPECT_EQ(readFile(unpacked("other")), R"(["me",20])");
}

TEST_F(Artgen, SaysWhereAManifestIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"'x{1,2}' = { kind = 'json' }\nx2 = { kind = 'json' }", "x2 is defined twice"},
      {"'x.png' = { size = [4, 4], color = 'red' }", "a.toml:1: x.png: unknown key \"color\""},
      {"'x.png' = { size = [4, 4], kind = 'shape', colour = 'mauve' }", "unknown colour \"mauve\""},
      {"'x.png' = { kind = 'shape' }", "needs size"},
      {"'x{1..3}' = { each = { text = ['a', 'b'] } }", "2 values for 3 names"},
      {"x = { layers = [{ like = 'x' }] }", "inherits from itself"},
      {"x = { like = 'y' }", "no manifest has"},
      {"\nx = {", "a.toml:2"},
      {"'x.wav' = { kind = 'speech', speaker = 'child', text = '碰' }", "a speaker is"},
      {"'x.wav' = { kind = 'speech', speaker = 'man' }", "speech needs a text"},
  };
  // The complaints are parts of the report and not the whole of it, so wording around them may
  // change. Each round overwrites the manifest of the round before.
  for (const auto& [manifest, complaint] : cases) {
    const std::string report = run(manifest);
    EXPECT_NE(report.find(complaint), std::string::npos) << manifest << " gave " << report;
  }
}

TEST_F(Artgen, RebuildsOnlyWhatChangedAndDropsWhatIsGone) {
  const std::string kept = "kept = { kind = 'json', content = 1 }\n'texts/a' = { kind = 'copy', file = 'a.txt' }\n";
  writeFile(root / "assets/a.txt", "old");
  ASSERT_EQ(run(kept + "gone = { kind = 'json' }"), "");
  // Marks the finished file by hand. The mark survives the next run just if the unchanged resource
  // is not built again.
  writeFile(unpacked("kept"), "untouched");
  // The manifest entry for this file stays the same, so the change must be noticed from the
  // content of the source file.
  writeFile(root / "assets/a.txt", "new");
  ASSERT_EQ(run(kept), "");
  EXPECT_EQ(readFile(unpacked("kept")), "untouched");
  EXPECT_FALSE(fs::exists(unpacked("gone")));
  EXPECT_EQ(unzip("gone", "opensesame"), "absent");
  EXPECT_EQ(unzip("texts/a", "opensesame"), "new");
}

TEST_F(Artgen, LocksTheArchiveAndPaintsTheSameEveryTime) {
  const std::string manifest = R"("a/b/secret" = { kind = "json", content = 12345 }
                                  "{a/b.png,baseRes/c.jpg}" = { size = [31, 20], kind = "shape" })";
  // The two runs have separate outputs and caches, so the picture is really painted twice before
  // the bytes are compared.
  ASSERT_EQ(run(manifest) + run(manifest, "again"), "");
  EXPECT_TRUE(readFile(unpacked("a/b.png")) == readFile(root / "again/resources-unpacked/a/b.png"));
  EXPECT_EQ(unzip("a/b/secret", "opensesame"), "12345");
  // Without the password the entry can be found but not opened, while the folder entry below opens
  // and is empty.
  EXPECT_EQ(unzip("a/b/secret", nullptr), "locked");
  EXPECT_EQ(unzip("a/b/", nullptr), "");
  // Files under baseRes stay outside the archive, as plain files in the resources folder.
  EXPECT_EQ(unzip("baseRes/c.jpg", "opensesame"), "absent");
  for (const Path& picture : {unpacked("a/b.png"), root / "out/resources/baseRes/c.jpg"}) {
    // The size note must stand within the first 200 bytes. If it is missing, find() gives the
    // largest possible number and the check fails as well.
    EXPECT_LT(readFile(picture).find("quorvel-size=31x20"), 200u) << picture;
  }
}

// Mandarin in either voice: not silent, the voices apart, and a longer text takes longer to say.
TEST_F(Artgen, SpeaksItsTextInEitherVoice) {
  ASSERT_EQ(run(R"("{man,woman}_{short,long}.wav" = { kind = "speech", speaker = "$1", each = { text = [
                     "碰", "王霸又来了"] } })"),
            "");
  // The length of a plain WAV header, after which the 16-bit samples begin.
  constexpr size_t kHeader = 44;
  const auto samples = [&](const std::string& name) {
    const std::string wave = readFile(unpacked(name + ".wav"));
    std::vector<short> pcm((wave.size() - kHeader) / sizeof(short));
    // Copying avoids reading shorts straight from a text buffer of chars.
    std::memcpy(pcm.data(), wave.data() + kHeader, pcm.size() * sizeof(short));
    return pcm;
  };
  constexpr double kRate = 44100;
  for (const std::string speaker : {"man", "woman"}) {
    const std::vector<short> word = samples(speaker + "_short"), sentence = samples(speaker + "_long");
    // At 44,100 samples a second, 0.2 seconds are 8,820 samples.
    EXPECT_GT(static_cast<double>(word.size()) / kRate, 0.2) << speaker;
    EXPECT_GT(sentence.size(), 2 * word.size()) << speaker;
    // The largest possible sample is 32,767, so the peak must reach about half of it.
    EXPECT_GT(*std::ranges::max_element(word), 16'000) << speaker << ": loud enough to hear";
  }
  EXPECT_NE(samples("man_short"), samples("woman_short"));
}

}  // namespace
}  // namespace quorvel::artgen
