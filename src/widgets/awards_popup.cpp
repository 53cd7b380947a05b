/*
 * Builds the pop-up that shows received awards and decides what follows when it goes. The
 * constructor opens expression packs, adds the celebration, the row of cells, the description and
 * one button, and ends with layOut(), which runs again on NTF_SCREEN_CHANGE_GETAWARD. `share_` and
 * `extra_` steer the rest: which button there is, whether the animation's end closes the pop-up,
 * and which events closing raises. The ways to close it meet in onClose(), which may open a second
 * pop-up with the sign-in gift; startGame() is the exception and removes the pop-up itself.
 */
#include "widgets/awards_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/core/menu_id.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/util/music.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/animation/armature.h"
#include "engine/animation/particles.h"
#include "model/props_model.h"
#include "model/share_model.h"
#include "model/sign_model.h"
#include "widgets/share_request.h"

namespace quorvel {
namespace {

constexpr Colour kOverlay = kBlack.withAlpha(198);
constexpr Colour kDescriptionColour{255, 224, 169};
constexpr float kCellPitch = 121;
constexpr float kSideMargin = 20;
// A long count keeps this much of its cell's face clear on each side, inside the rim.
constexpr float kCountInset = 9;
// The row of cells keeps off the screen's sides by more than the line under it, so that a full row stands as a row
// in the middle and not wall to wall.
constexpr float kRowMargin = 40;

// Replaces each expression pack by its contents, in place, with the counts multiplied: two packs
// that hold three of a prop become six of it. The contents are not opened again, and a pack drops
// out if the model lists nothing for it.
AwardList withBagsOpened(const AwardList& awards) {
  AwardList opened;
  for (const KKAWARDPROPINFO& award : awards) {
    if (award.propId != kPropExpressionPack) {
      opened.push_back(award);
      continue;
    }
    for (const auto& content : getModel<LMVPropsModel>().getExpBagInfo()) {
      opened.push_back({.propId = content.propId, .count = content.count * award.count});
    }
  }
  return opened;
}

// The heap pictures go by exact count, not by range: 1200 coins get the first one, 1201 the prop's
// ordinary icon.
std::string iconOf(const KKAWARDPROPINFO& award) {
  constexpr std::pair<int, const char*> kCoinHeaps[] = {{1200, "icon/icon_kestubi3.png"},
                                                        {3000, "icon/icon_kestubi4.png"},
                                                        {12800, "icon/icon_kestubi5.png"},
                                                        {28800, "icon/icon_kestubi7.png"}};
  for (const auto& [count, picture] : kCoinHeaps) {
    if (award.propId == kPropCoin && award.count == count) return picture;
  }
  return config::getPropsInfoById(award.propId).icon;
}

NodePtr makeCell(const KKAWARDPROPINFO& award) {
  const NodePtr cell = util::GetSpriteFromFile("bg/bg_award_bg.png");
  cell->add(sprite(iconOf(award)), {.at = cell->centre() + Point{0, 16}, .scale = 0.7f});
  const auto count = cell->add(styledLabel("fonts/fnt_lmv_orange.fnt", fmt::format("x{}", award.count)),
                               {.at = Point{cell->width() / 2, 22}});
  // Shrinks a long count but never enlarges a short one. In a cell 118 wide the room is 118 - 18 =
  // 100, so a label 125 wide gets 0.8. The lower bound of 1 avoids a division by zero.
  count->setScale(std::min(1.f, (cell->width() - 2 * kCountInset) / std::max(count->width(), 1.f)));
  return cell;
}

NodePtr makeRow(const AwardList& awards) {
  // The pitch includes a gap of 3 after each cell, and the last gap is taken off: three cells
  // start at 0, 121 and 242 in a row 3 * 121 - 3 = 360 wide.
  const NodePtr row = Node::create({kCellPitch * static_cast<float>(awards.size()) - 3, 120});
  float x = 0;
  for (const KKAWARDPROPINFO& award : awards) {
    row->add(makeCell(award), {.at = Point{x, 0}, .anchor = anchor::kBottomLeft});
    x += kCellPitch;
  }
  return row;
}

std::string describe(const AwardList& awards) {
  std::string text;
  for (const KKAWARDPROPINFO& award : awards) {
    text += fmt::format("{}{}x{}", text.empty() ? "" : "、", config::getPropName(award.propId), award.count);
  }
  return text;
}

// Picks by share type the string that makeShareButton() hands to its button together with the
// action.
const char* shareReport(int type) {
  switch (type) {
    case kShareRelief:
      return "分享-普通救济金奖励动画翻倍";
    case kShareSignIn:
      return "分享-签到奖励动画翻倍";
    case kShareTask:
      return "分享-任务奖励动画翻倍";
    case kShareChest:
      return "分享-十局抽奖奖励动画翻倍";
    default:
      return "";
  }
}

// The gift for the number of signed days that the last sign-in has reached.
void showStepGift() {
  // Raised before the look-up, so it goes out even when no gift is found. The pop-up opened below
  // asks getIsShowGift() again when it closes, so the flag has to be down by then or the gift
  // comes up once more.
  dispatchEvent(EVT_STEP_GIFT_SHOWN);
  const auto& signIn = getModel<LMVSignModel>();
  const std::vector<int> steps = signIn.getSignBackRewardList();
  const auto gift = steps.empty() ? std::nullopt : signIn.getSignAwardInfoByStep(steps.front());
  if (!gift) return;
  AwardList awards = gift->propinfo;
  // The gift keeps its money apart from its props, so it joins the row as beans, in front.
  if (gift->money > 0) awards.insert(awards.begin(), {.propId = kPropBean, .count = gift->money});
  openView(LAYER::kDialog, LMVGetAwardsAction::create(awards));
}

}  // namespace

std::shared_ptr<LMVGetAwardsAction> LMVGetAwardsAction::create(const AwardList& awards, KKGETAWARDACTIONSHARE share,
                                                               GETAWARDSEXTARDATA extra) {
  return std::make_shared<LMVGetAwardsAction>(awards, std::move(share), extra);
}

LMVGetAwardsAction::LMVGetAwardsAction(const AwardList& awards, KKGETAWARDACTIONSHARE share, GETAWARDSEXTARDATA extra)
    : Listening(kOverlay), share_(std::move(share)), extra_(extra) {
  // The row and the description both use this opened list, so that they name the same things.
  const AwardList items = withBagsOpened(awards);
  container_ = add(Node::create());
  addCelebration();
  // Has no picture until layOut() chooses one for the orientation.
  background_ = container_->add(Sprite::create(), {.anchor = anchor::kBottom});
  container_->add(sprite("icon/icon_award_title.png"), {.at = Point{0, 315}});
  props_ = container_->add(makeRow(items), {.at = Point{0, 109}, .anchor = anchor::kBottom});
  description_ = container_->add(util::GetZyLabel(22, describe(items), kDescriptionColour), {.at = Point{0, 45}});
  container_->add(makeButton(), {.at = Point{0, -80}});
  // Has to follow the lines above, because it dereferences the background, the celebration, the
  // row and the description.
  layOut();
  // The back key closes it as a touch beside its buttons does.
  onBackKey(*this, [this] { closeAsTouched(); });
  util::LMVMusicUtil::PlayEffectMusic("music/sfx_lmv_get_money.mp3");
}

void LMVGetAwardsAction::addCelebration() {
  celebration_ = container_->add(Node::create());
  if (const auto rays = celebration_->add(Armature::create("pop_prize"))) {
    // Without a share the animation closes the pop-up, unclicked. With one it waits for a touch,
    // the back key or NTF_CLOSE_GETAWARD_PANEL. The handler is set before play(), so that it
    // misses no event.
    if (!offersShare()) rays->onMovementEvent([this](Armature::MovementEvent, const std::string&) { onClose(false); });
    rays->play(0, Armature::Repeat::kOnce);
  }
  if (const auto sparks = celebration_->add(Particles::create("action/lingqu/up_fly_yellow.plist"))) {
    sparks->setRemoveWhenFinished(true);
  }
}

// An offered share comes first: with one, kStartGame has no effect on the button.
NodePtr LMVGetAwardsAction::makeButton() {
  if (offersShare()) return makeShareButton();
  if (extra_ == GETAWARDSEXTARDATA::kStartGame) return button(kYellowButton, "开始游戏", [this] { startGame(); });
  return button(kYellowButton, "确 定", [this] { onClose(true); });
}

NodePtr LMVGetAwardsAction::makeShareButton() {
  // The first award alone decides the caption: 500 beans in front give "再领500", while another prop
  // there or an empty list gives the general wording.
  const bool bringsBeans = !share_.awards.empty() && share_.awards.front().propId == kPropBean;
  const std::string caption = bringsBeans ? fmt::format("再领{}", share_.awards.front().count) : "分享多领";

  const NodePtr look = util::GetSpriteFromFile("button/btn_yellow_big.png");
  const float y = look->height() / 2 + 2;
  look->add(sprite("icon/icon_award_share.png"), {.at = Point{44, y}, .anchor = anchor::kLeft});
  look->add(styledLabel(kYellowButton.font, caption), {.at = Point{94, y}, .anchor = anchor::kLeft});

  const NodePtr item = button(look, {shareReport(share_.type), [this] { share(); }});
  // Ends at the scale of 1 where the next round begins, so the pulse repeats without a jump.
  item->run(forever(sequence(scaleTo(0.5f, 0.94f), scaleTo(1, 1.06f), scaleTo(0.5f, 1))));
  return item;
}

// Sets absolute values, so it can run again after each turn of the screen. The picture comes first
// because the positions depend on its height: on a screen 720 high, a picture 300 high puts the
// container's origin at 360 - 150 = 210, which centres the picture.
void LMVGetAwardsAction::layOut() {
  setSize(stage().size());
  background_->setPicture(oriented("bg/bg_clarity_yellow.png", "vertical/bg/bg_clarity_yellow_vertical.png"));
  container_->setPosition(centre() - Point{0, background_->height() / 2});
  celebration_->setY(background_->height());

  const float room = width() - 2 * kSideMargin;
  const float rowRoom = width() - 2 * kRowMargin;
  // At a width of 1280 the row has 1200: nine cells (1086) keep their full size, ten (1207) shrink
  // to about 0.994. The 1 undoes an earlier shrinking once there is room again.
  props_->setScale(props_->width() > rowRoom ? rowRoom / props_->width() : 1);
  description_->setMaxLineWidth(room);
}

void LMVGetAwardsAction::onEnter() {
  addEventListener(NTF_SCREEN_CHANGE_GETAWARD, &LMVGetAwardsAction::layOut);
  addEventListener(NTF_CLOSE_GETAWARD_PANEL, [this] {
    // Cleared first, or onClose() would press the ready button for a pop-up that was created with
    // kReadyOnClose.
    extra_ = GETAWARDSEXTARDATA::kNone;
    onClose(false);
  });
}

void LMVGetAwardsAction::onTouchEnded(const Touch&) { closeAsTouched(); }

// With a share on offer, a touch declines it and counts as a click, so onClose() skips nothing.
// Without one the argument makes no difference, since onClose() heeds it just for chest and
// sign-in shares.
void LMVGetAwardsAction::closeAsTouched() {
  playClickSound();
  onClose(offersShare());
}

// Goes round onClose(), so neither NTF_SHOW_OTHER_CORD nor the step gift comes between the player
// and the game.
void LMVGetAwardsAction::startGame() {
  dispatchEvent(NTF_QUICK_START_GAME);
  dispatchEvent(NTF_CLOSE_MONTHCARD_DIALOG);
  dispatchEvent(NTF_CLOSE_FREEPLAYCARD_DIALOG);
  removeFromParent();
}

void LMVGetAwardsAction::share() const { shareForReward({.type = share_.type, .awardid = share_.awardId}); }

// A pop-up that a share has closed is followed by one for the share's reward, which then does what is skipped here.
void LMVGetAwardsAction::onClose(bool clicked) {
  // Keeps the object alive to the end of the method, even if an event's handler or the removal
  // drops the last other reference.
  const NodePtr alive = shared_from_this();
  if (clicked || share_.type != kShareChest) dispatchEvent(NTF_SHOW_OTHER_CORD);
  if (extra_ == GETAWARDSEXTARDATA::kReadyOnClose) dispatchEvent(NTF_MENU_CLICK, MENU::kReady);

  // Worked out while the members are still in use, but acted on after the removal, so that the
  // gift's pop-up does not open over this one. A sign-in share closed unclicked leaves the gift
  // for later; a touch brings it now.
  const bool giftIsDue = getModel<LMVSignModel>().getIsShowGift() && (clicked || share_.type != kShareSignIn);
  removeFromParent();
  if (giftIsDue) showStepGift();
}

void showAwards(const AwardList& awards, LAYER layer) { openView(layer, LMVGetAwardsAction::create(awards)); }

void showAwardsWithShare(const AwardList& awards, SHARETYPE share, LAYER layer) {
  const KKSHAREINFO config = getModel<LMVShareModel>().getShareCfgByType(share);
  KKGETAWARDACTIONSHARE offer;
  // If sharing is disabled or no longer pays, `offer` keeps kShareNone, and the result is the
  // plain pop-up that closes with its animation.
  if (profile::isShareEnabled() && stillPays(config)) offer = {.type = share, .awardId = -1, .awards = config.award};
  openView(layer, LMVGetAwardsAction::create(awards, offer));
}

}  // namespace quorvel
