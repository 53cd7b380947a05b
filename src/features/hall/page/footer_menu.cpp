/*
 * Builds the bar along the bottom of the hall in both layouts and fills in its dots, tips and
 * quick-start label. The order in initView matters: addButtons fills row_ and the More panel, the
 * row is then spaced by its length, and only then does the entrance play, from the final places.
 * The portrait menu has its own addButtons. The shop, the quick start and its label are not
 * present in every case, so the steps that use them test for null.
 */
#include "features/hall/page/footer_menu.h"

#include "app/events/activities.h"
#include "app/events/hall.h"
#include "app/util/profile.h"
#include "engine/base/clock.h"
#include "engine/text/digit_strip.h"
#include "features/hall/page/fold_out_panel.h"
#include "model/activity_model.h"
#include "model/lobby.h"
#include "model/task_model.h"
#include "widgets/hall_buttons.h"
#include "widgets/node_move_anim.h"

namespace quorvel {

namespace {

struct Layout {
  Size strip;  // Wider than the screen, so that its round ends are out of sight.
  int rowWidth;
  Point row;   // Where the first slot begins.
  Point shop;  // From the middle of the first slot.
  Point redDot;
  Point panel;  // Its bottom right corner: x from the middle of its button.
  float panelPitch, panelMargin, panelItemY;
};

constexpr Layout kLandscape{{1340, 74}, 1100, {92, 4}, {82, 53}, {62, 76}, {63, 96}, 156, 0, 23};
constexpr Layout kPortrait{{780, 55}, 660, {39, 8}, {35, 62}, {82, 98}, {69, 135}, 125, 13, 16};
Layout layout() { return oriented(kLandscape, kPortrait); }

constexpr Point kQuickStartAt{1148, 1};
constexpr float kRise = 200;

}  // namespace

void LMVFooterMenu::initView() {
  add(util::GetScale9Sprite("bg/bg_hall_back.png", layout().strip, {55, 0, 10, 74}),
      {.at = {stage().centre().x, 0}, .anchor = anchor::kBottom});
  if (profile::isPayEnabeld()) shop_ = add(LMVSkeletonCat::create(), {.scale = oriented(1.f, 1.17f)});
  addButtons();
  setBtnsEquidistance();

  addEventListener(NTF_UPDATE_RED_POINT, &LMVFooterMenu::onUpdateShowRedPoint);
  onUpdateShowRedPoint();
  onUpdateQuickStartDesc();
  // Straight after the splash scene the bar stands in place at once, without the entrance.
  if (lobby::lastScene() != SCENE::kSplash) onEnterAnimation();
}

void LMVFooterMenu::addButtons() {
  const NodePtr freeBeans = addToRow(MENU::kFreeBean, "icon/icon_getMoney.png");
  freeBeanDot_ = addRedDot(*freeBeans);
  realNameTip_ = freeBeans->add(util::GetSpriteFromFile("bg/bg_realname_tip.png"), {.at = {90, 100}});
  activityDot_ = addRedDot(*addToRow(MENU::kActivity, "icon/icon_activity.png"));
  addToRow(MENU::kContinueWinRank, "icon/icon_rank.png");
  taskDot_ = addRedDot(*addToRow(MENU::kTask, "icon/icon_task.png"));
  addMore("icon/icon_more.png", "bg/bg_hall_more.png", {menuButton({MENU::kExchange, "icon/icon_exchange.png"})});
  if (currentScene() != SCENE::kAttached) addQuickStart();

  // Registered here and not in initView, because the handler uses the free-bean dot, the real-name
  // tip and taskDot_, none of which the portrait addButtons creates.
  addEventListener(NTF_TASKINFO_CHANGE, &LMVFooterMenu::onUpdateShowGetBeanRedPoint);
  onUpdateShowGetBeanRedPoint();
}

// The order of these calls is the order of the buttons from left to right, since the row is spaced
// by index.
NodePtr LMVFooterMenu::addToRow(NodePtr item) {
  return row_.emplace_back(add(std::move(item), {.anchor = anchor::kBottom}));
}

NodePtr LMVFooterMenu::addMore(std::string icon, std::string_view panelPicture, const std::vector<NodePtr>& items) {
  const Layout at = layout();
  moreButton_ = addToRow(MENU::kMore, std::move(icon));
  morePanel_ = add(std::make_shared<FoldOutPanel>(panelPicture, moreButton_, NTF_MORE_CLICK, NTF_MORE_HIDE),
                   {.anchor = anchor::kBottomRight, .z = 1});
  // Three items in portrait give a width of 125 * 3 + 13 = 388; the single landscape item gives
  // 156.
  morePanel_->setSize({at.panelPitch * std::ssize(items) + at.panelMargin, morePanel_->height()});
  // Half the margin goes to each side: three portrait items have their middles at 69, 194 and 319,
  // the last again 69 from the right edge.
  for (int i = 0; i < std::ssize(items); ++i) {
    morePanel_->add(
        items[i], {.at = {at.panelPitch * (i + 0.5f) + at.panelMargin / 2, at.panelItemY}, .anchor = anchor::kBottom});
  }
  return morePanel_;
}

// The dot starts hidden; callers show it from what the models report.
NodePtr LMVFooterMenu::addRedDot(Node& item) {
  return item.add(util::GetSpriteFromFile("icon/icon_red_dot.png"),
                  {.at = layout().redDot, .scale = 0.6f, .visible = false});
}

void LMVFooterMenu::addQuickStart() {
  const NodePtr look = util::GetSpriteFromFile("button/btn_hall_quick_start.png");
  // The room's plate shows with the room: before the room list has come it would stand empty.
  quickRoomPlate_ = look->add(sprite("bg/bg_hall_quick_room.png"), {.at = {look->width() / 2, 27}, .visible = false});
  quickRoom_ = look->add(util::GetZyLabel(18, "", {167, 34, 24}), {.at = {look->width() / 2, 27}});
  quickStart_ = addToRow(menuButton(MENU::kQuickStart, look));
}

// Quick start has a slot like the others, and then moves to the edge.
void LMVFooterMenu::setBtnsEquidistance() {
  const Layout at = layout();
  int slot = shop_ ? 1 : 0;
  // Half a slot's width, in whole units. Landscape with the shop and quick start has 7 slots: 1100
  // / 14 = 78. The shop takes slot 0, so the first button stands at 92 + 78 * 3 = 326.
  const int half = at.rowWidth / (2 * (static_cast<int>(row_.size()) + slot));
  for (const NodePtr& item : row_) item->setPosition(at.row + Point{half * (2 * slot++ + 1), 0});
  // The row must be placed before this, as the panel follows the More button's x. In portrait with
  // the shop that button is at 39 + 66 * 9 = 633, which puts the panel's right edge at 702.
  morePanel_->setPosition(at.panel + Point{moreButton_->x(), 0});
  if (quickStart_) quickStart_->setPosition(kQuickStartAt);
  if (shop_) shop_->setPosition(at.shop + Point{half, 0});
}

void LMVFooterMenu::onEnterAnimation() {
  if (shop_) LMVNodeMoveAnim::doAnimShakeY(*shop_, -kRise, 0);
  // Each button starts 0.1 seconds after the one to its left; the shop goes first, with no delay.
  for (int i = 0; i < std::ssize(row_); ++i) LMVNodeMoveAnim::doAnimShakeY(*row_[i], -kRise, 0.1f * (i + 1));
}

void LMVFooterMenu::onUpdateQuickStartDesc() {
  if (!quickRoom_) return;
  const PKROOM room = lobby::rooms().getQuickRoomInfo(lobby::storage().getLastPlayType());
  // Until both names are known the label keeps its text and the plate stays as it is.
  if (room.roomname.empty() || room.playname.empty()) return;
  quickRoom_->setText(room.roomname + "-" + room.playname);
  quickRoomPlate_->setVisible(true);
}

void LMVFooterMenu::onUpdateShowRedPoint() {
  activityDot_->setVisible(getModel<LMVActivityModel>().checkActivityRedPointShow());
}

void LMVFooterMenu::onUpdateShowGetBeanRedPoint() {
  auto& tasks = getModel<LMVTaskModel>();
  const KKTASKDATAINFO realName = tasks.realNameTaskInfo();
  // The tip shows from the time the task exists until it is both completed and rewarded. Completed
  // but not yet rewarded, it keeps showing, with the award picture. A taskid of -1 means there is
  // no such task.
  const bool tip = realName.taskid != -1 && profile::isOpenRealNameApi() && !(realName.compelete && realName.reward);
  realNameTip_->setVisible(tip);
  realNameTip_->setPicture(realName.compelete ? "bg/bg_realname_award_tip.png" : "bg/bg_realname_tip.png");
  // The tip takes the dot's place, so the free-bean button does not show both.
  freeBeanDot_->setVisible(tasks.hasGetBeenRedPoint() && !tip);
  taskDot_->setVisible(tasks.hasTaskRedPoint());
}

void LMVFooterMenuVertical::addButtons() {
  addToRow(menuButton(MENU::kSign, makeCalendar()));
  activityDot_ = addRedDot(*addToRow(MENU::kActivity, "vertical/icon/icon_activity_vertical.png"));
  addToRow(MENU::kService, "vertical/icon/icon_service_vertical.png");

  std::vector<NodePtr> items{menuButton({MENU::kTask, "vertical/icon/icon_task_vertical.png"}),
                             menuButton({MENU::kExchange, "vertical/icon/icon_exchange_vertical.png"}),
                             menuButton({MENU::kContinueWinRank, "vertical/icon/icon_rank_vertical.png"})};
  if (profile::isMoreGameEanbled())
    items.push_back(menuButton({MENU::kQrcode, "vertical/icon/icon_qr_code_vertical.png"}));
  // The dot goes on the first item, so the task button has to stay at the front of the list.
  addRedDot(*items.front())->setVisible(getModel<LMVTaskModel>().hasTaskRedPoint());

  const NodePtr panel = addMore("vertical/icon/icon_more_vertical.png", FoldOutPanel::kPortraitPicture, items);
  // The arrow stands 69 in from the panel's right edge, and that edge lies 69 to the right of the
  // More button's middle. It therefore meets the button even when a fourth item widens the panel
  // to 513.
  panel
      ->add(util::GetSpriteFromFile(FoldOutPanel::kPortraitArrow),
            {.at = {panel->width() - kPortrait.panel.x, 0}, .anchor = anchor::kTop})
      ->setFlippedY(true);
}

NodePtr LMVFooterMenuVertical::makeCalendar() {
  const NodePtr look = util::GetSpriteFromFile("vertical/icon/icon_sign_vertical.png");
  // The day of the month without a leading zero, read once when the button is made.
  const std::string day = std::to_string(theClock().localTime().tm_mday);
  look->add(DigitStrip::create(day, "num/num_sign.png", {24, 34}, '.'),
            {.at = look->centre() + Point{0, 7}, .anchor = anchor::kCentre});
  return look;
}

}  // namespace quorvel
