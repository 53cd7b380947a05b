/*
 * Announces moves at a seat with a word picture and a voice, shows the status overlay and starts
 * the win effects. Words and the status are children of this layer, so clearAction() takes them
 * away. The win armatures and their glow sit on the effects layer and are kept in Held members,
 * which clearArmature() resets. Each passing effect also ends itself through removeSelf() at the
 * end of its action.
 */
#include "table/views/effects/action_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "engine/animation/armature.h"
#include "table/views/effects/ming_tang_action.h"
#include "table/views/effects/status_overlays.h"
#include "table/views/effects/voice.h"
#include "table/views/table_positions.h"

namespace quorvel {
namespace {

using enum ACTIONTYPE;
using util::LMVPostionUtil;

// An empty word means that the move is only heard, an empty voice that it is only seen.
struct Announcement {
  ACTIONTYPE type;
  std::string_view word, voice;
};
// A move without a row here is passed over by addAction(). kCrook, for example, shows
// txt_sayCrook.png in silence, while kHu is only heard, its picture coming from playHuAction().
constexpr Announcement kAnnouncements[]{
    {kChi, "Chi", "sfx_chi.mp3"},
    {kPeng, "Peng", "sfx_peng.mp3"},
    {kTi, "Ti", "sfx_ti.mp3"},
    {kPao, "Pao", "sfx_pao.mp3"},
    {kWei, "Wei", "sfx_wei.mp3"},
    {kChouWei, "ChouWei", "sfx_wei.mp3"},
    {kHu, "", "sfx_hu.mp3"},
    {kXueLiuHu, "", "sfx_hu.mp3"},
    {kFangPao, "", "sfx_hu.mp3"},
    {kBlock, "Block", "sfx_block.mp3"},
    {kCrook, "Crook", ""},
    {kSleek, "Sleek", ""},
    {kXiaHuo, "Xiahuo", "sfx_chi.mp3"},
    {kFanXing, "Fanxing", ""},
};

// Where a region has a word of its own for a move.
struct LocalWord {
  PLAYTYPE playType;
  ACTIONTYPE type;
  std::string_view word;
};
// Play type and move must both match; otherwise the word of kAnnouncements stands. In kHengyangTen
// a kWei reads "Laugh", but a kChouWei still reads "ChouWei".
constexpr LocalWord kLocalWords[]{
    {PLAYTYPE::kYongzhou, kTi, "Qing"},          {PLAYTYPE::kYongzhou, kWei, "Xiao"},
    {PLAYTYPE::kYongzhou, kChouWei, "Chouxiao"}, {PLAYTYPE::kQuorvel, kTi, "SaoCuan"},
    {PLAYTYPE::kQuorvel, kPao, "KaiDuo"},        {PLAYTYPE::kQuorvel, kWei, "Sao"},
    {PLAYTYPE::kQuorvel, kChouWei, "GuoSao"},    {PLAYTYPE::kQuorvel, kBlock, "ChongDuo"},
    {PLAYTYPE::kHengyangTen, kWei, "Laugh"},     {PLAYTYPE::kQidong, kWei, "Laugh"},
    {PLAYTYPE::kHengyangSix, kWei, "Laugh"},
};

std::string wordPicture(const Announcement& announcement) {
  const auto* local = std::ranges::find_if(kLocalWords, [&](const LocalWord& each) {
    return each.playType == appModel->getPlayType() && each.type == announcement.type;
  });
  return fmt::format("txt/GameAction/txt_say{}.png", local == std::end(kLocalWords) ? announcement.word : local->word);
}

void showWord(Node& layer, SEAT seat, const Announcement& announcement) {
  // The fan-xing card is turned up after the win, so its word waits for the hu to pass.
  const bool late = announcement.type == kFanXing;
  const Point at = late ? stage().size().at(0.5f, 0.56f) : LMVPostionUtil::getActionPos(seat);
  const auto word =
      layer.add(util::GetSpriteFromFile(wordPicture(announcement)), {.at = at, .scale = 0.6f, .visible = !late});
  // The word pops to full size in 0.2 s while its fade-in takes 1 s, then fades for another
  // second. A late word starts invisible, so show() has to come after the delay.
  word->run(sequence(delay(late ? 1.8f : 0), show(), together(easeBackOut(scaleTo(0.2f, 1)), fadeIn(1)), fadeOut(1),
                     removeSelf()));
}

// The effect lasts for the given seconds, whatever the length of the animation. If the armature
// cannot be created, the function returns before it touches what is held.
void playAtSeat(Held<>& held, std::string_view animation, SEAT seat, float seconds) {
  const auto armature = Armature::create(animation);
  if (!armature) return;
  held.show(LAYER::kEffects, armature, {.at = LMVPostionUtil::getActionPos(seat)});
  armature->play();
  armature->run(sequence(delay(seconds), removeSelf()));
}

}  // namespace

std::shared_ptr<LMVActionLayer> LMVActionLayer::create() { return std::make_shared<LMVActionLayer>(); }

void LMVActionLayer::onEnter() { addEventListener(NTF_EXEC_CHARM, &LMVActionLayer::ShowCharmChange); }

void LMVActionLayer::onExit() {
  // These effects are children of the effects layer, so they would not leave together with this
  // layer.
  clearArmature();
  for (Held<>& expression : expressions_) expression.reset();
  Listening::onExit();
}

void LMVActionLayer::addAction(SEAT seat, ACTIONTYPE type) {
  const auto* announcement = std::ranges::find(kAnnouncements, type, &Announcement::type);
  if (announcement == std::end(kAnnouncements)) return;
  if (!announcement->word.empty()) showWord(*this, seat, *announcement);
  if (!announcement->voice.empty()) speakAt(seat, announcement->voice);
}

void LMVActionLayer::cardEffectAction(SEAT seat, int cardId) {
  // The binary search needs kCardKinds in ascending order. An id that is not in it stays silent.
  if (!std::ranges::binary_search(kCardKinds, cardId)) return;
  const char* writing = CardsUtil::isBig(cardId) ? "big" : "small";
  speakAt(seat, fmt::format("sfx_{}_{}.mp3", writing, CardsUtil::getCardValueById(cardId)));
}

void LMVActionLayer::clearAction() {
  // During an exchange the triples are children of this layer too; removing them would make the
  // cards vanish while the timed steps run on.
  if (!exchanging_) removeAllChildren();
}

void LMVActionLayer::addActionByType(ACTIONTYPE type) {
  // The tag records which status is up, so that sceneChangeUpdate() can recognise kSlideToPlay.
  status_.show(*this, statusOverlay(type), {.at = statusPosition(type), .tag = static_cast<int>(type)});
}

void LMVActionLayer::onRemoveAction() { status_.reset(); }

void LMVActionLayer::sceneChangeUpdate() {
  // Only kSlideToPlay is placed anew; another status stays where it was put.
  if (status_ && status_->tag() == static_cast<int>(kSlideToPlay)) status_->setPosition(statusPosition(kSlideToPlay));
}

void LMVActionLayer::playHuAction(SEAT seat) {
  constexpr float kSeconds = 2;
  huGlow_.show(LAYER::kEffects, util::GetSpriteFromFile("bg/bg_hupai_guang.png"),
               {.at = LMVPostionUtil::getActionPos(seat)});
  huGlow_->run(sequence(delay(0.5f), rotateTo(2.5f, 720)));
  huGlow_->run(sequence(delay(kSeconds - 0.3f), fadeOut(0.3f), removeSelf()));
  playAtSeat(hu_, "hu-dh", seat, kSeconds);
}

void LMVActionLayer::playFangpaoAction(SEAT seat) { playAtSeat(fangPao_, "fangpao-dh", seat, 3); }

void LMVActionLayer::playXueLiuHuActionList(SEAT seat, const std::vector<int>& patterns, int /*huKind*/) {
  // Made at the first win and kept for the following ones until clearArmature().
  if (!mingTang_) mingTang_ = std::make_shared<LMVMingTangAction>();
  mingTang_->playMingTangActionList(seat, patterns);
}

void LMVActionLayer::clearArmature() {
  hu_.reset();
  huGlow_.reset();
  fangPao_.reset();
  mingTang_.reset();
  // Ends a running exchange without EVT_EXCHANGE_BROKEN_OFF, which clearChangeThreeAction() would
  // send.
  abandonExchange();
  hideChangeThreeTurnAction();
}

}  // namespace quorvel
