#include "features/hall/page/hall_mediator.h"

#include <algorithm>

#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/fetch_mode.h"
#include "app/events/hall.h"
#include "app/events/minigames.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "app/util/time_util.h"
#include "engine/base/log.h"
#include "features/hall/page/hall_layer.h"
#include "features/hall/page/vantor_dialog.h"
#include "model/auto_pop_model.h"
#include "model/come_back_model.h"
#include "model/experience_model.h"
#include "model/guide_real_name_model.h"
#include "model/lobby.h"
#include "model/raradire_model.h"
#include "widgets/awards_popup.h"
#include "widgets/night_mode_layer.h"
#include "widgets/page.h"
#include "widgets/share_request.h"
#include "widgets/waiting_layer.h"

namespace quorvel {

using namespace lobby;

namespace {

constexpr int kFirstQuestionnaire = 1;
constexpr int kHallRealNameGuide = 2;
constexpr int kComeBackPopsPerDay = 3;
constexpr int kPartnerPopsPerDay = 2;
constexpr std::int64_t kPartnerPopGapMilliseconds = 30'000;

LMVRaradireModel& newcomer() { return getModel<LMVRaradireModel>(); }
LMVGuideRealNameModel& realNameGuide() { return getModel<LMVGuideRealNameModel>(); }

void addNightMode() {
  Node& layer = *appView->getLayer(LAYER::kNightMode);
  if (layer.childByName(LMVNightModeLayer::kName)) return;
  layer.add(LMVNightModeLayer::create(), {.name = LMVNightModeLayer::kName});
}

void showRealNameGuide() {
  dispatchEvent(NTF_SHOW_REALNAME_GUIDE, kHallRealNameGuide);
  realNameGuide().setHallPopRealNameNum(realNameGuide().getHallPopRealNameNum() - 1);
}

// Huaihua has a button id, but no matched rooms.
std::optional<PLAYTYPE> ruleSetOf(MENU id) {
  const MENU* button = std::ranges::find(kRuleSetMenus, id);
  if (button == std::end(kRuleSetMenus) || id == MENU::kRuleSet11) return std::nullopt;
  return static_cast<PLAYTYPE>(button - kRuleSetMenus);
}

PartnerGame otherThan(PartnerGame game) { return game == kPartnerH5 ? kPartnerMiniGame : kPartnerH5; }

// The one whose turn it is, or else the other.
std::optional<PartnerGame> choosePartnerGame(int turn) {
  const PartnerGame first = turn == kPartnerMiniGame ? kPartnerMiniGame : kPartnerH5;
  for (const PartnerGame game : {first, otherThan(first)}) {
    const bool enabled = game == kPartnerH5 ? profile::isH5GameEnabled() : profile::isAttachedGameEnabled();
    if (enabled && !LMVVantorDialog::pictureUrl(game).empty()) return game;
  }
  return std::nullopt;
}

}  // namespace

void LMVHallMediator::listEventNames() {
  on(NTF_SCENE_EXIT, [this] { page_->exitScene(); });
  on(NTF_MENU_CLICK, &LMVHallMediator::onMenuClick);
  on(NTF_RECCONE, [] {
    hideWaiting();
    dispatchEvent(EVT_SCENE_CHANGE, SCENE::kGame);
  });
  on(NTF_CHECK_VERSION, [this] {
    PlatformFunction::doReportPageEvent("版本升级弹窗");
    // The queue goes on when the dialog closes.
    dispatchEvent(EVT_OFFER_VERSION_UPDATE, {*dialogs_});
  });
  on(NTF_START_GUIDE, [this] { dispatchEvent(EVT_OFFER_NEWCOMER_GUIDE, {*dialogs_}); });
  on(NTF_SHOW_FEEDBACK, [this] {
    dialogs_->removeAllChildren();
    dispatchEvent(EVT_OFFER_NEWCOMER_FEEDBACK, {*dialogs_});
  });
  on(NTF_GET_QUESTION_REWORD, &LMVHallMediator::onGetReword);
  on(NTF_SHOW_QUICKGAME, [this] {
    if (!newcomer().getInRaradireGuide()) dispatchEvent(EVT_OFFER_NEWCOMER_QUICK_GAME, {*dialogs_});
  });
  on(NTF_UPDATE_ATTACHED, [this] { page_->onUpdateAttachBtn(); });
  on(NTF_SHOW_VANTOR, [this] { onShowVantorDialog(false); });
  on(NTF_GAME_QUICK_PAY, [](int shopType) { dispatchEvent(EVT_OPEN_QUICK_PAY, shopType); });
}

void LMVHallMediator::onRegister() {
  page_.show(LAYER::kPage, makePage<LMVHallLayer>());
  dialogs_.show(LAYER::kDialog, Layer::create());
  addNightMode();

  users().updateMyMoney(users().getMyDisplayedInfo().money);
  if (!remote().getReconnectJoinTable() && remote().getIsOnline() && storage().isLoggedIn) {
    dispatchEvent(EVT_UPDATE_MY_HALL_INFO);
  }
  dispatchEvent(NTF_TASKINFO_CHANGE);

  if (lastScene() != SCENE::kGame) return;
  askNewcomer();
  if (remote().getIsOnline()) onReturnFromGame();
}

void LMVHallMediator::onRemove() {
  page_.reset();
  dialogs_.reset();
}

void LMVHallMediator::onMenuClick(MENU id) {
  page_->resetPressKeyBackNums();
  dialogs_->removeAllChildren();
  switch (id) {
    case MENU::kShare:
      return shareAppLink(EVT_POST_TASKINFOR);
    case MENU::kMoreGames:
      reportClick("大厅-点击更多玩法");
      if (!checkOnline()) return;
      appModel->setRoomType(ROOMTYPE::kMatched);
      // The screen of every rule set: the old rule-set list that once stood here is no screen any more.
      return dispatchEvent(EVT_SCENE_CHANGE, SCENE::kPlayCollection);
    case MENU::kAttachedGames:
      if (checkOnline()) dispatchEvent(EVT_ATTACHED_GAME_CONFIG, kFetchAndOpen);
      return;
    case MENU::kPlayCollection:
      reportClick("大厅-点击玩法合集");
      if (checkOnline()) dispatchEvent(EVT_SCENE_CHANGE, SCENE::kPlayCollection);
      return;
    case MENU::kQuickStart:
      return dispatchEvent(NTF_QUICK_START_GAME, std::nullopt);
    default:
      if (const auto playType = ruleSetOf(id)) addOnlineRoom(*playType);
  }
}

void LMVHallMediator::addOnlineRoom(PLAYTYPE playType) {
  if (!checkOnline()) return;
  setSeatsFor(playType);
  dispatchEvent(EVT_COMMON_JOIN_ROOM, {playType, ROOMTYPE::kMatched});
  const bool guided = newcomer().getIsRaradireClick();
  newcomer().setIsRaradireClick(false);
  reportClick(fmt::format("{}-点击{}", guided ? "新手引导" : "大厅", PlayTypeName[playType]));
}

void LMVHallMediator::onGetReword(int beans) {
  dialogs_->removeAllChildren();
  openView(LAYER::kDialog, LMVGetAwardsAction::create({{.propId = kPropBean, .count = beans}}));
  users().updateMyMoney(users().getMyDisplayedInfo().money + beans);
  dispatchEvent(NTF_MY_INFO_UPDATE);
}

void LMVHallMediator::askNewcomer() {
  if (handsFinished() > 1 || newcomer().getHasFeedback() || !newcomer().getIsRaradire()) return;
  newcomer().setHasFeedback(true);
  newcomer().setQuestionType(kFirstQuestionnaire);
  dispatchEvent(NTF_GET_QUESTION);
}

// At most one of the reminders shows.
void LMVHallMediator::onReturnFromGame() {
  if (getModel<LMVExperienceModel>().isInExperience()) return dispatchEvent(EVT_REALNAME_REGISTER, kFormWithAllowance);

  const bool guide = profile::isOpenRealNameApi() && !realNameGuide().getRealNameSucceed() &&
                     realNameGuide().getHallPopRealNameNum() > 0;
  if (guide && realNameGuide().getReturnHallNum() % 2 != 0) return showRealNameGuide();

  auto& comeBack = getModel<LMVComeBackModel>();
  if (!comeBack.getCanGetAward() || storage().getComeBackPopCount() >= kComeBackPopsPerDay) {
    return onShowVantorDialog(guide);
  }
  comeBack.setNeedPopVantor(true);
  dispatchEvent(EVT_QUERY_COMEBACK_GIFTS, false);
}

void LMVHallMediator::onShowVantorDialog(bool guide) {
  const int shownToday = storage().getVantorPopCount();
  const int turn = storage().getAttachPopCount();
  const std::int64_t now = util::LMVTimeUtil::MillisecondToNow();
  logInfo(">>>>> h5和小游戏强推次数:{} popType:{}", shownToday, turn);
  if (shownToday >= kPartnerPopsPerDay || turn <= 0 ||
      now - storage().getVantorPopTime() <= kPartnerPopGapMilliseconds) {
    if (guide) showRealNameGuide();
    return;
  }
  const auto game = choosePartnerGame(turn);
  if (!game) return;
  dialogs_->removeAllChildren();
  dialogs_->add(makeView<LMVVantorDialog>(*game));
  storage().addVantorPopCount();
  storage().setVantorPopTime(now);
  storage().setAttachPopCount(otherThan(*game));
}

}  // namespace quorvel
