/*
 * Draws the poster of a big win and decides whether a match gets one. SpecialShare looks at the
 * result, keeps the best hand and the beans won, and opens the poster shortly after; the share
 * button later opens it again from the same two values. The poster builds its picture in the
 * constructor from the table for the current orientation. Once on stage it passes itself on as the
 * image to share, and it removes itself when that image is closed.
 */
#include "features/results/xue_liu_share_layer.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/social.h"
#include "app/util/number_text.h"
#include "app/util/profile.h"
#include "model/room_model.h"
#include "table/views/cards/card.h"
#include "table/views/dialogs/win_texts.h"
#include "widgets/result_pieces.h"
#include "widgets/share_picture.h"

namespace quorvel {
namespace {

// The beans won must reach this many times the room's base: with a base of 2000 the poster starts
// at 600000.
constexpr std::int64_t kPosterFromBaseTimes = 300;

struct Layout {
  const char* background;
  const char* figure;
  // Goes into the headline before the amount, so the narrow upright poster breaks the sentence
  // there and the wide one keeps it on one line.
  const char* lineBreak;
  Point figureAt, sparkle, headline;
  float headlineWidth;
  Point cards;
  float cardScale;
  Size cardPitch;
  Point patterns;
  float patternScale;
  std::size_t mostPatterns;
};

constexpr Layout kLandscape{.background = "bg/bg_xueliu_share_bg.jpg",
                            .figure = "bg/bg_xueliu_share_woman.png",
                            .lineBreak = "",
                            .figureAt = {232, 315},
                            .sparkle = {361, 585},
                            .headline = {405, 585},
                            .headlineWidth = 840,
                            .cards = {788, 170},
                            .cardScale = 0.72f,
                            .cardPitch = {76, 66},
                            .patterns = {788, 137},
                            .patternScale = 1,
                            .mostPatterns = 3};
constexpr Layout kPortrait{.background = "vertical/bg/bg_xueliu_share_bg_vertical.jpg",
                           .figure = "vertical/bg/bg_xueliu_share_woman_vertical.png",
                           .lineBreak = "\n",
                           .figureAt = {170, 252},
                           .sparkle = {283, 366},
                           .headline = {325, 380},
                           .headlineWidth = 370,
                           .cards = {360, 668},
                           .cardScale = 0.86f,
                           .cardPitch = {90, 83},
                           .patterns = {360, 600},
                           .patternScale = 2,
                           .mostPatterns = 1};

Layout layout() { return oriented(kLandscape, kPortrait); }

// The origin is the middle of the columns' foot.
NodePtr cardColumns(const KKWATERITTEM& hand) {
  const auto winning = findWinningCard(hand.card_list, hand.hu_cards, hand.curcard);
  const Size pitch = layout().cardPitch;
  const NodePtr columns = Node::create();
  for (std::size_t i = 0; i < hand.card_list.size(); ++i) {
    const std::vector<int>& cards = hand.card_list[i].cards;
    for (std::size_t j = 0; j < cards.size(); ++j) {
      // The first card of a column stands at the foot and each further one a pitch higher. The z
      // falls with the height, 10, 9, 8 and so on, so a lower card overlaps the one above it.
      const Point at{offsetInRow(i, hand.card_list.size()) * pitch.width, pitch.height * static_cast<float>(j)};
      const auto card = columns->add(
          LMVCard::create(cards[j], CardLook::kHand, true),
          {.at = at, .anchor = anchor::kBottom, .scale = layout().cardScale, .z = 10 - static_cast<int>(j)});
      // A card that could not be made leaves its place empty; the others do not move up, as their
      // positions come from i and j alone.
      if (!card) continue;
      card->setFaceDisY(-5);
      if (winning != CardPlace{i, j}) continue;
      card->add(sprite("bg/bg_xueliu_share_hu.png"),
                {.at = {card->width(), card->height()}, .anchor = anchor::kTopRight, .z = 100});
    }
  }
  return columns;
}

// Hands that brought no beans are passed over. The comparison is strict, so of equal multiples the
// first hand stays: 8, 24, 24 gives the second. If no hand qualifies, the default record comes
// back.
KKWATERITTEM bestHandOf(const KKXLRESULTITEM& player) {
  KKWATERITTEM best;
  for (const KKWATERITTEM& hand : player.water) {
    if (hand.moneyChange > 0 && hand.total_mult > best.total_mult) best = hand;
  }
  return best;
}

}  // namespace

std::shared_ptr<LMVXueLiuShareLayer> LMVXueLiuShareLayer::create(const KKWATERITTEM& hand, std::int64_t beansWon) {
  return std::make_shared<LMVXueLiuShareLayer>(hand, beansWon);
}

LMVXueLiuShareLayer::LMVXueLiuShareLayer(const KKWATERITTEM& hand, std::int64_t beansWon) {
  const Layout at = layout();
  add(util::GetSpriteFromFile(at.background), {.at = centre()})->setSize(size());
  if (!isPortraitLayout()) add(sprite("bg/bg_xueliu_share_phone.png"), {.at = {788, 295}});
  add(sprite(at.figure), {.at = at.figureAt});
  add(sprite("bg/bg_xueliu_share_point.png"), {.at = at.sparkle});
  const std::string headline = fmt::format("恭喜您，赢得{}{}豆！", at.lineBreak, config::getCalculateMoney(beansWon));
  add(fitted(styledLabel("fonts/fnt_lmv_38.fnt", headline), at.headlineWidth),
      {.at = at.headline, .anchor = anchor::kLeft})
      ->setRotation(-5);
  add(cardColumns(hand), {.at = at.cards});
  // The pattern line is scaled before it is fitted, so the width of 600 applies to the text at its
  // final size, which upright is doubled.
  add(fitted(scaled(styledLabel("fonts/fnt_lmv_31.fnt", getFanString(hand)), at.patternScale), 600),
      {.at = at.patterns});
  onBackKey(*this, [this] { removeFromParent(); });
}

// Patterns of another kind than kPatternMultiple do not use up a place. With patterns of 8, 6, 4
// and 2 fan, landscape names the first three and portrait just the 8. Without a match the text is
// empty.
std::string LMVXueLiuShareLayer::getFanString(const KKWATERITTEM& hand) {
  std::vector<std::string> texts;
  for (const KKREASONWINTYPE& pattern : highestFirst(hand.mt_list)) {
    if (pattern.kind != kPatternMultiple || texts.size() == layout().mostPatterns) continue;
    texts.push_back(fmt::format("{}:{}番", pattern.name, pattern.value));
  }
  return fmt::format("{}", fmt::join(texts, " "));
}

void LMVXueLiuShareLayer::onEnter() {
  Listening::onEnter();
  reportClick("血流特色分享界面-展示");
  // Listens before the sharing starts, so that the closing notice cannot come too early to be
  // heard.
  addEventListener(NTF_SHAREIMAGE_CLOSED, [this] { removeFromParent(); });
  onScreenShot();
}

void LMVXueLiuShareLayer::onScreenShot() {
  // The sharing layer gets this node through shared_from_this, so the poster must be owned by a
  // shared_ptr, as create provides, and this must not run from the constructor.
  LMVShareImageLayer::getInstance().show(shared_from_this(), weak_from_this(), {}, true, {}, kShareBloodFlow);
}

void SpecialShare::onCheckSpecialShare(const KKXLRESULT& result, Node& dialog) {
  if (!profile::isShareEnabled() || result.items.empty()) return;
  // The first item is taken as the local player's.
  const KKXLRESULTITEM& me = result.items.front();
  const int base = getModel<LMVRoomModel>().getCurrentRoomInfo().base;
  // The test for zero matters with a base of 0, where the second comparison alone would let a
  // match without winnings through.
  if (me.moneyChange <= 0 || me.moneyChange < kPosterFromBaseTimes * base) return;
  bestHand_ = bestHandOf(me);
  beansWon_ = me.moneyChange;
  // The callback holds a plain this, so the object must still exist when it runs; both values are
  // stored before it is set up.
  dialog.after("special share", 0.1f, [this] { open(); });
}

bool SpecialShare::share() const {
  reportClick(bestHand_ ? "血流总结算界面-点击特色分享" : "血流总结算界面-点击普通分享");
  if (bestHand_) open();
  return bestHand_.has_value();
}

// Dereferences bestHand_ unchecked: callers must have made sure it is set, as share does by its
// test and onCheckSpecialShare by filling it first.
void SpecialShare::open() const { openView(LAYER::kDialog, LMVXueLiuShareLayer::create(*bestHand_, beansWon_)); }

}  // namespace quorvel
