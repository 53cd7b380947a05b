/*
 * Shows two full-screen pop-ups for claiming streak rewards, one for a task reached and one for a
 * ranking mail. In both, create sets the size and the data before building the view, which reads
 * them. The claim buttons only send an event, and the pop-up leaves when a notification subscribed
 * to in onEnter arrives, or earlier by the close button or the back key. The ranking pop-up can
 * also start the next automatic panel as it goes, depending on how it was closed.
 */
#include "features/activities/win_streak/streak_reward_popups.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/social.h"
#include "app/util/amount.h"
#include "app/util/effects.h"
#include "app/util/json.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "engine/animation/armature.h"
#include "engine/animation/particles.h"
#include "engine/text/digit_strip.h"
#include "features/activities/win_streak/continue_win_rank_detail_dialog.h"
#include "model/auto_pop_model.h"

namespace quorvel {
namespace {

constexpr Colour kRewardNameCream{253, 241, 187};
constexpr Colour kStreakOutline{94, 48, 22};
constexpr const char* kClaimCaption = "领取奖励";
constexpr const char* kButtonBone = "btn_pt";
constexpr const char* kParticleBone = "part_pt";

// The task's burst has upright movements of its own, which leave its button lower; the ranking's lights are drawn
// only across.
struct Layout {
  float taskDrop;  // of the task's burst, below the middle
  const char* taskStart;
  const char* taskLoop;
  // Measured from the middle of the task's content node, so a negative value lies below it. The
  // two rank heights below are measured on the screen instead.
  float taskClaimY;
  float rankY;
  bool rankLights;
  float rankClaimY;
};
constexpr Layout kLandscape{.taskDrop = 22,
                            .taskStart = "start",
                            .taskLoop = "loop",
                            .taskClaimY = -183,
                            .rankY = 480,
                            .rankLights = true,
                            .rankClaimY = 94};
constexpr Layout kPortrait{.taskDrop = 0,
                           .taskStart = "start_V",
                           .taskLoop = "loop_V",
                           .taskClaimY = -373,
                           .rankY = 775,
                           .rankLights = false,
                           .rankClaimY = 270};

// Each axis is scaled on its own so that the picture fills the screen exactly, at the cost of its
// proportions: a picture of 1000 by 500 on a screen of 1500 by 1000 is scaled by 1.5 and 2.
void addBackdrop(Node& popup) {
  const Size device = stage().size();
  if (isPortraitLayout()) {
    const auto picture = popup.add(util::GetSpriteFromFile("vertical/bg/bg_continuewin_reward_bg_vertical.jpg"),
                                   {.at = stage().centre()});
    picture->setScale(device.width / picture->width(), device.height / picture->height());
    return;
  }
  const auto picture = popup.add(util::GetSpriteFromFile("bg/bg_continuewin_reward_bg.jpg"),
                                 {.at = Point{device.width / 2, 0}, .anchor = anchor::kBottom});
  picture->setScale(device.width / picture->width(), device.height / picture->height());
}

void addCloseButton(Node& popup, std::function<void()> close) {
  const Size device = stage().size();
  popup.add(button("button/btn_continuewin_reward_close.png", std::move(close), 20),
            {.at = Point{device.width - 65, device.height - 66}, .name = "close"});
}

// The number and a picture beside it, centred together.
NodePtr streakReached(int target) {
  constexpr float kTitleScale = 0.7f;
  const NodePtr group = Node::create();
  const auto digits = DigitStrip::create(std::to_string(target), "num/num_continuewin_ranking.png", {44, 70}, '0');
  const auto title = util::GetSpriteFromFile("txt/txt_continuewin_task_complete_title.png");
  // Half the joint width, with the title counted at its drawn size. Digits 88 wide and a title 200
  // wide give (88 + 140) / 2 = 114: the digits run from -114 to -26 and the title from there to
  // 114.
  const float half = (digits->width() + title->width() * kTitleScale) / 2;
  group->add(digits, {.at = Point{-half, 0}, .anchor = anchor::kLeft});
  group->add(title, {.at = Point{half, 0}, .anchor = anchor::kRight, .scale = kTitleScale});
  return group;
}

}  // namespace

RankRewardMail readRankRewardMail(const std::string& extraJson) {
  const JsonDocument extra(extraJson);
  const Json root = extra.root();
  // Extra data that is not an object yields a default record instead of an error, so the pop-up
  // can still be built and the mail claimed.
  if (!root.isObject()) return {};
  // The place falls back on -1, which addPlace draws without digits.
  RankRewardMail reward{.place = root["selfrank"].toInt32(-1)};
  // A prop whose amount can't be read is dropped alone: three props with one bad amount leave two
  // frames, not an empty list.
  for (const Json& prop : root["props"].objects()) {
    // What cannot be credited is not shown either.
    if (const std::optional<std::int64_t> count = readAmountOrNothing(prop["value"])) {
      reward.rewards.push_back({.propId = prop["type"].toInt32(), .count = *count});
    }
  }
  return reward;
}

// ---- The task reached ----

std::shared_ptr<LMVContinueWinTaskCompleteDialog> LMVContinueWinTaskCompleteDialog::create(
    const KKCONTINUEWINTASKINFO& task) {
  auto popup = std::make_shared<LMVContinueWinTaskCompleteDialog>();
  popup->setSize(stage().size());
  popup->task_ = task;
  popup->initView();
  popup->initKey();
  return popup;
}

void LMVContinueWinTaskCompleteDialog::initView() {
  const Layout& layout = oriented(kLandscape, kPortrait);
  addBackdrop(*this);
  addCloseButton(*this, [this] { close(); });
  content_ = add(Node::create(), {.at = centre() - Point{0, layout.taskDrop}});
  content_->setCascading(true);

  // There are two ways to a claim button. With the animation, a first button rides on one of its
  // bones until the start movement is over; if the animation can't be created, onStarted runs at
  // once and places the fixed button directly.
  animation_ = Armature::create("Ani_canjv_win");
  if (animation_) {
    content_->add(animation_);
    claim_ = claimButton();
    animation_->setDisplay(kButtonBone, claim_);
    animation_->setDisplay(kParticleBone,
                           Particles::create("action/continueWin/taskComplete/particle_up_fly_ls.plist"));
    // The handler is set before play so that no event of the start movement is missed. Checking
    // the name keeps the looping movement from calling onStarted again, which would add one more
    // button each time.
    animation_->onMovementEvent([this](Armature::MovementEvent, const std::string& movement) {
      if (movement == "start" || movement == "start_V") onStarted();
    });
    animation_->play(layout.taskStart);
  } else {
    onStarted();
  }

  const auto group = content_->add(streakReached(task_.target), {.at = Point{0, 125}});
  // The first award stands for the whole task here. Without any award the pop-up shows just the
  // number and its title.
  if (!task_.award.empty()) {
    const KKAWARDPROPINFO& reward = task_.award.front();
    group->add(util::GetSpriteFromFile(config::getPropIcon(reward.propId)), {.at = Point{0, -120}});
    group
        ->add(util::GetZyLabel(27, fmt::format("x{}{}", config::getCalculateMoney(reward.count),
                                               config::getPropsInfoById(reward.propId).unit)),
              {.at = Point{0, -188}})
        ->setOutline(kStreakOutline, 2);  // the glow behind it is nearly as light as the text
  }
  // Cascading lets the group's opacity reach the digits, icon and text; without it they would be
  // visible from the start. The group stays hidden for 0.5 s and is fully shown at 0.6 s, over the
  // running burst.
  group->setCascading(true);
  group->setOpacity(0);
  group->run(sequence(delay(0.5f), fadeIn(0.1f)));
}

// The burst has played: the animation goes on looping, and the button stays where the burst left it.
void LMVContinueWinTaskCompleteDialog::onStarted() {
  const Layout& layout = oriented(kLandscape, kPortrait);
  if (animation_) {
    animation_->play(layout.taskLoop);
    // The bone gives up its button before the fixed one is added, so that there aren't two on
    // screen. The new one comes from the same claimButton and sends the same event.
    animation_->setDisplay(kButtonBone, nullptr);
  }
  claim_ = content_->add(claimButton(), {.at = Point{0, layout.taskClaimY}});
}

ButtonPtr LMVContinueWinTaskCompleteDialog::claimButton() const {
  // The click captures the task's id by value and not the pop-up, so it doesn't depend on the
  // pop-up's lifetime.
  return button(kYellowButton, kClaimCaption,
                [taskid = task_.taskid] { dispatchEvent(EVT_GET_CONTINUEWIN_TASK_REWARD, taskid); });
}

void LMVContinueWinTaskCompleteDialog::initKey() {
  onBackKey(*this, [this] { close(); });
}

void LMVContinueWinTaskCompleteDialog::onEnter() {
  Listening::onEnter();
  // This notification is what takes the pop-up away after a claim, as the button itself doesn't
  // close it.
  addEventListener(NTF_REMOVE_CONTINUEWIN_TASK_COMPLETE, [this] { close(); });
  addEventListener(EVT_REALNAME_REGISTER, [this] { close(); });
}

void LMVContinueWinTaskCompleteDialog::close() {
  if (currentScene() == SCENE::kHall) resetBackKeyCount();
  // Kept last, because leaving the parent may release the last reference to this object; no member
  // may be used after it.
  removeFromParent();
}

// ---- Last week's ranking ----

std::shared_ptr<LMVContinueWinRankRewardDialog> LMVContinueWinRankRewardDialog::create(const KKMAIL& mail) {
  auto popup = std::make_shared<LMVContinueWinRankRewardDialog>();
  popup->setSize(stage().size());
  popup->mail_ = mail;
  popup->initView();
  popup->initKey();
  return popup;
}

void LMVContinueWinRankRewardDialog::initView() {
  const Layout& layout = oriented(kLandscape, kPortrait);
  const Size device = stage().size();
  addBackdrop(*this);
  addCloseButton(*this, [this] { close(true); });
  // The node gets a box of 870 by 480 centred on this point. The 435 used for the children's x is
  // the middle of that width and has to change together with it.
  content_ = add(Node::create(), {.at = Point{device.width / 2, layout.rankY}, .anchor = anchor::kCentre});
  content_->setSize({870, 480});
  content_->setAnchor(anchor::kCentre);
  content_->setCascading(true);
  content_->add(util::GetSpriteFromFile("bg/bg_continuewin_reward_bottom.png"), {.anchor = anchor::kBottomLeft});
  content_->add(util::GetSpriteFromFile("txt/txt_continuewin_reward_title.png"), {.at = Point{435, 420}});

  const RankRewardMail reward = readRankRewardMail(mail_.extraJson);
  addPlace(reward.place);
  addRewards(reward.rewards);
  if (layout.rankLights) addLights();
  // Added to the pop-up and not to content_, so the entrance effect that onEnter runs on content_
  // leaves the button alone. The mail's id tells the receiver which attachment to collect.
  add(button(kYellowButton, kClaimCaption, [this] { dispatchEvent(EVT_MAIL_ATTACH, mail_.id); }),
      {.at = Point{device.width / 2, layout.rankClaimY}});
}

void LMVContinueWinRankRewardDialog::addPlace(int place) {
  const Point at{435, 222};
  const auto number = content_->add(
      DigitStrip::create(place == -1 ? "" : std::to_string(place), "num/num_continuewin_ranking.png", {44, 70}, '0'),
      {.at = at});
  // The captions are placed from the number's real width, so they move apart as it grows. A strip
  // 88 wide puts the left one's end at 435 - 44 + 3 = 394 and the right one's start at 476, each
  // reaching 3 into the strip.
  const float half = number->width() / 2;
  content_->add(util::GetSpriteFromFile("txt/txt_continuewin_reward_desc1.png"),
                {.at = Point{at.x - half + 3, at.y + 2}, .anchor = anchor::kRight});
  content_->add(util::GetSpriteFromFile("txt/txt_continuewin_reward_desc2.png"),
                {.at = Point{at.x + half - 3, at.y + 2}, .anchor = anchor::kLeft});
}

void LMVContinueWinRankRewardDialog::addRewards(const AwardList& rewards) {
  const float spacing = oriented(166.f, 214.f);
  // The loop indexes this by reward, so it must hold one offset for each. Offsets count from the
  // middle of the content: -166 puts a frame at x = 269.
  const std::vector<float> offsets = centredOffsets(rewards.size(), spacing);
  for (std::size_t n = 0; n < rewards.size(); ++n) {
    const KKAWARDPROPINFO& reward = rewards[n];
    const auto frame = content_->add(util::GetSpriteFromFile("bg/bg_continuewin_reward_item_bg.png"),
                                     {.at = Point{435 + offsets[n], 0}});
    const auto icon = frame->add(util::GetSpriteFromFile(config::getPropIcon(reward.propId)), {.at = frame->centre()});
    // Icons of different sizes are brought to the frame's width: one 80 wide in a frame of 120 is
    // scaled by 1.5. The test avoids dividing by zero when a picture has no width.
    if (icon->width() > 0) icon->setScale(frame->width() / icon->width());
    frame->add(util::GetZyLabel(20,
                                fmt::format("{}x{}", config::getPropsInfoById(reward.propId).name,
                                            config::getCalculateMoney(reward.count)),
                                kRewardNameCream),
               {.at = Point{frame->width() / 2, -10}});
  }
}

// Two stage lights that sweep over the pop-up from its upper corners.
void LMVContinueWinRankRewardDialog::addLights() {
  const Size device = stage().size();
  // The second light mirrors the first: x is counted from the other edge, and the flip and both
  // angles change sign.
  const struct { float x, flip, from, to; } kLights[] = {{7, 1, 15, -5}, {device.width - 7, -1, -15, 5}};
  for (const auto& light : kLights) {
    // The anchor is the pivot of the sweep, so the beam swings about a point near its upper left
    // corner, or the upper right one when flipped.
    const auto beam = add(util::GetSpriteFromFile("bg/bg_continuewin_rank_light.png"),
                          {.at = Point{light.x, device.height - 15}, .anchor = Point{0.2f, 0.8f}});
    beam->setScale(light.flip, 1);
    beam->setRotation(light.from);
    // Each swing takes 2 s, a full cycle 4 s. It ends at the angle set just above, so the repeat
    // starts without a jump.
    beam->run(forever(sequence(rotateTo(2, light.to), rotateTo(2, light.from))));
  }
}

void LMVContinueWinRankRewardDialog::initKey() {
  // The back key passes false, so it ends the run of automatic panels here, while the close button
  // and both notifications pass true and let it go on.
  onBackKey(*this, [this] { close(false); });
}

void LMVContinueWinRankRewardDialog::onEnter() {
  Listening::onEnter();
  addEventListener(NTF_MAIL_ATTACH, [this] { close(true); });
  addEventListener(EVT_REALNAME_REGISTER, [this] { close(true); });
  LMVEffectUtil::doFadeInAndMoveAction(content_.get(), 0.3f, 255, 20);
  // Opacity must also reach the icons and names nested inside the reward frames, more than one
  // level below content_.
  LMVEffectUtil::setEnableRecursiveCascading(content_.get(), true);
}

void LMVContinueWinRankRewardDialog::close(bool nextPanel) {
  if (currentScene() == SCENE::kHall) resetBackKeyCount();
  // Removal may drop the last outside reference, for instance when the call comes from one of the
  // pop-up's own buttons. This one keeps the object alive until the method returns.
  const NodePtr alive = shared_from_this();
  removeFromParent();
  // Runs after the removal, so the next panel is not opened while this one is still in the scene.
  if (nextPanel) getModel<LMVAutoPopModel>().doNextAutoPopPanel();
}

}  // namespace quorvel
