/*
 * Answers what a rule set prescribes from one constant table with a row per rule set. Each query
 * goes through parametersOf, and the yes/no ones test a bit of the row's traits. Changing a rule
 * set therefore means changing its row, not the functions.
 */
#include "rules/play_type.h"

#include "rules/card.h"

namespace quorvel {
namespace {

enum Trait : unsigned {
  kPlain = 0,
  kWildCards = 1 << 0,
  kDiscarderPays = 1 << 1,
  kOpenWei = 1 << 2,
  kHiddenTi = 1 << 3,
  kPlayableKan = 1 << 4,
};

struct Parameters {
  int players;
  int dealtCards;
  int doors;
  int minimumHuXi;
  unsigned traits;
};

// Rows are found by the number of the PLAYTYPE, so they must keep the order of the enum; the names
// beside them are only a reading aid.
constexpr std::array<Parameters, kPlayTypeCount> kParameters{{
    {3, 20, 7, 15, kPlain},                       // Changde
    {3, 20, 7, 15, kPlain},                       // Changsha
    {3, 20, 7, 9, kDiscarderPays | kOpenWei},     // Chenzhou
    {3, 20, 7, 10, kOpenWei},                     // Shaoyang
    {3, 19, 7, 15, kPlayableKan},                 // Yueyang
    {3, 20, 7, 15, kWildCards | kHiddenTi},       // Yongzhou
    {3, 20, 7, 10, kDiscarderPays | kOpenWei},    // Hengyang ten-hu
    {3, 20, 7, 10, kDiscarderPays | kHiddenTi},   // Quorvel
    {4, 14, 5, 6, kDiscarderPays | kOpenWei},     // Qidong
    {4, 14, 5, 6, kDiscarderPays | kOpenWei},     // Hengyang six-hu
    {3, 20, 7, 15, kDiscarderPays | kOpenWei},    // Xiangxiang
    {3, 20, 7, 15, kPlain},                       // Huaihua
    {3, 20, 7, 15, kWildCards | kDiscarderPays},  // blood flow
}};

const Parameters& parametersOf(PLAYTYPE playType) {
  // kNone is -1 and becomes a huge unsigned index, so it also falls back to row 0.
  const auto index = static_cast<std::size_t>(playType);
  return kParameters[index < kParameters.size() ? index : 0];
}

bool has(PLAYTYPE playType, Trait trait) { return (parametersOf(playType).traits & trait) != 0; }

}  // namespace

namespace CardsUtil {

int getPlayerCount(PLAYTYPE playType) { return parametersOf(playType).players; }
int getDealtCardCount(PLAYTYPE playType) { return parametersOf(playType).dealtCards; }
// Three seats of 20 and the extra card take 61 from the deck; four seats of 14 take 57.
int getStockAfterDeal(PLAYTYPE playType, int wildCards) {
  const Parameters& parameters = parametersOf(playType);
  return static_cast<int>(CardDeck.size()) + wildCards - parameters.players * parameters.dealtCards - 1;
}
int getDoorByPlayType(PLAYTYPE playType) { return parametersOf(playType).doors; }
int getAccrualByPlayType(PLAYTYPE playType) { return parametersOf(playType).minimumHuXi; }
bool usesWildCards(PLAYTYPE playType) { return has(playType, kWildCards); }
bool checkShowWei(PLAYTYPE playType) { return has(playType, kOpenWei); }
// kHiddenTi and kPlayableKan mark exceptions, so this query and checkKanGrey negate the bit, and a
// kPlain row answers true.
bool checkShowLift(PLAYTYPE playType) { return !has(playType, kHiddenTi); }
bool checkKanGrey(PLAYTYPE playType) { return !has(playType, kPlayableKan); }
bool checkPlayWeiNotTouch(PLAYTYPE playType) { return has(playType, kOpenWei); }

// rest / 5 is 0 or ±1 and keeps the sign: 14 gives 10, 15 gives 20 and -15 gives -20.
int getHuXiByRound(int huXi) {
  const int rest = huXi % 10;
  return huXi - rest + rest / 5 * 10;
}

}  // namespace CardsUtil

bool TingUtil::checkFangPao(PLAYTYPE playType) { return has(playType, kDiscarderPays); }

}  // namespace quorvel
