#include "gallery/gallery.h"
#include "model/records/chat.h"
#include "model/records/table.h"
#include "model/seat_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "table/mediators/table_layout.h"
#include "table/views/table/clock.h"
#include "table/views/table/game_layer.h"
#include "table/views/table/game_menu.h"
#include "table/views/table/game_tips.h"
#include "table/views/table/role.h"
#include "table/views/table/uptools_bar.h"
#include "table/views/table_positions.h"

namespace quorvel {
namespace {

using Side = LMVRole::Side;

// The cloth with its seats taken, and its menu.
struct Fittings {
  Fittings(ROOMTYPE room, PLAYTYPE playType) {
    appModel->setRoomType(room);
    appModel->setPlayType(playType);
    const bool four = CardsUtil::getPlayerCount(playType) == 4;
    getModel<LMVSeatModel>().setSeats(four ? 4 : 3);
    cloth = appView->getLayer(LAYER::kPage)->add(LMVGameLayer::create({}));
    cloth->add(LMVUptoolsBar::create(), {.at = stage().size().at(0, 1) + Point{125, -25}});
    for (const Side side : {Side::kBottom, Side::kRight, Side::kTop, Side::kLeft}) {
      if (side != Side::kTop || four) seat(side, four);
    }
    menu = openView<LMVGameMenu>(LAYER::kMenu);
  }

  void seat(Side side, bool four) {
    constexpr const char* kNames[]{"湘江夜雨", "小满", "岳麓山下一盏灯", "阿宝"};
    const auto role = roles.emplace_back(openView<LMVRole>(LAYER::kCards, side, true, isPortraitLayout()));
    const SEAT seat = role->getUserSeat();
    const UserId user = 100 + seat;
    getModel<LMVUserModel>().updateUserInfo({.userId = user, .nickname = kNames[seat], .faceId = seat + 1});
    role->setPosition(four ? util::LMVPostionUtil::posSeatsFour[seat] : util::LMVPostionUtil::posSeats[seat]);
    role->updateSeat({.userId = user, .seat = seat});
    role->updateMoney({user, 8'600 + 731'000 * seat});
    role->setAccrualVisible(true);
    role->updateAccrual({user, 3 + 6 * seat});
  }

  std::shared_ptr<LMVGameLayer> cloth;
  std::vector<std::shared_ptr<LMVRole>> roles;
  std::shared_ptr<LMVGameMenu> menu;
};

GALLERY(fittings_before_the_deal) {
  const Fittings table(ROOMTYPE::kFriend, PLAYTYPE::kChenzhou);
  table.cloth->onUpdateRoomId(482913);
  table.cloth->onUpdateSchedual(8, 3);
  for (const auto& role : table.roles) role->setAccrualVisible(false);
  table.roles[1]->setReadyVisible(true);
  table.roles[2]->setOffline(true);
  table.roles[2]->popChatInfo({.id = 1});
  openView<LMVGameTips>(LAYER::kNotice)->onTips();
  table.menu->setShrinkVisible();
}

GALLERY(fittings_blood_flow) {
  getModel<LMVShopModel>().setBuyGiftTime(300);
  const Fittings table(ROOMTYPE::kMatched, PLAYTYPE::kBloodFlow);
  table.menu->setMenuVisible(MENU::kReady, false);
  table.roles[0]->setBankVisible(true);
  table.roles[0]->updateContinueWinNum(6);
  table.roles[1]->setGiveup(kGiveUpThinking, 25);
  table.roles[2]->setGiveup(kGivenUp, 0);
  openView<LMVClock>(LAYER::kCards)->start(12, table.roles[1]->position(), KKCLOCKTYPE::kTurn);
  // The automatic win and trusteeship answer the choices of a turn themselves, so none is asked here.
  table.menu->updateAutoHupai(true);
  player.wait(1);
  snapshot("automatic_win");
  table.menu->updateAutoHupai(false);
  table.menu->updateAuto(true);
  table.menu->showMoreAward();
  table.roles[1]->popChatInfo({.type = kChatText, .content = "这把牌真不错"});
}

GALLERY(fittings_series) {
  const Fittings table(ROOMTYPE::kMatched, PLAYTYPE::kXiangxiang);
  for (const auto& role : table.roles) {
    role->updateTotalAccrual({role->getRoleUserId(), 120 - 90 * role->getUserSeat()});
    role->setPlayTuoVisible(true, role->getUserSeat() != 1);
  }
  // The stakes are chosen before the series' first hand, when the player's own seat shows no hu-xi.
  table.roles[kOwnSeat]->setAccrualVisible(false);
  table.menu->screenChangeUpdate({MENU::kShrink, MENU::kPlayTuo, MENU::kNoTuo});
  table.menu->setShrinkVisible();
  // Where the table puts the clock of the choice.
  const auto clock = openView<LMVClock>(LAYER::kCards);
  clock->setAnchor(anchor::kCentre);
  clock->start(15, onCentreLine(seatPosition(kOwnSeat).y + 268, 534), KKCLOCKTYPE::kCentre);
  openView<LMVGameTips>(LAYER::kNotice)->onRunTips("请选择是否打坨");
}

// Before the hand: the others are ready and the player has still to press the button. The counters are cleared
// with the last hand and come back with the deal, so none is shown beside the button.
GALLERY_LANDSCAPE(fittings_four_seats) {
  const Fittings table(ROOMTYPE::kMatched, PLAYTYPE::kHengyangSix);
  table.roles[2]->setBankVisible(true);
  table.roles[3]->playChangeRoleAction();
  for (const auto& role : table.roles) {
    role->setAccrualVisible(false);
    role->setReadyVisible(role->getUserSeat() != kOwnSeat);
  }
}

}  // namespace
}  // namespace quorvel
