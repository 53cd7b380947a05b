/*
 * Keeps accounts in an SQLite file and makes the digests of passwords and device ids. Opening the
 * store creates its tables where they are lacking; load then reads everything into maps, and save
 * writes one user's device, purse and feature states as a single transaction. A purse is stored as
 * JSON, written by purseJson and read back by purseOf, which fills gaps from a blank account.
 * Failures of SQLite in opening, reading and saving are thrown as std::runtime_error. The digests
 * do not touch the database.
 */
#include "standin/web/account_store.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <rapidjson/document.h>
#include <rapidjson/writer.h>
#include <sqlite3.h>

#include <stdexcept>

namespace quorvel::standin {
namespace {

// Run at every opening, so each statement must leave existing tables alone. The primary keys are
// what makes INSERT OR REPLACE in save overwrite a row instead of adding a second.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS devices (device TEXT PRIMARY KEY, user INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS purses (user INTEGER PRIMARY KEY, purse TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS features (user INTEGER NOT NULL, feature TEXT NOT NULL, state TEXT NOT NULL,
                                       PRIMARY KEY (user, feature));
)";

constexpr int kBusyMilliseconds = 10'000;

// One statement, whose values are bound, never written into its text.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    // A constructor that throws gets no destructor call, but SQLite leaves the handle null when
    // preparing fails, so nothing is left to finalize.
    if (sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr) != SQLITE_OK) fail();
  }
  ~Statement() { sqlite3_finalize(handle_); }
  // A copy would finalize the same handle a second time.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, whereas the columns of integer() and text() count from 0.
  Statement& bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(handle_, index, value) != SQLITE_OK) fail();
    return *this;
  }
  Statement& bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT has SQLite copy the text at once, so the caller's string need not live
    // until step().
    if (sqlite3_bind_text(handle_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
      fail();
    return *this;
  }
  // True while there is a row to read.
  bool step() {
    // An INSERT does all its work in one step and gives false. Skipping the call would write
    // nothing.
    const int status = sqlite3_step(handle_);
    if (status != SQLITE_ROW && status != SQLITE_DONE) fail();
    return status == SQLITE_ROW;
  }
  std::int64_t integer(int column) const { return sqlite3_column_int64(handle_, column); }
  std::string text(int column) const {
    // The text is asked for before its size, so that the size is that of the UTF-8 form. A NULL
    // column gives a null pointer and is read as an empty string.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle_, column))) : std::string();
  }

 private:
  [[noreturn]] void fail() const { throw std::runtime_error(fmt::format("accounts: {}", sqlite3_errmsg(database_))); }

  sqlite3* database_;
  sqlite3_stmt* handle_ = nullptr;
};

using rapidjson::Value;

std::int64_t integerOf(const Value& object, const char* name, std::int64_t fallback) {
  const auto member = object.FindMember(name);
  // A member that is missing or of another type counts as absent. FindMember is used because
  // operator[] asserts that the name exists.
  return member != object.MemberEnd() && member->value.IsInt64() ? member->value.GetInt64() : fallback;
}

int smallOf(const Value& object, const char* name, int fallback) {
  const auto member = object.FindMember(name);
  // IsInt also refuses what does not fit in 32 bits: 3000000000 gives the fallback, not a
  // truncated number.
  return member != object.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : fallback;
}

}  // namespace

void AccountStore::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

AccountStore::AccountStore(const std::string& file) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a connection even when opening fails, and it must be closed. Owned
  // before the status is checked, it is closed when the constructor throws.
  database_.reset(opened);
  if (status != SQLITE_OK) throw std::runtime_error(fmt::format("cannot open the accounts in {}", file));
  // Two programs on one data folder share the file: a write waits for the other's to end.
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  // Comes after the timeout is set, as creating the tables may also have to wait for the other
  // program.
  run(kSchema);
}

AccountStore::~AccountStore() = default;

void AccountStore::run(const char* sql) const {
  char* error = nullptr;
  if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, &error) == SQLITE_OK) return;
  // Copied before the message is freed, since SQLite allocated it and the exception needs the
  // text.
  const std::string reason = error ? error : "unknown";
  sqlite3_free(error);
  throw std::runtime_error("accounts: " + reason);
}

AccountStore::Kept AccountStore::load() const {
  Kept kept;
  sqlite3* database = database_.get();
  // Each statement lives as long as its loop and is finalized before the next one is prepared.
  for (Statement rows(database, "SELECT device, user FROM devices"); rows.step();)
    kept.usersByDevice[rows.text(0)] = rows.integer(1);
  for (Statement rows(database, "SELECT user, purse FROM purses"); rows.step();)
    kept.accounts[rows.integer(0)] = purseOf(rows.text(1));
  for (Statement rows(database, "SELECT user, feature, state FROM features"); rows.step();)
    kept.features[rows.integer(0)][rows.text(1)] = rows.text(2);
  return kept;
}

void AccountStore::save(std::int64_t user, const std::string& device, const GameAccount& account,
                        const std::map<std::string, std::string>& features) {
  sqlite3* database = database_.get();
  // IMMEDIATE takes the write lock now, so any wait for another writer happens before the first
  // row is written. It stands outside the try because there is nothing to roll back if it fails.
  run("BEGIN IMMEDIATE");
  try {
    // A user saved without a device keeps whatever device rows exist.
    if (!device.empty()) {
      Statement(database, "INSERT OR REPLACE INTO devices (device, user) VALUES (?, ?)")
          .bind(1, device)
          .bind(2, user)
          .step();
    }
    Statement(database, "INSERT OR REPLACE INTO purses (user, purse) VALUES (?, ?)")
        .bind(1, user)
        .bind(2, purseJson(account))
        .step();
    // Only the features passed in are written; stored states of others stay.
    for (const auto& [name, state] : features) {
      Statement(database, "INSERT OR REPLACE INTO features (user, feature, state) VALUES (?, ?, ?)")
          .bind(1, user)
          .bind(2, name)
          .bind(3, state)
          .step();
    }
    run("COMMIT");
  } catch (...) {
    // Undoes the rows already written, so that the file never holds a new purse beside old feature
    // states, and leaves the connection ready for the next BEGIN.
    run("ROLLBACK");
    throw;
  }
}

namespace {

std::string hex(const unsigned char* bytes, std::size_t size) {
  std::string text;
  // Two digits for each byte, with a leading zero: 10 becomes "0a", and a salt of 16 bytes becomes
  // 32 characters.
  for (std::size_t index = 0; index < size; ++index) text += fmt::format("{:02x}", bytes[index]);
  return text;
}

// The count is not stored with a digest. Changing it, or the digest's size, makes every digest
// kept until then fail to match.
constexpr int kPasswordRounds = 10'000;
constexpr std::size_t kSaltBytes = 16, kPasswordDigestBytes = 32;

}  // namespace

// A fresh random salt gives two accounts with the same password different digests.
PasswordDigest PasswordDigest::of(std::string_view password) {
  unsigned char salt[kSaltBytes];
  if (RAND_bytes(salt, sizeof salt) != 1) throw std::runtime_error("no salt for a password");
  return of(password, hex(salt, sizeof salt));
}

PasswordDigest PasswordDigest::of(std::string_view password, std::string salt) {
  unsigned char digest[kPasswordDigestBytes];
  // The salt goes in as its hex characters, not as the bytes that they stand for. matches() relies
  // on this when it passes the kept text in again.
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                        kPasswordRounds, EVP_sha256(), sizeof digest, digest) != 1)
    throw std::runtime_error("no digest of a password");
  return {std::move(salt), hex(digest, sizeof digest)};
}

bool PasswordDigest::matches(std::string_view password) const {
  const PasswordDigest other = of(password, salt);
  // The sizes are compared first, because CRYPTO_memcmp reads that many bytes of both. Its running
  // time does not depend on where they differ.
  return other.digest.size() == digest.size() && CRYPTO_memcmp(other.digest.data(), digest.data(), digest.size()) == 0;
}

// No salt here, unlike for a password: the same device must give the same 64 characters each time
// to be found again.
std::string deviceKey(std::string_view deviceId) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!EVP_Digest(deviceId.data(), deviceId.size(), digest, &size, EVP_sha256(), nullptr))
    throw std::runtime_error("no digest of a device");
  return hex(digest, size);
}

namespace {

// What a purse keeps, besides its nick and props, by the names of the JSON.
constexpr std::pair<const char*, std::int64_t GameAccount::*> kAmounts[] = {{"beans", &GameAccount::beans},
                                                                            {"coins", &GameAccount::coins}};
// Apart from kAmounts because a pointer to member is bound to its field's type. Both purse
// functions loop over these tables, so one row makes a field kept; renaming a key makes purses
// already stored fall back to the blank's value.
constexpr std::pair<const char*, int GameAccount::*> kCounts[] = {
    {"gender", &GameAccount::gender},
    {"streak", &GameAccount::streak},
    {"bestStreak", &GameAccount::bestStreak},
    {"brokenStreak", &GameAccount::brokenStreak},
    {"realNameLevel", &GameAccount::realNameLevel},
    {"realNameState", &GameAccount::realNameState},
    {"experienceStatus", &GameAccount::experienceStatus},
    {"experienceSeconds", &GameAccount::experienceSeconds},
    {"wins", &GameAccount::wins},
    {"losses", &GameAccount::losses},
    {"draws", &GameAccount::draws},
    {"escapes", &GameAccount::escapes}};

}  // namespace

std::string purseJson(const GameAccount& account) {
  rapidjson::StringBuffer text;
  rapidjson::Writer writer(text);
  writer.StartObject();
  writer.Key("nick");
  writer.String(account.nick.c_str(), static_cast<rapidjson::SizeType>(account.nick.size()));
  for (const auto& [name, field] : kAmounts) {
    writer.Key(name);
    writer.Int64(account.*field);
  }
  for (const auto& [name, field] : kCounts) {
    writer.Key(name);
    writer.Int(account.*field);
  }
  writer.Key("props");
  writer.StartObject();
  for (const auto& [prop, count] : account.props) {
    // JSON allows only strings as keys, so prop 7 is written as "7" and purseOf turns it back into
    // a number.
    writer.Key(std::to_string(prop).c_str());
    writer.Int64(count);
  }
  writer.EndObject();
  writer.EndObject();
  return text.GetString();
}

GameAccount purseOf(const std::string& json, GameAccount blank) {
  rapidjson::Document document;
  // Text that is no JSON object gives the blank account whole, without an error.
  if (document.Parse(json.c_str()).HasParseError() || !document.IsObject()) return blank;
  GameAccount account = std::move(blank);
  if (const auto nick = document.FindMember("nick"); nick != document.MemberEnd() && nick->value.IsString())
    account.nick = nick->value.GetString();
  // The fallback is the field's present value, so a purse stored before a field existed keeps the
  // blank's.
  for (const auto& [name, field] : kAmounts) account.*field = integerOf(document, name, account.*field);
  for (const auto& [name, field] : kCounts) account.*field = smallOf(document, name, account.*field);
  if (const auto props = document.FindMember("props"); props != document.MemberEnd() && props->value.IsObject()) {
    // Stored props replace the blank's instead of mixing with them, but only if the purse has a
    // list of them.
    account.props.clear();
    for (const auto& prop : props->value.GetObject()) {
      if (prop.value.IsInt64()) account.props[std::atoi(prop.name.GetString())] = prop.value.GetInt64();
    }
  }
  return account;
}

}  // namespace quorvel::standin
