#include "features/hall/page/header_layer.h"

#include "app/events/account.h"
#include "app/events/bingo.h"
#include "app/events/hall.h"
#include "app/events/minigames.h"
#include "app/util/profile.h"
#include "features/hall/page/welfare_panel.h"
#include "model/lobby.h"
#include "model/mail_model.h"
#include "widgets/hall_buttons.h"
#include "widgets/node_move_anim.h"

namespace quorvel {

namespace {

constexpr float kMenuHeight = 78, kButtonPitch = 76;
constexpr Point kFirstOffer{70, -60};
constexpr float kOfferPitch = 96;
constexpr std::string_view kMailBadge = "RED_TIP_NAME";

// Counted from the right.
Point buttonPlace(std::size_t index) { return oriented<Point>({1235, 35}, {677, 20}) - Point{kButtonPitch * index, 0}; }

NodePtr onPlate(std::string_view icon) {
  const NodePtr look = util::GetSpriteFromFile("button/btn_header_bg.png");
  look->add(sprite(icon), {.at = look->centre()});
  return look;
}

}  // namespace

LMVHeaderLayer::LMVHeaderLayer() {
  menu_ = add(makeView<LMVHeaderMenu>(), {.at = {0, height() - kMenuHeight}});
  if (isPortraitLayout()) {
    add(makeView<LMVTopMenuVertical>(), {.at = {0, height() - 145}});
  } else {
    add(sprite("bg/bg_title.png"), {.at = {width() / 2 + 44, height()}, .anchor = anchor::kTop});
  }
}

void LMVHeaderMenu::initView() {
  setSize({stage().size().width, kMenuHeight});
  buttons_ = add(Node::create());
  updateBet();
  onEnterAnimation();
  addEventListener(NTF_LOGIN_FINISH, &LMVHeaderMenu::createBtns);
}

void LMVHeaderMenu::updateBet() { createBtns(); }

void LMVHeaderMenu::createBtns() {
  const bool landscape = !isPortraitLayout();
  buttons_->removeAllChildren();
  if (landscape && profile::isMoreGameEanbled()) addButton(MENU::kQrcode, sprite("icon/icon_qr_code.png"));
  addButton(MENU::kSetting, onPlate("button/btn_setting.png"));
  mail_ = addButton(MENU::kMail, onPlate("button/btn_mail.png"));
  if (lobby::storage().getShowVerticalButton()) {
    addButton(MENU::kHallScreenChange, onPlate("button/btn_hall_screen_change.png"));
  }
  if (landscape) dispatchEvent(EVT_PLACE_DIZIR_BUTTON, buttonPlace(buttons_->children().size()) - Point{5, 4});
  if (landscape && profile::isBetEnabled()) {
    std::vector<NodePtr> bingo;
    dispatchEvent(EVT_ADD_DIZIR_ENTRY, {bingo});
    for (const NodePtr& button : bingo) {
      buttons_->add(button, {.at = buttonPlace(buttons_->children().size()), .anchor = anchor::kCentre});
    }
  }
  updateMailUnReadNum();
}

NodePtr LMVHeaderMenu::addButton(MENU id, NodePtr look) {
  const Point place = buttonPlace(buttons_->children().size());
  return buttons_->add(menuButton(id, std::move(look)), {.at = place});
}

void LMVHeaderMenu::updateMailUnReadNum() {
  mail_->removeChildByName(kMailBadge);
  const int unread = getModel<LMVMailModel>().getUnread();
  if (unread <= 0) return;
  // One size of dot and of number, both large enough to be read.
  const NodePtr dot = mail_->add(util::GetSpriteFromFile("icon/icon_red_dot.png"),
                                 {.at = mail_->size().at(0.85f, 0.85f), .scale = 0.9f, .name = kMailBadge});
  dot->add(util::GetZyLabel(22, std::to_string(unread)), {.at = dot->centre() + Point{0, 1}});
}

void LMVHeaderMenu::onEnterAnimation() {
  float delaySeconds = 0;
  for (const NodePtr& item : buttons_->children()) LMVNodeMoveAnim::doAnimShakeY(*item, 100, delaySeconds += 0.1f);
}

void LMVTopMenuVertical::initView() {
  const NodePtr welfare = add(menuButton(MENU::kWelfare, WelfarePanel::makeIcon()), {.at = kFirstOffer});
  offers_ = add(Node::create());
  attachedGames_ = add(LMVSkeletonAttach::create(),
                       {.at = {stage().size().width - 70, kFirstOffer.y}, .scale = 0.8f, .visible = false});
  add(std::make_shared<ExperienceButton>(), {.at = kFirstOffer - Point{0, 110}});
  add(std::make_shared<WelfarePanel>(welfare), {.at = kFirstOffer - Point{54, 67}});
  updateMenu();
  for (const Event<> event : {NTF_LOGIN_FINISH, NTF_UPDATA_REALNAME_STATUS, NTF_UPDATE_ATTACHED, NTF_UPDATE_HALL_ATTACH,
                              NTF_UPDATE_EXTER_BTN}) {
    addEventListener(event, &LMVTopMenuVertical::updateMenu);
  }
}

void LMVTopMenuVertical::updateMenu() {
  offers_->removeAllChildren();
  const auto addOffer = [this](const KKMENU& offer, float gap) {
    const float x = kOfferPitch * (offers_->children().size() + 1) + gap;
    offers_->add(menuButton(offer), {.at = kFirstOffer + Point{x, 0}});
  };
  if (lobby::offersRedPacket()) addOffer({MENU::kRedPacket, "icon/icon_hall_newb_redpacket.png"}, 0);
  if (lobby::offersComeBackGifts()) addOffer({MENU::kComeBack, "icon/icon_hall_comeback.png"}, 10);
  if (lobby::offersAttachedGames()) attachedGames_->setVisible(true);
}

}  // namespace quorvel
