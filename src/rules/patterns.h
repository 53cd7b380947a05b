#pragma once

#include "rules/meld.h"
#include "rules/win_records.h"

// The tests on a winning grouping from which the bonus patterns are made.
namespace quorvel::CardsUtil {

// A wild card counts as what it stands for.
int getRedWordCountFromCards(const Melds& melds);
int getBigWordCountFromCards(const Melds& melds);
int getSmallWordCountFromCards(const Melds& melds);

// Seven groups of equal cards.
bool judgeIsPairWin(const Melds& hand, const Melds& laid);
// Won without laying anything down but a dealt ti; in crooked hu, but sleeks from the hand.
bool judgeIsHearWin(const Melds& preLaid, bool tiAtDeal, KKResultType resultType);
bool judgeIsHearWinCrook(const Melds& preLaid, KKResultType resultType);
// In some rule sets such a win counts as an earthly one.
bool isEarthlyHearWin(const Melds& preLaid, bool tiAtDeal, KKResultType resultType, PLAYTYPE playType);
// Won holding a single card.
bool judgeIsPlayMonkey(const Melds& preHand);
// The number of kan, wei and ti.
int judgeSanAnKe(const Melds& hand, const Melds& laid);
// Every group has hu-xi.
bool judgeXLHangHangXi(const Melds& hand, const Melds& laid);
// No wild card.
bool judgeSuHu(const Melds& hand, const Melds& laid);
// Seven groups without any hu-xi. Where that wins, it ranks as a hand of kMaoWinHuXi.
inline constexpr int kMaoWinHuXi = 15;
bool judgeIsMaoWin(const Melds& hand, const Melds& laid);
// All red cards lie in two groups of equal cards.
bool judgeShuangPiao(const Melds& hand, const Melds& laid, int redCount);
// Every group holds a red card.
bool judgeHongYunDangTou(const Melds& hand, const Melds& laid);
// The same sentence twice.
bool judgeYiBanGao(const Melds& hand, const Melds& laid);
// The number of values held as fours, or as threes, in both writings.
int judgeIsHappyEnding(const Melds& hand, const Melds& laid);
int judgeSmallHappyEnding(const Melds& hand, const Melds& laid);
// Triples of three consecutive cards.
bool judgeJieJieGao(const Melds& hand, const Melds& laid);
// 2, 3 or 4 if the only red cards are so many copies of one; else 0.
int judgeBiHu(const Melds& hand, const Melds& laid);
// All ten values.
bool judgeJinYuManTang(const Melds& hand, const Melds& laid);

// Crooked hu: only groups of equal cards; failing that, only groups with hu-xi.
bool judgePairXi(const Melds& hand, const Melds& laid);
bool judgeHangHangXi(const Melds& hand, const Melds& laid);

// Crooked hu rewards holding all four copies of a card, by how many of them were the player's own.
struct HaoCounts {
  int liu = 0;
  int inner = 0;
  int outer = 0;
  int loose = 0;

  bool operator==(const HaoCounts&) const = default;
};
HaoCounts judgeHao(const Melds& hand, const Melds& laid);

}  // namespace quorvel::CardsUtil
