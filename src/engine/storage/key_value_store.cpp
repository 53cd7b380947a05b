#include "engine/storage/key_value_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/storage/private_file.h"

namespace quorvel {
namespace {

constexpr int kBusyTimeoutMs = 500;
// Another process (a second copy of the app, a backup) may hold the file for a while. At start a read is worth more.
constexpr int kOpeningWaitMs = 3000;

// With a write-ahead log a commit survives the process without waiting for the disk, which would stall a frame.
constexpr char kSetUp[] =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
    "CREATE TABLE IF NOT EXISTS settings (key BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID";

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : prepared_(sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr)) {}
  ~Statement() { sqlite3_finalize(handle_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int step() { return prepared_ == SQLITE_OK ? sqlite3_step(handle_) : prepared_; }

  void bind(int index, const std::string& bytes) {
    sqlite3_bind_blob64(handle_, index, bytes.data(), bytes.size(), SQLITE_STATIC);
  }

  std::int64_t integer(int index) { return sqlite3_column_int64(handle_, index); }
  bool isNull(int index) { return sqlite3_column_type(handle_, index) == SQLITE_NULL; }

  std::string column(int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, index));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle_, index))) : std::string();
  }

 private:
  sqlite3_stmt* handle_ = nullptr;
  int prepared_;
};

// A file that is merely locked or out of reach may be fine tomorrow and stays where it is.
bool meansDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

// SQLite calls only a disk without space full. A file that may grow no further, or a quota that is used up, fails as a
// write, and on a phone a write to the app's own storage fails for want of room.
bool meansNoRoom(int extendedResult) { return extendedResult == SQLITE_FULL || extendedResult == SQLITE_IOERR_WRITE; }

bool setDatabaseAside(const std::string& path) {
  const auto aside = setAside(path);
  if (!aside) return false;
  for (const char* companion : {"-wal", "-shm"}) std::rename((path + companion).c_str(), (*aside + companion).c_str());
  return true;
}

std::mutex sharedStoreMutex;
std::shared_ptr<KeyValueStore> sharedStore;

}  // namespace

void KeyValueStore::CloseDatabase::operator()(sqlite3* database) const { sqlite3_close(database); }

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
  if (const int result = open(kOpeningWaitMs); result != SQLITE_OK) {
    logError("Settings cannot be read now, and changes wait until they can be saved: {}: {}", path_,
             sqlite3_errstr(result));
  }
}

KeyValueStore::~KeyValueStore() { flush(); }

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
  const std::lock_guard lock(mutex_);
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

void KeyValueStore::setString(const std::string& key, std::string value) {
  const std::lock_guard lock(mutex_);
  const auto [entry, isNew] = values_.try_emplace(key);
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  changed_.insert(key);
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
  return getString(key, fallback ? "true" : "false") == "true";
}

void KeyValueStore::setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }

bool KeyValueStore::flush() {
  const std::lock_guard lock(mutex_);
  if (changed_.empty()) return true;
  if (!database_ && open(kBusyTimeoutMs) != SQLITE_OK) return false;
  if (const int result = writeChanges(); result != SQLITE_OK) {
    diskFull_ = meansNoRoom(sqlite3_extended_errcode(database_.get()));
    execute("ROLLBACK");
    logError("Cannot save settings: {}: {}", path_, sqlite3_errstr(result));
    return false;
  }
  diskFull_ = false;
  changed_.clear();
  return true;
}

bool KeyValueStore::diskFull() const {
  const std::lock_guard lock(mutex_);
  return diskFull_;
}

void KeyValueStore::forgetOldValues() {
  const std::lock_guard lock(mutex_);
  if (database_) execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

int KeyValueStore::open(int waitMs) {
  int result = connect(waitMs);
  if (meansDamage(result) && setDatabaseAside(path_)) result = connect(waitMs);
  return result;
}

int KeyValueStore::connect(int waitMs) {
  createPrivateFile(path_, "");  // SQLite would let everybody read a file of its own making.
  sqlite3* database = nullptr;
  int result = sqlite3_open(path_.c_str(), &database);
  database_.reset(database);
  if (result == SQLITE_OK) result = sqlite3_busy_timeout(database, waitMs);
  if (result == SQLITE_OK) result = execute(kSetUp);
  if (result == SQLITE_OK) result = check();
  if (result == SQLITE_OK) result = readAll();
  if (result == SQLITE_OK) result = sqlite3_busy_timeout(database, kBusyTimeoutMs);
  if (result != SQLITE_OK) database_.reset();
  return result;
}

// SQLite reads the missing end of a cut file as zeros, often without an error of its own, so the file must hold whole
// pages. A checkpoint that the disk stopped halfway through a page leaves one in part, but the log still holds every
// page that it was writing: a checkpoint that runs to its end now writes them whole again.
int KeyValueStore::check() {
  Statement pageSize(database_.get(), "PRAGMA page_size");
  if (const int result = pageSize.step(); result != SQLITE_ROW) return result;
  const auto holdsWholePages = [this,
                                page = static_cast<std::uintmax_t>(std::max<std::int64_t>(pageSize.integer(0), 1))] {
    std::error_code unknown;
    const std::uintmax_t bytes = std::filesystem::file_size(path_, unknown);
    return unknown || bytes % page == 0;
  };
  if (!holdsWholePages()) {
    Statement checkpoint(database_.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
    const bool ranToItsEnd = checkpoint.step() == SQLITE_ROW && checkpoint.integer(0) == 0;
    // Where it could not, for a disk that is still full, the log is what SQLite reads, and its check decides.
    if (ranToItsEnd && !holdsWholePages()) return SQLITE_CORRUPT;
  }
  Statement check(database_.get(), "PRAGMA quick_check");
  const int result = check.step();
  if (result != SQLITE_ROW) return result;
  return check.column(0) == "ok" && check.step() == SQLITE_DONE ? SQLITE_OK : SQLITE_CORRUPT;
}

// Rows that were zeroed come back with empty keys, which nothing writes. What was changed before the file could be
// read is newer than what the file holds.
int KeyValueStore::readAll() {
  Statement select(database_.get(), "SELECT key, value FROM settings");
  std::map<std::string, std::string> stored;
  int result = SQLITE_OK;
  while ((result = select.step()) == SQLITE_ROW) {
    if (select.isNull(0) || select.isNull(1) || select.column(0).empty()) return SQLITE_CORRUPT;
    stored[select.column(0)] = select.column(1);
  }
  if (result != SQLITE_DONE) return result;
  for (auto& [key, value] : stored) {
    if (!changed_.contains(key)) values_[key] = std::move(value);
  }
  return SQLITE_OK;
}

int KeyValueStore::writeChanges() {
  if (const int result = execute("BEGIN IMMEDIATE"); result != SQLITE_OK) return result;
  for (const std::string& key : changed_) {
    if (key.empty()) continue;  // would read as damage; it lasts as long as the object
    Statement replace(database_.get(), "REPLACE INTO settings (key, value) VALUES (?, ?)");
    replace.bind(1, key);
    replace.bind(2, values_.at(key));
    if (const int result = replace.step(); result != SQLITE_DONE) return result;
  }
  return execute("COMMIT");
}

int KeyValueStore::execute(const char* sql) { return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr); }

std::shared_ptr<KeyValueStore> keyValueStore() {
  const std::lock_guard lock(sharedStoreMutex);
  std::string path = files::writableFolder() + "settings.db";
  if (!sharedStore || sharedStore->path() != path) sharedStore = std::make_shared<KeyValueStore>(std::move(path));
  return sharedStore;
}

void closeKeyValueStore() {
  const std::lock_guard lock(sharedStoreMutex);
  sharedStore.reset();
}

}  // namespace quorvel
