#include "app/util/props.h"
#include "app/core/app_main.h"
#include "app/events/account.h"
#include "app/util/profile.h"
#include "features/account/profile/user_center_panel.h"
#include "features/shop/props/prop_tip_dialog.h"
#include "gallery/gallery.h"
#include "model/props_model.h"
#include "net/web/online_params.h"
#include "support/shop_samples.h"

namespace quorvel {
namespace {

constexpr int kDay = 86'400, kHour = 3'600;

void own(std::vector<KKPROPINFO> props) { getModel<LMVPropsModel>().setPropInfos(std::move(props)); }

KKPROPINFO counted(int propId, int count) { return {.propId = propId, .count = count, .kind = kCountedProp}; }
KKPROPINFO timed(int propId, int seconds) {
  return {.propId = propId, .count = 1, .kind = kTimedProp, .secondsLeft = seconds};
}

void allowTickets() {
  LMVAppOnlineVars::getInstance()->doReloadVars(1, R"([{"name": "display_bet", "value": "1"}])");
  app->onlineParams().onCheckVarsFinish(true, {});
  profile::overrideLevel("isBetEnabled", ProfileLevel::kAlways);
}

// The user centre on its props tab, as it stands once the props have come.
class PropsRow : public GalleryRow {
 protected:
  void showPropsTab() {
    stockTheShop();
    appView->addTo(LAYER::kControllerDialog, std::make_shared<LMVUserCenterPanel>());
    player.wait(0.5f);
    player.tap("我的道具");
    dismissNetworkErrors();
    dispatchEvent(NTF_USERINFO_UPDATADAOJU);
  }
};

#define PROPS_ROW(row)                        \
  class gallery_##row : public PropsRow {     \
    void arrange() override;                  \
  };                                          \
  GALLERY_SHOWING(row, landscape, kLandscape) \
  GALLERY_SHOWING(row, portrait, kPortrait)   \
  void gallery_##row::arrange()

// The month card first, with days and hours left, and what else a player may have.
PROPS_ROW(user_props) {
  own({timed(kPropMonthCard, 3 * kDay + 5 * kHour), counted(kPropHorn, 12), counted(kPropScoreEraser, 1),
       counted(kPropExchangeTicket, 3), counted(kPropKiss, 25), counted(kPropCharmCard, 2)});
  showPropsTab();
}

// Nothing owned: every row but the exchange tickets, each at 0, and the month card to buy.
PROPS_ROW(user_props_none) {
  own({});
  showPropsTab();
}

// Less than an hour left of the free-play card, which is selected.
PROPS_ROW(user_props_short) {
  own({timed(kPropFreePlayCard, 30 * 60), counted(kPropLotteryTicket, 0)});
  showPropsTab();
  player.tap(config::getPropIcon(kPropFreePlayCard));
}

// The silver ticket, none owned, to be exchanged for beans.
PROPS_ROW(user_props_tickets) {
  allowTickets();
  own({counted(kPropGoldTicket, 4)});
  showPropsTab();
  player.tap(config::getPropIcon(kPropSilverTicket));
}

// Scrolled down to the last row, with a charm card chosen.
PROPS_ROW(user_props_scrolled) {
  own({counted(kPropCharmCard, 2), counted(kPropEgg, 3)});
  showPropsTab();
  const Point from = player.find(config::getPropIcon(kPropResignCard))->worldBox().centre();
  player.drag(from, from + Point{0, 400});
  // Long enough for the grid to come to rest and the ticker to roll on to its next line and pause there.
  player.wait(2);
  player.tap(config::getPropIcon(kPropCharmCard));
}

GALLERY(prop_tip_kiss) { openView<LMVPropTipDialog>(LAYER::kDialog, kPropKiss); }
GALLERY(prop_tip_egg) { openView<LMVPropTipDialog>(LAYER::kDialog, kPropEgg); }
GALLERY(prop_tip_resign) { openView<LMVPropTipDialog>(LAYER::kDialog, kPropResignCard); }
// The arrow and the brick share the kiss's and the egg's lines, and no other prop is ever explained.

}  // namespace
}  // namespace quorvel
