// The board's side of a light: the price, the request, the cell's animation, the awards, the completed line with its
// flight to the box, the start's cooldown and auto mode.
#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/bingo.h"
#include "app/events/shop.h"
#include "app/util/music.h"
#include "app/util/props.h"
#include "engine/animation/armature.h"
#include "minigames/bingo/dizir_layer.h"
#include "minigames/bingo/dizir_layout.h"
#include "minigames/bingo/dizir_panels.h"
#include "minigames/bingo/dizir_pieces.h"
#include "minigames/bingo/dizir_text.h"
#include "model/dizir_model.h"
#include "model/props_model.h"

namespace quorvel {
namespace {

constexpr float kCooldownSeconds = 3;
constexpr float kAutoRewardSeconds = 1.5f;
// In order: wait, sparkle in place, fly, rest at the box, about 1.37 s in all.
constexpr float kBeforeShine = 0.4f, kShineAlone = 0.5f, kFlight = 0.2333f, kAtTheBox = 0.2333f;

const DizirModel& bingo() { return getModel<DizirModel>(); }

}  // namespace

// Price first: when the player is short, isEnough() has already reported it and nothing is sent.
// In auto mode the pause button takes the start's place before the request goes out.
void DizirLayer::onStart() {
  playClickSound();
  if (!isEnough()) return;
  if (bingo().getAutoDizir()) showPauseButton(true);
  multipleByType_[type_] = multiple_;
  sendLight();
}

void DizirLayer::sendLight() {
  dispatchEvent(EVT_DIZIR_LIGHT, {.type = type_, .mult = multiple_});
  start_->setEnabled(false);
}

// More than a question: on a shortage it opens the purchase or exchange that fits the ticket,
// shows a toast saying there are not enough props, and dispatches NTF_DIZIR_LIGHT_FAILED, which
// leads to onLightFailed(). Call it only when a light is really wanted.
bool DizirLayer::isEnough() {
  if (type_ == DizirModel::kFreeType) return true;
  const KKBENKOINFO board = bingo().getDizirInfo(type_);
  if (dizir::isEnough(getModel<LMVPropsModel>().getPropNum(board.costPropId), board.costCount, multiple_)) return true;
  if (board.costPropId == kPropGoldTicket) {
    dispatchEvent(NTF_SHOP_BUYPROPS, config::getProductId(kPropGoldTicket));
  } else if (board.costPropId == kPropSilverTicket) {
    dispatchEvent(NTF_GET_QUICK_ECHANGE_INFO, {.nType = 1, .nPropId = kPropSilverTicket});
  }
  toast("道具不足");
  dispatchEvent(NTF_DIZIR_LIGHT_FAILED);
  return false;
}

// Entry of the chain after a light has succeeded. The cooldown starts here, beside the animation,
// and does not wait for the awards.
void DizirLayer::onLightFinish(const KKBENKOREWARD& reward) {
  const auto item = items_.find(reward.cellId);
  if (item != items_.end() && bingo().isLightDizirId(reward.type, reward.cellId)) item->second->updateLight();
  // A cell that the board does not show has nothing to play, and pays at once.
  if (const auto light = selects_.find(reward.cellId); light != selects_.end()) {
    light->second->showSingleAnim(reward);
  } else {
    onSingleLightAnimEnd(reward);
  }
  // The free board's label may have to count down now, and the timer stops itself when nothing
  // counts, so it is started again.
  if (reward.type == DizirModel::kFreeType) updateLabel();
  enableDizirStart();
}

void DizirLayer::enableDizirStart() {
  start_->setEnabled(false);
  if (cooldown_) cooldown_->setPercent(100);
  // Without this, the end of an earlier cooldown would enable the button too soon.
  cooldownDriver_->stopAllActions();
  cooldownDriver_->run(sequence(tween(kCooldownSeconds,
                                      [this](float share) {
                                        // The sweep empties as time passes: a share of 0.25 leaves
                                        // 75 percent.
                                        if (cooldown_) cooldown_->setPercent(100 * (1 - share));
                                      }),
                                call([this] {
                                  start_->setEnabled(true);
                                  if (cooldown_) cooldown_->setPercent(0);
                                })));
}

// Shows the awards, then hands over to animLightLineCheck(). By hand, that happens when
// NTF_HIDE_DIZIR_REWARD_LAYER arrives; in auto mode a delay takes its place.
void DizirLayer::onSingleLightAnimEnd(const KKBENKOREWARD& reward) {
  updateEnergy();
  dispatchEvent(NTF_DIZIR_REWARD_ADD, reward);
  const bool autoMode = bingo().getAutoDizir();
  if (!bingo().getHidden()) createRewardLayer(reward, !autoMode);
  if (!autoMode) return;
  // The wait runs on the container, so it works for a hidden board too, where no reward layer was
  // made. The reward is copied, as the reference would not outlive this call.
  rewards_->run(sequence(delay(kAutoRewardSeconds), call([this, reward] {
                           rewards_->removeAllChildren();
                           animLightLineCheck(reward);
                         })));
}

void DizirLayer::createRewardLayer(const KKBENKOREWARD& reward, bool waitForTap) {
  rewards_->add(makeView<DizirRewardLayer>(reward, waitForTap));
}

void DizirLayer::removeDizirRewardLayer(const KKBENKOREWARD& reward) { animLightLineCheck(reward); }

// firstLine above 0 means that the light completed a line. If that line is on the board it is
// animated and the flight ends the chain; otherwise the boxes are refreshed at once and the chain
// ends here.
void DizirLayer::animLightLineCheck(const KKBENKOREWARD& reward) {
  const int line = reward.firstLine;
  if (line > 0 && cellsByLine_.contains(line)) {
    animLightLineDizir(cellsByLine_.at(line), reward);
    return animLightLineMove(line, reward.lines);
  }
  if (line > 0) updateBoxs();
  autoDizirLight();
}

void DizirLayer::animLightLineDizir(const std::vector<KKBENKOITEM>& cells, const KKBENKOREWARD& reward) {
  if (!bingo().getHidden()) util::LMVMusicUtil::PlayEffectMusic("music/bh_sfx_dizir_line.mp3");
  for (const KKBENKOITEM& cell : cells) {
    if (const auto light = selects_.find(cell.cellId); light != selects_.end()) light->second->showLineAnim(reward);
  }
}

// More completed lines than boxes earn no flight; the boxes are rebuilt and the chain ends as any other.
void DizirLayer::animLightLineMove(int line, int completedLines) {
  const int boxes = static_cast<int>(bingo().getDizirBoxs(type_).size());
  if (completedLines > boxes || completedLines < 1) {
    updateBoxs();
    return autoDizirLight();
  }
  lineAnims_->removeAllChildren();
  const NodePtr shine = lineAnims_->add(Node::create(), {.at = dizir::flightStart(line), .name = "flight"});
  shine->run(sequence(delay(kBeforeShine), callWithNode([](Node& node) {
                        if (const auto sparkle = node.add(Armature::create("Ani_dizir_boxShine"))) {
                          sparkle->play("Animation1", Armature::Repeat::kOnce);
                        }
                      }),
                      delay(kShineAlone), moveTo(kFlight, dizir::flightTarget(completedLines, boxes)), delay(kAtTheBox),
                      call([this] {
                        // The boxes change only when the sparkle has arrived. The event then leads
                        // to autoDizirLight() through the listener in onEnter().
                        updateBoxs();
                        dispatchEvent(NTF_DIZIR_LINE_ANIM_END);
                      }),
                      removeSelf()));
}

// The common end of each path through the chain: it reports the light as shown and, in auto mode,
// sends the next one.
void DizirLayer::autoDizirLight() {
  dispatchEvent(EVT_DIZIR_LIGHT_SHOWN);
  if (!isEnough()) return;
  if (bingo().getAutoDizir()) sendLight();
}

void DizirLayer::enableAuto(bool on) {
  dispatchEvent(EVT_AUTO_DIZIR, on);
  auto_->setVisible(!on);
  autoCancel_->setVisible(on);
}

// Sends no light itself. During a light, the end of the chain sends the next; otherwise auto
// begins with the next press of start.
void DizirLayer::onAuto() {
  playClickSound();
  enableAuto(true);
  if (bingo().getBenkoing()) showPauseButton(true);
}

// Serves both the pause button and the auto cancel button. A light already sent still plays to its
// end.
void DizirLayer::onAutoCancel() {
  playClickSound();
  enableAuto(false);
  showPauseButton(false);
}

void DizirLayer::onLightFailed() {
  // The free type has no auto button, and enableAuto(false) would make it appear.
  if (type_ != DizirModel::kFreeType) enableAuto(false);
  pause_->setVisible(false);
  start_->setVisible(true);
  start_->setEnabled(true);
  // showPauseButton(true) may have hidden the sweep, so it returns together with the start button.
  if (cooldown_) cooldown_->setVisible(true);
}

void DizirLayer::showPauseButton(bool paused) {
  pause_->setVisible(paused);
  start_->setVisible(!paused);
  if (cooldown_) cooldown_->setVisible(!paused);
}

}  // namespace quorvel
