/*
 * Builds the invitation layer: two buttons share a link to the room, and a horn button sends the
 * same wording through the global channel. Room data is read from the model again at each tap, so
 * text and link describe the room as it is then. The link's payload is nested: the room's message
 * is serialized into the extra field of a second message, which is then encoded for use in a URL.
 * The badge with the horn count is filled once during construction and again on
 * NTF_UPDATE_HOREN_NUM.
 */
#include "table/views/social/friend_invite_panel.h"

#include <fmt/format.h>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "app/util/codecs.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "app/util/settings.h"
#include "model/props_model.h"
#include "model/room_model.h"
#include "net/game/global_channel.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "net/web/online_params.h"

namespace quorvel {
namespace {

constexpr int kJoinFriendRoomLink = 29;
constexpr float kButtonY = 65;
constexpr float kButtonScale = 0.85f;

KKCURROOMINFO room() { return getModel<LMVRoomModel>().getCurRoomInfo(); }

int hornCount() { return getModel<LMVPropsModel>().getPropNum(kPropHorn); }

// A part whose value is missing is left out together with its comma. 8 games and no play name give
// "玩8局，一键加入，马上开搞！"; with 0 games as well, only the closing call is left.
std::string inviteText() {
  std::string text;
  if (!room().playName.empty()) text += room().playName + "，";
  if (room().games > 0) text += fmt::format("玩{}局，", room().games);
  return text + "一键加入，马上开搞！";
}

// The added parameters start with "&", so the redirect link has to bring a query of its own.
void shareTo(PlatformFunction::SocialPlatform platform) {
  const std::string link = app->onlineParams().getDynamicRedirectLink() +
                           "&action=privyshare&data=" + LMVFriendInvitePanel::getInnerLinkString();
  const std::string title = fmt::format("房间号:{}，就差你一个了！", room().tableNumber);
  PlatformFunction::share(platform, link, inviteText(), title, /*resultEvent=*/{}, /*taskId=*/0);
}

// Without a horn the tap leads to the quick shop and returns before anything is sent. The count is
// not lowered here; the badge follows the props model.
void soundHorn() {
  if (hornCount() < 1) return dispatchEvent(EVT_QUICK_SHOP, kPropHorn);
  app->globalChannel().doSendHornInfo(LMVGlobalChannel::kInvitation, inviteText(), room().tableNumber);
}

}  // namespace

LMVFriendInvitePanel::LMVFriendInvitePanel() {
  const Placement bySeat{.at = {PlatformFunction::hasNotch() ? 193 : 153, 15}, .anchor = anchor::kBottomLeft};
  const Placement centred{.at = {width() / 2, 365}, .anchor = anchor::kTop};
  const NodePtr background =
      add(util::GetScale9Sprite("bg/bg_friendShare.png", {472, 168}, {15, 15, 15, 15}), oriented(bySeat, centred));
  background->add(util::GetZyLabel(30, "快去邀请好友一起玩耍吧！"), {.at = {background->width() / 2 + 5, 135}});
  background->add(button("icon/icon_wechat.png", [] { shareTo(PlatformFunction::kWeChatFriends); }),
                  {.at = {86, kButtonY}, .scale = kButtonScale});
  background->add(button("icon/icon_qqfriend.png", [] { shareTo(PlatformFunction::kQQ); }),
                  {.at = {236, kButtonY}, .scale = kButtonScale});
  addHornButton(*background);

  onBackKey(*this, [] { dispatchEvent(NTF_MENU_CLICK, MENU::kBack); });
  listenToTouches(
      {.began = [](const Touch&) { return true; }, .ended = [](const Touch&) { dispatchEvent(NTF_MENUSHRINDHIDE); }});
  addEventListener(NTF_UPDATE_HOREN_NUM, &LMVFriendInvitePanel::onUpdateHornNum);
}

void LMVFriendInvitePanel::addHornButton(Node& background) {
  const NodePtr horn = util::GetSpriteFromFile("icon/icon_hornshare.png");
  hornBadge_ = horn->add(util::GetScale9Sprite("bg/bg_notice_num.png", {}),
                         {.at = {78, 24}, .anchor = anchor::kLeft, .scale = 0.8f});
  hornCountLabel_ = hornBadge_->add(util::GetLabel(32, ""));  // 25 came to 12 px under the badge's and button's scales
  // The first fill has to wait until both the badge and its label exist, because onUpdateHornNum()
  // uses both.
  onUpdateHornNum();
  background.add(button(horn, soundHorn), {.at = {386, kButtonY}, .scale = kButtonScale});
}

// The order matters: the text sets the label's width, the label sets the badge's size, and the
// label is then centred in the new size. A label of 40 by 30 gives a badge of 65 by 42.
void LMVFriendInvitePanel::onUpdateHornNum() {
  hornCountLabel_->setText(config::getCalculatePropNum(hornCount()));
  hornBadge_->setSize({hornCountLabel_->width() + 25, hornCountLabel_->height() + 12});
  hornCountLabel_->setPosition(hornBadge_->centre());
}

std::string LMVFriendInvitePanel::getPrivyShareString() {
  PrivyShareConfig share;
  share.set_gameid(KESTU_GAME_ID);
  share.set_package(IOS_URL_SCHEMES);
  share.set_gamename("Quorvel");
  share.set_roomname("房主 ");
  share.set_roomid(room().tableNumber);
  share.set_privyplay("");
  share.set_privyrule("");
  // Partial serialization does not insist that required fields are set, so a field forgotten above
  // would go unnoticed here.
  return share.SerializePartialAsString();
}

std::string LMVFriendInvitePanel::getInnerLinkString() {
  InnerLinkData link;
  link.set_type(kJoinFriendRoomLink);
  link.set_fstlevel(0);
  link.set_sndlevel(0);
  // The inner message goes in as raw bytes and only the outer one is encoded. A reader therefore
  // decodes Base64 first, then parses InnerLinkData, then parses PrivyShareConfig from its extra.
  link.set_extra(getPrivyShareString());
  return CBase64::UrlEncode(link.SerializePartialAsString());
}

}  // namespace quorvel
