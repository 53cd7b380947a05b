#include "features/hall/page/room_menu.h"

#include "app/events/hall.h"
#include "app/events/shop.h"
#include "features/hall/page/welfare_panel.h"
#include "model/lobby.h"
#include "model/shop_model.h"
#include "model/week_card_model.h"
#include "widgets/hall_buttons.h"

namespace quorvel {

namespace {

struct BigButton {
  const char* picture;
  const char* icon;
  const char* font;
  Colour countColour;
  Point iconAt;
  float x;
};

constexpr PLAYTYPE kRuleSets[] = {PLAYTYPE::kQuorvel, PLAYTYPE::kBloodFlow};
constexpr BigButton kBigButtons[] = {
    {"button/btn_qvrl_hall_game1.png",
     "icon/icon_hall_btn1.png",
     "fonts/fnt_qvrl_1.fnt",
     {250, 209, 203},
     {127, 218},
     381},
    {"button/btn_qvrl_hall_game2.png",
     "icon/icon_hall_btn2.png",
     "fonts/fnt_qvrl_2.fnt",
     {255, 233, 223},
     {143, 229},
     635},
};
constexpr float kBigY = 354, kOfflineX = 932, kNameWidth = 204;
constexpr float kLeftX = 104, kRightX = 1188, kTopY = 525, kStackY = 410, kStackPitch = 110;

}  // namespace

void LMVRoomMenu::initView() {
  initBigBtn();
  initRightBtn();
  updatePlayTypeBtn();
  addEventListener(NTF_UPDATE_HALL_PLAYTYPE_BTN, &LMVRoomMenu::updatePlayTypeBtn);
  addEventListener(EVT_UPDATE_DAILY_CARD_SHOW, &LMVRoomMenu::updateExtarBtnShow);
  addEventListener(EVT_UPDATE_WEEK_CARD_SHOW, &LMVRoomMenu::updateExtarBtnShow);
}

void LMVRoomMenu::initBigBtn() {
  for (int i = 0; i < std::ssize(kBigButtons); ++i) add(createMenuItem(i), {.at = {kBigButtons[i].x, kBigY}});
  add(menuButton({MENU::kOffline, "button/btn_qvrl_hall_offline_big2.png"}), {.at = {kOfflineX, kBigY}});
}

NodePtr LMVRoomMenu::createMenuItem(int index) {
  const BigButton& style = kBigButtons[index];
  const PLAYTYPE playType = kRuleSets[index];
  const NodePtr look = util::GetSpriteFromFile(style.picture);
  const float middle = look->width() / 2;
  look->add(sprite(style.icon), {.at = style.iconAt});

  const auto name = styledLabel(style.font, std::string(PlayTypeCity[playType]) + PlayTypeKind[playType]);
  name->setScaleX(std::min(1.f, kNameWidth / name->width()));
  name->setSkew({10, 0});
  look->add(name, {.at = {middle, 100}});

  addCount(*look, playType,
           {.icon = {middle - 47, 46},
            .count = {middle + 12, 47},
            .plate = {middle, 47},
            .size = 24,
            .colour = style.countColour});
  return menuButton(menuOf(playType), look);
}

void LMVRoomMenu::initRightBtn() {
  const NodePtr welfare = add(menuButton(MENU::kWelfare, WelfarePanel::makeIcon()), {.at = {kLeftX, kTopY}});
  dailyCard_ = add(menuButton({MENU::kDailyCard, "icon/icon_hall_dailycard.png"}));
  weekCard_ = add(menuButton({MENU::kWeekCard, "icon/icon_hall_weekcard.png"}));
  earnBeans_ = add(menuButton({MENU::kEarnBean, "icon/icon_hall_earnbean.png"}), {.at = {kRightX, kTopY}});
  add(std::make_shared<ExperienceButton>(), {.at = {kRightX, 420}});
  add(std::make_shared<WelfarePanel>(welfare), {.at = {kLeftX + 60, kTopY + 70}, .z = 2});
  attachedGames_ = add(LMVSkeletonAttach::create(), {.scale = 0.8f});
  initAttachGame();
  updateExtarBtnShow();
}

void LMVRoomMenu::updatePlayTypeBtn() {
  initPepoleNum(kRuleSets);
  updateRightBtn();
}

void LMVRoomMenu::updateExtarBtnShow() {
  weekCard_->setVisible(getModel<LMVWeekCardModel>().getWeekCardOpen());
  dailyCard_->setVisible(getModel<LMVShopModel>().isDailyCardCanBuy());
  updateRightBtn();
}

void LMVRoomMenu::initAttachGame() {
  attachedGames_->setVisible(lobby::offersAttachedGames());
  updateRightBtn();
}

void LMVRoomMenu::updateRightBtn() {
  earnBeans_->setVisible(!lobby::rooms().getListRoomInfo(PLAYTYPE::kQuorvel, ROOMTYPE::kEarnBean).empty());
  float y = kStackY;
  for (const NodePtr& item : {dailyCard_, weekCard_, attachedGames_}) {
    item->setPosition({kLeftX, y});
    if (item->isVisible()) y -= kStackPitch;
  }
}

}  // namespace quorvel
