/*
 * Builds the invitation dialogs: the main panel with code, level and targets, the code entry, the
 * level picture, the activation answer and the shareable reward card. Each works from the
 * invitation model and the player's displayed info, and those that keep a record copy it while
 * being set up, so an open dialog doesn't follow later model changes. Most presses end in an
 * event; requests to the server are left to whoever handles it, and the main panel is told of
 * success through verifySucceed and rewardSucceed. Sharing is offered only while the profile
 * allows it, which also changes the layout.
 */
#include "features/activities/invitation/invited_dialogs.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/platform/platform_function.h"
#include "app/util/number_text.h"
#include "app/util/profile.h"
#include "engine/controls/scroll_view.h"
#include "features/activities/invitation/invited_controller.h"
#include "model/invited_model.h"
#include "model/lobby.h"
#include "net/web/image_loader.h"
#include "net/web/online_params.h"
#include "widgets/head.h"
#include "widgets/share_picture.h"

namespace quorvel {

namespace {

// The track drawn in createCumulationCell is 254 wide, so a full bar leaves 2 free at either end.
constexpr float kFullBar = 250;
constexpr int kRedPacketCodeText = 1;  // the share panel words the red-packet code
constexpr float kSliver = 27;
constexpr Colour kTitle{187, 90, 11};
constexpr Colour kGreen{0, 130, 62};  // (0, 166, 79) stood at 2.4:1 on the sunken panel
constexpr Colour kCardText{193, 77, 40};

LMVInvitedModel& invited() { return getModel<LMVInvitedModel>(); }

// Used by the main panel and the activation dialog. The user id is read at the moment of the press
// and serves as the code in the text.
void shareOwnCode() {
  const std::uint64_t me = lobby::users().getMyDisplayedInfo().userId;
  PlatformFunction::share(PlatformFunction::kWeChatFriends, app->onlineParams().getDynamicRedirectLink(),
                          inviteShareText(me), "Quorvel", "", 0);
}

// The click is silent because the onMenuClick behind these buttons plays the sound itself.
ButtonPtr menuButton(const ButtonSkin& skin, std::string_view caption, std::function<void()> action) {
  return button(skin, caption, Click::silent(std::move(action)));
}

}  // namespace

std::string inviteShareText(std::uint64_t userId) {
  return fmt::format("输入我的红包口令{}，玩《Quorvel》赢奖品！", userId);
}

float invitationBarWidth(int done, int target) {
  // Tested before the target, so nothing done gives an empty bar even when the target is 0; only
  // with some progress does a target of 0 fill it.
  if (done <= 0) return 0;
  if (target <= 0 || done >= target) return kFullBar;
  // Integer arithmetic that multiplies first: 100 of 300 gives 25000 / 300 = 83, where dividing
  // first would give 0. For 1 of 30 the result is 8, which is raised to the sliver of 27.
  return std::max(kSliver, static_cast<float>(done * 250 / target));
}

void LMVInvitedDialog::initSize() {
  // initContent and the views it calls read these copies, so they have to be filled before any
  // content is built.
  info_ = invited().getInvitedInfo();
  me_ = lobby::users().getMyDisplayedInfo();
  style_ = {.size = {1008, 634}, .title = "红包一起享"};
}

void LMVInvitedDialog::initContent() {
  canClaim_ = info_.isAvailAward;
  const auto label = dialogText("我的红包口令：", 33);
  const auto code = styledLabel("fonts/fnt_lmv_19.fnt", std::to_string(me_.userId));
  code->setLetterSpacing(4);
  input_ = LMVLabelButton::createClickedGrayButton("icon/icon_recommend_input.png",
                                                   Click::silent([this] { onMenuClick(kEnterCode); }), 30);
  // The same status value that lets the controller raise the code prompt. The button is created in
  // any case, so verifySucceed can hide it without a check.
  input_->setVisible(info_.invitedStatu == 1);
  const Point start = info_.isActivation ? Point{42, 105} : Point{64, 105};
  info_.isActivation ? initActivateView() : initInactiveView();
  container_->add(label, {.at = start, .anchor = anchor::kLeft});
  container_->add(code, {.at = start + Point{label->width(), 0}, .anchor = anchor::kLeft});
  // The x is the middle of the code: the line's start, the caption's width and half the code's own
  // width. The button therefore stays under the code however many digits the id has.
  container_->add(input_, {.at = {start.x + label->width() + code->width() / 2, 42}, .scale = 0.8f});
}

void LMVInvitedDialog::initInactiveView() {
  const auto picture = container_->add(Node::create(), {.at = {dialogWidth() / 2, dialogHeight() / 2 + 16}});
  // Without a picture address the node stays empty, and the activation button below is still
  // usable.
  if (!info_.redbagurl.empty()) ImageLoader::getInstance()->loadImage(picture, info_.redbagurl);
  container_->add(menuButton(kBigYellowButton, "激活红包口令", [this] { onMenuClick(kActivate); }),
                  {.at = {dialogWidth() - 220, 80}, .scale = 0.85f});
}

void LMVInvitedDialog::initActivateView() {
  const auto now = container_->add(sprite("txt/txt_now_level.png"), {.at = {112, 508}, .anchor = anchor::kLeft});
  // The level becomes part of the icon's file name, so a value outside 1 to 3, such as 0, leaves
  // the caption without an icon.
  if (isValidLevel(info_.level)) {
    container_->add(sprite(fmt::format("icon/icon_invite_level{}.png", info_.level)),
                    {.at = {now->x() + now->width() + 5, 508}, .anchor = anchor::kLeft, .scale = 0.8f});
  }
  const auto up = container_->add(sprite("txt/txt_up_level.png"), {.at = {670, 508}, .anchor = anchor::kLeft});
  container_->add(LMVLabelButton::createClickedGrayButton("icon/icon_invite_help.png",
                                                          Click::silent([this] { onMenuClick(kLevelHelp); }), 30),
                  {.at = {up->x() + up->width() + 5 + 22, 508}, .scale = 1.2f});
  container_->add(createCumulationCell(true),
                  {.at = {dialogWidth() / 2, dialogHeight() / 2 + 13}, .anchor = anchor::kBottom});
  container_->add(createCumulationCell(false),
                  {.at = {dialogWidth() / 2, dialogHeight() / 2 - 13}, .anchor = anchor::kTop});
  const bool sharing = profile::isShareEnabled();
  // Beside the player's code, which takes the left of the same line.
  if (sharing) {
    container_->add(menuButton(kBigBlueButton, "分享红包口令", [this] { onMenuClick(kShare); }),
                    {.at = {dialogWidth() - 390, 90}, .scale = 0.75f});
  }
  // With no share button beside it, the reward button moves from 140 to 250 off the right edge.
  const Point at = sharing ? Point{dialogWidth() - 140, 90} : Point{dialogWidth() - 250, 90};
  // Two buttons share one spot and one action. Exactly one is visible, chosen by canClaim_, and
  // rewardSucceed swaps them without rebuilding the panel.
  myRewards_ = container_->add(menuButton(kBigYellowButton, "我的奖励", [this] { onMenuClick(kRewards); }),
                               {.at = at, .scale = 0.75f});
  claim_ = container_->add(menuButton(kBigYellowButton, "领取奖励", [this] { onMenuClick(kRewards); }),
                           {.at = at, .scale = 0.75f});
  claim_->add(sprite("icon/icon_red_bag.png"), {.at = {15, 50}, .scale = 1.2f});
  myRewards_->setVisible(!canClaim_);
  claim_->setVisible(canClaim_);
}

// Both targets use this one layout: payments selects the recharge figures and wording, otherwise
// the game counts are shown.
NodePtr LMVInvitedDialog::createCumulationCell(bool payments) const {
  const auto cell = Node::create();
  cell->setSize({955, 142});
  cell->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", {955, 142}), {.at = cell->centre()});
  cell->add(util::GetScale9Sprite("bg/bg_invite_bottom.png", {955, 46}, {12, 0, 1, 46}),
            {.at = {477.5f, 141}, .anchor = anchor::kTop});
  // The lower strip is the upper one mirrored. Its top edge is anchored at 3, so the negative
  // scale makes it reach up into the cell instead of hanging below it.
  cell->add(util::GetScale9Sprite("bg/bg_invite_bottom.png", {955, 46}, {12, 0, 1, 46}),
            {.at = {477.5f, 3}, .anchor = anchor::kTop})
      ->setScaleY(-1);
  const int done = payments ? info_.nowICost : info_.nowIGame;
  const int target = payments ? info_.nextLevelICost : info_.nextLevelIGame;
  const auto column = [&](float x, const char* title, const std::string& value) {
    cell->add(util::GetZyLabel(27, title, kTitle), {.at = {x, 120}});
    // An empty value adds no label, which keeps the space under the progress title free for the
    // bar.
    if (!value.empty()) cell->add(util::GetZyLabel(27, value, kDialogBrown), {.at = {x, 73}});
  };
  column(178, payments ? "被邀请玩家累计充值" : "被邀请玩家累计局数", std::to_string(done));
  column(464, "升级目标", info_.isMaxLevel ? "已满级" : std::to_string(target) + (payments ? "元/月" : "局/月"));
  column(782, "当前进度", "");
  for (const float x : {330.f, 591.f}) cell->add(sprite("bg/bg_inputnum_line.png"), {.at = {x, 96}});
  cell->add(util::GetScale9Sprite("bg/bg_invited_progress_bg.png", {254, 24}, {11, 11, 1, 1}), {.at = {782, 73}});
  // At the highest level the target is not consulted: the bar is full and the texts say so instead
  // of giving numbers.
  const float bar = info_.isMaxLevel ? kFullBar : invitationBarWidth(done, target);
  // With no progress there is no bar sprite at all, rather than one stretched to width 0.
  if (bar > 0) {
    // Anchored at its left end, 125 (half of the full 250) before the track's centre at 782, so it
    // grows rightwards from 657.
    cell->add(util::GetScale9Sprite("bg/bg_invited_progress_bar.png", {bar, 22}),
              {.at = {657, 73}, .anchor = anchor::kLeft});
  }
  // Added after the bar so that the figures lie on top of it.
  cell->add(util::GetZyLabel(22, info_.isMaxLevel ? std::string("满级") : fmt::format("{}/{}", done, target)),
            {.at = {782, 73}});
  const std::string explanation =
      payments ? std::string("被邀请的玩家进行充值，你会立即获得相应比例的兑换券奖励！等级越高奖励越高！")
               : fmt::format("被邀请的玩家进行游戏，每个玩家达到{}局可获得游戏豆奖励！等级越高奖励越高！",
                             info_.invitedneedgame);
  cell->add(util::GetZyLabel(24, explanation, kDialogBrown), {.at = {477.5f, 23}});
  return cell;
}

// Every button of the panel ends here. Apart from sharing, a press only dispatches an event, and
// the panel stays open.
void LMVInvitedDialog::onMenuClick(Type type) {
  playClickSound();
  switch (type) {
    case kShare:
      reportClick("红包界面-点击分享口令");
      return shareOwnCode();
    case kRewards:
      reportClick(canClaim_ ? "红包界面-点击领取奖励" : "红包界面-点击我的奖励");
      // The two reward buttons send the same type, so canClaim_ decides: claim what is waiting, or
      // merely open the reward card.
      return canClaim_ ? dispatchEvent(EVT_INVITED_REWARD) : dispatchEvent(NTF_INVITED_REWARD_DIALOG);
    case kEnterCode:
      reportClick("红包界面-点击输入红包口令");
      return dispatchEvent(NTF_INVITED_INPUT);
    case kActivate:
      reportClick("红包界面-点击激活红包口令");
      return dispatchEvent(EVT_INVITED_ACTIVATE);
    case kLevelHelp:
      reportClick("红包界面-点击等级说明");
      return dispatchEvent(NTF_INVITED_LEVEL_DIALOG);
  }
}

void LMVInvitedDialog::verifySucceed() { input_->setVisible(false); }

// Clearing canClaim_ makes the next press open the reward card instead of claiming again. The
// buttons are checked because the inactive view never creates them.
void LMVInvitedDialog::rewardSucceed() {
  canClaim_ = false;
  if (myRewards_) myRewards_->setVisible(true);
  if (claim_) claim_->setVisible(false);
}

void LMVInvitedInputDialog::initSize() {
  style_ = {.size = {668, 440}, .frame = DialogFrame::kLeaf, .title = "温馨提示"};
}

void LMVInvitedInputDialog::initContent() {
  container_->add(dialogText("输入红包口令，即可获得邀请奖励！", 32), {.at = midX(300)});
  container_->add(createEditArea({.size = {424, 60},
                                  .placeholder = "请填写红包口令",
                                  .tag = 2,
                                  .maxLength = 10,
                                  .icon = "icon/icon_realname_name.png",
                                  .numeric = true,
                                  .fontSize = 35}),
                  {.at = {dialogWidth() / 2 - 212, 190}, .anchor = anchor::kBottomLeft});
  container_->add(button(kYellowButton, "确 认", Click::silent([this] { onMenuClick(); })), {.at = midX(100)});
}

// The dialog has a single field, so the tag needs no check.
void LMVInvitedInputDialog::updateEditBoxInput(int, const std::string& text) { typed_ = text; }

void LMVInvitedInputDialog::onMenuClick() {
  playClickSound();
  // typed_ is filled only by the edit callback. While it is empty the field itself is asked, and
  // the toast appears only if that is empty too.
  const std::string typed = typed_.empty() ? editText(2) : typed_;
  if (typed.empty()) return toast("红包口令为空");
  dispatchEvent(EVT_INVITED_VERIFY, parseInviteCode(typed));
}

void LMVInvitedLevelDialog::initSize() {
  style_ = {.size = {784, 564}, .frame = DialogFrame::kLeaf, .title = "邀请等级"};
}

void LMVInvitedLevelDialog::initContent() {
  // The window is 442 high and its content 592, so 150 of the picture is reached by scrolling.
  const auto view =
      container_->add(ScrollView::create({696, 442}), {.at = {dialogWidth() / 2 + 4, 38}, .anchor = anchor::kBottom});
  view->setContentSize({696, 592});
  const auto picture = view->content()->add(Node::create(), {.anchor = anchor::kBottomLeft});
  const std::string url = invited().getInvitedInfo().questionURL;
  // Both the node and the loaded picture are anchored at the bottom left, so the picture fills the
  // content from its corner. With no address the view stays blank.
  if (!url.empty()) ImageLoader::getInstance()->loadImage(picture, url, {.anchor = {0, 0}});
}

void LMVInvitedActivationDialog::initSize() {
  // Has to come first: the title below, and later the choice of view, depend on the answer copied
  // here.
  info_ = invited().getActivateInfo();
  style_ = {.size = {712, 492}, .frame = DialogFrame::kLeaf, .title = info_.issucess ? "激活成功" : "激活失败"};
}

void LMVInvitedActivationDialog::initContent() { info_.issucess ? initSucceedView() : initFailedView(); }

// The mark ends at the given point and the text begins 8 to the right of it. A non-empty current
// value follows directly after the text in green; the success view passes an empty one.
void LMVInvitedActivationDialog::addMarkLine(const char* mark, Point at, const std::string& text,
                                             const std::string& current) {
  container_->add(sprite(mark), {.at = at, .anchor = anchor::kRight});
  const auto line = container_->add(dialogText(text, 28), {.at = at + Point{8, 0}, .anchor = anchor::kLeft});
  if (!current.empty()) {
    container_->add(util::GetZyLabel(26, current, kGreen),
                    {.at = {line->x() + line->width(), at.y}, .anchor = anchor::kLeft});
  }
}

void LMVInvitedActivationDialog::initSucceedView() {
  container_->add(sprite("icon/icon_activate_exp_succeed.png"), {.at = {125, 280}});
  container_->add(dialogText("恭喜您成功激活红包口令，", 32), {.at = {220, 388}, .anchor = anchor::kLeft});
  container_->add(dialogText("快去邀请好友一起来玩！", 32), {.at = {220, 352}, .anchor = anchor::kLeft});
  container_->add(util::GetZyLabel(28, fmt::format("当前邀请等级{}", info_.level), kTitle),
                  {.at = {220, 200}, .anchor = anchor::kLeft});
  container_->add(util::GetZyLabel(28, "提升邀请等级拥有更多奖励", kTitle),
                  {.at = {220, 168}, .anchor = anchor::kLeft});
  container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", {468, 102}), {.at = {446, 278}});
  addMarkLine("icon/icon_activate_mark_succeed.png", {260, 302},
              fmt::format("好友玩游戏，获得{}游戏豆", config::getCalculateMoney(info_.gamereward)), "");
  addMarkLine("icon/icon_activate_mark_succeed.png", {260, 255},
              fmt::format("好友充值，获得{}倍兑换券奖励", info_.costreward), "");
  // Without sharing the success view has no button of its own, since inviting is all it would
  // offer.
  if (profile::isShareEnabled()) {
    container_->add(button(kYellowButton, "去邀请", Click::silent([this] { onMenuClick(kInvite); })), {.at = midX(90)});
  }
}

void LMVInvitedActivationDialog::initFailedView() {
  container_->add(sprite("icon/icon_activate_exp_failed.png"), {.at = {125, 280}});
  container_->add(dialogText("您未满足激活条件：", 32), {.at = {220, 368}, .anchor = anchor::kLeft});
  // The sentence's two lines part before 红包, not inside it.
  container_->add(util::GetZyLabel(28, "以上条件满足任意一个即可激活", kTitle),
                  {.at = {220, 200}, .anchor = anchor::kLeft});
  container_->add(util::GetZyLabel(28, "红包口令", kTitle), {.at = {220, 168}, .anchor = anchor::kLeft});
  container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", {448, 102}), {.at = {436, 278}});
  // Each condition is listed with the player's present figure beside the required one; meeting
  // either is enough, as the sentence below them says.
  addMarkLine("icon/icon_activate_mark_failed.png", {260, 302}, fmt::format("游戏局数{}局", info_.needgame),
              fmt::format("（当前{}局）", info_.game));
  addMarkLine("icon/icon_activate_mark_failed.png", {260, 255}, fmt::format("累计充值金额>{}元", info_.needtotalcost),
              fmt::format("（当前{}元）", info_.totalcost));
  container_->add(button(kBlueButton, "去玩游戏", Click::silent([this] { onMenuClick(kPlay); })),
                  {.at = midX(90, -138)});
  container_->add(button(kYellowButton, "去充值", Click::silent([this] { onMenuClick(kPay); })), {.at = midX(90, 138)});
}

void LMVInvitedActivationDialog::onMenuClick(Type type) {
  playClickSound();
  switch (type) {
    case kPlay:
      // Offline the dialog stays open, so the player can press again later.
      if (!lobby::checkOnline()) return;
      // The room type is sent before the scene change, so that it has been announced by the time
      // the room level scene is asked for.
      dispatchEvent(EVT_PICK_ROOM_TYPE, ROOMTYPE::kMatched);
      dispatchEvent(EVT_SCENE_CHANGE, SCENE::kRoomLevel);
      return close();
    case kPay:
      dispatchEvent(EVT_GET_SHOPINFO, 0);
      return close();
    case kInvite:
      // Unlike the other two choices, inviting leaves the dialog open.
      return shareOwnCode();
  }
}

// The records are copied in the initialiser list because leftView and rightView print from them.
// The layer covers the whole stage, with the card on a panel of its own, so touches beside the
// card arrive here too.
LMVInvitedRewardDialog::LMVInvitedRewardDialog()
    : info_(invited().getInvitedInfo()), me_(lobby::users().getMyDisplayedInfo()) {
  setSize(stage().size());
  panel_ = add(Node::create(), {.at = {width() / 2, height() / 2 - 20}});
  panel_->setSize({1084, 587});
  panel_->setAnchor(anchor::kCentre);
  leftView();
  rightView();
  onBackKey(*this, [this] {
    // While closing is barred the back key does nothing; otherwise it closes without the click
    // sound.
    if (!unCanClose_) onClose(false);
  });
}

void LMVInvitedRewardDialog::leftView() {
  panel_->add(sprite("bg/bg_invite_share.png"), {.at = panel_->centre()});
  panel_->add(util::GetScale9Sprite("bg/bg_invited_award.png", {390, 115}, {0, 30, 390, 5}), {.at = {274, 265}});
  panel_->add(util::GetScale9Sprite("bg/bg_invited_award.png", {390, 70}, {0, 30, 390, 5}), {.at = {274, 160}});
  const auto head = panel_->add(LMVHead::create(me_.faceId, me_.avatarUrl, {83, 83}),
                                {.at = {274, 448}, .anchor = anchor::kCentre, .z = 1});
  // The head is made 83 wide and enlarged by 150 / 83, about 1.8, to match the 150 wide frame
  // placed around it.
  head->setScale(150 / 83.f);
  panel_->add(util::GetScale9Sprite("bg/bg_invited_head.png", {150, 150}, {25, 25, 2, 2}), {.at = {274, 446}});
  panel_->add(util::GetZyLabel(32, me_.nickname, kCardText), {.at = {274, 352}});
  panel_->add(util::GetZyLabel(32, "领取奖励：", kCardText), {.at = {115, 261}, .anchor = anchor::kLeft});
  panel_->add(sprite("icon/prop_2001.png"), {.at = {290, 290}, .scale = 0.5f});
  panel_->add(styledLabel("fonts/fnt_lmv_19.fnt", config::getCalculateMoney(info_.rewardedticket)),
              {.at = {338, 290}, .anchor = anchor::kLeft});
  panel_->add(sprite("icon/icon_money_small.png"), {.at = {290, 238}});
  panel_->add(styledLabel("fonts/fnt_lmv_19.fnt", config::getCalculateMoney(info_.rewardedmoney)),
              {.at = {338, 238}, .anchor = anchor::kLeft});
  panel_->add(util::GetZyLabel(32, "推荐人数：", kCardText), {.at = {115, 157}, .anchor = anchor::kLeft});
  panel_->add(sprite("icon/icon_people_num.png"), {.at = {290, 157}});
  panel_->add(styledLabel("fonts/fnt_lmv_19.fnt", config::getCalculateMoney(info_.num)),
              {.at = {338, 157}, .anchor = anchor::kLeft});
  if (profile::isShareEnabled()) {
    panel_->add(button(kYellowButton, "分  享", Click::silent([this] { onMenuShare(); })), {.at = {272, 75}});
  }
}

void LMVInvitedRewardDialog::rightView() {
  // Created hidden; onShareShot shows it only while the picture is being taken.
  hint_ =
      panel_->add(util::GetZyLabel(26, "长按识别二维码，一起领红包", kCardText), {.at = {755, 482}, .visible = false});
  // Stays null when sharing is disabled, and a null from the QR helper is handled by the same
  // fallback.
  const NodePtr code =
      profile::isShareEnabled() ? util::GetQRNodeWithIcon(app->onlineParams().getDynamicRedirectLink()) : nullptr;
  if (code) {
    // Scales a code of any size to 300 across: a width of 150 gives 2. The lower bound of 1 avoids
    // a division by zero if the node has no width.
    code->setScale(300 / std::max(1.f, code->width()));
    panel_->add(code, {.at = {755, 315}, .anchor = anchor::kCentre, .name = "qr"});
  } else {
    // onShareShot shows the hint whether or not there is a code, so its text is emptied here;
    // otherwise it would speak of a QR code that is not on the card.
    static_cast<Label&>(*hint_).setText("");
    const auto face = panel_->add(sprite("face/face_lmv_15.png"), {.at = {755, 315}});
    face->setScale(300 / std::max(1.f, face->width()));
  }
  panel_->add(util::GetZyLabel(28, "记得填写我的红包口令哦", kCardText), {.at = {755, 140}});
  panel_->add(sprite("icon/icon_red_bag.png"), {.at = {692, 95}});
  panel_->add(styledLabel("fonts/fnt_lmv_19.fnt", std::to_string(me_.userId)),
              {.at = {729, 95}, .anchor = anchor::kLeft});
  close_ = panel_->add(LMVLabelButton::createClickedGrayButton("button/btn_invited_close.png",
                                                               Click::silent([this] { onClose(true); }), 30),
                       {.at = {panel_->width() - 83, panel_->height() - 55}, .anchor = anchor::kLeft, .name = "close"});
}

// Bars or allows closing by back key and by a touch beside the card, and hides the close button to
// match. The button comes from rightView, so it exists once the constructor is done.
void LMVInvitedRewardDialog::setUnCanClose(bool unCanClose) {
  unCanClose_ = unCanClose;
  close_->setVisible(!unCanClose);
}

// The card is shared as a picture, with the hint to the QR code in place of the close button.
void LMVInvitedRewardDialog::onMenuShare() {
  reportClick("红包界面-点击分享");
  playClickSound();
  auto& share = LMVShareLayer::getInstance();
  share.setContentType(kRedPacketCodeText);
  // The callback holds the dialog weakly and locks it on each call, so a state reported after the
  // dialog is gone is ignored. shared_from_this requires the dialog to be owned by a shared_ptr
  // already, so this can't run from the constructor.
  const std::weak_ptr<LMVInvitedRewardDialog> self =
      std::static_pointer_cast<LMVInvitedRewardDialog>(shared_from_this());
  share.showCaptureViewShare(
      {PlatformFunction::kWeChatFriends, PlatformFunction::kQQ}, shared_from_this(), self,
      [self](int state) {
        if (const auto dialog = self.lock()) dialog->onShareShot(state);
      },
      "");
}

// Undoes at the second state what it did at the first, so hint and close button are swapped just
// for the shot. Other states change nothing.
void LMVInvitedRewardDialog::onShareShot(int state) {
  if (state == kShotBegins) {
    hint_->setVisible(true);
    close_->setVisible(false);
  } else if (state == kShotTaken) {
    hint_->setVisible(false);
    close_->setVisible(true);
  }
}

// The sound is for the close button only; the back key and a touch beside the card pass false.
// Removal comes last, after the dialog's own state has been reset.
void LMVInvitedRewardDialog::onClose(bool sound) {
  if (sound) playClickSound();
  setUnCanClose(false);
  resetBackKeyCount();
  removeFromParent();
}

void LMVInvitedRewardDialog::onEnter() {
  Listening::onEnter();
  playOpening(*this, *panel_);
}

bool LMVInvitedRewardDialog::onTouchBegan(const Touch& touch) {
  // The position is converted to the panel's own coordinates, so the test holds wherever the panel
  // stands and at whatever scale. onTouchEnded needs the result.
  touchBeganInside_ = Rect({}, panel_->size()).contains(panel_->toLocal(touch.position));
  return true;
}

void LMVInvitedRewardDialog::onTouchEnded(const Touch& touch) {
  // A touch closes the card only if it also began outside it, so a drag that starts on the card
  // and ends beside it leaves it open.
  if (touchBeganInside_ || !isBlankTouch(touch, *panel_) || unCanClose_) return;
  onClose(false);
}

}  // namespace quorvel
