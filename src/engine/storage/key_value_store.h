#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

struct sqlite3;

namespace quorvel {

// Strings by key, kept in one SQLite file and served from memory. Safe on any thread.
///
// A flush is one transaction, so a process killed in the middle of it loses that flush and nothing older, and so does
// one that finds the disk full. A damaged file, cut short for one, is renamed and a new one begun, without any of its
// values. An empty key is never saved. A file that is held by another process, or cannot be used at all, is tried again
// at each flush; until then the values last as long as the object, and the changes wait.
class KeyValueStore {
 public:
  explicit KeyValueStore(std::string path);
  ~KeyValueStore();

  const std::string& path() const { return path_; }

  std::string getString(const std::string& key, const std::string& fallback = {}) const;
  void setString(const std::string& key, std::string value);
  bool getBool(const std::string& key, bool fallback = false) const;
  void setBool(const std::string& key, bool value);

  // Writes what has changed. After a failure the changes wait for the next flush.
  bool flush();
  // The last flush failed because the disk would take no more: it is full, or the file may grow no further.
  bool diskFull() const;
  // Wipes the values that have been replaced from the disk, where they otherwise linger for a while.
  void forgetOldValues();

 private:
  struct CloseDatabase {
    void operator()(sqlite3* database) const;
  };

  // These return SQLite result codes. Opening sets a damaged file aside and begins another; connecting does not.
  int open(int waitMs);
  int connect(int waitMs);
  int check();
  int readAll();
  int writeChanges();
  int execute(const char* sql);

  const std::string path_;
  mutable std::mutex mutex_;
  std::unique_ptr<sqlite3, CloseDatabase> database_;
  std::map<std::string, std::string> values_;
  std::set<std::string> changed_;
  bool diskFull_ = false;
};

// The store in the current writable folder, opened on first use.
std::shared_ptr<KeyValueStore> keyValueStore();

// Flushes and closes that store; its next use reads the file again.
void closeKeyValueStore();

}  // namespace quorvel
