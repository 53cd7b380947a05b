#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "standin/web/feature.h"

namespace quorvel::standin {

class JsonOut;

// The bingo boards of each account: three types of three lines of five cells, whose lights the server picks, with a
// box for each completed line and energy that buys boxes at a multiple.
class BingoReplies : public WebFeature {
 public:
  static constexpr int kTicketsAtFirst = 120, kGoldTicketsAtFirst = 3;
  static constexpr int kFreeWait = 3725;

  std::optional<std::string> answer(WebCall& call) override;
  // The help page that the configuration names: a PNG of 750 x 1100.
  static std::string helpPicture();

  // ---- For tests ----
  // The next light of that type, by anybody, goes on that cell if it is unlit.
  void lightNext(int type, int cellId) { named_[type] = cellId; }
  // From now on the configuration has this version, and lights made on another are refused.
  void setVersion(std::string version) { version_ = std::move(version); }
  // Gives the account's board of that type so much energy.
  void setEnergy(std::int64_t user, int type, int energy);

  // The boards and the records of the account, and that it has had its first tickets.
  std::string_view savedAs() const override { return "bingo"; }
  std::string save(std::int64_t user) const override;
  void load(std::int64_t user, const std::string& saved) override;

 private:
  struct Board {
    std::vector<int> order;  // the unlit cells, in the order in which they will light
    std::set<int> lit;
    std::vector<int> boxes;  // statuses
    int energy = 0;
    std::map<int, int> takenAt;    // multiples by box id
    std::int64_t freeAgainAt = 0;  // in seconds of the server's clock
  };
  struct Player {
    std::map<int, Board> boards;
    std::vector<std::string> records;  // JSON objects, newest first
  };

  Player& playerOf(WebCall& call);
  Board freshBoard(std::int64_t user, int type) const;
  std::string config(const Player& player, const std::string& url) const;
  void writeBoard(JsonOut& out, int type, const Board& board) const;
  std::string light(WebCall& call, Player& player);
  std::string boxConfig(WebCall& call, Player& player) const;
  std::string takeBox(WebCall& call, Player& player);
  static std::string records(const Player& player);

  std::map<std::int64_t, Player> players_;
  std::set<std::int64_t> stocked_;  // given their first tickets before the program last started
  std::map<int, int> named_;
  std::string version_ = "1";
};

}  // namespace quorvel::standin
