/*
 * Lets the player choose an eat, the groups to compare with it, or a sleek, from columns of cards.
 * The base panel draws the columns and turns a touch into a column index for pick; a touch outside
 * cancels. An eat that needs comparing opens a compare panel as its child, which may open one
 * more. The stage and earlier picks live in the game model, which the panels read and change
 * through events, so a stage must be announced before its panel is made.
 */
#include "table/views/dialogs/choice_panels.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "engine/base/log.h"
#include "model/game_model.h"
#include "rules/legality.h"
#include "table/views/cards/card.h"

namespace quorvel {
namespace {

constexpr float kPanelHeight = 186;
constexpr float kColumnWidth = 53;
constexpr int kAbovePanel = 2;
// How many columns the two stages of a compare may have in all and still stand side by side.
constexpr std::size_t kColumnsBesideInLandscape = 14;
constexpr std::size_t kColumnsBesideInPortrait = 10;

LMVGameModel& game() { return getModel<LMVGameModel>(); }

CardIds joined(CardIds first, const CardIds& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Adds the eaten card to a copy, for display only. The order stays that of the model's choices, so
// a column's index fits both lists.
Columns eatColumns() {
  Columns columns = game().getEatCardsVec();
  for (CardIds& column : columns) column.push_back(game().getEatCardId());
  return columns;
}

// Outside stages 1 and 2 there are no columns, so a pick then fails its range check.
Columns compareColumns() {
  if (game().getComNum() == 1) return game().getFirstComCardsVec();
  return game().getComNum() == 2 ? game().getSecondComCardsVec() : Columns{};
}

// Removes one copy only, the first, so an equal card from the hand stays in. The eaten card goes
// because the result is counted as used from the hand.
CardIds handCardsOfEat() {
  CardIds cards = game().getEatCards();
  if (const auto eaten = std::ranges::find(cards, game().getEatCardId()); eaten != cards.end()) cards.erase(eaten);
  return cards;
}

// The groups that must still be compared once `used` has left the hand. None if the rules refuse the eat.
std::optional<Columns> groupsToCompare(const CardIds& used) {
  Columns groups;
  const bool allowed = CardsUtil::judgeIsCanCompare(game().getEatCardId(), used, groups, game().getMyHandCards(),
                                                    appModel->getPlayType());
  // The two empty answers differ: nullopt means refused, while an empty list means allowed with
  // nothing left to compare.
  return allowed ? std::optional(groups) : std::nullopt;
}

NodePtr cardColumn(const CardIds& cards, float height) {
  const NodePtr column = util::GetScale9Sprite("bg/bg_eat_inner.png", {kColumnWidth, height}, {9, 9, 9, 9});
  // The cards overlap a little, and a little more if that is what it takes to stay in the column.
  constexpr float kCardHeight = 48, kPadding = 2;
  // At least one, so that a column of one card or none does not divide by zero.
  const float gaps = std::max(static_cast<float>(cards.size()) - 1, 1.f);
  // In a column 130 high, 78 is left to share: three cards step by 39, while two are held to 44
  // instead of 78. With three, the top card ends at 2 + 78 + 48 = 128, inside the padding.
  const float step = std::min(kCardHeight - 4, (height - 2 * kPadding - kCardHeight) / gaps);
  float y = kPadding;
  for (const int card : cards) {
    column->add(LMVCard::create(card, CardLook::kTable, /*landscapeLook=*/true),
                {.at = {kColumnWidth / 2, y}, .anchor = anchor::kBottom});
    y += step;
  }
  return column;
}

// How far [from, to] must move to lie within [0, limit].
float shiftInto(float from, float to, float limit) { return from < 0 ? -from : std::min(limit - to, 0.f); }

}  // namespace

ChoicePanel::ChoicePanel(const Look& look, Columns columns) : look_(look), columns_(std::move(columns)) {}

Size ChoicePanel::panelSize() const { return Size{dialogWidth(), look_.height} * container_->scale(); }

float ChoicePanel::besideOffset(const ChoicePanel& other) const {
  // The distance between the middles of two panels that touch: widths of 200 and 300 give 250.
  return (panelSize().width + other.panelSize().width) / 2;
}

void ChoicePanel::initSize() {
  // The width follows from the number of columns: three at the default look take 3 * 58 + 23 =
  // 197.
  style_.size = {columnCount() * look_.pitch + look_.margins, kPanelHeight};
  style_.scale = oriented(1.3f, 1.07f);
}

void ChoicePanel::initContent() {
  const NodePtr frame =
      container_->add(util::GetScale9Sprite("bg/bg_eat_outer.png", {dialogWidth(), look_.height}, {12, 12, 12, 12}),
                      {.anchor = anchor::kBottomLeft});
  frame->add(sprite(look_.title), {.at = midX(look_.height - 12), .anchor = anchor::kTop});

  Point corner{13, 8};
  for (const CardIds& cards : columns_) {
    frame->add(cardColumn(cards, look_.height - 56),
               {.at = corner, .anchor = anchor::kBottomLeft, .name = fmt::format("choice{}", hitRects_.size())});
    // One rectangle per column in the same order, so its index is what pick receives. The frame
    // sits at the container's origin, so the corner also holds in the container's space, where
    // touches are tested.
    hitRects_.emplace_back(corner, Size{50, 125});
    corner.x += look_.pitch;
  }
}

void ChoicePanel::onEnter() {
  // Done on entering, since a panel opened as a child has its place on the screen only once it
  // hangs under its parent.
  keepOnScreen();
  LMVBaseDialogNoBackground::onEnter();
}

void ChoicePanel::keepOnScreen() {
  const Rect box = container_->worldBox();
  const Size screen = stage().size();
  setPosition(position() + Point{shiftInto(box.left(), box.right(), screen.width),
                                 shiftInto(box.bottom(), box.top(), screen.height)});
}

void ChoicePanel::onTouchEnded(const Touch& touch) {
  // What pick or cancel sets off may drop the last other reference to the panel; this one keeps it
  // until the method returns.
  const NodePtr alive = shared_from_this();
  const Point point = container_->toLocal(touch.position);
  const auto hit = std::ranges::find_if(hitRects_, [point](const Rect& rect) { return rect.contains(point); });
  if (hit != hitRects_.end()) {
    pick(static_cast<std::size_t>(hit - hitRects_.begin()));
  } else if (!container_->contains(touch.position)) {
    // Only a touch outside the panel cancels; one inside that misses the columns does nothing.
    onTouchBlank();
  }
}

void ChoicePanel::onTouchBlank() {
  // Needed here too, because onClose still runs on the panel after the events of cancel.
  const NodePtr alive = shared_from_this();
  cancel();
  onClose();
}

LMVEatDialog::LMVEatDialog() : ChoicePanel({.title = "txt/txt_dialog_eat.png"}, eatColumns()) {}

void LMVEatDialog::pick(std::size_t column) {
  const Columns choices = game().getEatCardsVec();
  // The choices are read afresh, and the model may hold fewer than when the panel was built.
  if (column >= choices.size()) return;
  playClickSound();
  // This game type asks for no compare: the empty list counts as allowed and completes the eat
  // directly.
  const auto groups = appModel->getPlayType() == PLAYTYPE::kYueyang ? Columns{} : groupsToCompare(choices[column]);
  if (!groups) return;

  // The eaten card goes first: 12 with the choice {13, 14} gives {12, 13, 14}. Sent before any
  // compare, whose checks read the chosen eat from the model.
  dispatchEvent(EVT_CHOOSE_EAT_CARDS, joined({game().getEatCardId()}, choices[column]));
  if (groups->empty()) {
    logInfo("直接吃");
    // The number sent with this event is how many compares were made: 0 here, 1 or 2 from the
    // compare panel.
    return dispatchEvent(EVT_OPTION_EAT_COMPELETE, 0);
  }
  logInfo("需要比");
  // Must come before makeView, as the new panel's constructor takes its columns from the stage in
  // the model.
  dispatchEvent(EVT_OPEN_COMPARE_STAGE, CompareStage{1, *groups});
  const auto compare = makeView<LMVCompareDialog>();
  const float beside = besideOffset(*compare);
  // To the right in landscape, to the left in portrait.
  add(compare, {.at = {oriented(beside, -beside), 0}, .z = kAbovePanel});
}

void LMVEatDialog::cancel() {
  dispatchEvent(NTF_CLEAR_COMPARE_DIALOG);
  dispatchEvent(EVT_CHOOSE_EAT_CARDS, CardIds{});
}

LMVCompareDialog::LMVCompareDialog() : ChoicePanel({.title = "txt/txt_dialog_com.png"}, compareColumns()) {}

void LMVCompareDialog::pick(std::size_t column) {
  playClickSound();
  const Columns choices = compareColumns();
  if (column >= choices.size()) return;
  // The same class serves both stages; the model's stage number tells which rule applies.
  if (game().getComNum() == 1) return pickFirst(choices[column]);
  pickSecond(choices[column]);
}

void LMVCompareDialog::pickFirst(const CardIds& group) {
  // What counts as used is the group just picked plus the hand's part of the eat.
  const auto groups = groupsToCompare(joined(group, handCardsOfEat()));
  if (!groups) {
    toast("第一次比牌失败！");
    cancel();
    return onClose();
  }
  // Sent only after the rules have allowed the group, so a refused one is not recorded.
  dispatchEvent(EVT_CHOOSE_COMPARE_GROUP, ComparePick{1, group});
  if (groups->empty()) {
    logInfo("比一次，直接吃");
    return dispatchEvent(EVT_OPTION_EAT_COMPELETE, 1);
  }
  logInfo("需要比");
  dispatchEvent(EVT_OPEN_COMPARE_STAGE, CompareStage{2, *groups});
  openSecondStage();
}

void LMVCompareDialog::openSecondStage() {
  const auto second = makeView<LMVCompareDialog>();
  // All three panels count here: the eat choices and both compare stages.
  const std::size_t columns =
      game().getEatCardsVec().size() + game().getFirstComCardsVec().size() + game().getSecondComCardsVec().size();
  const float beside = besideOffset(*second);
  const Point right{beside, 0};
  const Point below = Point{5, -kPanelHeight} * style_.scale;
  const Point above{0, kPanelHeight * style_.scale};
  // Left in portrait needs both few columns and free space at least as wide as the new panel;
  // otherwise it goes above. In landscape, 14 columns still stand beside and 15 go below.
  const bool roomAtLeft =
      columns <= kColumnsBesideInPortrait && container_->worldBox().left() >= second->panelSize().width;
  const Point at =
      oriented(columns > kColumnsBesideInLandscape ? below : right, roomAtLeft ? Point{-beside, 0} : above);
  add(second, {.at = at, .z = kAbovePanel});
}

void LMVCompareDialog::pickSecond(const CardIds& group) {
  // The first stage's group has left the hand as well, so it joins the used cards.
  const auto groups = groupsToCompare(joined(joined(group, handCardsOfEat()), game().getFirstComCards()));
  if (!groups) {
    toast("第二次比牌失败！");
    cancel();
    return onClose();
  }
  if (!groups->empty()) return;  // There is no third stage.
  logInfo("比两次次，直接吃");
  dispatchEvent(EVT_CHOOSE_COMPARE_GROUP, ComparePick{2, group});
  dispatchEvent(EVT_OPTION_EAT_COMPELETE, 2);
}

// Takes back the compare only; unlike the other two panels, it does not empty the chosen eat.
void LMVCompareDialog::cancel() { dispatchEvent(EVT_TAKE_BACK_COMPARE); }

// The pitch equals the column width, so the columns stand edge to edge: four take 4 * 53 + 28 =
// 240.
LMVSleekDialog::LMVSleekDialog()
    : ChoicePanel({.title = "txt/txt_dialog_sleek.png", .pitch = kColumnWidth, .margins = 28, .height = 226},
                  game().getSleekCardsVec()) {}

void LMVSleekDialog::pick(std::size_t column) {
  playClickSound();
  const Columns choices = game().getSleekCardsVec();
  if (column >= choices.size()) return;
  // The column is sent whole, with no eaten card added and no compare, and must be sent before the
  // completion that follows.
  dispatchEvent(EVT_CHOOSE_EAT_CARDS, choices[column]);
  dispatchEvent(EVT_OPTION_SLEEK_COMPELETE);
}

void LMVSleekDialog::cancel() {
  dispatchEvent(NTF_CLEAR_SLEEK_DIALOG);
  dispatchEvent(EVT_CHOOSE_EAT_CARDS, CardIds{});
}

}  // namespace quorvel
