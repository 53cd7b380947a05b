#pragma once

#include <map>

#include "standin/web/account_store.h"
#include "standin/web/feature.h"
#include "standin/web/reply_book.h"
#include "standin/web_server.h"

namespace quorvel::standin {

struct WebReply {
  int status = 200;
  std::string body{};
  std::string cookie{};  // To be set.
  std::string type = "text/plain";
};

// What the web server knows and says when no test interferes. It does no locking.
class WebService {
 public:
  WebService();

  // Nothing for a path that it does not know. `table` is where the user who asks sits.
  std::optional<WebReply> answer(const WebRequest& request, const TableState& table);
  // The user whom the request logs in; 0 if it is no login, -1 if the password is wrong.
  std::int64_t loginOf(const WebRequest& request);
  // The user whose cookie the request carries; 0 if none.
  std::int64_t userOf(const WebRequest& request) const;

  // From now on the accounts are kept in that file, and those that it kept are back. Throws if it cannot be opened.
  void keepAccountsIn(const std::string& file);
  // Keeps what is known of the account, or of every account, if the accounts are kept.
  void saveAccount(std::int64_t user);
  void saveAccounts();

  // Counts a decided hand in the account's record, and lets every feature hear the news.
  void noteHand(HandReport& report);

  // The feature of that class; null if there is none.
  template <class Feature>
  Feature* feature() {
    for (const auto& each : features_) {
      if (auto* found = dynamic_cast<Feature*>(each.get())) return found;
    }
    return nullptr;
  }

  const ReplyBook book;
  std::map<std::int64_t, GameAccount> accounts;
  GameAccount newAccount{
      .nick = "湘江牌友", .beans = 20'000, .props = {{1015, 20}, {1016, 20}, {1020, 20}, {1021, 20}}};
  std::uint16_t gamePort = 0;
  // The real-name level of the remote settings: above 0 the login prompts a player without a real name.
  int appRealNameLevel = 0;
  // The rule sets that the hall recommends, in order; empty: those of the replies.
  std::vector<PLAYTYPE> recommended;
  std::string url;  // its own, for replies that name what it serves

 private:
  std::optional<WebReply> reply(const WebRequest& request, const TableState& table);
  std::optional<GameAccount> accountOf(std::int64_t user, const TableState& table) const;
  std::string render(const std::string& entry, const WebRequest& request, std::int64_t user,
                     const TableState& table = {}) const;
  std::string remoteSettings(const WebRequest& request) const;
  std::string statistics(const WebRequest& request, const TableState& table) const;

  std::map<std::string, std::int64_t> usersByDevice_;  // by deviceKey()
  std::vector<std::unique_ptr<WebFeature>> features_;
  std::unique_ptr<AccountStore> store_;
};

}  // namespace quorvel::standin
