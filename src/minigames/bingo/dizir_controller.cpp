/*
 * Turns the events of the bingo views into model changes or server requests, and turns the replies
 * into model updates followed by a notice for the views. The model is written before the notice
 * goes out, so listeners read the new state. Requests that call showWaiting() end in
 * finishWaiting(), while lights and silent configuration requests use checkReply() instead. Prizes
 * reach the player's totals by two ways: box rewards straight from the reply, and light rewards
 * through NTF_DIZIR_REWARD_ADD.
 */
#include "minigames/bingo/dizir_controller.h"

#include <algorithm>
#include <limits>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/bingo.h"
#include "app/util/props.h"
#include "minigames/bingo/dizir_button.h"
#include "minigames/bingo/dizir_layer.h"
#include "minigames/bingo/dizir_text.h"
#include "model/dizir_model.h"
#include "model/props_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "net/web/results/bingo.h"
#include "net/web/web_manager.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

// The server asks for a fresh configuration when the one that the light was made on is out of date.
constexpr int kStaleVersion = 5500;
// For props of this type the total is a time left, not a number of pieces.
constexpr int kTimedProp = 2;
// The coins, as the bingo replies name them.
constexpr int kBingoCoin = 900;

DizirModel& bingo() { return getModel<DizirModel>(); }

// Balances are 64-bit; a debt shows as nothing.
std::int64_t balanceOf(std::int64_t total) { return std::max<std::int64_t>(total, 0); }

// Clamps before narrowing, so a total of 3,000,000,000 becomes 2,147,483,647 instead of wrapping
// to a negative count, and -5 becomes 0.
int countOf(std::int64_t total) {
  return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

// Returns whether the prop was a currency.
bool setTotal(const KKPROPITEMNUM& item) {
  // Item totals are new balances, not amounts to add, so applying the same item twice leaves the
  // same result. Beans and coins belong to the user model; everything else goes to the props
  // model, as a time or as a count.
  const int propId = static_cast<int>(item.propId);
  if (propId == kPropBean) {
    getModel<LMVUserModel>().updateMyMoney(balanceOf(item.total));
    return true;
  }
  if (propId == kBingoCoin) {
    getModel<LMVUserModel>().updateMyCoin(balanceOf(item.total));
    return true;
  }
  auto& props = getModel<LMVPropsModel>();
  if (config::getPropType(propId) == kTimedProp) {
    props.syncPropTimeLeft(propId, balanceOf(item.total));
  } else {
    props.updatePropNumByPropId(propId, countOf(item.total));
  }
  return false;
}

constexpr const char* kNotUpright = "抱歉，竖版不支持Tessolo，请切换成横版后使用！";

// Upright, only a table of the four-seat rule set keeps the wide layout that the board needs.
void openOverTheLobby() {
  if (!getModel<LMVRemoteModel>().checkOnline()) return;
  if (isPortraitLayout()) return toast(kNotUpright);
  // Closes a board that may still be open before the new one is made, so that two do not lie on
  // each other.
  dispatchEvent(NTF_CLOSE_DIZIR_LAYER);
  openView<DizirLayer>(LAYER::kDialog, false);
}

void openAtTheTable() {
  if (isPortraitLayout()) return toast(kNotUpright);
  openView<DizirLayer>(LAYER::kDialog, true);
}

}  // namespace

void DizirController::listEventNames() {
  on(EVT_PLACE_DIZIR_BUTTON, [](Point place) { bingo().setButtonPos(place); });
  on(EVT_CHOOSE_DIZIR_BOARD, [](int board) { bingo().setDizirType(board); });
  on(EVT_AUTO_DIZIR, [](bool on) { bingo().setAutoDizir(on); });
  on(EVT_DIZIR_SECOND_PASSED, [] { bingo().updateLeftTime(); });
  on(EVT_HIDE_DIZIR, [](bool hidden) { bingo().setHidden(hidden); });
  on(EVT_DIZIR_LIGHT_SHOWN, [] { bingo().setBenkoing(false); });
  // Closing resets all three flags. Otherwise a light still marked as running would make
  // doGetDizirLight() ignore every light on the next board.
  on(EVT_DIZIR_CLOSED, [] {
    DizirModel& model = bingo();
    model.setAutoDizir(false);
    model.setBenkoing(false);
    model.setHidden(false);
  });
  // 0 asks for a silent refresh and any other value for opening the board; the entry button sends
  // 1.
  on(EVT_DIZIR_CONFIG, [this](int open) { doGetDizirConfig(open == 0); });
  on(EVT_DIZIR_LIGHT, &DizirController::doGetDizirLight);
  on(EVT_DIZIR_RECORD, &DizirController::doGetDizirRecord);
  on(NTF_DIZIR_REWARD_ADD, &DizirController::onPropsAdd);
  on(EVT_DIZIR_BOX_CONFIG, &DizirController::doGetDizirBoxConfig);
  on(EVT_DIZIR_BOX_REWARD, &DizirController::doGetDizirBoxReward);
  on(EVT_OPEN_DIZIR_LAYER, [] { openOverTheLobby(); });
  on(EVT_OPEN_DIZIR_AT_TABLE, [] { openAtTheTable(); });
  // The entry is appended to the list that the event refers to, which is how the sender gets it
  // back.
  on(EVT_ADD_DIZIR_ENTRY, [](const MenuEntries& menu) { menu.entries.push_back(makeView<DizirButton>()); });
}

// The version held by the model goes with the request. The silent flag is captured, because the
// reply does not tell which kind of request it answers.
void DizirController::doGetDizirConfig(bool silent) {
  if (!silent) showWaiting();
  app->webManager().doGetDizirConfig(bingo().getVersion(), whileAlive([this, silent](const DizirCfgResult& result) {
                                       onResultGetDizirConfig(result, silent);
                                     }));
}

void DizirController::doGetDizirLight(const BingoLight& light) {
  // One light at a time: further ones are dropped, not queued, until the reply or
  // EVT_DIZIR_LIGHT_SHOWN clears the flag. It is set before the request, so a quick second click
  // finds it.
  if (bingo().getBenkoing()) return;
  bingo().setBenkoing(true);
  app->webManager().doGetDizirLight(light.type, light.mult, bingo().getVersion(),
                                    whileAlive(&DizirController::onResultGetDizirLight));
}

void DizirController::doGetDizirRecord() {
  showWaiting();
  app->webManager().doGetDizirRecord(whileAlive(&DizirController::onResultGetDizirRecord));
}

void DizirController::doGetDizirBoxConfig(const BingoBox& box) {
  showWaiting();
  app->webManager().doGetDizirBoxConfig(box.type, box.boxid,
                                        whileAlive([this, boxId = box.boxid](const DizirBoxCfgResult& result) {
                                          // The box id comes from the request and is carried along
                                          // to the handler, which stores it with the
                                          // configuration.
                                          onResultGetDizirBoxConfig(result, boxId);
                                        }));
}

void DizirController::doGetDizirBoxReward(const BingoBox& box) {
  showWaiting();
  app->webManager().doGetDizirBoxReward(
      box.type, box.boxid, box.mult,
      whileAlive([this, boxId = box.boxid, multiple = box.mult](const DizirBoxRewardResult& result) {
        onResultGetDizirBoxReward(result, boxId, multiple);
      }));
}

void DizirController::onResultGetDizirConfig(const DizirCfgResult& result, bool silent) {
  // A silent request raised no waiting layer, so there is none to finish.
  if (!(silent ? checkReply(result) : finishWaiting(result))) return;
  DizirModel& model = bingo();
  model.setVersion(result.version);
  model.setProbabilityUrl(result.explainUrl);
  model.setHelpUrl(result.helpUrl);
  model.setDizirTime(result.title);
  model.setDizirCfg(result.types);
  // A silent reply only refreshes a board; the other kind opens one.
  dispatchEvent(silent ? NTF_UPDATE_DIZIR_LAYER : NTF_SHOW_DIZIR_LAYER);
}

void DizirController::onResultGetDizirLight(const DizirRewardResult& result) {
  DizirModel& model = bingo();
  // Cleared before the code is checked, so that a failed light does not block the next one.
  model.setBenkoing(false);
  if (result.code != 0) {
    dispatchEvent(NTF_DIZIR_LIGHT_FAILED);
    // An outdated version is not passed to checkReply(); the configuration is fetched silently
    // instead. The light itself is not sent again.
    if (result.code == kStaleVersion) return doGetDizirConfig(true);
    checkReply(result);
    return;
  }
  // Only the costs are booked here. The reward travels with the notice below and changes the
  // totals when onPropsAdd() receives it.
  updateProps(result.costs);
  model.updateBoxInfo(result.type, result.boxes);
  model.updateLight(result.type, result.litCells);
  model.updateEnergy(result.type, result.energy);
  model.updateLeftTime(result.type, result.timeLeft);
  model.setRefreshTime();
  dispatchEvent(NTF_DIZIR_LIGHT_FINISH, result.reward);
}

void DizirController::onResultGetDizirRecord(const DizirRecordResult& result) {
  if (!finishWaiting(result)) return;
  bingo().setDizirRecords(result.records);
  dispatchEvent(NTF_SHOW_DIZIR_RECORD_LAYER);
}

void DizirController::onResultGetDizirBoxConfig(const DizirBoxCfgResult& result, int boxId) {
  if (!finishWaiting(result)) return;
  KKBENKOBOXCONFIG config = result.config;
  config.boxId = boxId;
  bingo().setDizirBoxCfg(std::move(config));
  dispatchEvent(NTF_SHOW_DIZIR_BOX_LAYER);
}

void DizirController::onResultGetDizirBoxReward(const DizirBoxRewardResult& result, int boxId, int multiple) {
  if (!finishWaiting(result)) return;
  DizirModel& model = bingo();
  model.updateEnergy(result.type, result.energy);
  model.updateBoxInfo(result.type, result.boxes);
  // Status and multiple are set after updateBoxInfo(), so that the list from the reply cannot
  // overwrite them.
  model.updateBoxStatus(result.type, boxId, 2);
  model.updateBoxMultiple(result.type, boxId, multiple);
  updateProps(result.rewards);
  // An empty reward list opens no reward layer, but the notice after it is still sent.
  if (!result.rewards.empty()) dispatchEvent(NTF_SHOW_DIZIR_REWARD_LAYER, result.rewards);
  dispatchEvent(NTF_DIZIR_BOX_REWARD);
}

void DizirController::updateProps(const std::vector<KKPROPITEMNUM>& totals) {
  for (const KKPROPITEMNUM& item : totals) setTotal(item);
}

void DizirController::onPropsAdd(const KKBENKOREWARD& reward) {
  for (const KKPROPITEMNUM& item : reward.awards) {
    // updateProps() stays quiet, but here each item that is not a currency sends its own notice:
    // beans and two other props make two.
    if (!setTotal(item)) dispatchEvent(NTF_MY_INFO_UPDATE);
  }
  // Only the first award is announced, and only while the board is hidden; DizirButton shows the
  // tip in a bubble.
  if (!reward.awards.empty() && bingo().getHidden())
    dispatchEvent(NTF_DIZIR_HIDDEN_POP, hiddenTip(reward.awards.front()));
}

std::string DizirController::hiddenTip(const KKPROPITEMNUM& award) {
  // The reply's prop id is mapped to its catalogue id before the name is looked up. The amount is
  // the change, not the total: with a total of 500 and a change of 20, the tip is built from the
  // 20.
  return config::getPropName(dizir::catalogueId(static_cast<int>(award.propId))) + "×" +
         util::formatNumber(award.change);
}

}  // namespace quorvel
