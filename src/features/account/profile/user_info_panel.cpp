/*
 * Shows the player's head, nickname and currency when online, or a login button in their place
 * when offline. The constructor builds both and calls updateInfo, which chooses between them and
 * fills in the card; NTF_MY_INFO_UPDATE later runs the same path with fresh data from the user
 * model. Presses leave the panel as events, for the menu, the shop or a login.
 */
#include "features/account/profile/user_info_panel.h"

#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/util/profile.h"
#include "model/lobby.h"
#include "widgets/currency_panel.h"
#include "widgets/head.h"
#include "widgets/node_move_anim.h"

namespace quorvel {

using namespace lobby;

namespace {

struct Layout {
  float face;
  Point nickname;
  float nicknameWidth;
  Point beans;
};

constexpr Layout kLandscape{78, {54, 17}, 150, {232, 17}};
constexpr Layout kPortrait{83, {55, -4}, 124, {215, -4}};
Layout layout() { return oriented(kLandscape, kPortrait); }

constexpr float kNicknameSize = 25;
constexpr const char* kBar = "bg/bg_hall_bottom.png";

void openShop() {
  // When checkOnline fails, no shop request goes out.
  if (checkOnline()) dispatchEvent(EVT_GET_SHOPINFO, std::nullopt);
}

void onClickForLogin() {
  // Without consent to the privacy terms, or in the hall, the press leads to the login switch.
  // Elsewhere the password login opens only if SDK accounts and guests are both disabled and the
  // stored login type is not WeChat; with guests enabled, for example, it is the automatic login.
  if (!storage().getAgreePrivacy() || currentScene() == SCENE::kHall) return dispatchEvent(NTF_SWITCH_LOGIN);
  const bool typesPassword =
      !profile::isSDKAccountEnabled() && !storage().isGuestEnabled() && storage().getLoginType() != kLoginWeChat;
  dispatchEvent(typesPassword ? NTF_ACCOUNT_LOGIN : EVT_AUTO_LOGIN);
}

}  // namespace

LMVUserInfoPanel::LMVUserInfoPanel(const KKUSERINFO& me) {
  addCard();
  loginPrompt_ = add(button("button/btn_clickMe.png", &onClickForLogin), {.at = {-35, 40}, .anchor = anchor::kTopLeft});
  // Needs both the card and the prompt in place, because it sets the visibility of each.
  updateInfo(me);
  addEventListener(NTF_MY_INFO_UPDATE, [this] { updateInfo(users().getMyUserInfo()); });
}

void LMVUserInfoPanel::addCard() {
  const Layout at = layout();
  card_ = add(Node::create());
  if (isPortraitLayout()) {
    card_->add(util::GetScale9Sprite(kBar, {230, 48}, {30, 0, 3, 48}), {.at = {95, -4}});
  } else {
    card_->add(sprite("bg/bg_hall_top.png"), {.at = {-57, 52}, .anchor = anchor::kTopLeft});
  }
  nickname_ = card_->add(util::GetZyLabel(kNicknameSize, ""), {.at = at.nickname, .anchor = anchor::kLeft});

  // The head starts without a face; updateInfo supplies the id and picture address.
  head_ = LMVHead::create(LMVHead::kNoFace, "", {at.face, at.face}, {.circle = isPortraitLayout()});
  card_->add(button(head_, [] { dispatchEvent(NTF_MENU_CLICK, MENU::kHead); }), {.name = "head"});

  card_->add(LMVCurrencyPanel::create({.background = kBar,
                                       .minWidth = 208,
                                       .fixedSize = true,
                                       .onAdd = Click(&openShop),
                                       .abbreviated = true,
                                       .iconX = 4,
                                       .addPicture = "button/btn_hall_add.png"}),
             {.at = at.beans, .anchor = anchor::kLeft});
}

void LMVUserInfoPanel::updateInfo(const KKUSERINFO& me) {
  // The choice rests on the connection's state, not on the record passed in, so the card is filled
  // even while it is hidden.
  showClickMenuItem(!remote().getIsOnline());
  head_->updateFaceId(me.faceId, me.avatarUrl);
  // A long nickname is cut to the room before the beans: 150 lying down, 124 upright.
  nickname_->setText(util::getCutStringByLength(me.nickname, kNicknameSize, layout().nicknameWidth));
}

void LMVUserInfoPanel::showClickMenuItem(bool prompt) {
  loginPrompt_->setVisible(prompt);
  card_->setVisible(!prompt);
}

void LMVUserInfoPanel::showSelf() {
  setVisible(true);
  LMVNodeMoveAnim::doAnimShakeY(*this, 100, 0.1f);
}

}  // namespace quorvel
