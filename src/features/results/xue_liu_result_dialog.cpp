/*
 * Shows in landscape how a blood-flow match ended: the player's own gain in large figures, a list
 * of the wins that scrolls, and a card for each of the others. initData() stores the record in
 * result_ and derives the outcome from it; SlidingResult then calls initBg() and initContent()
 * unless it was a draw. The first item is the player's own. The list reads result_ whenever it
 * fills a row, so the record has to stay as it is while the dialog is up.
 */
#include "features/results/xue_liu_result_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "app/util/number_text.h"
#include "engine/controls/scroll_view.h"
#include "engine/text/digit_strip.h"
#include "model/game_model.h"
#include "table/views/dialogs/win_texts.h"
#include "widgets/result_pieces.h"

namespace quorvel {
namespace {

constexpr int kHeavyLoss = 1;

// Unlike signedBeans(), it gives a 0 a minus sign.
std::string gainText(std::int64_t beans) { return beans == 0 ? "-0" : signedBeans(beans); }

// The gain in large figures, with its unit as a picture.
NodePtr bigGain(std::int64_t beans) {
  // A gain of 0 takes the losing figures, in keeping with the minus sign that gainText() gives it.
  const char* mood = beans > 0 ? "win" : "lose";
  const std::string text = gainText(beans);
  // The strip has no cells for the unit's character.
  std::vector<NodePtr> row{DigitStrip::create(text, fmt::format("num/num_blood_result_{}.png", mood), {46, 78}, '+')};
  // Large amounts end in a unit, which the strip leaves out and a picture adds: \"yi\" for a text
  // that ends in 亿, \"wan\" for the others.
  if (config::isMoneyFormat(beans)) {
    row.push_back(
        util::GetSpriteFromFile(fmt::format("txt/txt_blood_{}_{}.png", text.ends_with("亿") ? "yi" : "wan", mood)));
  }
  // addLocalPlayer() starts the row at 850, so a width of 380 ends it at 1230, inside the 1280 of
  // the design.
  return fitted(inRow(row), 380);
}

}  // namespace

LMVResultWaterItemCell::LMVResultWaterItemCell(const KKWATERITTEM& win) {
  constexpr float kTextSize = 26;
  const Colour ink = win.moneyChange > 0 ? kResultGold : kResultCream;
  const auto put = [this](float x, const NodePtr& node) {
    add(node, {.at = {x, kSize.height / 2}, .anchor = anchor::kLeft});
  };
  const auto text = [ink](std::string_view words) { return util::GetZyLabel(kTextSize, words, ink); };
  // Each column is held clear of the next. Pattern names start at 180 and are cut at 215, so they
  // end by 395, before the 445 of the multiple; that one ends by 575, before the bean at 595; and
  // the gain ends by 770, within the list's 780.
  put(30, text(winnerText(win.winSeat)));
  put(180, text(util::getCutStringByLength(patternNames(win.mt_list), kTextSize, 215)));
  put(445, fitted(text(config::getCalculateMoney(win.total_mult) + "倍"), 130));
  put(595, scaled(util::GetSpriteFromFile("icon/icon_dou.png"), 0.66f));
  put(630, fitted(text(signedBeans(win.moneyChange)), 140));
}

LMVXueLiuResultDialog::LMVXueLiuResultDialog()
    : SlidingResult({.viewTable = {1220, 72},
                     .attachedGames = {215, 72},
                     .partnerGame = {140, 72},
                     .drawPartnerGame = {140, 72},
                     .streak = {.button = {1098, 62}, .bubble = {83, 92}, .costLine = {640, 116}, .costSize = 26}}) {}

void LMVXueLiuResultDialog::initData() {
  result_ = getModel<LMVGameModel>().getXLTotalResult();
  protection_ = result_.winStreak;
  // When no player has an entry, outcome_ keeps its initial kDraw. An empty record fails the test
  // too, so front() is reached only when there is an item.
  if (std::ranges::any_of(result_.items, [](const KKXLRESULTITEM& player) { return !player.water.empty(); })) {
    outcome_ = result_.items.front().won ? Outcome::kWin : Outcome::kLoss;
  }
  // This runs for a draw as well, where the record may be empty, hence a check of its own.
  heavyLoss_ = !result_.items.empty() && result_.items.front().loseCondition == kHeavyLoss;
  // It comes last because the report includes outcome_.
  reportEvent("血流场", false);
}

void LMVXueLiuResultDialog::initBg() {
  const char* mood = looksWon() ? "win" : "lose";
  container_->add(sprite(fmt::format("bg/bg_blood_result_back_{}.png", mood)),
                  {.at = {640, 625}, .anchor = anchor::kTop});
  container_->add(sprite("icon/icon_persion_shadow.png"), {.at = {200, 190}});
  container_->add(sprite(outcome_ == Outcome::kWin ? "icon/icon_persion_win.png" : "icon/icon_persion_lose.png"),
                  {.at = {200, 340}});
  container_->add(fitted(title(), 350), {.at = {200, 555}});
}

NodePtr LMVXueLiuResultDialog::title() const {
  // The streak has to be asked for first: it shows only when looksWon() holds, so the plain win
  // below would otherwise always take its place.
  if (showsStreak()) return streakTitle();
  if (looksWon()) return util::GetSpriteFromFile("txt/txt_result_win.png");
  return util::GetSpriteFromFile(showsBrokenStreak() ? "txt/txt_continuewin_result_break.png"
                                                     : "txt/txt_blood_result_lose.png");
}

void LMVXueLiuResultDialog::initContent() {
  constexpr std::size_t kSeats = 3;
  addScoreFlow();
  // There is a first item here, since this does not run for a draw and initData() finds a win or a
  // loss only in a record with entries.
  addLocalPlayer(result_.items.front());
  // Item 0 is the player's own and is shown above. The others stand at 581 and 979, which leaves
  // 16 between cards 382 wide, and items beyond the third are not shown.
  for (std::size_t i = 1; i < std::min(result_.items.size(), kSeats); ++i) {
    container_->add(otherPlayer(result_.items[i]), {.at = {183 + 398 * i, 218}});
  }
  specialShare_.onCheckSpecialShare(result_, *this);
}

void LMVXueLiuResultDialog::addScoreFlow() {
  // Both lambdas name a reference as their return type. Without it wins() would return a copy, and
  // latest() a reference into a vector already gone.
  const auto wins = [this]() -> const auto& { return result_.items.front().water; };
  // Rows run from the end of the record: with 5 entries, row 0 shows entry 4 and row 4 shows entry
  // 0.
  const auto latest = [wins](int index) -> const KKWATERITTEM& { return wins().rbegin()[index]; };
  container_->add(
      util::GetScale9Sprite(looksWon() ? "bg/bg_result_bg_red.png" : "bg/bg_result_bg_bule.png", {780, 205}),
      {.at = {780, 388}});
  if (wins().empty()) container_->add(util::GetZyLabel(30, "暂无流水数据"), {.at = {780, 386}});

  TableView::Source source{.count = [wins] { return static_cast<int>(wins().size()); },
                           .cellSize = [](int) { return LMVResultWaterItemCell::kSize; },
                           .fill =
                               [latest](Node& cell, int index) {
                                 // A cell may come back with the content of an earlier row, so it
                                 // is emptied first.
                                 cell.removeAllChildren();
                                 cell.add(std::make_shared<LMVResultWaterItemCell>(latest(index)));
                               },
                           .tapped =
                               [this, latest](Node&, int index) {
                                 // The entry is copied into the delayed call, which then depends
                                 // neither on the row nor on the list.
                                 after("detail", 0, [win = latest(index)] {
                                   playClickSound();
                                   dispatchEvent(NTF_SHOW_WATER_DETAIL_DIALOG, win);
                                 });
                               }};
  container_->add(TableView::create({780, 189}, std::move(source)), {.at = {390, 294}, .anchor = anchor::kBottomLeft});
}

void LMVXueLiuResultDialog::addLocalPlayer(const KKXLRESULTITEM& me) {
  container_->add(resultHead(me.faceId, me.avatarUrl), {.at = {450, 552}, .scale = 0.9f});
  container_->add(resultNickname(me.nickname, 30, {253, 253, 107}, 7), {.at = {508, 552}, .anchor = anchor::kLeft});
  container_->add(sprite("icon/icon_dou.png"), {.at = {800, 552}, .scale = 1.8f});
  container_->add(bigGain(me.moneyChange), {.at = {850, 552}, .anchor = anchor::kLeft});
}

NodePtr LMVXueLiuResultDialog::otherPlayer(const KKXLRESULTITEM& player) const {
  // The card's colour follows the player's own result, not that of the player on it, so all cards
  // match the background.
  const auto card = util::GetScale9Sprite(
      fmt::format("bg/bg_blood_result_other_bg_{}.png", looksWon() ? "win" : "lose"), {382, 110}, {15, 15, 3, 3});
  card->add(resultHead(player.faceId, player.avatarUrl), {.at = {58, 55}});
  card->add(resultNickname(player.nickname, 24, kWhite, 10), {.at = {115, 77}, .anchor = anchor::kLeft});
  card->add(sprite("icon/icon_money_small.png"), {.at = {115, 34}, .anchor = anchor::kLeft});
  card->add(util::GetZyLabel(30, gainText(player.moneyChange), kResultGold),
            {.at = {156, 34}, .anchor = anchor::kLeft});
  return card;
}

void LMVXueLiuResultDialog::onShareClick() {
  if (!specialShare_.share() || appModel->getRoomType() == ROOMTYPE::kEarnBean) onShare("KestuLumvar");
}

}  // namespace quorvel
