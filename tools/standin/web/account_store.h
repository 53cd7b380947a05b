#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standin/game_server.h"

struct sqlite3;

namespace quorvel::standin {

// The accounts of the web side in an SQLite file, so that they outlive the program: which device has which account,
// each purse, and what each feature keeps of each account, as JSON.
class AccountStore {
 public:
  struct Kept {
    std::map<std::string, std::int64_t> usersByDevice;  // by deviceKey()
    std::map<std::int64_t, GameAccount> accounts;
    std::map<std::int64_t, std::map<std::string, std::string>> features;  // by user, then by the feature's name
  };

  // Makes the file if there is none. Throws if it cannot be opened or is not one of ours.
  explicit AccountStore(const std::string& file);
  ~AccountStore();

  Kept load() const;
  // All or nothing: the key of the device that has the account (none for an account found by its mobile number), its
  // purse and its features.
  void save(std::int64_t user, const std::string& device, const GameAccount& account,
            const std::map<std::string, std::string>& features);

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };
  void run(const char* sql) const;

  std::unique_ptr<sqlite3, Close> database_;
};

// What a device is known by, here and in the file: a digest of its id, which the client keeps as a secret.
std::string deviceKey(std::string_view deviceId);

// A password as it is kept: salted and stretched, never as it was typed.
struct PasswordDigest {
  std::string salt, digest;  // hex

  static PasswordDigest of(std::string_view password);  // with a fresh salt
  static PasswordDigest of(std::string_view password, std::string salt);
  bool matches(std::string_view password) const;
};

// A purse as JSON and back; what is missing from the JSON is as in `blank`. The session is never kept.
std::string purseJson(const GameAccount& account);
GameAccount purseOf(const std::string& json, GameAccount blank = {});

}  // namespace quorvel::standin
