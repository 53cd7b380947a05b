#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The chest that every ten hands at a matched table earn a draw from, or as many as `target` says. The prizes come
// round in a fixed order.
class ChestReplies : public WebFeature {
 public:
  static constexpr int kTarget = 10;
  static constexpr int kCards = 6;

  struct Prize {
    int type = 800;
    int value = 0;
    std::string time{};
  };
  struct Chest {
    int hands = 0;  // finished at matched tables
    int draws = 0;
    int extraChances = 0;  // given by a test
    std::vector<Prize> won{};
  };

  std::optional<std::string> answer(WebCall& call) override;
  void onHandPlayed(HandReport& report, std::map<std::int64_t, GameAccount>& accounts) override;
  std::string_view savedAs() const override { return "chest"; }
  std::string save(std::int64_t user) const override;
  void load(std::int64_t user, const std::string& saved) override;

  Chest& chestOf(std::int64_t user) { return chests_[user]; }
  int chancesOf(const Chest& chest) const { return chest.hands / target + chest.extraChances - chest.draws; }

  int target = kTarget;

 private:
  std::string draw(Chest& chest, GameAccount& account);

  std::map<std::int64_t, Chest> chests_;
  int nextPrize_ = 0;
};

}  // namespace quorvel::standin
