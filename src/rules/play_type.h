#pragma once

#include <array>

namespace quorvel {

// The regional rule sets. The numbers are stored in settings and sent on the wire.
enum class PLAYTYPE : int {
  kNone = -1,
  kChangde = 0,
  kChangsha = 1,
  kChenzhou = 2,
  kShaoyang = 3,
  kYueyang = 4,   // crooked hu: melds, moves and a referee of its own
  kYongzhou = 5,  // two wild cards
  kHengyangTen = 6,
  kQuorvel = 7,
  kQidong = 8,       // four seats
  kHengyangSix = 9,  // four seats; 1-5-10 is a sentence
  kXiangxiang = 10,  // played as a series
  kHuaihua = 11,
  kBloodFlow = 12,  // online: two wild cards, and play goes on after a win
};
inline constexpr int kPlayTypeCount = 13;

// Lets fmt print a rule set as its number.
constexpr int format_as(PLAYTYPE playType) { return static_cast<int>(playType); }

// A text for each rule set; empty for a number that is none.
struct PlayTypeTexts {
  std::array<const char*, kPlayTypeCount> texts;

  constexpr const char* operator[](PLAYTYPE playType) const {
    const auto index = static_cast<std::size_t>(playType);
    return index < texts.size() ? texts[index] : "";
  }
};

inline constexpr PlayTypeTexts PlayTypeName{{"常德Lumvar", "长沙Lumvar", "郴州字牌", "邵阳字牌", "岳阳歪胡子",
                                             "永州扯胡子", "衡阳十胡卡", "Quorvel", "祁东六胡抢", "衡阳六胡抢",
                                             "湘乡告胡子", "怀化红拐弯", "血流字牌"}};
inline constexpr PlayTypeTexts PlayTypeCity{
    {"常德", "长沙", "郴州", "邵阳", "岳阳", "永州", "衡阳", "Quorvel", "祁东", "衡阳", "湘乡", "怀化", "血流"}};
inline constexpr PlayTypeTexts PlayTypeKind{{"Lumvar", "Lumvar", "字牌", "字牌", "歪胡子", "扯胡子", "十胡卡", "字牌",
                                             "六胡抢", "六胡抢", "告胡子", "红拐弯", "字牌"}};

// A number that is no rule set gets the answers of the first one.
namespace CardsUtil {

int getPlayerCount(PLAYTYPE playType);
// The cards dealt to each seat, without the banker's extra one.
int getDealtCardCount(PLAYTYPE playType);
// The cards left in the stock once the deal, the banker's extra card included, is done, from the plain deck and this
// many wild cards.
int getStockAfterDeal(PLAYTYPE playType, int wildCards);
// The number of groups ("doors") in a winning hand.
int getDoorByPlayType(PLAYTYPE playType);
// The least hu-xi that wins.
int getAccrualByPlayType(PLAYTYPE playType);
bool usesWildCards(PLAYTYPE playType);
// Whether the other players see the faces of a wei, and of a ti.
bool checkShowWei(PLAYTYPE playType);
bool checkShowLift(PLAYTYPE playType);
// Whether a concealed triple is greyed and may not be played.
bool checkKanGrey(PLAYTYPE playType);
// Whether playing a card that somebody holds as a wei forfeits peng and chi.
bool checkPlayWeiNotTouch(PLAYTYPE playType);
// To the nearest ten, halves away from zero.
int getHuXiByRound(int huXi);

}  // namespace CardsUtil

namespace TingUtil {

// Whether a win on another player's discard is allowed, and charged to that player.
bool checkFangPao(PLAYTYPE playType);

}  // namespace TingUtil
}  // namespace quorvel
