// What each bonus pattern asks of a win, and how the patterns met combine.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "rules/patterns.h"
#include "rules/scoring.h"

namespace quorvel::CardsUtil {
namespace {

using enum KKWangbaHuType;

// Whether a card is red, big and small, a byte each, red lowest.
constexpr unsigned kindsOf(int card) {
  return unsigned{isRed(card)} | unsigned{isBig(card)} << 8 | unsigned{card >= 101 && card <= 110} << 16;
}
constexpr int kTableIds = 512;
constexpr auto kUnits = [] {
  std::array<unsigned, kTableIds> units{};
  for (int id = 0; id < kTableIds; ++id) units[static_cast<std::size_t>(id)] = kindsOf(id);
  return units;
}();

// The red, big and small cards of a win, counted in one pass. As getRedWordCountFromCards and its kin count them: a
// wild card is none of them, only what it stands for.
struct Words {
  Words(const Melds& hand, const Melds& laid) {
    // The counts of the ids of the table are added up a byte each, and unpacked before a byte could run over: a win
    // holds far fewer cards than that, which are added without counting them one by one.
    std::size_t cards = 0;
    for (const Melds* melds : {&hand, &laid}) {
      for (const CardsType& meld : *melds) cards += meld.cards.size() + meld.wildSubstitutes.size();
    }
    if (cards < 0xFF) {
      unsigned counts = 0;
      const auto addAll = [&](const CardIds& ids) {
        for (int card : ids) counts += unitsOf(card);
      };
      for (const Melds* melds : {&hand, &laid}) {
        for (const CardsType& meld : *melds) {
          addAll(meld.cards);
          addAll(meld.wildSubstitutes);
        }
      }
      unpack(counts);
      return;
    }
    unsigned counts = 0;
    int added = 0;
    const auto addAll = [&](const CardIds& cards) {
      for (int card : cards) {
        counts += unitsOf(card);
        if (++added == 0xFF) {
          unpack(std::exchange(counts, 0));
          added = 0;
        }
      }
    };
    for (const Melds* melds : {&hand, &laid}) {
      for (const CardsType& meld : *melds) {
        addAll(meld.cards);
        addAll(meld.wildSubstitutes);
      }
    }
    unpack(counts);
  }

  void unpack(unsigned counts) {
    red += static_cast<int>(counts & 0xFF);
    big += static_cast<int>(counts >> 8 & 0xFF);
    small += static_cast<int>(counts >> 16 & 0xFF);
  }

  // Ids outside the table, which are no cards, are counted one by one.
  unsigned unitsOf(int card) {
    if (static_cast<unsigned>(card) < kTableIds) return kUnits[static_cast<std::size_t>(card)];
    unpack(kindsOf(card));
    return 0;
  }

  int red = 0;
  int big = 0;
  int small = 0;
};

// A win with the counts that most patterns read, counted when a pattern first reads them: many rule sets' patterns
// read none.
struct Facts : WinSituation {
  explicit Facts(const WinSituation& win) : WinSituation(win) {}

  int red() const { return redCards >= 0 ? redCards : words().red; }
  int big() const { return words().big; }
  int small() const { return words().small; }
  int huXi() const {
    if (!huXi_) huXi_ = getAccrualByHandCards(hand) + getAccrualByEnterCards(laid);
    return *huXi_;
  }

  bool heavenly() const { return resultType == KKResultType::kHeavenly; }
  bool earthly() const { return resultType == KKResultType::kEarthly; }
  bool redBetween(int least, int most) const { return red() >= least && red() <= most; }
  int pairs() const { return findAllPair(transformHandCardsToVector(hand)); }
  bool startWinWithPairs(int count) const { return (heavenly() || earthly()) && pairs() == count; }
  bool ordinaryPairs() const {
    const int count = pairs();
    return count != 0 && count != 1 && count != 9 && count != 10;
  }
  bool onFirstDiscard() const { return discards == 0 || (discards == 1 && fangPao); }

 private:
  const Words& words() const {
    if (!words_) words_.emplace(hand, laid);
    return *words_;
  }

  mutable std::optional<Words> words_;
  mutable std::optional<int> huXi_;
};

// Whether a pattern is met, and what becomes of its value.
struct Verdict {
  Verdict(bool isMet, int factor = 1, int addition = 0) : met(isMet), times(factor), plus(addition) {}  // NOLINT

  bool met;
  int times;
  int plus;
};

// The value grows by `step` for each one beyond the least.
Verdict atLeast(int count, int least, int step = 1) { return {count >= least, 1, step * (count - least)}; }
// The value counts once for each.
Verdict forEach(int count) { return {count > 0, count}; }

using Judge = Verdict (*)(const Facts&);

// What a judge reads of a win besides how it came about (the situation's own facts and the part of the wild cards).
enum Reads : unsigned { kNothingMore = 0, kRed = 1, kBig = 2, kSmall = 4, kShape = 8 };

// The rule sets give ids of their own to the same condition.
struct Condition {
  std::array<int, 8> ids;
  unsigned reads;
  Judge judge;
};

#define JUDGE(...) [](const Facts& win) -> Verdict { return __VA_ARGS__; }

constexpr Condition kConditions[]{
    // How the win came about.
    {{12, 31, 61, 187, 211, 241, 306}, kNothingMore, JUDGE(win.heavenly())},
    {{13, 32, 62, 188, 212, 242}, kNothingMore, JUDGE(win.earthly())},
    {{307}, kNothingMore, JUDGE(win.earthly() && win.onFirstDiscard())},
    {{308}, kNothingMore, JUDGE(win.earthly() && !win.onFirstDiscard())},
    {{9, 65, 91, 185, 213, 244, 301}, kNothingMore, JUDGE(win.selfDraw)},
    {{67, 302}, kNothingMore, JUDGE(win.fangPao)},
    {{8, 135, 191}, kNothingMore, JUDGE(win.seaBottom)},
    {{10, 140}, kShape, JUDGE(judgeIsPlayMonkey(win.preHand))},
    {{11}, kShape, JUDGE(judgeIsHearWin(win.preLaid, win.tiAtDeal, win.resultType))},
    {{168}, kNothingMore, [](const Facts&) -> Verdict { return true; }},

    // Colours and writings.
    {{4, 34, 64, 126, 184, 243, 305}, kRed, JUDGE(win.red() == 0)},
    {{2, 36, 125, 181, 247}, kRed, JUDGE(win.red() == 1)},
    {{245}, kRed, JUDGE(win.redBetween(8, 9))},
    {{15, 182}, kRed, JUDGE(win.redBetween(10, 12))},
    {{68, 246}, kRed, JUDGE(win.red() >= 10)},
    {{16, 63, 183, 304}, kRed, JUDGE(win.red() >= 13)},
    {{1, 35}, kRed, JUDGE(atLeast(win.red(), 10))},
    {{3}, kRed, JUDGE(atLeast(win.red(), 13))},
    {{124}, kRed, JUDGE(atLeast(win.red(), 13, 20))},
    {{6, 37}, kBig, JUDGE(atLeast(win.big(), 18))},
    {{7}, kSmall, JUDGE(atLeast(win.small(), 16))},
    {{38}, kSmall, JUDGE(atLeast(win.small(), 18))},
    {{127}, kSmall, JUDGE(win.small() == 0)},
    {{128}, kBig, JUDGE(win.big() == 0)},
    {{39}, kShape, JUDGE(judgeBiHu(win.hand, win.laid) == 2)},
    {{40}, kShape, JUDGE(judgeBiHu(win.hand, win.laid) == 3)},
    {{41}, kShape, JUDGE(judgeBiHu(win.hand, win.laid) == 4)},
    {{42}, kShape, JUDGE(judgeShuangPiao(win.hand, win.laid, win.red()))},

    // Hu-xi.
    {{66, 189}, kShape, JUDGE(judgeIsMaoWin(win.hand, win.laid))},
    {{190}, kShape, JUDGE(win.huXi() == 10)},
    {{303}, kShape, JUDGE(win.redBetween(10, 12) && !(win.red() == 10 && win.huXi() >= 30))},
    {{309}, kShape, JUDGE(win.huXi() >= 30 && win.red() != 10)},
    {{310}, kShape, JUDGE(win.huXi() >= 30 && win.red() == 10)},

    // Shapes.
    {{5, 33}, kShape, JUDGE(judgeIsPairWin(win.hand, win.laid))},
    {{14}, kShape, JUDGE(forEach(judgeIsHappyEnding(win.hand, win.laid)))},
    {{17}, kShape, JUDGE(forEach(judgeSmallHappyEnding(win.hand, win.laid)))},
    {{18}, kShape, JUDGE(atLeast(judgeSanAnKe(win.hand, win.laid), 3))},
    {{19}, kShape, JUDGE(judgeXLHangHangXi(win.hand, win.laid))},
    {{20}, kShape, JUDGE(judgeJieJieGao(win.hand, win.laid))},
    {{21}, kShape, JUDGE(judgeSuHu(win.hand, win.laid))},
    {{22}, kShape, JUDGE(judgeJinYuManTang(win.hand, win.laid))},
    {{23}, kShape, JUDGE(judgeHongYunDangTou(win.hand, win.laid))},
    {{24}, kShape, JUDGE(judgeYiBanGao(win.hand, win.laid))},

    // Crooked hu.
    {{121}, kShape, JUDGE(win.heavenly() && win.ordinaryPairs())},
    {{122}, kShape, JUDGE(win.earthly() && win.ordinaryPairs())},
    {{123}, kShape, JUDGE(judgeIsHearWinCrook(win.preLaid, win.resultType))},
    {{129}, kShape, JUDGE(win.startWinWithPairs(0))},
    {{130}, kShape, JUDGE(win.startWinWithPairs(10))},
    {{131}, kShape, JUDGE(win.startWinWithPairs(1))},
    {{132}, kShape, JUDGE(win.startWinWithPairs(9))},
    {{133}, kShape, JUDGE(judgeHangHangXi(win.hand, win.laid))},
    {{134}, kShape, JUDGE(judgePairXi(win.hand, win.laid))},
    {{136}, kShape, JUDGE(forEach(judgeHao(win.hand, win.laid).outer))},
    {{137}, kShape, JUDGE(forEach(judgeHao(win.hand, win.laid).inner))},
    {{138}, kShape, JUDGE(forEach(judgeHao(win.hand, win.laid).liu))},
    {{139}, kShape, JUDGE(forEach(judgeHao(win.hand, win.laid).loose))},

    // Yongzhou pairs each colour pattern with the part that the wild cards play.
    {{151}, kRed, JUDGE(win.wildWin == kNone && win.red() >= 10)},
    {{152}, kRed, JUDGE(win.wildWin == kNone && win.red() == 1)},
    {{153}, kRed, JUDGE(win.wildWin == kNone && win.red() == 0)},
    {{154}, kNothingMore, JUDGE(win.wildWin == kNone && win.selfDraw)},
    {{155}, kRed, JUDGE(win.wildWin == kWildPairsCard && win.redBetween(2, 9))},
    {{158}, kRed, JUDGE(win.wildWin == kWildPairsCard && win.red() >= 10)},
    {{160}, kRed, JUDGE(win.wildWin == kWildPairsCard && win.red() == 0)},
    {{162}, kRed, JUDGE(win.wildWin == kWildPairsCard && win.red() == 1)},
    {{157}, kRed, JUDGE(win.wildWin == kTwoWildsTakeCard && win.redBetween(2, 9))},
    {{159}, kRed, JUDGE(win.wildWin == kTwoWildsTakeCard && win.red() >= 10)},
    {{161}, kRed, JUDGE(win.wildWin == kTwoWildsTakeCard && win.red() == 0)},
    {{163}, kRed, JUDGE(win.wildWin == kTwoWildsTakeCard && win.red() == 1)},
    {{156}, kRed, JUDGE(win.wildWin == kWildPairsWild && win.redBetween(2, 9))},
    {{166}, kRed, JUDGE(win.wildWin == kWildPairsWild && win.red() >= 10)},
    {{167}, kRed, JUDGE(win.wildWin == kWildPairsWild && win.red() == 0)},
    {{165}, kRed, JUDGE(win.wildWin == kWildPairsWild && win.red() == 1)},
};

#undef JUDGE

constexpr auto kJudgeById = [] {
  std::array<Judge, 311> judges{};
  for (const Condition& condition : kConditions) {
    for (int id : condition.ids) {
      if (id != 0) judges[id] = condition.judge;
    }
  }
  return judges;
}();

constexpr auto kReadsById = [] {
  std::array<unsigned char, kJudgeById.size()> reads{};
  for (const Condition& condition : kConditions) {
    for (int id : condition.ids) {
      if (id != 0) reads[id] = static_cast<unsigned char>(condition.reads);
    }
  }
  return reads;
}();

// These patterns are worth tun or hu-xi, which the callers add themselves.
bool isOutsideMultiplier(int id) {
  static constexpr auto kOutside = [] {
    std::array<bool, kJudgeById.size()> outside{};
    for (int of : {9, 66, 91, 168, 189, 190, 301, 302, 304, 305, 306, 307, 310})
      outside[static_cast<std::size_t>(of)] = true;
    return outside;
  }();
  return static_cast<std::size_t>(id) < kOutside.size() && kOutside[static_cast<std::size_t>(id)];
}

// The value that the pattern reaches in the win, if it is met.
[[gnu::always_inline]] inline std::optional<int> valueIn(const KKREASONWINTYPE& pattern, const Facts& win) {
  const auto id = static_cast<std::size_t>(pattern.id);
  if (id >= kJudgeById.size() || !kJudgeById[id]) return std::nullopt;
  const Verdict verdict = kJudgeById[id](win);
  if (!verdict.met) return std::nullopt;
  return scoreProduct(pattern.value, verdict.times) + verdict.plus;
}

std::optional<KKREASONWINTYPE> judge(const KKREASONWINTYPE& pattern, const Facts& win) {
  const std::optional<int> value = valueIn(pattern, win);
  if (!value) return std::nullopt;
  KKREASONWINTYPE met = pattern;
  met.value = *value;
  return met;
}

// The multiplier of the patterns that the win meets; `met(pattern, value)` hears each of them.
template <class Met>
int multiplierOf(const Facts& facts, const KKRULECONFIGE& config, Met met) {
  int total = config.multiplyPatterns == 1 ? 1 : 0;
  for (const KKREASONWINTYPE& pattern : config.patterns) {
    const std::optional<int> value = valueIn(pattern, facts);
    if (!value) continue;
    if (!isOutsideMultiplier(pattern.id)) {
      total = config.multiplyPatterns != 0 ? scoreProduct(total, *value) : total + *value;
    }
    met(pattern, *value);
  }
  return total != 0 ? total : 1;
}

}  // namespace

std::optional<KKREASONWINTYPE> checkSoring(const KKREASONWINTYPE& pattern, const WinSituation& win) {
  return judge(pattern, Facts(win));
}

Scoring getScoring(const WinSituation& win, const KKRULECONFIGE& config) {
  Scoring scoring;
  if (config.patterns.empty()) return scoring;
  scoring.multiplier = multiplierOf(Facts(win), config, [&](const KKREASONWINTYPE& pattern, int value) {
    // One block for all that may be met, taken once one is.
    if (scoring.patterns.empty()) scoring.patterns.reserve(config.patterns.size());
    scoring.patterns.push_back(pattern);
    scoring.patterns.back().value = value;
  });
  return scoring;
}

int getMultiplier(const WinSituation& win, const KKRULECONFIGE& config) {
  if (config.patterns.empty()) return 1;
  return multiplierOf(Facts(win), config, [](const KKREASONWINTYPE&, int) {});
}

// The multipliers that a thread has judged, under the configuration it judged last. The configuration is known by
// what the multiplier reads of it: how the values combine, and each pattern's id and value.
struct Multipliers::Known {
  struct Entry {
    std::uint64_t key = kNoKey;
    int multiplier = 0;
  };
  static constexpr std::uint64_t kNoKey = ~std::uint64_t{0};

  // The configuration's number, which changes with the configuration. It becomes the one the multipliers are judged
  // under, unless it was.
  unsigned judgeUnder(const KKRULECONFIGE& config) {
    if (config.multiplyPatterns == multiplyPatterns && isKnown(config.patterns)) return number;
    ++number;
    multiplyPatterns = config.multiplyPatterns;
    patterns.clear();
    reads = 0;
    for (const KKREASONWINTYPE& pattern : config.patterns) {
      patterns.push_back(keyOf(pattern));
      const auto id = static_cast<std::size_t>(pattern.id);
      if (id < kReadsById.size()) reads |= kReadsById[id];
    }
    entries.fill({});
    return number;
  }

  // A pattern's id and value, as one word.
  static std::uint64_t keyOf(const KKREASONWINTYPE& pattern) {
    return std::uint64_t{static_cast<std::uint32_t>(pattern.id)} |
           std::uint64_t{static_cast<std::uint32_t>(pattern.value)} << 32;
  }
  bool isKnown(const std::vector<KKREASONWINTYPE>& config) const {
    if (config.size() != patterns.size()) return false;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
      if (keyOf(config[i]) != patterns[i]) return false;
    }
    return true;
  }

  unsigned number = 0;
  int multiplyPatterns = 0;
  std::vector<std::uint64_t> patterns;  // by `keyOf`
  unsigned reads = 0;                   // by the configuration's patterns
  std::array<Entry, 256> entries{};     // by a hash of the key; a key that finds another's place takes it
};

Multipliers::Known& Multipliers::known() {
  thread_local Known known;
  return known;
}

void Multipliers::judgeUnderConfig() {
  // Another caller may have judged under another configuration since.
  if (!known_ || known_->number != under_) {
    known_ = &known();
    under_ = known_->judgeUnder(config_);
  }
}

std::optional<unsigned> Multipliers::byRedAlone() {
  if (config_.patterns.empty()) return 0;
  judgeUnderConfig();
  if ((known_->reads & ~unsigned{kRed}) != 0) return std::nullopt;
  return under_;
}

int Multipliers::of(const WinSituation& win) {
  if (config_.patterns.empty()) return 1;
  judgeUnderConfig();
  const Facts facts(win);
  const auto judged = [&] { return multiplierOf(facts, config_, [](const KKREASONWINTYPE&, int) {}); };
  // The judges read these facts only as far as the key holds them; a win that the key cannot hold is judged anew.
  const auto within = [](int value, int most) { return value >= 0 && value <= most; };
  const auto resultType = static_cast<int>(win.resultType);
  const auto wildWin = static_cast<int>(win.wildWin);
  const unsigned reads = known_->reads;
  if ((reads & kShape) != 0 || !within(resultType, 3) || !within(wildWin, 3)) return judged();
  const int discards = win.discards == 0 ? 0 : win.discards == 1 ? 1 : 2;  // the first discard is all that is asked
  std::uint64_t key = static_cast<std::uint64_t>(resultType) | static_cast<std::uint64_t>(wildWin) << 2 |
                      std::uint64_t{win.selfDraw} << 4 | std::uint64_t{win.fangPao} << 5 |
                      std::uint64_t{win.seaBottom} << 6 | std::uint64_t{win.tiAtDeal} << 7 |
                      static_cast<std::uint64_t>(discards) << 8;
  // Of the counts, those that are read, a byte each.
  int shift = 16;
  const auto add = [&](unsigned kind, int (Facts::*count)() const) {
    if ((reads & kind) == 0) return true;
    const int value = (facts.*count)();
    if (!within(value, 0xFF)) return false;
    key |= static_cast<std::uint64_t>(value) << shift;
    shift += 8;
    return true;
  };
  if (!add(kRed, &Facts::red) || !add(kBig, &Facts::big) || !add(kSmall, &Facts::small)) return judged();
  Known::Entry& entry = known_->entries[(key ^ key >> 16 ^ key >> 29) % known_->entries.size()];
  if (entry.key != key) entry = {key, judged()};
  return entry.multiplier;
}

}  // namespace quorvel::CardsUtil
