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
// A flush is one transaction, so a process killed in the middle of it loses that flush and nothing older. A damaged
// file, cut short for one, is renamed and a new one begun, without any of its values. An empty key is never saved. If
// no file can be used the values last as long as the object.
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
  // Wipes the values that have been replaced from the disk, where they otherwise linger for a while.
  void forgetOldValues();

 private:
  struct CloseDatabase {
    void operator()(sqlite3* database) const;
  };

  // These return SQLite result codes.
  int open();
  int check();
  int readAll();
  int writeChanges();
  int execute(const char* sql);

  const std::string path_;
  mutable std::mutex mutex_;
  std::unique_ptr<sqlite3, CloseDatabase> database_;
  std::map<std::string, std::string> values_;
  std::set<std::string> changed_;
};

// The store in the current writable folder, opened on first use.
std::shared_ptr<KeyValueStore> keyValueStore();

// Flushes and closes that store; its next use reads the file again.
void closeKeyValueStore();

}  // namespace quorvel
