/*
 * Lays out the table's buttons for one orientation and keeps them in buttons_ by MENU id, where
 * the fold's entries go too, so that find reaches both kinds. The tables at the top give pictures
 * and places, and isOffered leaves out what the play type or the settings rule out. Two veils over
 * the hand lie on other layers, and updateAuto and updateAutoHupai show and hide them. When the
 * screen turns, screenChangeUpdate takes the ids that getMenuVisible listed on the menu before.
 */
#include "table/views/table/game_menu.h"

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "model/game_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"

namespace quorvel {
namespace {

// A negative y counts down from the top of the screen.
struct IconButton {
  MENU id;
  const char* picture;
  Point at;
};
constexpr IconButton kLandscapeIcons[]{
    {MENU::kSortCard, "button/btn_sortCard.png", {1230, 124}},
    {MENU::kShrink, "button/btn_shrink.png", {1230, -52}},
    {MENU::kWaterList, "button/btn_water_list.png", {1150, 298}},
    {MENU::kFanTypes, "button/btn_xueliu_fantype.png", {240, -45}},
    {MENU::kTableScreenChange, "vertical/button/btn_screen_change.png", {1142, -52}},
    {MENU::kChat, "button/btn_chat.png", {1230, 211}},
};
// The x of the chat and water list buttons is only a start: onUpdateVerticalBottomBtn moves them
// along the bottom row and keeps their y of 49.
constexpr IconButton kPortraitIcons[]{
    {MENU::kSortCard, "vertical/button/btn_sortCard_vertical.png", {642, 455}},
    {MENU::kWaterList, "vertical/button/btn_water_list_vertical.png", {225, 49}},
    {MENU::kShrink, "vertical/button/btn_shrink_vertical.png", {673, -40}},
    {MENU::kTableScreenChange, "vertical/button/btn_screen_change_vertical.png", {597, -40}},
    {MENU::kChat, "vertical/button/btn_chat_vertical.png", {315, 49}},
};

// Placed from the middle of the screen's foot.
struct TextButton {
  MENU id;
  ButtonSkin skin;
  const char* caption;
  Point landscape, portrait;
};
// Some rows share a place, such as kChangeThree and kChangeTable in landscape, or kReady and
// kChangeThree in portrait. Shown together, they would cover one another.
constexpr TextButton kTextButtons[]{
    {MENU::kReady, kYellowButton, "准 备", {0, 283}, {0, 534}},
    {MENU::kPlayTuo, kGreenButton, "打 坨", {-215, 283}, {-200, 534}},
    {MENU::kNoTuo, kYellowButton, "不打坨", {215, 283}, {200, 534}},
    {MENU::kChangeThree, kYellowButton, "换三张", {0, 384}, {0, 534}},
    {MENU::kChangeTable, kYellowButton, "换 桌", {0, 384}, {0, 571}},
};

bool isOffered(MENU id) {
  const PLAYTYPE playType = appModel->getPlayType();
  if (id == MENU::kWaterList || id == MENU::kFanTypes) return playType == PLAYTYPE::kBloodFlow;
  if (id != MENU::kTableScreenChange) return true;
  return playType != PLAYTYPE::kQidong && getModel<LMVLocalStorageModel>().getShowVerticalButton();
}

// A grey veil over the hand.
NodePtr handVeil(float height) {
  const auto veil = util::GetScale9Sprite("bg/bg_gray.png", {stage().size().width, height});
  veil->setAnchor(anchor::kBottomLeft);
  veil->setOpacity(100);
  veil->setVisible(false);
  return veil;
}

// The narrow portrait box breaks the sentence in two: two lines of 42 make 84, which fits its
// height of 100.
NodePtr autoWinNotice(bool portrait) {
  const auto notice =
      util::GetScale9Sprite("bg/bg_game_tips.png", portrait ? Size{470, 100} : Size{770, 63}, {75, 30, 75, 30});
  const char* text = portrait ? "自动胡牌中,不能进行吃碰，\n遇胡则胡" : "自动胡牌中,不能进行吃碰，遇胡则胡";
  notice->add(util::GetZyLabel(28, text), {.at = notice->centre()})->setLineHeight(42);
  return notice;
}

}  // namespace

void LMVGameMenu::initView() {
  // The order counts. canTurnScreen_ and moreAward_ decide where the buttons of the landscape top
  // row go, so both are settled before the play time and discount buttons are placed.
  // showExperienceBtn also lays out the portrait row, which needs the buttons from addButtons.
  canTurnScreen_ = isOffered(MENU::kTableScreenChange) && appModel->getRoomType() != ROOMTYPE::kFriend;
  onAddMoreAwardBtn();
  onAddContinueWinBtn();
  initShrinView();
  addButtons();
  initAutoView();
  initAutoHupaiView();
  showExperienceBtn();
  onShowBuyGiftBtn(false);
}

void LMVGameMenu::addButtons() {
  const Size screen = stage().size();
  for (const auto& [id, picture, at] : portrait_ ? std::span<const IconButton>(kPortraitIcons) : kLandscapeIcons) {
    if (!isOffered(id)) continue;
    // A y of -52 on a screen 720 high becomes 668; zero and above count from the foot.
    buttons_[id] = add(menuButton({id, picture}, id == MENU::kShrink ? kTouchMargin : kTouchMargin / 2),
                       {.at = {at.x, at.y < 0 ? screen.height + at.y : at.y}});
  }
  for (const TextButton& row : kTextButtons) {
    buttons_[row.id] = add(button(row.skin, row.caption, [this, id = row.id] { onMenuClick(id); }),
                           {.at = screen.at(0.5, 0) + (portrait_ ? row.portrait : row.landscape), .visible = false});
  }
  const auto& remote = getModel<LMVRemoteModel>();
  // kReady is the one caption button that can start visible, and does so only if neither reconnect
  // flag is set.
  setMenuVisible(MENU::kReady, !remote.getReconnectJoinTable() && !remote.getReconnectSceneChange());
  if (appModel->getRoomType() == ROOMTYPE::kOffline) setCaption(*find(MENU::kReady), "开始游戏");
}

void LMVGameMenu::initAutoView() {
  trusteeshipBar_.show(LAYER::kEffects, handVeil(206));
  trusteeshipBar_->add(button(kYellowButton, "取消托管", [this] { onMenuClick(MENU::kCancelTrusteeship); }),
                       {.at = {trusteeshipBar_->width() / 2, portrait_ ? 140 : 103}});
}

void LMVGameMenu::initAutoHupaiView() {
  // The veil is built hidden and stays so until updateAutoHupai, so its listener tests isVisible
  // before it claims a touch on the hand.
  Node* bar = autoWinBar_.show(LAYER::kDialog, handVeil(portrait_ ? 207 : 203));
  bar->listenToTouches(
      {.began = [bar](const Touch& touch) { return bar->isVisible() && bar->contains(touch.position); },
       .swallow = true});
  bar->add(autoWinNotice(portrait_), {.at = portrait_ ? Point{284, bar->height() / 2} : bar->centre()});
  const ButtonPtr close = menuButton({MENU::kCloseAutoHu, "button/btn_close_auto_hupai.png"});
  bar->add(close, {.at = {bar->width() - close->width() / 2 - (portrait_ ? 10 : 84), 103}, .scale = 0.9f});
}

void LMVGameMenu::onEnter() {
  addEventListener(NTF_UPDATE_SETING_TIP, &LMVGameMenu::updateRedDot);
  addEventListener(NTF_UPDATE_CHEST_PROGRESS, &LMVGameMenu::updateChestProgress);
  addEventListener(NTF_CHECK_SHOW_AWARD, &LMVGameMenu::checkShowMoreAward);
  addEventListener(NTF_UPDATA_REALNAME_STATUS, &LMVGameMenu::showExperienceBtn);
  addEventListener(NTF_TASKINFO_CHANGE, &LMVGameMenu::updateTaskRed);
  addEventListener(NTF_UPDATE_CONTINUEWIN_ICON, &LMVGameMenu::onUpdateContinueWinBtn);
  addEventListener(NTF_SHOW_CONTINUEWIN_USING, &LMVGameMenu::onContinueWinProtectTip);
  addEventListener(NTF_SHOW_BUY_GIFT_BTN, &LMVGameMenu::onShowBuyGiftBtn);
  addEventListener(NTF_REMOVE_BUY_GIFT_BTN, &LMVGameMenu::onRemoveBuyGiftBtn);
}

// The bars lie on other layers, and would stay for as long as somebody holds the menu.
void LMVGameMenu::onExit() {
  trusteeshipBar_.reset();
  autoWinBar_.reset();
  LMVCommonMenu::onExit();
}

// Null means that this menu has no such button, as with kRule in landscape or kFanTypes in
// portrait. The pointer is borrowed from buttons_.
Button* LMVGameMenu::find(MENU id) const {
  const auto found = buttons_.find(id);
  return found == buttons_.end() ? nullptr : found->second.get();
}

void LMVGameMenu::setMenuVisible(MENU id, bool visible) {
  if (Button* item = find(id)) item->setVisible(visible);
  // A hidden water list gives up its slot in the portrait row, so the row is laid out again.
  if (id == MENU::kWaterList) onUpdateVerticalBottomBtn();
}

void LMVGameMenu::setButtonEnabel(MENU id, bool enabled) {
  Button* item = find(id);
  if (!item) return;
  item->setEnabled(enabled);
  // World coordinates, since a fold entry has the panel as its parent. For an unknown id the
  // earlier position stays.
  lastPosition_ = item->toWorld(item->centre());
}

void LMVGameMenu::setButtonTexture(MENU id, const std::string& picture) {
  // A throwaway button with no click handler is built just to take its looks; the button in the
  // map stays the same object.
  if (Button* item = find(id)) item->setLooks(button(picture, {})->looks());
}

std::vector<MENU> LMVGameMenu::getMenuVisible() const {
  std::vector<MENU> visible;
  for (const auto& [id, item] : buttons_) {
    if (item->isVisible()) visible.push_back(id);
  }
  return visible;
}

void LMVGameMenu::screenChangeUpdate(const std::vector<MENU>& visible) {
  for (const auto& [id, item] : buttons_) {
    // The fold shows its own entries, and the upright menu had no button for the patterns to pass on.
    if (item->parent() != this || id == MENU::kFanTypes) continue;
    // An open landscape fold hides the screen button, so the old menu's list may lack it. The new
    // menu starts with its fold closed and shows the button regardless.
    item->setVisible(id == MENU::kTableScreenChange || std::ranges::count(visible, id) > 0);
  }
  // The loop sets visibility directly, without setMenuVisible, so the portrait row still has to be
  // laid out; showExperienceBtn ends with that.
  showExperienceBtn();
}

void LMVGameMenu::updateAuto(bool on) {
  // onExit lets go of the bar, so a late call may find none.
  if (trusteeshipBar_) trusteeshipBar_->setVisible(on);
}

void LMVGameMenu::updateAutoHupai(bool on) {
  if (autoWinBar_) autoWinBar_->setVisible(on);
  if (on && getModel<LMVGameModel>().getAuto()) dispatchEvent(EVT_AUTO, 1);
  // While the automatic win is on, the trusteeship entry is disabled. Where that entry exists,
  // this also moves what getPos returns.
  setButtonEnabel(MENU::kTrusteeship, !on);
  dispatchEvent(EVT_CHOOSE_AUTO_HU, on);
}

void LMVGameMenu::onUpdateVerticalBottomBtn() {
  if (!portrait_) return;
  Node* waterList = find(MENU::kWaterList);
  const std::array<Node*, 5> row{playTimeButton_.get(), streakButton_.get(), find(MENU::kChat),
                                 waterList && waterList->isVisible() ? waterList : nullptr, discountButton_.get()};
  // Fills the row from the right, 90 apart, starting left of the reward button at 660 if there is
  // one. With that button, no play time and a hidden water list, the streak button gets 570, chat
  // 480 and the discount 390. Null items take no slot.
  float x = moreAward_ ? 570 : 660;
  for (Node* item : row) {
    if (item) item->setX(std::exchange(x, x - 90));
  }
}

}  // namespace quorvel
