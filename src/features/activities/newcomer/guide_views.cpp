/*
 * Leads a newcomer from a short pause to the choice of a rule set. The panel raises the guide's
 * play flag, and a second later lowers it, asks for the picker and goes. The picker first settles
 * which three rule sets it offers, then builds its buttons, and their clicks meet in onMenu. From
 * there the way leads to closing and the questionnaire, to another scene, or to an ordinary menu
 * click with a voice chosen beforehand.
 */
#include "features/activities/newcomer/guide_views.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/platform/platform_function.h"
#include "app/util/json.h"
#include "app/util/profile.h"
#include "app/util/rule_set_texts.h"
#include "engine/base/files.h"
#include "engine/scene/sprite.h"
#include "model/lobby.h"

namespace quorvel {
namespace {

// The buttons of the rule sets, by play type.
constexpr MENU kMenus[kPlayTypeCount] = {
    MENU::kRuleSet7,  MENU::kRuleSet0,  MENU::kRuleSet1,  MENU::kRuleSet2, MENU::kRuleSet3,
    MENU::kRuleSet4,  MENU::kRuleSet5,  MENU::kRuleSet6,  MENU::kRuleSet8, MENU::kRuleSet9,
    MENU::kRuleSet10, MENU::kRuleSet11, MENU::kRuleSet12,
};
constexpr int kUnknownCity = -1;

struct SmallLook {
  const char* background;
  const char* front;
  const char* font;
  Point at;
};
// Indexed by place: entry 0 dresses the second rule set offered, entry 1 the third.
constexpr SmallLook kSmall[] = {
    {"bg/bg_guide_yellow_di.png", "bg/bg_guide_yellow_front.png", "fonts/fnt_lmv_playtype2.fnt", {790, 223}},
    {"bg/bg_guide_blue_di.png", "bg/bg_guide_blue_front.png", "fonts/fnt_lmv_playtype3.fnt", {790, 30}},
};

// Positions inside the container, with y upwards from its bottom edge. A negative textY therefore
// lies under the panel, and the close button's 515 above its height of 457.
struct PickerLayout {
  Size size{1280, 457};
  float drop = 20;  // below the window's centre
  float cloudDx = 263, cloudY = 411, cloudScale = 0.8f;
  float titleRise = 12;
  Point big{455, 30};
  float markInset = 5;
  Point people{80, 28}, count{150, 28};
  float textDx = 198, textY = -35;
  Point closeInset{56, 515};  // from the right; the height as it is
};
constexpr PickerLayout kLayout;
constexpr Colour kCountColour{150, 28, 22};  // (200, 55, 53) stood at 2.1:1 on the gold button
constexpr Colour kTextColour{255, 199, 78};

// Rule sets may share a voice, as kRuleSet6 and kRuleSet9 share 2; one without a case gets 0.
int voiceOf(MENU menu) {
  switch (menu) {
    case MENU::kRuleSet1:
      return 1;
    case MENU::kRuleSet2:
      return 3;
    case MENU::kRuleSet3:
      return 4;
    case MENU::kRuleSet6:
    case MENU::kRuleSet9:
      return 2;
    default:
      return 0;
  }
}

// Sums over the rooms of this play type: rooms with 120 and 80 players give 200, and no matching
// room gives 0.
std::int64_t playersOnline(PLAYTYPE playType) {
  std::int64_t players = 0;
  for (const PKROOM& room : lobby::rooms().getListRoomInfo()) {
    if (room.playtype == playType) players += room.onlinenum;
  }
  return players;
}

}  // namespace

LMVRaradirePanel::LMVRaradirePanel() {
  setSize({400, 170});
  dispatchEvent(EVT_NEWCOMER_GUIDE_PLAYS, true);
}

void LMVRaradirePanel::onEnter() {
  LMVBaseLayerUtil::onEnter();
  after("to the picker", kSeconds, [this] {
    // removeFromParent may drop the last owner of the panel, so this pointer keeps it alive until
    // the callback ends.
    const NodePtr alive = shared_from_this();
    dispatchEvent(EVT_NEWCOMER_GUIDE_PLAYS, false);
    dispatchEvent(NTF_SHOW_QUICKGAME);
    removeFromParent();
  });
}

auto LMVRaradireQuickGameDialog::ruleSets() -> RuleSets& {
  // One array for all pickers, handed out by reference so that the constructor's assignment
  // outlives the dialog.
  static RuleSets offered{PLAYTYPE::kBloodFlow, PLAYTYPE::kQuorvel, PLAYTYPE::kChenzhou};
  return offered;
}

// Works on a copy, so the caller has to store the result. Both -1 and kPlayTypeCount fail the
// range test and leave the three as they were; 0 passes it.
auto LMVRaradireQuickGameDialog::withCityRuleSet(RuleSets ruleSets, int cityPlayType) -> RuleSets {
  const bool known = cityPlayType >= 0 && cityPlayType < kPlayTypeCount;
  const auto city = PLAYTYPE{cityPlayType};
  if (known && city != PLAYTYPE::kQuorvel && city != PLAYTYPE::kBloodFlow) ruleSets[2] = city;
  return ruleSets;
}

int LMVRaradireQuickGameDialog::cityPlayType() {
  const JsonDocument settings(files::read("config/static_config.json").value_or(""));
  for (const Json city : settings.root()["config"]["city"].elements()) {
    // Ids are compared as strings, and the first matching entry decides.
    if (city["city_id"].toString() == lobby::remote().getCityId()) return readJsonValueInt32(city, "playType");
  }
  return kUnknownCity;
}

MENU LMVRaradireQuickGameDialog::menuOf(PLAYTYPE playType) {
  // A negative number turns into a huge unsigned one, so the single upper bound also catches -1
  // and gives kNone. The table must keep the order of the PLAYTYPE numbers.
  const auto index = static_cast<std::size_t>(playType);
  return index < std::size(kMenus) ? kMenus[index] : MENU::kNone;
}

LMVRaradireQuickGameDialog::LMVRaradireQuickGameDialog() {
  dispatchEvent(EVT_NEWCOMER_GUIDE_OPENED);
  PlatformFunction::doReportPageEvent("新手引导玩法列表弹窗");
  RuleSets& offered = ruleSets();
  // Has to precede the buttons, which are built from this array.
  offered = withCityRuleSet(offered, cityPlayType());

  setSize(stage().size());
  const PickerLayout& at = kLayout;
  const float middle = at.size.width / 2;
  container_ = add(Node::create(at.size), {.at = centre() - Point{0, at.drop}, .anchor = anchor::kCentre});
  container_->add(sprite("bg/bg_raradire_quick_bg.png"), {.at = {middle, 0}, .anchor = anchor::kBottomRight});
  const auto mirrored =
      container_->add(sprite("bg/bg_raradire_quick_bg.png"), {.at = {middle, 0}, .anchor = anchor::kBottomRight});
  // Both halves are anchored by their right edge at x 640. The negative scale flips this one about
  // that edge, so it covers the right half.
  mirrored->setScaleX(-1);
  container_->add(sprite("bg/bg_red_cloud.png"), {.at = {middle - at.cloudDx, at.cloudY}, .scale = at.cloudScale});
  container_->add(sprite("bg/bg_red_cloud.png"), {.at = {middle + at.cloudDx, at.cloudY}, .scale = at.cloudScale})
      ->setScaleX(-at.cloudScale);
  container_->add(sprite("icon/icon_raradire_title.png"), {.at = {middle, at.size.height + at.titleRise}});

  container_->add(bigButton(offered[0]), {.at = at.big, .anchor = anchor::kBottom});
  for (int place = 0; place < 2; ++place) {
    container_->add(smallButton(place, offered[place + 1]), {.at = kSmall[place].at, .anchor = anchor::kBottom});
  }

  // Under the panel, on the dim: each on a faint dark pill of its own.
  const auto textButton = [this](const char* text, MENU menu) {
    const auto words = util::GetZyLabel(28, text, kTextColour);
    const auto look = util::GetScale9Sprite("bg/bg_game_des.png", {words->width() + 40, words->height() + 8});
    look->add(words, {.at = look->centre()});
    return button(look, Click::silent([this, menu] { onMenu(menu); }));
  };
  const bool friends = profile::isFriendEnabled();
  // With friends' rooms the two buttons stand at 640 - 198 = 442 and 640 + 198 = 838; without them
  // offline play moves to the middle.
  container_->add(textButton("去玩单机", MENU::kOffline), {.at = {friends ? middle - at.textDx : middle, at.textY}});
  if (friends) container_->add(textButton("私人约局", MENU::kFriendRoom), {.at = {middle + at.textDx, at.textY}});
  container_->add(button("baseRes/button_common_close.png", Click::silent([this] { onMenu(MENU::kCloseGuide); })),
                  {.at = {at.size.width - at.closeInset.x, at.closeInset.y}, .name = "close"});
  // An empty handler: the back key does not run onClose, which is reached through the close
  // button.
  onBackKey(*this, [] {});
}

// The picture is fixed while the count and the menu follow playType. That works because
// withCityRuleSet replaces the third place and leaves the first alone.
NodePtr LMVRaradireQuickGameDialog::bigButton(PLAYTYPE playType) {
  const NodePtr look = sprite("button/btn_guide_xueliu.png");
  look->add(sprite("bg/bg_hall_mark_red.png"),
            {.at = {look->width() - kLayout.markInset, look->height()}, .anchor = anchor::kTopRight});
  look->add(sprite("icon/icon_hall_game_people.png"), {.at = kLayout.people});
  look->add(util::GetZyLabel(26, std::to_string(playersOnline(playType)), kCountColour), {.at = kLayout.count});
  const MENU menu = menuOf(playType);
  return button(look, Click::silent([this, menu] { onMenu(menu); }));
}

NodePtr LMVRaradireQuickGameDialog::smallButton(int place, PLAYTYPE playType) {
  const SmallLook& skin = kSmall[place];
  const NodePtr look = sprite(skin.background);
  const float middle = look->width() / 2;
  look->add(sprite(config::getGameIcon(playType)), {.at = {middle, 106}, .scale = 0.8f});
  const auto front = look->add(sprite(skin.front), {.at = {middle, 9}, .anchor = anchor::kBottom});
  const auto city = styledLabel(skin.font, PlayTypeCity[playType]);
  const auto kind = styledLabel(skin.font, PlayTypeKind[playType]);
  constexpr float kKindScale = 0.71f, kGap = 10;
  // City and kind are centred on the front as one group, the kind counted at its drawn size.
  // Widths of 100 each give 100 + 10 + 71 = 181; on a front 300 wide the group runs from 59.5 to
  // 240.5.
  const float width = city->width() + kGap + kind->width() * kKindScale;
  const float left = front->width() / 2 - width / 2;
  front->add(city, {.at = {left, 13}, .anchor = anchor::kBottomLeft});
  front->add(kind, {.at = {left + width, 15}, .anchor = anchor::kBottomRight, .scale = kKindScale});
  const MENU menu = menuOf(playType);
  return button(look, Click::silent([this, menu] { onMenu(menu); }));
}

void LMVRaradireQuickGameDialog::onEnter() {
  Listening::onEnter();
  playOpening(*this, *container_);
}

void LMVRaradireQuickGameDialog::onClose() {
  if (currentScene() == SCENE::kHall) dispatchEvent(NTF_RESET_CLICK_PRESSKEYBACK_NUMS);
  // Sent before the questions are asked for, because it sets the question type that the feedback
  // dialog reads when it opens.
  dispatchEvent(EVT_NEWCOMER_GUIDE_CLOSED);
  dispatchEvent(NTF_GET_QUESTION);
  removeFromParent();
}

void LMVRaradireQuickGameDialog::onMenu(MENU menu) {
  // Closing removes the dialog from its parent while this method still runs, so a local owner is
  // needed.
  const NodePtr alive = shared_from_this();
  playClickSound();
  // Handled before the online check, so the guide can be closed without a connection.
  if (menu == MENU::kCloseGuide) {
    reportClick("新手引导-关闭玩法展示");
    return onClose();
  }
  if (menu == MENU::kNone || !lobby::remote().checkOnline()) return;
  switch (menu) {
    case MENU::kOffline:
      reportClick("新手引导-点击单机场");
      // The room type goes out before the scene changes, so the choice is made by the time the
      // level scene is asked for.
      dispatchEvent(EVT_PICK_ROOM_TYPE, ROOMTYPE::kOffline);
      return dispatchEvent(EVT_SCENE_CHANGE, SCENE::kLevel);
    case MENU::kFriendRoom:
      reportClick("新手引导-点击好友场");
      return dispatchEvent(EVT_SCENE_CHANGE, SCENE::kFriend);
    default:
      // Goes ahead of the menu click so that the voice and the guide's flags are set before the
      // click is handled.
      dispatchEvent(EVT_NEWCOMER_GUIDE_PICKED, voiceOf(menu));
      return dispatchEvent(NTF_MENU_CLICK, menu);
  }
}

}  // namespace quorvel
