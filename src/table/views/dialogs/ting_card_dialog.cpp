/*
 * Shows the waited cards in a framed panel with their multiples, the copies left, a total and a
 * switch. The constructor and later updates share one rebuild, which discards all children; the
 * switch's state outlives it in a member. The extra height must be known before the frame is made,
 * because the frame's size and place and the card list all depend on it. A change of the screen
 * only moves the frame.
 */
#include "table/views/dialogs/ting_card_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/table.h"
#include "engine/controls/scroll_view.h"
#include "model/game_model.h"
#include "table/mediators/ting_analysis.h"
#include "table/views/cards/card.h"
#include "table/views/dialogs/panel_parts.h"

namespace quorvel {
namespace {

constexpr std::size_t kCardsInView = 4;
constexpr float kTotalColumn = 100;
constexpr Size kTile{52, 130};

// Grows with the count up to four cards, but not below 260: one card would need 199 and gets 260,
// three get 331, four 397. From five on the width stays at 430 and the list scrolls.
float frameWidth(std::size_t cards) {
  return cards > kCardsInView ? 430 : std::max(66 * static_cast<float>(cards) + 133, 260.f);
}

// With a cap of 200, a multiple of 350 reads 200 and 倍, while 150 reads 150 and 起; a multiple
// equal to the cap still takes 起. From 100 on, the unit goes on a second line. Above 10000 the
// figure is cut to whole 万, so 25000 gives 2万.
std::string multipleText(int multiple) {
  const int cap = roomMultipleCap();
  const bool capped = cap > 0 && cap < multiple;
  const int shown = capped ? cap : multiple;
  const char* unit = capped ? "倍" : "起";
  if (shown > 10000) return fmt::format("{}万\n{}", shown / 10000, unit);
  return fmt::format("{}{}{}", shown, shown < 100 ? "" : "\n", unit);
}

// One waiting card, between its multiple and the copies that are still out.
class LMVTingCardDetails : public Node {
 public:
  explicit LMVTingCardDetails(const KKTINGINFO& info) {
    setSize(kTile);
    setAnchor(anchor::kCentre);
    const float middle = width() / 2;
    const auto card =
        add(LMVCard::create(info.cardId, CardLook::kTable), {.at = centre() - Point{0, 15}, .anchor = anchor::kCentre});
    // A card with no copies left stays in the list, but dimmed.
    if (card && info.remaining < 1) card->setColour(kDimmedCard);

    const auto multiple = add(util::GetZyLabel(24, multipleText(info.multiple), kFigureRed),
                              {.at = {middle, height() - (info.multiple < 100 ? 14 : 0)}, .anchor = anchor::kTop});
    multiple->setLineHeight(26);
    add(util::GetZyLabel(24, std::to_string(info.remaining), kFigureRed),
        {.at = {middle, -5}, .anchor = anchor::kBottom});
    const Placement underCount{.at = {middle, -4}, .anchor = anchor::kTop};
    if (info.selfDraw) add(sprite("icon/icon_zimohu.png"), underCount);
    if (info.eatOrPeng) add(sprite("icon/icon_chipenghu.png"), underCount);
  }
};

}  // namespace

std::shared_ptr<LMVTingCardDialog> LMVTingCardDialog::create(const std::vector<KKTINGINFO>& cards) {
  return std::make_shared<LMVTingCardDialog>(cards);
}

// The switch's state is read from the model once, ahead of the first build, which needs it for the
// tick.
LMVTingCardDialog::LMVTingCardDialog(const std::vector<KKTINGINFO>& cards)
    : autoHu_(getModel<LMVGameModel>().getClickAutoHu()) {
  updateTingInfo(cards);
}

void LMVTingCardDialog::onEnter() { addEventListener(NTF_AFTER_SCREEN_CHANGE, &LMVTingCardDialog::place); }

void LMVTingCardDialog::updateTingInfo(const std::vector<KKTINGINFO>& cards) {
  const auto isMarked = [](const KKTINGINFO& card) { return card.selfDraw || card.eatOrPeng; };
  // One marked card is enough to raise the whole frame from 235 to 261.
  extraHeight_ = std::ranges::any_of(cards, isMarked) ? 26 : 0;
  int total = 0;
  for (const KKTINGINFO& card : cards) total += card.remaining;

  removeAllChildren();
  frame_ = add(paperPanel({frameWidth(cards.size()), 235 + extraHeight_}, {16, 19}));
  place();
  addTotal(total);
  addAutoHuSwitch();
  addCards(ting::inDisplayOrder(cards));
  // The touch test is tied to the frame it was given, so a new frame has to be registered again.
  swallowTouchesOn(*this, frame_);
}

// Lying on its side, the dialog keeps below the right seat's melds, down to the last card of a ti. Upright it stands
// on the player's own hu-xi, however tall it grows.
void LMVTingCardDialog::place() {
  constexpr float kLandscapeMiddle = 236;
  // The landscape anchor is at half height, so adding half the extra height keeps the lower edge
  // where it was: 236 - 117.5 and 249 - 130.5 are both 118.5.
  frame_->setAnchor(oriented(anchor::kRight, anchor::kBottomRight));
  frame_->setPosition(oriented<Point>({1185, kLandscapeMiddle + extraHeight_ / 2}, {524, 485}));
}

void LMVTingCardDialog::addTotal(int total) {
  const NodePtr box = frame_->add(util::GetScale9Sprite("bg/bg_chest_bg.png", {kTotalColumn, frame_->height() - 35}),
                                  {.at = {62, frame_->height() / 2 + 5}});
  const float middle = box->width() / 2;
  box->add(dialogText("胡牌", 28), {.at = {middle, box->height() - 30}});
  box->add(styledLabel("fonts/fnt_lmv_18.fnt", std::to_string(total)),
           {.at = box->centre() + Point{0, 5}, .scale = 0.6f});
  box->add(dialogText("张", 28), {.at = {middle, 25}, .anchor = anchor::kBottom});
}

void LMVTingCardDialog::addAutoHuSwitch() {
  // The middle of what the total's column leaves free: 248.5 in a frame of 397.
  const float middle = (kTotalColumn + frame_->width()) / 2;
  frame_->add(util::GetScale9Sprite("icon/icon_hu_line.png", {frame_->width() - kTotalColumn - 30, 2.5f}),
              {.at = {middle, 65}});

  const NodePtr look = Node::create({133, 30});
  const NodePtr box = look->add(util::GetSpriteFromFile("bg/bg_setting_kuang.png"),
                                {.at = {2, 15}, .anchor = anchor::kLeft, .scale = 0.76f});
  // Takes its visibility from the member, so a rebuild keeps what the player has chosen.
  tick_ = box->add(util::GetSpriteFromFile("icon/icon_duihao1.png"), {.at = box->centre(), .visible = autoHu_});
  look->add(util::GetZyLabel(22, "自动胡牌", {181, 113, 80}),
            {.at = {box->boundingBox().right() + 2, 15}, .anchor = anchor::kLeft});
  frame_->add(button(
                  look, [this] { toggleAutoHu(); }, 16),
              {.at = {middle, 40}});
}

void LMVTingCardDialog::addCards(const std::vector<KKTINGINFO>& cards) {
  constexpr float kPitch = kTile.width + 12;
  // Frame and list grow by the same amount, so the list's foot stays at 81, above the line at 65:
  // 235 - 20 - 134 or 261 - 20 - 160.
  const float listHeight = 134 + extraHeight_;
  const auto list = frame_->add(ScrollView::create({278, listHeight}, ScrollAxis::kHorizontal),
                                {.at = {120, frame_->height() - 20 - listHeight}});
  list->setContentSize({kPitch * static_cast<float>(cards.size()), listHeight});
  list->setTouchEnabled(cards.size() > kCardsInView);

  // Tiles hang from the top of the list, which leaves the extra height below them for the marks.
  // Their centres lie at 29, 93, 157 and so on.
  Point at{3 + kTile.width / 2, listHeight - kTile.height / 2};
  for (const KKTINGINFO& card : cards) {
    list->content()->add(std::make_shared<LMVTingCardDetails>(card), {.at = at});
    at.x += kPitch;
  }
}

// Flips the tick in place, without a rebuild. Only switching on is reported as a click, but the
// event goes out both ways.
void LMVTingCardDialog::toggleAutoHu() {
  autoHu_ = !autoHu_;
  if (autoHu_) reportClick("听牌提示弹窗-打开自动胡牌");
  tick_->setVisible(autoHu_);
  dispatchEvent(NTF_AUTO_HUPAI, bool{autoHu_});
}

}  // namespace quorvel
