#include <fmt/format.h>

#include <array>
#include <map>

#include "app/events/rooms.h"
#include "app/events/table.h"
#include "journeys/online_table.h"
#include "model/game_model.h"
#include "model/local_storage_model.h"
#include "model/seat_model.h"
#include "offline/driver/offline_game.h"
#include "standin/web/service.h"
#include "support/cards.h"
#include "support/offline_room.h"

namespace quorvel {
namespace {

// The player deals, and answers as `moves` says: "胡" or a card to play.
struct Deal {
  const char* name;
  std::array<std::string_view, 3> hands;
  std::string_view stock;
  std::vector<std::string_view> moves;
};

const Deal kDeals[] = {
    // The second seat holds one pair and must win as it was dealt.
    {"OnePairWinsAsDealt", {"一一三三", "一二三四五六七八九十 壹贰叁肆伍陆柒捌 捌"}, "", {}},
    // Nine pairs may win at the start.
    {"NinePairsWinAtTheStart", {"一一三三五五七七九九 贰贰肆肆陆陆捌捌 拾", "二二四四", "六六八八"}, "", {"胡"}},
    // The player plays 捌, which nobody can take, and wins on the next seat's draw.
    {"AWinOnAnothersDrawIsInPlay",
     {"玖玖玖 陆陆 贰柒拾 二七十 壹贰叁 八九 五五 捌", "一一 二二 三三 四四 六六 十 壹 叁叁 伍 肆 拾 九 八",
      "三三 四四 六六 壹壹 伍伍 肆肆 拾 一一 九 十 柒 叁"},
     "陆七",
     {"捌", "胡"}},
};

// What decides a result: its kind, hu-xi, multiple, patterns and what each seat wins or pays.
std::string scoreOf(const KKGAMERESULT& result, bool online) {
  std::string text = fmt::format("type {}, winner {}, accrual {}, fan {}, multiple {}, patterns", result.type,
                                 result.winSeat, result.accrual, result.total_fan, result.total_mult);
  for (const KKREASONWINTYPE& pattern : result.mt_list) text += fmt::format(" {} {}", pattern.name, pattern.value);
  // By the seat on the screen, the player's first.
  std::map<int, std::int64_t> points;
  for (const KKPLAYINFO& row : result.player_list) {
    points[getModel<LMVSeatModel>().getTopoSeat(row.userId)] = online ? row.scoreChange : row.moneyChange;
  }
  text += ", points";
  for (const auto& [seat, won] : points) text += fmt::format(" {}:{}", seat, won);
  return text;
}

class CrookedHu : public OnlineTableTest, public testing::WithParamInterface<Deal> {
 protected:
  CrookedHu() {
    setHandsWon(1);
    // Enough for the room without a cap on the multiple.
    web.edit([](standin::WebService& service) { service.newAccount.beans = 600'000; });
  }

  void answer(std::string_view move) { move == "胡" ? me.choose(OPTION::kHu) : me.play(cardOf(move)); }

  KKGAMERESULT playDeal() {
    results.payloads.clear();
    for (std::string_view move : GetParam().moves) answer(move);
    player.expect([this] { return results.count() > 0; }, "the result");
    return getModel<LMVGameModel>().getGameResult();
  }

  static CardIds deck() {
    const auto& [first, second, third] = GetParam().hands;
    return stackedDeck(PLAYTYPE::kYueyang, {first, second, third}, GetParam().stock);
  }

  Heard<> results{NTF_GAME_RESULT};
};

// The referee and the stand-in server score a hand alike, whether it was won at the start or in play.
TEST_P(CrookedHu, TheSameDealScoresAlikeOfflineAndInAMatchedRoom) {
  startAndLogIn();
  SCOPED_TRACE("offline");
  chooseOfflineRoom(PLAYTYPE::kYueyang);
  showScene(SCENE::kGame);
  OfflineGame::fixNextDeal(deck(), kOwnSeat);
  player.tap("开始游戏");
  const std::string offline = scoreOf(playDeal(), false);

  showScene(SCENE::kHall);
  SCOPED_TRACE("online");
  game.changeOptions([this](standin::GameOptions& options) { options.stackedDeck = deck(); });
  getModel<LMVLocalStorageModel>().setXueLiuIntroduceShowed();
  dispatchEvent(NTF_QUICK_START_GAME, static_cast<int>(PLAYTYPE::kYueyang));
  EXPECT_EQ(scoreOf(playDeal(), true), offline);
}

void PrintTo(const Deal& deal, std::ostream* out) { *out << deal.name; }

INSTANTIATE_TEST_SUITE_P(Deals, CrookedHu, testing::ValuesIn(kDeals),
                         [](const testing::TestParamInfo<Deal>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
