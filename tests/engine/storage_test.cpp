/*
 * Puts the key-value store and the credential vault through what can happen to their files: kills,
 * cuts, a full disk, another process's lock, damage and places where no file can be made. Most
 * tests write through one object, let it close and read through a new one, so that they see what
 * reached the disk and not what memory still held. Those that need a process to die or to run out
 * of room fork a child, which reports through a pipe or its exit status.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <filesystem>
#include <future>
#include <map>
#include <ranges>
#include <thread>

#include "engine/base/files.h"
#include "engine/storage/credential_vault.h"
#include "engine/storage/key_value_store.h"
#include "support/stage_test.h"

namespace quorvel {
namespace {

using namespace std::string_literals;

class Storage : public StageTest {
 protected:
  const std::string path = dataFolder + "test.db";
  const std::string keyPath = dataFolder + "test.key";
};

bool isPrivate(const std::string& path) {
  using std::filesystem::perms;
  // Compares the whole mode, so a file that its group may read fails, and so does one that is
  // executable.
  return std::filesystem::status(path).permissions() == (perms::owner_read | perms::owner_write);
}

TEST_F(Storage, KeepsAnyBytesAndTellsEmptyFromAbsent) {
  // A zero byte would cut a C string short, the quote would end an SQL literal, and the last byte
  // is not valid UTF-8.
  const std::string odd = "a\0'); DROP TABLE settings; --\xff"s;
  {
    KeyValueStore store(path);
    store.setString(odd, odd);
    store.setString("empty", "");
    store.setBool("flag", true);
  }
  const KeyValueStore store(path);
  EXPECT_EQ(store.getString(odd), odd);
  EXPECT_EQ(store.getString("empty", "fallback"), "");
  EXPECT_EQ(store.getString("absent", "fallback"), "fallback");
  EXPECT_TRUE(store.getBool("flag"));
  EXPECT_TRUE(isPrivate(path));
}

// Saves ever higher numbers under two keys at once, and reports each one that is saved.
[[noreturn]] void saveUntilKilled(const std::string& path, int reports) {
  KeyValueStore store(path);
  // Goes on from the number that the previous round left, so the numbers rise across rounds. stoi
  // stops at the first space, which lets the padded value be read back as well.
  for (int number = std::stoi(store.getString("first", "0")) + 1;; ++number) {
    store.setString("first", std::to_string(number));
    store.setString("second", std::to_string(number) + std::string(20'000, ' '));
    // A number is reported after its flush has succeeded, so whatever the parent reads must
    // survive the kill.
    if (!store.flush() || write(reports, &number, sizeof number) != sizeof number) _exit(1);
  }
}

TEST_F(Storage, LosesNothingSavedBeforeAKill) {
  KeyValueStore(path).setString("earlier", "kept");
  for (int round = 1; round <= 8; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) saveUntilKilled(path, reports[1]);
    // With its own writing end closed, the parent reads an end of file if the child dies early,
    // and does not wait forever.
    close(reports[1]);
    int saved = 0;
    // Listening to 3, 6 and up to 24 reports makes each round's kill fall at a different point.
    for (int heard = 0; heard < 3 * round; ++heard) ASSERT_EQ(read(reports[0], &saved, sizeof saved), 4);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    close(reports[0]);

    const KeyValueStore store(path);
    EXPECT_EQ(store.getString("earlier"), "kept");
    // The writer may have saved more between its last heard report and the kill, so the report is
    // a lower bound. Both keys must still agree, as half a save would leave them apart.
    EXPECT_GE(std::stoi(store.getString("first", "0")), saved);
    EXPECT_EQ(std::stoi(store.getString("second", "0")), std::stoi(store.getString("first", "0")));
  }
}

TEST_F(Storage, SetsEachUnreadableFileAsideAndStartsAgain) {
  // The second round finds .damaged taken, so its file goes to .damaged2 and the first one must
  // stay as it was.
  for (const auto& [content, aside] :
       {std::pair{std::string(5000, 'x'), ".damaged"}, {std::string(5000, 'y'), ".damaged2"}}) {
    files::write(path, content);
    KeyValueStore(path).setString("key", aside);
    EXPECT_EQ(KeyValueStore(path).getString("key"), aside);
    EXPECT_EQ(files::read(path + aside), content);
  }
  EXPECT_EQ(files::read(path + ".damaged"), std::string(5000, 'x'));
}

// Cut off, or with the rest of its last page read as zeros, as a file system may leave it after a crash. Zeros within
// a single value look like data, so the zeroed end is always longer than a row.
TEST_F(Storage, ReadsACutFileWholeOrSetsItAsideAndStartsAfresh) {
  constexpr std::size_t kPage = 4096, kLongerThanARow = 200;
  std::map<std::string, std::string> saved;
  for (int key = 0; key < 40; ++key) saved[fmt::format("key {}", key)] = std::string(150, static_cast<char>('a' + key));
  {
    KeyValueStore store(path);
    for (const auto& [key, value] : saved) store.setString(key, value);
  }
  const std::string whole = files::read(path).value_or("");
  ASSERT_GE(whole.size(), 2 * kPage);
  std::vector<std::size_t> lengths{kPage, 5000, 2 * kPage, whole.size() - 1};
  for (std::size_t length = 50; length < whole.size(); length += 250) lengths.push_back(length);
  int setAside = 0;
  for (const bool padded : {false, true}) {
    for (const std::size_t length : lengths) {
      SCOPED_TRACE(fmt::format("{} bytes{}", length, padded ? " and zeros" : ""));
      std::string cut = whole.substr(0, length);
      // Rounds up to whole pages: 5000 becomes 8192, with 3192 zeros. A cut at 4096 gains none and
      // one at the last byte gains a single zero, so the next line skips both.
      if (padded) cut.resize((length + kPage - 1) / kPage * kPage, '\0');
      if (padded && cut.size() - length < kLongerThanARow) continue;
      // Left in place, the file set aside for an earlier cut would make this one look set aside
      // too.
      std::filesystem::remove(path + ".damaged");
      files::write(path, cut);
      {
        KeyValueStore store(path);
        const bool isAside = std::filesystem::exists(path + ".damaged");
        setAside += isAside;
        std::map<std::string, std::string> read;
        for (const auto& [key, value] : saved) read[key] = store.getString(key, "absent");
        if (isAside) {
          // Either every key is gone or every value is right; a store that opens with some of its
          // rows missing fails.
          EXPECT_EQ(std::ranges::count(read | std::views::values, "absent"), std::ssize(saved));
        } else {
          EXPECT_EQ(read, saved);
        }
        EXPECT_EQ(store.getString("", "absent"), "absent");
        store.setString("after", "the cut");
      }
      EXPECT_EQ(KeyValueStore(path).getString("after"), "the cut");
    }
  }
  // Proves that the cuts did reach the setting aside, and that the loop did not pass on whole
  // reads alone.
  EXPECT_GT(setAside, 0);
}

// In a child whose files cannot grow past the store plus part of a page: a save reaches the log, the checkpoint that
// follows stops halfway through a page of the store, and a second, larger save finds no room even in the log.
[[noreturn]] void saveOntoAFullDisk(const std::string& path) {
  // Growing a file past the limit would otherwise end the process by a signal; ignored, it makes
  // the write fail, which the store can report. The limit holds for each file by itself, so the
  // log has as much room as the store.
  signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{.rlim_cur = std::filesystem::file_size(path) + 2312, .rlim_max = RLIM_INFINITY};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
  KeyValueStore store(path);
  store.setString("after", std::string(6000, 'a'));
  if (!store.flush()) _exit(3);
  store.forgetOldValues();
  store.setString("too long", std::string(200'000, 'b'));
  // Leaves without running the store's destructor, so the parent finds the files as the failed
  // save left them. Each exit status names the step that went wrong.
  _exit(!store.flush() && store.diskFull() ? 0 : 4);
}

TEST_F(Storage, AFullDiskLosesOnlyTheSaveThatFoundNoRoom) {
  std::map<std::string, std::string> saved;
  for (int key = 0; key < 40; ++key)
    saved[fmt::format("key {}", key)] = std::string(1000, static_cast<char>('a' + key));
  {
    KeyValueStore store(path);
    for (const auto& [key, value] : saved) store.setString(key, value);
  }
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) saveOntoAFullDisk(path);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
  // A size that is no multiple of the page shows that the checkpoint really stopped within a page;
  // without that the checks below would prove little.
  ASSERT_NE(std::filesystem::file_size(path) % 4096, 0u) << "the checkpoint was not cut off";

  const KeyValueStore store(path);
  const auto kept = [&store](const auto& entry) { return store.getString(entry.first) == entry.second; };
  EXPECT_EQ(std::ranges::count_if(saved, kept), std::ssize(saved));
  EXPECT_EQ(store.getString("after").size(), 6000u);
  EXPECT_EQ(store.getString("too long", "absent"), "absent");
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

void executeIn(const std::string& path, const char* sql) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

TEST_F(Storage, SavesIntoATableThatANewerVersionGaveMoreColumns) {
  // An insert that does not name its columns would fail on this table of three. The casts matter
  // because SQLite never finds a text equal to a blob, so a key stored as text would not be found
  // by one bound as bytes.
  executeIn(path,
            "CREATE TABLE settings (key BLOB PRIMARY KEY, value BLOB NOT NULL, changed INTEGER) WITHOUT ROWID;"
            "INSERT INTO settings VALUES (CAST('earlier' AS BLOB), CAST('kept' AS BLOB), 7)");
  {
    KeyValueStore store(path);
    EXPECT_EQ(store.getString("earlier"), "kept");
    store.setString("later", "saved");
    EXPECT_TRUE(store.flush());
  }
  const KeyValueStore store(path);
  EXPECT_EQ(store.getString("earlier"), "kept");
  EXPECT_EQ(store.getString("later"), "saved");
}

// A second connection, as another process would hold it, that keeps everybody else out of the file until it lets go.
class Holder {
 public:
  explicit Holder(const std::string& path) {
    sqlite3_open(path.c_str(), &database_);
    // In a store with a write-ahead log an exclusive transaction alone still lets others read; the
    // locking mode shuts out readers too.
    EXPECT_EQ(sqlite3_exec(database_, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  ~Holder() { letGo(); }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

  // May be called early and again by the destructor: the second call closes a null pointer, which
  // SQLite ignores.
  void letGo() { sqlite3_close(std::exchange(database_, nullptr)); }

 private:
  sqlite3* database_ = nullptr;
};

TEST_F(Storage, WaitsForAStoreThatIsHeldAndSavesIntoItOnceItIsFree) {
  KeyValueStore(path).setString("earlier", "kept");
  {
    Holder holder(path);
    // The future is declared after the holder and so destroyed first, and its destructor waits for
    // the thread, which therefore never touches a dead holder.
    const auto later = std::async(std::launch::async, [&holder] {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      holder.letGo();
    });
    EXPECT_EQ(KeyValueStore(path).getString("earlier"), "kept");
  }
  {
    Holder holder(path);
    KeyValueStore store(path);
    // Here the hold outlasts the wait, so the store answers with fallbacks and keeps the save in
    // memory. The flush after the release writes it and brings back the older value too.
    EXPECT_EQ(store.getString("earlier", "absent"), "absent");
    store.setString("during", "the hold");
    EXPECT_FALSE(store.flush());
    holder.letGo();
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.getString("earlier"), "kept");
  }
  const KeyValueStore store(path);
  EXPECT_EQ(store.getString("earlier"), "kept");
  EXPECT_EQ(store.getString("during"), "the hold");
}

TEST_F(Storage, ServesFromMemoryAndAdmitsItWhenNoFileCanBeMade) {
  files::write(dataFolder + "file", "");
  // The parent of this path is a plain file, so nothing can be created below it, whatever the
  // user's rights.
  KeyValueStore store(dataFolder + "file/test.db");
  store.setString("key", "value");
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(store.getString("key"), "value");
}

TEST_F(Storage, TakesWritersOnSeveralThreads) {
  constexpr int kKeys = 200;
  {
    std::vector<std::jthread> writers;
    for (int first = 0; first < 4; ++first) {
      writers.emplace_back([first] {
        // The four threads take every fourth key from 0, 1, 2 and 3, so they cover all 200 without
        // sharing any. The scope around them joins them before the store is closed.
        for (int key = first; key < kKeys; key += 4) {
          keyValueStore()->setBool(std::to_string(key), true);
          keyValueStore()->flush();
        }
      });
    }
  }
  closeKeyValueStore();
  for (int key = 0; key < kKeys; ++key) EXPECT_TRUE(keyValueStore()->getBool(std::to_string(key))) << key;
}

TEST_F(Storage, UnsealsOnlyWhatWasSealedUnderTheSameKeyAndLeftAlone) {
  const std::string sealed = CredentialVault(keyPath).seal("密码 hunter2");
  const CredentialVault vault(keyPath);
  EXPECT_EQ(vault.unseal(sealed), "密码 hunter2");
  EXPECT_NE(vault.seal("密码 hunter2"), sealed);
  EXPECT_TRUE(isPrivate(keyPath));

  EXPECT_FALSE(CredentialVault(dataFolder + "other.key").unseal(sealed));
  for (std::size_t at = 0; at < sealed.size(); ++at) {
    std::string altered = sealed;
    // Replaces each character by a different one, 0 by 1 and the rest by 0, so every single change
    // must be noticed, as must every shorter beginning, the empty one included.
    altered[at] = altered[at] == '0' ? '1' : '0';
    EXPECT_FALSE(vault.unseal(altered)) << at;
    EXPECT_FALSE(vault.unseal(sealed.substr(0, at))) << at;
  }
}

TEST_F(Storage, ReplacesADamagedKeyAndSealsNothingWithoutOne) {
  files::write(keyPath, "short");
  // Sealing and unsealing use two vaults, so the new key must have been written to the file.
  const std::string sealed = CredentialVault(keyPath).seal("secret");
  EXPECT_EQ(CredentialVault(keyPath).unseal(sealed), "secret");
  EXPECT_EQ(files::read(keyPath + ".damaged"), "short");

  // The path lies below a plain file, so no key can be kept there, and the result is empty rather
  // than something that no later vault could open.
  EXPECT_EQ(CredentialVault(keyPath + "/no.key").seal("secret"), "");
}

}  // namespace
}  // namespace quorvel
