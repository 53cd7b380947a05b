/*
 * Answers the requests under /dizir/: it shows the boards, lights cells for a price, pays their
 * prizes and hands out the boxes that completed lines earn. Each request that needs an account
 * goes from answer through playerOf, so boards and first tickets exist before a handler runs.
 * light and takeBox finish their checks before they change a board or an account, so a refusal
 * leaves both as they were. save and load carry the boards, the records and the fact that tickets
 * were given across restarts.
 */
#include "standin/web/features/bingo.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <random>

#include "standin/web/json_out.h"
#include "standin/web/picture.h"
#include "standin/web/reply_book.h"
#include "standin/web/saved_state.h"
#include "standin/web/service.h"

namespace quorvel::standin {
namespace {

// The board's replies name the coins 900, where every reward list elsewhere has 801.
enum Prop { kBeans = 800, kCoins = 900, kHorn = 1010, kSilverTicket = 2002, kGoldTicket = 2003 };
// Sent as the code of a reply. kNoSuchBoard also answers a bad box number, a bad box multiple, and
// a box that is unearned or already taken.
enum Code { kOk = 0, kShort = 1, kBoxShort = 2, kWaiting = 3, kNoSuchBoard = 4, kAllLit = 5, kStale = 5500 };
// These numbers are both sent and saved. load accepts the range from kNotEarned to kTaken, so a
// status added above kTaken would make it discard the board unless that test changes too.
enum BoxStatus { kNotEarned = 0, kReady = 1, kTaken = 2 };

// Board types run from 1 to kTypes and index kPaysTimes directly. Lines times cells gives the 15
// cells that kPrizes must fill and that load demands of a saved board, so with another size the
// boards saved before would start over.
constexpr int kFreeType = 1, kTypes = 3, kLines = 3, kCellsPerLine = 5, kBoxes = 3, kEnergyPerLight = 10;
constexpr const char* kTitle = "活动时间：每日0点至24点";

struct Prize {
  int prop, count;
};
// Line by line, at multiple 1 on the free board; the paid boards pay more.
constexpr std::array<Prize, kLines * kCellsPerLine> kPrizes{{{kBeans, 200},
                                                             {kCoins, 1},
                                                             {kHorn, 1},
                                                             {kSilverTicket, 1},
                                                             {kBeans, 500},
                                                             {kBeans, 300},
                                                             {kSilverTicket, 2},
                                                             {kCoins, 2},
                                                             {kHorn, 1},
                                                             {kBeans, 800},
                                                             {kBeans, 1000},
                                                             {kCoins, 3},
                                                             {kSilverTicket, 3},
                                                             {kHorn, 2},
                                                             {kBeans, 2000}}};
// Indexed by board type; the 0 in front is a filler, as no board has type 0. Cell 8 lists 2 coins,
// so board 2 pays 2 * 5 = 10 and board 3 pays 2 * 20 = 40, before the multiple of the light.
constexpr std::array<int, kTypes + 1> kPaysTimes{0, 1, 5, 20};

// The price of one light at multiple 1. A count of 0 means free, which light and writeBoard both
// test for.
struct Cost {
  int prop = 0, count = 0;
};
Cost costOf(int type) {
  if (type == 2) return {kSilverTicket, 10};
  if (type == 3) return {kGoldTicket, 1};
  return {};
}
std::vector<int> multiplesOf(int type) {
  if (type == 2) return {1, 2, 5};
  if (type == 3) return {1, 2, 5, 10};
  return {};
}

struct BoxMultiple {
  int multiple, energy;
  const char* name;
};
// The energy is the price of taking a box at that multiple. One paid light brings 10, enough for
// the double box, and three lights cover the one at 5. Multiple 1 costs nothing, so an earned box
// can be taken without energy.
constexpr BoxMultiple kBoxMultiples[] = {{1, 0, "普通"}, {2, 10, "2倍"}, {5, 30, "5倍"}};

int cellId(int index) { return index + 1; }
// Cells count from 1, so 1 is taken off before dividing: cell 5 gives 4 / 5 + 1 = 1, and cell 6
// gives 5 / 5 + 1 = 2.
int lineOf(int cell) { return (cell - 1) / kCellsPerLine + 1; }
Prize prizeOf(int type, int cell) {
  const Prize prize = kPrizes.at(static_cast<std::size_t>(cell - 1));
  return {prize.prop, prize.count * kPaysTimes.at(static_cast<std::size_t>(type))};
}
// Beans grow with both box and board, silver tickets with the box alone: box 2 of board 3 holds
// 1000 * 2 * 20 = 40000 beans and 2 * 2 = 4 tickets, before the multiple chosen in takeBox.
std::vector<Prize> boxRewards(int type, int box) {
  return {{kBeans, 1000 * box * kPaysTimes.at(static_cast<std::size_t>(type))}, {kSilverTicket, 2 * box}};
}

const char* propName(int prop) {
  switch (prop) {
    case kBeans:
      return "游戏豆";
    case kCoins:
      return "Kestu币";
    case kHorn:
      return "喇叭";
    case kSilverTicket:
      return "银票";
    case kGoldTicket:
      return "金票";
    default:
      return "道具";
  }
}

bool isBoard(int type) { return type >= 1 && type <= kTypes; }

// Coins have their own field in the account, so the board's coin id is caught here and not passed
// on to account.holding. The result is a reference, which change writes through.
std::int64_t& holding(GameAccount& account, int prop) { return prop == kCoins ? account.coins : account.holding(prop); }

// Applies the change and reports it in one step. propchg is the size without its sign, so a cost
// and a gain are told apart only by the list that they are put in. propnum is the total after this
// change, which makes the order of calls matter.
std::string change(GameAccount& account, int prop, std::int64_t by) {
  std::int64_t& total = holding(account, prop);
  total += by;
  return jsonObject([&](JsonOut& out) { out("propid", prop)("propchg", by < 0 ? -by : by)("propnum", total); });
}

bool isComplete(const std::set<int>& lit, int line) {
  for (int k = 0; k < kCellsPerLine; ++k) {
    if (!lit.contains(cellId((line - 1) * kCellsPerLine + k))) return false;
  }
  return true;
}

// Counted afresh from the lit cells, so no line count has to be stored or kept in step.
int completeLines(const std::set<int>& lit) {
  int lines = 0;
  for (int line = 1; line <= kLines; ++line) lines += isComplete(lit, line) ? 1 : 0;
  return lines;
}

void writeBoxes(JsonOut& out, const std::vector<int>& boxes) {
  out.array("boxinfolist", [&] {
    for (std::size_t i = 0; i < boxes.size(); ++i) out.object([&] { out("boxid", i + 1)("status", boxes[i]); });
  });
}

// Text that is no number gives 0, which no check accepts as a type or a box. As a multiple, 0
// becomes 1 in light and is refused in takeBox.
int number(const WebCall& call, const char* name) { return std::atoi(call.request.value(name).c_str()); }

}  // namespace

// The rules, written on a sheet as the resource builder drew it; nothing if it has not been drawn.
std::string BingoReplies::helpPicture() {
  std::ifstream file(std::string(QUORVEL_STANDIN_PICTURES) + "dizir/help.png", std::ios::binary);
  if (!file) return {};
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::optional<std::string> BingoReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  // The picture and the odds page come before the account check, so they open without an account.
  // A sheet that is missing or empty leaves the request unanswered.
  if (path == "/dizir/help.png") {
    std::string picture = helpPicture();
    if (picture.empty()) return std::nullopt;
    return picture;
  }
  if (path == "/dizir/odds") return "<html><body>点亮概率：每格相同</body></html>";
  // Past this point an account is needed, as playerOf would otherwise keep boards under user 0.
  if (call.user == 0) return path.starts_with("/dizir/") ? askedByNobody() : std::nullopt;
  // Whatever the account asks first, its tickets are there.
  Player& player = playerOf(call);
  if (path == "/dizir/cfg") return config(player, call.service.url);
  if (path == "/dizir/reward") return light(call, player);
  if (path == "/dizir/box/cfg") return boxConfig(call, player);
  if (path == "/dizir/box/reward") return takeBox(call, player);
  if (path == "/dizir/record") return records(player);
  return std::nullopt;
}

// Does nothing for an account that has no boards yet, so a test has to make a request or load a
// save for it first.
void BingoReplies::setEnergy(std::int64_t user, int type, int energy) {
  const auto found = players_.find(user);
  if (found != players_.end() && found->second.boards.contains(type)) found->second.boards.at(type).energy = energy;
}

// Every account starts with tickets for the paid boards.
BingoReplies::Player& BingoReplies::playerOf(WebCall& call) {
  // added is true only when the account had no boards in memory. The tickets depend on stocked_ as
  // well: an account whose save had the flag but no boards gets new boards and no second helping
  // of tickets.
  const auto [found, added] = players_.try_emplace(call.user);
  if (added && !stocked_.contains(call.user)) {
    call.account.props[kSilverTicket] += kTicketsAtFirst;
    call.account.props[kGoldTicket] += kGoldTicketsAtFirst;
  }
  if (added) {
    for (int type = 1; type <= kTypes; ++type) found->second.boards.emplace(type, freshBoard(call.user, type));
  }
  return found->second;
}

// Each board with its unlit cells in the order in which they will light, and the records, newest first.
std::string BingoReplies::save(std::int64_t user) const {
  const auto found = players_.find(user);
  if (found == players_.end()) {
    // An account that has not asked for anything since it was loaded still has to carry the flag
    // on, or the next start would give it the tickets again.
    return stocked_.contains(user) ? jsonObject([](JsonOut& out) { out("stocked", true); }) : "";
  }
  return jsonObject([&](JsonOut& out) {
    out("stocked", true).array("boards", [&] {
      for (const auto& [type, board] : found->second.boards) {
        out.object([&] {
          out("type", type);
          out.list("order", board.order);
          out.list("lit", board.lit);
          out.list("boxes", board.boxes);
          // Each entry is a pair of box and multiple, such as [1,5] for box 1 taken at multiple 5;
          // load skips an entry of another shape.
          out("energy", board.energy).array("takenAt", [&] {
            for (const auto& [box, multiple] : board.takenAt) out.array([&] { out.element(box).element(multiple); });
          });
          out("freeAgainAt", board.freeAgainAt);
        });
      }
    });
    out.list("records", found->second.records);
  });
}

namespace {

// Elements that are not integers are dropped without a word. In load the board then comes up
// short: an order that loses one cell leaves 14 in place of 15, and the board is refused.
std::vector<int> numbers(const rapidjson::Value& object, const char* name) {
  std::vector<int> found;
  for (const rapidjson::Value* element : saved::elements(object, name)) {
    if (element->IsInt()) found.push_back(element->GetInt());
  }
  return found;
}

bool isCell(int cell) { return cell >= 1 && cell <= kLines * kCellsPerLine; }

}  // namespace

// A board that does not add up, as from another build, starts afresh; so does one that is missing.
void BingoReplies::load(std::int64_t user, const std::string& saved) {
  rapidjson::Document state;
  if (state.Parse(saved.c_str()).HasParseError() || !state.IsObject()) return;
  // Read before the boards, because a save may hold the flag alone. Without boards no Player is
  // made here, and playerOf deals them at the first request.
  if (saved::flag(state, "stocked")) stocked_.insert(user);
  if (!state.HasMember("boards")) return;
  Player player;
  for (const rapidjson::Value* kept : saved::elements(state, "boards")) {
    if (!kept->IsObject()) continue;
    const int type = static_cast<int>(saved::integer(*kept, "type"));
    Board board{.order = numbers(*kept, "order"),
                .boxes = numbers(*kept, "boxes"),
                .energy = static_cast<int>(saved::integer(*kept, "energy")),
                .freeAgainAt = saved::integer(*kept, "freeAgainAt")};
    for (const int cell : numbers(*kept, "lit")) board.lit.insert(cell);
    for (const rapidjson::Value* taken : saved::elements(*kept, "takenAt")) {
      if (taken->IsArray() && taken->Size() == 2 && (*taken)[0].IsInt() && (*taken)[1].IsInt())
        board.takenAt[(*taken)[0].GetInt()] = (*taken)[1].GetInt();
    }
    // Together with isCell, the two size checks make order and lit a split of the cells 1 to 15,
    // with none missing and none held twice. Ten unlit and five lit cells pass; if one of the lit
    // were also in order, the union would have 14 and the board would fail.
    std::set<int> cells(board.order.begin(), board.order.end());
    cells.insert(board.lit.begin(), board.lit.end());
    const bool sound = isBoard(type) && board.energy >= 0 && std::ssize(board.boxes) == kBoxes &&
                       std::ranges::all_of(board.boxes, [](int box) { return box >= kNotEarned && box <= kTaken; }) &&
                       std::ssize(cells) == kLines * kCellsPerLine &&
                       std::ssize(board.order) + std::ssize(board.lit) == kLines * kCellsPerLine &&
                       std::ranges::all_of(cells, isCell);
    if (sound) player.boards[type] = std::move(board);
  }
  // try_emplace leaves the accepted boards alone and fills only the gaps. The records below are
  // kept even when every board was refused.
  for (int type = 1; type <= kTypes; ++type) player.boards.try_emplace(type, freshBoard(user, type));
  for (const rapidjson::Value* record : saved::elements(state, "records")) {
    if (record->IsString()) player.records.emplace_back(record->GetString());
  }
  players_[user] = std::move(player);
}

// The seed comes from the two arguments alone, so the same pair gives the same order again. Types
// stay below 7, so the seeds of neighbouring users do not meet: user 10 has 71, 72 and 73, and
// user 11 starts at 78.
BingoReplies::Board BingoReplies::freshBoard(std::int64_t user, int type) const {
  Board board;
  for (int i = 0; i < kLines * kCellsPerLine; ++i) board.order.push_back(cellId(i));
  std::mt19937 chance(static_cast<std::uint32_t>(user * 7 + type));
  std::ranges::shuffle(board.order, chance);
  board.boxes.assign(kBoxes, kNotEarned);
  return board;
}

std::string BingoReplies::config(const Player& player, const std::string& url) const {
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("ver", version_)("title", kTitle)("explainurl", url + "/dizir/odds")("url", url + "/dizir/help.png");
    out.array("benkoinfolist", [&] {
      for (const auto& [type, board] : player.boards) writeBoard(out, type, board);
    });
  });
}

void BingoReplies::writeBoard(JsonOut& out, int type, const Board& board) const {
  out.object([&] {
    // light sets freeAgainAt on the free board alone. Once that moment has passed the difference
    // is negative, and max turns it into 0.
    out("type", type)("energy", board.energy)("timeleft", std::max<std::int64_t>(0, board.freeAgainAt - nowSeconds()));
    if (const Cost cost = costOf(type); cost.count != 0) {
      out.object("costinfo", [&] {
        out("id", cost.prop)("num", cost.count)("desc", fmt::format("{}张{}", cost.count, propName(cost.prop)));
      });
    }
    out.list("multiplelist", multiplesOf(type));
    writeBoxes(out, board.boxes);
    out.list("lightlist", board.lit);
    out.array("propinfolist", [&] {
      for (int i = 0; i < kLines * kCellsPerLine; ++i) {
        const Prize prize = prizeOf(type, cellId(i));
        out.object(
            [&] { out("benkoid", cellId(i))("id", prize.prop)("num", prize.count)("linenum", lineOf(cellId(i))); });
      }
    });
  });
}

// Takes the next cell off the order, opens the box that the new line count earns, settles cost and
// prize, and files a record. A refused light also leaves a cell named by lightNext waiting for the
// next one.
std::string BingoReplies::light(WebCall& call, Player& player) {
  if (call.request.value("ver") != version_) return refusal(kStale, "玩法已更新");
  const int type = number(call, "type");
  const int multiple = std::max(1, number(call, "multiple"));
  if (!isBoard(type)) return refusal(kNoSuchBoard, "没有这种玩法");
  Board& board = player.boards.at(type);
  if (type == kFreeType && board.freeAgainAt > nowSeconds()) {
    return refusal(kWaiting, "幸运盘倒计时中，请稍后再来");
  }
  // A full board stays full until takeBox has handed out its last box and deals a new one.
  if (board.order.empty()) return refusal(kAllLit, "格子已全部点亮，请先领取宝箱奖励");
  const Cost cost = costOf(type);
  // Widened before multiplying, since the multiple comes from the request and the product might
  // not fit an int.
  const std::int64_t price = static_cast<std::int64_t>(cost.count) * multiple;
  if (cost.count > 0 && holding(call.account, cost.prop) < price) return refusal(kShort, "道具不足");

  // The front of order is next unless a test has named a cell. The name is used up by this light
  // even if that cell is already lit, and the front cell is taken then.
  auto next = board.order.begin();
  if (const auto named = named_.find(type); named != named_.end()) {
    if (const auto found = std::ranges::find(board.order, named->second); found != board.order.end()) next = found;
    named_.erase(named);
  }
  // Copied before the erase, which invalidates the iterator.
  const int cell = *next;
  board.order.erase(next);
  // One light adds one cell, so at most one line can become complete, and it is the line of that
  // cell. Comparing the counts before and after is therefore enough for firstlightlinenum.
  const int linesBefore = completeLines(board.lit);
  board.lit.insert(cell);
  const int lines = completeLines(board.lit);
  for (int box = 0; box < std::min(lines, kBoxes); ++box) {
    if (board.boxes[box] == kNotEarned) board.boxes[box] = kReady;
  }
  // A paid light brings the same energy whatever its multiple; one on the free board brings none
  // and starts the wait instead.
  if (type != kFreeType) board.energy += kEnergyPerLight;
  if (type == kFreeType) board.freeAgainAt = nowSeconds() + kFreeWait;

  // The cost is settled before the prize, so the totals follow on from each other. With 120 silver
  // tickets, a light on board 2 at multiple 1 that lands on cell 4 reports 110 after the cost and
  // 115 after the prize of 1 * 5 tickets.
  const std::string costs = cost.count > 0 ? change(call.account, cost.prop, -price) : "";
  const Prize prize = prizeOf(type, cell);
  const std::string award = change(call.account, prize.prop, static_cast<std::int64_t>(prize.count) * multiple);
  player.records.insert(
      player.records.begin(), jsonObject([&](JsonOut& out) {
        out("createtime", localNow());
        out("cost", cost.count > 0 ? fmt::format("{}{}", price, propName(cost.prop)) : "免费");
        out("award", fmt::format("{}x{}", propName(prize.prop), static_cast<std::int64_t>(prize.count) * multiple));
      }));
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("type", type)("energy", board.energy)("timeleft", type == kFreeType ? kFreeWait : 0);
    out("benkoid", cell)("firstlightlinenum", lines > linesBefore ? lineOf(cell) : 0)("lightlines", lines);
    writeBoxes(out, board.boxes);
    out.list("lightlist", board.lit);
    out.array("costinfolist", [&] {
      if (!costs.empty()) out.raw(costs);
    });
    out.array("awardinfolist", [&] { out.raw(award); });
  });
}

// Changes nothing. The rewards are those at multiple 1, and the multiple stays 0 until the box has
// been taken.
std::string BingoReplies::boxConfig(WebCall& call, Player& player) const {
  const int type = number(call, "type");
  const int box = number(call, "boxid");
  if (!isBoard(type) || box < 1 || box > kBoxes) return refusal(kNoSuchBoard, "没有这个宝箱");
  const int status = player.boards.at(type).boxes.at(static_cast<std::size_t>(box - 1));
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("title", "宝箱奖励")("type", type)("status", status);
    out("multiple", status == kTaken ? player.boards.at(type).takenAt.at(box) : 0).array("rewardlist", [&] {
      for (const Prize& prize : boxRewards(type, box)) out.object([&] { out("id", prize.prop)("num", prize.count); });
    });
    out.array("multiplelist", [&] {
      for (const BoxMultiple& each : kBoxMultiples) {
        out.object([&] { out("multiple", each.multiple)("energy", each.energy)("desc", each.name); });
      }
    });
  });
}

std::string BingoReplies::takeBox(WebCall& call, Player& player) {
  const int type = number(call, "type");
  const int box = number(call, "boxid");
  const int multiple = number(call, "multiple");
  // The request has to name one of the multiples 1, 2 and 5. For others find gives the end of the
  // array, so offer may be read only after the check below.
  const auto offer = std::ranges::find(kBoxMultiples, multiple, &BoxMultiple::multiple);
  if (!isBoard(type) || box < 1 || box > kBoxes || offer == std::end(kBoxMultiples)) {
    return refusal(kNoSuchBoard, "没有这个宝箱");
  }
  Board& board = player.boards.at(type);
  // Refers into board.boxes, so it must not be used once the board has been replaced below.
  int& status = board.boxes.at(static_cast<std::size_t>(box - 1));
  if (status != kReady) return refusal(kNoSuchBoard, status == kTaken ? "宝箱已领取" : "宝箱尚未开启");
  if (board.energy < offer->energy) return refusal(kBoxShort, "能量值不足");
  board.energy -= offer->energy;
  status = kTaken;
  board.takenAt[box] = multiple;
  std::vector<std::string> rewards;
  for (const Prize& prize : boxRewards(type, box)) {
    // At multiple 5, box 1 of board 2 pays 1000 * 5 * 5 = 25000 beans and 2 * 5 = 10 silver
    // tickets.
    rewards.push_back(change(call.account, prize.prop, static_cast<std::int64_t>(prize.count) * multiple));
  }
  // Copied before the board may be replaced, so that the reply shows the last box as taken and not
  // the unearned boxes of the new board.
  const std::vector<int> boxes = board.boxes;
  const int energy = board.energy;
  // A board that has given all it has starts afresh.
  if (board.order.empty() && std::ranges::all_of(board.boxes, [](int each) { return each == kTaken; })) {
    // Energy left over moves to the new board, which would begin with 0. The number of records
    // shifts the seed to bring another order: for user 10 on board 2 with 15 records it is 25 * 7
    // + 2 = 177 in place of 72.
    const int kept = board.energy;
    board = freshBoard(call.user + static_cast<std::int64_t>(player.records.size()), type);
    board.energy = kept;
  }
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("type", type)("energy", energy)("costenergy", offer->energy).array("rewardlist", [&] {
      for (const std::string& reward : rewards) out.raw(reward);
    });
    writeBoxes(out, boxes);
  });
}

std::string BingoReplies::records(const Player& player) {
  return jsonObject([&](JsonOut& out) {
    out("code", 0).array("record", [&] {
      // The records are finished JSON, so they go out raw; as strings they would be quoted.
      for (const std::string& record : player.records) out.raw(record);
    });
  });
}

}  // namespace quorvel::standin
