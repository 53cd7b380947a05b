/*
 * Draws the result of one hand, in a landscape or an upright arrangement that is fixed at
 * construction. initData copies the game's result and works out who won; the title, hand and
 * player methods read result_ and outcome_, so it has to run before them. The score comes from a
 * ScoreSheet, whose hidden note is kept in tip_ so that this dialog can close it. Upright, the
 * score and the cards are two pages that turnPage swaps. On entry, a series that goes on starts a
 * countdown that closes the dialog.
 */
#include "features/results/result_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "engine/text/digit_strip.h"
#include "features/results/score_sheet.h"
#include "model/continue_win_model.h"
#include "model/share_model.h"
#include "table/mediators/table_models.h"
#include "table/views/cards/winning_hand.h"
#include "widgets/prompts/relief_dialogs.h"
#include "widgets/result_pieces.h"
#include "widgets/share_request.h"

namespace quorvel {

using namespace table;

namespace {

constexpr int kHeavyLoss = 1;
// The result closes this long before the next hand of a series is dealt.
constexpr int kSecondsOnClearedTable = 3;
// Half of the upright design's width of 720; pieces placed equally far to either side of it mirror
// each other.
constexpr float kUprightMiddle = 360;

// Where one player's row stands, by the middle of its back, and the size of its head and marks.
struct Row {
  Point middle;
  float nameRise, gainDrop;  // from the middle
  float scale;
  bool narrow;
  float shrink = 1;  // of the whole row
};

// Lying down the rows stand one above another right of the hand, at four seats the others' narrower. Upright, at
// four seats, they stand two by two under the title, a little smaller to leave a margin at the screen's edges.
Row rowOf(SEAT seat, bool fourSeats, bool upright) {
  const auto place = static_cast<float>(seat);
  if (upright) {
    // Seats fill the grid from left to right and then downwards: seat 0 stands at (182, 882), seat
    // 1 at (538, 882), seat 2 at (182, 764) and seat 3 at (538, 764). The division by 2 must stay
    // in whole numbers, before the cast, or seats 1 and 3 would slip half a row down.
    constexpr Point kFirst{182, 882}, kPitch{356, -118};
    const Point middle =
        kFirst + Point{kPitch.x * static_cast<float>(seat % 2), kPitch.y * static_cast<float>(seat / 2)};
    return {middle, 22, -24, 1, false, 0.95f};
  }
  // Rows 130 apart: seats 0, 1 and 2 stand at heights 452, 322 and 192.
  if (!fourSeats) return {{1078, 452 - 130 * place}, 22, -24, 1, false};
  if (seat == kOwnSeat) return {{1078, 457}, 22, -24, 1, false};
  // The smaller rows are 90 apart, so seats 1, 2 and 3 stand at 349, 259 and 169, below the own
  // row at 457.
  return {{1078, 439 - 90 * place}, 18, -17, 0.8f, true};
}

// The parts of a row, from the middle of its back.
constexpr float kHeadX = -118, kMarksX = -150, kBankruptX = 171, kTextX = -56, kTextWidth = 226;

// The names are looked up by the number of the room type, so their order must follow that enum.
// The cast to an unsigned type turns a negative number into a huge one, so the one bounds check
// covers both ends; a type outside the table gives an empty name.
const char* roomKindName() {
  constexpr const char* kNames[] = {"单机场", "经典场", "好友场", "赚豆场"};
  const auto kind = static_cast<std::size_t>(appModel->getRoomType());
  return kind < std::size(kNames) ? kNames[kind] : "";
}

}  // namespace

// The screen's orientation is read once, here. upright_ is const, so a dialog that is already open
// keeps its arrangement.
LMVResultDialog::LMVResultDialog() : LMVResultDialog(isPortraitLayout()) {}

// The controls are chosen by the parameter and not by upright_, because the base class is built
// before that member has its value. The points of the upright set belong to a 720 by 1280 design.
LMVResultDialog::LMVResultDialog(bool upright)
    : SlidingResult(
          !upright
              ? Controls{.viewTable = {1130, 62},
                         .attachedGames = {215, 64},
                         .partnerGame = {140, 60},
                         .drawPartnerGame = {1130, 65},
                         .streak = {.button = {1078, 586}, .bubble = {83, 100}, .costLine = {640, 104}, .costSize = 24}}
              : Controls{.design = {720, 1280},
                         .rowY = 206,
                         .drawRowY = 269,
                         .shareSpread = 134,
                         .keepStreakSpread = 142,
                         .close = {665, 1228},
                         .viewTable = {670, 208},
                         .attachedGames = {300, 77},
                         .partnerGame = {140, 90},
                         .drawPartnerGame = {140, 90},
                         .wayBack = {470, 45},
                         .drawPicture = {kUprightMiddle, 740},
                         .drawNoteY = 562,
                         .streak = {.button = {634, 64}, .bubble = {83, 88}, .costLine = {384, 272}, .costSize = 24},
                         .riseInPicture = 0}),
      upright_(upright) {}

void LMVResultDialog::initData() {
  result_ = game().getGameResult();
  std::ranges::stable_sort(result_.player_list, {}, &KKPLAYINFO::seat);
  // Without a winner, or without a seat for the winner, outcome_ keeps the value it had before.
  if (result_.type != KKGAMERESULT::kNoWinner && result_.winSeat != kNoSeat) {
    outcome_ = result_.winSeat == kOwnSeat ? Outcome::kWin : Outcome::kLoss;
  }
  // The player is looked up by user id and may be missing from the list; then the loss does not
  // count as heavy.
  const auto me = std::ranges::find(result_.player_list, users().getMyUserId(), &KKPLAYINFO::userId);
  heavyLoss_ = me != result_.player_list.end() && me->loseCondition == kHeavyLoss;
  protection_ = result_.winStreak;
  // Has to come after outcome_ is set, because it reads it.
  judgeShowWinLessBySeat(kOwnSeat);
  reportEvent(roomKindName(), PlatformFunction::getScreenDir() == SCREENDIR::kPortrait);
}

// Sends the event in either case: with no value for a draw, a series or a winner in another seat,
// and otherwise with the settlement worked out from the winner's and the others' figures.
// Listeners therefore also hear when there is nothing to show.
void LMVResultDialog::judgeShowWinLessBySeat(SEAT seat) const {
  if (outcome_ == Outcome::kDraw || result_.winSeat != seat || isSeries()) {
    return dispatchEvent(EVT_SETTLE_WIN_LESS, std::nullopt);
  }
  Settlement winner;
  std::vector<Settlement> others;
  // The player in the given seat fills `winner`; any other player appends a new entry to `others`.
  // With three players, `others` ends with two entries.
  for (const KKPLAYINFO& player : result_.player_list) {
    (player.seat == seat ? winner : others.emplace_back()) = {player.shouldPay, player.actuallyPaid, player.moneyTotal};
  }
  dispatchEvent(EVT_SETTLE_WIN_LESS, winLessOf(winner, others));
}

void LMVResultDialog::onEnter() {
  SlidingResult::onEnter();
  // After the last hand of a series no next hand is coming, so nothing counts down and the dialog
  // stays.
  if (isSeries() && !series().getGameOver()) startCountdown();
  addCutWinDialog();
}

void LMVResultDialog::startCountdown() {
  // With 15 seconds until the next hand the count starts at 12, and the twelfth tick brings it to
  // 0 and closes the dialog. With 3 or fewer it shows 0 and closes at the first tick.
  secondsLeft_ = series().getLastTime() - kSecondsOnClearedTable;
  const auto digits = container_->add(
      DigitStrip::create(std::to_string(std::max(secondsLeft_, 0)), "num/num_daojishi.png", {48, 65}, '0'),
      {.at = controls_.close, .anchor = anchor::kCentre});
  every("countdown", 1, [this, digits](float) {
    digits->setText(std::to_string(std::max(--secondsLeft_, 0)));
    if (secondsLeft_ < 1) closeInSeries();
  });
  // Sent once, with the starting number; the ticks only change the digits.
  dispatchEvent(NTF_COUNT_DOWN, secondsLeft_);
}

bool LMVResultDialog::wasCutOut() const { return outcome_ == Outcome::kLoss && game().getClickHu(); }

// Opens the extra dialog over the result if the player was cut out in a matched room outside a
// series, sharing is enabled and the share reward of this kind still pays.
void LMVResultDialog::addCutWinDialog() const {
  if (wasCutOut() && profile::isShareEnabled() && isIn(ROOMTYPE::kMatched) && !isSeries() &&
      stillPays(getModel<LMVShareModel>().getShareCfgByType(kShareCutWin))) {
    openView(LAYER::kResult, makeView<LMVCutWinDialog>(), {.z = 100});
  }
}

void LMVResultDialog::onShareClick() {
  reportClick("结算界面-点击分享");
  onShare("Quorvel");
}

// The title

void LMVResultDialog::initBg() {
  if (upright_) return initUprightBg();
  const std::string cloud = fmt::format("bg/bg_{}_cloud.png", hue());
  container_->add(sprite(looksWon() ? "bg/bg_result_back_win.png" : "bg/bg_result_back_lose.png"),
                  {.at = {640, 583}, .anchor = anchor::kTop});
  // One cloud picture serves both sides: it ends 163 left of the middle at 640, and its mirror
  // image begins 163 right of it.
  container_->add(sprite(cloud), {.at = {477, 642}, .anchor = anchor::kTopRight});
  container_->add(mirrored(cloud), {.at = {803, 642}, .anchor = anchor::kTopLeft});
  container_->add(sprite(fmt::format("bg/bg_long_{}.png", hue())), {.at = {640, 578}});
  const NodePtr second = secondTitle();
  // A second title stands beside the first, and the pair is fitted into 450 as a whole, so both
  // shrink alike.
  container_->add(fitted(second ? inRow({title(), second}, 8) : title(), 450), {.at = {640, 578}});
  addRoomCaption({.at = {193, 542}}, {50, 533}, PLAYTYPE::kQuorvel);
  addStreakNote({1079, 540});
}

void LMVResultDialog::initUprightBg() {
  constexpr float kMiddle = kUprightMiddle;
  const std::string half = fmt::format("vertical/bg/bg_result_back_{}_vertical.png", looksWon() ? "win" : "lose");
  const std::string cloud = fmt::format("bg/bg_{}_cloud.png", hue());
  // The picture holds just the left half of the back. The two halves meet at the middle, one hung
  // by its right corner and the mirrored one by its left.
  container_->add(sprite(half), {.at = {kMiddle, 1064}, .anchor = anchor::kTopRight});
  container_->add(mirrored(half), {.at = {kMiddle, 1064}, .anchor = anchor::kTopLeft});
  container_->add(sprite(cloud), {.at = {200, 1128}, .anchor = anchor::kTopRight, .scale = 0.72f});
  container_->add(mirrored(cloud), {.at = {520, 1128}, .anchor = anchor::kTopLeft, .scale = 0.72f});
  container_->add(sprite(fmt::format("bg/bg_long_{}.png", hue())), {.at = {kMiddle, 1072}, .scale = 0.85f});
  container_->add(title(), {.at = {kMiddle, 1072}, .scale = 0.85f});
  container_->add(secondTitle(), {.at = {kMiddle, 1004}, .scale = 0.85f});
  addRoomCaption({.at = {664, 315}, .anchor = anchor::kRight, .scale = 0.8f}, {57, 315}, PLAYTYPE::kChangde);
  addStreakNote({kMiddle, 1004});
}

int LMVResultDialog::winnerWord() const {
  // The number is part of the picture names, so it must match the files. Seat 2 is opposite with
  // four players but the previous one with three; seat 3 is the previous one with four.
  constexpr int kPrevious = 1, kNext = 2, kOpposite = 3;
  if (result_.winSeat == 1) return kNext;
  return result_.winSeat == 2 && result_.player_list.size() == 4 ? kOpposite : kPrevious;
}

NodePtr LMVResultDialog::title() const {
  // The order of the tests decides: a streak goes before the plain win picture, and a win before
  // the broken streak.
  if (showsStreak()) return streakTitle();
  if (looksWon()) return util::GetSpriteFromFile("txt/txt_result_win.png");
  if (showsBrokenStreak()) return util::GetSpriteFromFile("txt/txt_continuewin_result_break.png");
  return util::GetSpriteFromFile(fmt::format("txt/txt_result_lose{}.png", winnerWord()));
}

NodePtr LMVResultDialog::secondTitle() const {
  if (outcome_ == Outcome::kWin) return nullptr;
  if (showsStreak()) return sprite(fmt::format("txt/txt_continuewin_result_win{}.png", winnerWord()));
  if (showsBrokenStreak()) return sprite(fmt::format("txt/txt_continuewin_result_lose{}.png", winnerWord()));
  // A plain loss needs no second title, because the first one is already chosen by winnerWord().
  return nullptr;
}

// Uses one of the two positions: `name` outside earn-bean rooms, `earnings` inside them.
// `earnRoom` matters only in the second case.
void LMVResultDialog::addRoomCaption(Placement name, Point earnings, PLAYTYPE earnRoom) {
  if (!isIn(ROOMTYPE::kEarnBean)) {
    container_->add(styledLabel("fonts/txt_gameId.fnt", PlayTypeName[appModel->getPlayType()]), name);
    return;
  }
  // The first room on offer supplies the number: a base of 500 reads "赢+500豆". An empty list gives
  // 0.
  const std::vector<PKROOM> offered = rooms().getListRoomInfo(earnRoom, ROOMTYPE::kEarnBean);
  const std::string text = fmt::format("赚豆场赢+{}豆，输不扣豆", offered.empty() ? 0 : offered.front().base);
  container_->add(util::GetZyLabel(22, text, kResultLemon), {.at = earnings, .anchor = anchor::kLeft});
}

void LMVResultDialog::addStreakNote(Point at) {
  if (!isSeries() || !LMVContinueWinModel::isHaveContinueWin()) return;
  container_->add(sprite("txt/txt_continuewin_disregard_tip.png"), {.at = at});
}

// The hand

void LMVResultDialog::initContent() {
  addHand();
  for (const KKPLAYINFO& player : result_.player_list) {
    // Players whose seat lies outside the table's seats get no row. addPlayer is virtual, so a
    // derived dialog can draw its rows differently and keep this check.
    if (player.seat >= kOwnSeat && player.seat < seats().getSeats()) addPlayer(player);
  }
}

NodePtr LMVResultDialog::panel(Size size) const {
  return util::GetScale9Sprite(fmt::format("bg/bg_result_bg_{}.png", hue()), size);
}

void LMVResultDialog::addHand() {
  if (upright_) return addUprightHand();
  // Two rows of the ten cards that remainingCards is given below. The 21st card needs a third row:
  // the panel grows from 373 to 393, the melds move up by 20 and the remaining cards by 10. Change
  // both numbers together.
  constexpr std::size_t kTwoRows = 20;
  const bool crowded = result_.remain_cards.size() > kTwoRows;
  const float rise = crowded ? 20 : 0;
  container_->add(panel({358, 373}), {.at = {199, 321.5f}});
  container_->add(panel({502, crowded ? 393 : 373}), {.at = {640, 321.5f}});
  container_->add(meldColumns(result_), {.at = {640, 472 + rise}});
  container_->add(remainingCards(result_.remain_cards, 10), {.at = {406, 185 + rise / 2}});

  const auto sheet = container_->add(std::make_shared<ScoreSheet>(result_, hue(), ScoreSheet::Form::kTall),
                                     {.at = {199, 475}, .z = 1});
  // Null unless the sheet made a note; setShown passes over null, so dismissTip needs no check.
  tip_ = sheet->tip();
}

void LMVResultDialog::addUprightHand() {
  constexpr float kMiddle = kUprightMiddle;
  // Two rows of thirteen. A third row makes the panel 344 high instead of 308; it hangs from its
  // top edge, so the extra height goes downwards.
  constexpr std::size_t kTwoRows = 26;
  const bool crowded = result_.remain_cards.size() > kTwoRows;
  const Size size{614, crowded ? 344 : 308};
  const Placement top{.at = {kMiddle, 644}, .anchor = anchor::kTop};
  container_->add(panel(size), top);
  // An empty button as large as the panel, so that a tap anywhere on it turns the page and not
  // just one on the arrow.
  container_->add(button(Node::create(size), [this] { turnPage(); }), top);
  arrow_ = container_->add(button("vertical/button/btn_result_change_vertical.png", [this] { turnPage(); }),
                           {.at = {634, 490}, .name = "turn page"});
  arrow_->setScaleX(-1);
  // The two moves cancel out, so the arrow sways without drifting away.
  arrow_->run(forever(sequence(moveBy(0.5f, {8, 0}), moveBy(0.5f, {-8, 0}))));

  // Starts hidden while the score page starts visible. turnPage flips both, so one page shows at a
  // time only as long as they begin in opposite states.
  cardsPage_ = container_->add(Node::create(), {.visible = false});
  cardsPage_->add(meldColumns(result_), {.at = {kMiddle, 618}, .scale = 0.86f});
  cardsPage_->add(remainingCards(result_.remain_cards, 13), {.at = {112, crowded ? 359 : 377}, .scale = 0.82f});

  const auto sheet = std::make_shared<ScoreSheet>(result_, hue(), ScoreSheet::Form::kWide);
  scorePage_ = container_->add(sheet, {.at = {kMiddle, 610}, .z = 1});
  tip_ = sheet->tip();
}

void LMVResultDialog::turnPage() {
  // Closes the note first; otherwise it would still be open when the score page comes back.
  setShown({tip_}, false);
  scorePage_->setVisible(!scorePage_->isVisible());
  cardsPage_->setVisible(!cardsPage_->isVisible());
  arrow_->setScaleX(-arrow_->scaleX());
}

// The players

NodePtr LMVResultDialog::headOf(const KKPLAYINFO& player) const {
  const NodePtr head = resultHead(player.faceId, player.avatarUrl);
  if (player.seat == kOwnSeat && wasCutOut()) {
    head->add(sprite("icon/icon_jiehu.png"), {.at = {head->width() / 2, 6}, .anchor = anchor::kBottom});
  }
  return head;
}

void LMVResultDialog::addMarks(Node& parent, const KKPLAYINFO& player, Point at, float scale) const {
  if (player.fangPao) parent.add(sprite("icon/icon_fanpao2.png"), {.at = at, .scale = scale});
  if (player.limit) parent.add(sprite("icon/icon_limit.png"), {.at = at, .scale = scale});
}

NodePtr LMVResultDialog::bankruptMark(const KKPLAYINFO& player) {
  // Other rooms and series give no mark, even at a total of 0.
  const bool bankrupt = isIn(ROOMTYPE::kMatched) && !isSeries() && player.moneyTotal == 0;
  return bankrupt ? sprite("button/btn_result_bankrupt.png") : nullptr;
}

std::string LMVResultDialog::gainOf(const KKPLAYINFO& player) const {
  if (isSeries()) return withSign(player.accrualChange);
  // The winner's number has a sign even at zero: 1200 becomes "+1200" and 0 becomes "+0".
  return player.seat == result_.winSeat ? fmt::format("{:+}", player.moneyChange) : withSign(player.moneyChange);
}

void LMVResultDialog::addPlayer(const KKPLAYINFO& player) {
  const bool mine = player.seat == kOwnSeat;
  const Row row = rowOf(player.seat, seats().getSeats() == 4, upright_);
  // Gives, for example, "bg/bg_result_other_round_red_four.png" for another player's narrow row
  // after a win.
  const NodePtr back =
      sprite(fmt::format("bg/bg_result_{}_round_{}{}.png", mine ? "my" : "other", hue(), row.narrow ? "_four" : ""));
  // An empty node of the back's size carries the whole row, so that one scale shrinks all parts
  // together. The parts are placed in this node's coordinates, from its own centre and not from
  // row.middle.
  const NodePtr line =
      container_->add(Node::create(back->size()), {.at = row.middle, .anchor = anchor::kCentre, .scale = row.shrink});
  const Point middle = line->centre();
  const float name = middle.y + row.nameRise;
  line->add(back, {.at = middle});
  line->add(headOf(player), {.at = middle + Point{kHeadX, 0}, .scale = row.scale});
  addMarks(*line, player, {middle.x + kMarksX, name + 4}, row.narrow ? 0.75f : 1);

  // Comes before the nickname, whose length limit drops from 7 to 5 when the mark takes up room at
  // the right.
  const NodePtr bankrupt = line->add(
      bankruptMark(player), {.at = {middle.x + kBankruptX, name}, .anchor = anchor::kRight, .scale = row.scale});
  line->add(resultNickname(player.nickname, 28, mine ? kResultLemon : kResultCream, bankrupt ? 5 : 7),
            {.at = {middle.x + kTextX, name}, .anchor = anchor::kLeft});

  const Colour colour = mine ? kResultGold : kResultCream;
  const float size = mine ? 34 : 28;
  const NodePtr gain = isSeries()
                           ? inRow({util::GetZyLabel(size, gainOf(player), colour),
                                    util::GetZyLabel(24, fmt::format("（累计:{}）", player.accrualTotal), colour)})
                           : beanLine(gainOf(player), size, colour, 0.8f * row.scale);
  // The text starts 56 left of the middle and may be 226 wide, so it ends at 170, inside the row,
  // however long the number is.
  line->add(fitted(gain, kTextWidth), {.at = {middle.x + kTextX, middle.y + row.gainDrop}, .anchor = anchor::kLeft});
}

}  // namespace quorvel
