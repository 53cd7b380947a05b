/*
 * Sends the red-packet requests and turns each reply into model data and events. A reply is stored
 * before its events go out, because the panels read the model when they are built or refreshed.
 * The first query either shows the packet, whose panels later ask for the hand-over themselves, or
 * hands over at once. A hand-over asked for outside the hall is remembered in handOverOwed_ and
 * made on the next change of scene into the hall.
 */
#include "features/shop/red_packet/red_packet_controller.h"

#include <utility>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/hall.h"
#include "app/events/shop.h"
#include "app/platform/check_update.h"
#include "app/util/profile.h"
#include "model/auto_pop_model.h"
#include "model/raradire_model.h"
#include "model/red_packet_model.h"
#include "model/rewards.h"
#include "model/scene_model.h"
#include "net/web/results/exchange.h"
#include "net/web/web_manager.h"
#include "widgets/awards_popup.h"
#include "widgets/toast.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

// The offer is over for this player, or never began.
constexpr int kNotOffered = 2;

LMVRedPacketModel& packets() { return getModel<LMVRedPacketModel>(); }
bool inTheHall() { return getModel<LMVSceneModel>().getCurrentScene() == SCENE::kHall; }

// Other failures pass without a word here.
void toastIfNotOffered(const LMVWebResult& result) {
  if (result.code == kNotOffered) toast(result.reason);
}

// The hall's button goes.
void endOffer() {
  // Emptied before the event, so that whoever redraws the button on it finds no offer.
  packets().setRedPacketData({});
  dispatchEvent(NTF_UPDATE_EXTER_BTN);
}

// Whatever the opening gave, on the day that it opened.
KKPACKETDETAILS withOpening(KKPACKETDETAILS details, const KKREDPACTETAWARD& opened) {
  // Without loaded days there is nothing to mark, and the total is left alone too.
  if (details.details.empty()) return details;
  for (KKPACKETSTATE& day : details.details) {
    // Matched by the day's number, not its place in the list. An opening with days 3, money 150
    // and totalMoney 450 sets day 3 to 150 and opened, and the total becomes 450, replaced rather
    // than added to.
    if (day.day != opened.days) continue;
    day.money = opened.money;
    day.status = kPacketOpened;
  }
  details.totalMoney = opened.totalMoney;
  return details;
}

}  // namespace

void LMVRedPacketController::listEventNames() {
  on(EVT_QUERY_REDPACKET, &LMVRedPacketController::doQueryRedPacket);
  on(EVT_RECEIVE_REDPACKET, &LMVRedPacketController::doReceiveRedPacket);
  on(EVT_QUERY_REDPACKET_DETAILINFO, &LMVRedPacketController::doQueryRedPacketDetailinfo);
  on(NTF_EXCHANGE_REDPACKET, &LMVRedPacketController::doExchangeRedPacket);
  on(NTF_AUTOPOP_REDPACKET, &LMVRedPacketController::handOverInTheHall);
  on(NTF_SCENE_CHANGE, [this] {
    // The flag is read and cleared in one step, and only in the hall: a change to another scene
    // leaves the debt standing.
    if (inTheHall() && std::exchange(handOverOwed_, false)) autoPopPanel();
  });
}

// The packet that has left with the hall for a game hands over once the player is back in the hall.
void LMVRedPacketController::handOverInTheHall() {
  if (!inTheHall()) {
    handOverOwed_ = true;
    return;
  }
  autoPopPanel();
}

void LMVRedPacketController::autoPopPanel() {
  // A waiting update stops the turn altogether: neither the guide nor the pop-ups start.
  if (app->checkUpdate().haveNewVerionUpdate()) return;
  if (getModel<LMVRaradireModel>().getIsRaradire()) return dispatchEvent(NTF_START_GUIDE);
  getModel<LMVAutoPopModel>().doNextAutoPopPanel();
}

void LMVRedPacketController::doQueryRedPacket() {
  // A new query begins the turn afresh, so a debt from before cannot cause a second hand-over.
  handOverOwed_ = false;
  app->webManager().doQueryRedPacket(whileAlive(&LMVRedPacketController::onQueryRedPacketComplete));
}

void LMVRedPacketController::onQueryRedPacketComplete(const LMVRedPacketInfoResult& result) {
  if (!result.succeeded()) {
    // A failed query must still pass the turn on, or the hall's pop-ups would wait for a packet
    // that never shows.
    autoPopPanel();
    endOffer();
    return toastIfNotOffered(result);
  }
  const KKREDPACTETINFO& state = result.info;
  packets().setRedPacketData(state);
  // All three must hold: the offer is on, the packet is not yet received, and the profile switch
  // allows it. No hand-over here, since the packet's panels send NTF_AUTOPOP_REDPACKET when they
  // are left.
  if (state.show && !state.receive && profile::isRedPacketEnable()) {
    dispatchEvent(NTF_SHOW_REDPACKET);
  } else {
    autoPopPanel();
  }
  dispatchEvent(NTF_UPDATE_EXTER_BTN);
}

void LMVRedPacketController::doReceiveRedPacket(bool showDetail) {
  showWaiting();
  app->webManager().doReceiveRedPacket(whileAlive(
      [this, showDetail](const LMVRedPacketReceiveResult& result) { onReceiveRedPacketComplete(result, showDetail); }));
}

void LMVRedPacketController::onReceiveRedPacketComplete(const LMVRedPacketReceiveResult& result, bool showDetail) {
  if (!finishWaiting(result)) return;
  // Stored first, because the opened packet reads this award while it is being built.
  packets().setRedPacketAward(result.award);
  creditAndCountAwards(result.award.award);
  // The balance panel refreshes from these details on the event that follows, so they must be in
  // place before it.
  packets().setRedPacketDetails(withOpening(packets().getRedPacketDetails(), result.award));
  dispatchEvent(NTF_UPDATE_EDPACKET_DETAIL);
  dispatchEvent(NTF_SHOW_OPEN_REDPACKET, showDetail);
}

void LMVRedPacketController::doQueryRedPacketDetailinfo(bool welcome) {
  showWaiting();
  app->webManager().doQueryRedPacketDetailinfo(whileAlive([this, welcome](const LMVRedPacketDetailInfoResult& result) {
    onQueryRedPacketDetailinfoComplete(result, welcome);
  }));
}

void LMVRedPacketController::onQueryRedPacketDetailinfoComplete(const LMVRedPacketDetailInfoResult& result,
                                                                bool welcome) {
  // A common error leaves the offer standing, so the player can ask again; any other code ends it
  // and removes the hall's button.
  if (!finishWaiting(result, Tell::kCommonErrors)) {
    if (isCommonError(result.code)) return;
    endOffer();
    return toastIfNotOffered(result);
  }
  // Both detail panels read the details in their constructors, so this comes before the event that
  // creates them.
  packets().setRedPacketDetails(result.details);
  dispatchEvent(welcome ? NTF_SHOW_REDPACKET_DETAIL_ONE : NTF_SHOW_REDPACKET_DETAIL_TWO);
}

void LMVRedPacketController::doExchangeRedPacket() {
  showWaiting();
  app->webManager().doExchangeRedPacket(whileAlive(&LMVRedPacketController::onExchangeRedPacketComplete));
}

void LMVRedPacketController::onExchangeRedPacketComplete(const LMVRedPacketExchangeResult& result) {
  if (!finishWaiting(result)) return;
  creditAndCountAwards(result.awards);
  showAwards(result.awards, LAYER::kControllerDialog);
  // A changed copy is written back: show goes off and the other fields stay as they were.
  KKREDPACTETINFO state = packets().getRedPacketData();
  state.show = false;
  packets().setRedPacketData(state);
  dispatchEvent(NTF_UPDATE_EXTER_BTN);
  // Closes whichever detail panel is open; the exchange panel has already removed itself at the
  // click.
  dispatchEvent(NTF_CLOSE_REDPACKET_DETAIL);
}

}  // namespace quorvel
