/*
 * Builds the account dialogs: the login, the registration or upgrade by mobile number, and two
 * prompts. initSize() picks frame and title, and initContent() adds the controls, at places that
 * the two larger dialogs take from a layout table for the orientation. Input is checked here, but
 * logging in, requesting a code and moving to another dialog are left to whoever handles the
 * dispatched events. The registration dialog also listens for an event itself, which starts the
 * countdown on its code button.
 */
#include "features/account/login/account_dialogs.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "engine/controls/edit_box.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "model/local_storage_model.h"

namespace quorvel {
namespace {

using util::GetZyLabel;

// The tables below hold places within these frames, with y growing upwards, so a new frame size
// calls for new places.
constexpr Size kLandscapeFrame{908, 636};
constexpr Size kPortraitFrame{622, 665};
constexpr Colour kLinkRed{200, 70, 40};
constexpr Colour kWeChatGreen{69, 157, 56};
constexpr int kCountdownSeconds = 60;
// The timer is started and stopped by this name, so onTimeClick() and updateTime() must share it.
constexpr const char* kCountdownTimer = "updateTime";
constexpr float kRegisterAboveY = 256;  // the register link beside the forgot-password link at 200

// The places of the login dialog. The frames are 908 and 622 wide, so the middle is at 454 and 311. Upright, the
// register link shares a line with the WeChat login, or stands alone right of the middle; across, it rises above the
// forgot-password link at 200 when it moves right.
struct LoginLayout {
  Size field;
  float gap;  // between a caption and its field
  Point account, password;
  bool forgotLink;
  Point forgot, registerBesideWeChat, registerAlone, weChat;
};
constexpr LoginLayout kLandscapeLogin{.field = {428, 62},
                                      .gap = 15,
                                      .account = {318, 395},
                                      .password = {318, 310},
                                      .forgotLink = true,
                                      .forgot = {615, 200},
                                      .registerBesideWeChat = {454, 231},
                                      .registerAlone = {684, kRegisterAboveY},
                                      .weChat = {713, 111}};
// Gives no place for the forgot-password link, which initContent() leaves out when forgotLink is
// false.
constexpr LoginLayout kPortraitLogin{.field = {382, 62},
                                     .gap = 5,
                                     .account = {188, 406},
                                     .password = {188, 312},
                                     .forgotLink = false,
                                     .registerBesideWeChat = {181, 225},
                                     .registerAlone = {461, 225},
                                     .weChat = {441, 225}};

// The places of the registration and upgrade dialog. Across, the agreement runs in two lines from the left under the
// fields, with its tick box in front and the bubble under it; upright, it is centred, the tick box on its first line.
struct RegisterLayout {
  // `narrow` is for the code field, which shares its row with the button that requests a code:
  // across, the field ends at 312 + 15 + 300 = 627, and the button is placed at 724.
  Size wide, narrow;
  float codeFontSize;  // upright the code's hint would not fit its narrow field at 35
  float gap;
  Point mobile, password, code;
  // The upgrade has no link at `back` beside its button. Only upright do the two heights differ,
  // 90 and 85.
  float nextY, nextYForUpgrade;
  Point back;
  float agreementSize, linkSize;  // upright two links share a line, which holds them only at 25
  Point tick, bubble, bubbleArrow;
  // Turns the arrow towards the tick box: the bubble hangs under the box across, and stands to its
  // left upright.
  float arrowRotation;
  Point getCode;
  float getCodeScale;
};
constexpr RegisterLayout kLandscapeRegister{.wide = {428, 62},
                                            .narrow = {300, 62},
                                            .codeFontSize = 35,
                                            .gap = 15,
                                            .mobile = {312, 435},
                                            .password = {312, 330},
                                            .code = {312, 235},
                                            .nextY = 85,
                                            .nextYForUpgrade = 85,
                                            .back = {785, 50},
                                            .agreementSize = 25,
                                            .linkSize = 25,
                                            .tick = {47, 200},
                                            .bubble = {64, 118},
                                            .bubbleArrow = {33, 45},
                                            .arrowRotation = -90,
                                            .getCode = {724, 258},
                                            .getCodeScale = 1};
constexpr RegisterLayout kPortraitRegister{.wide = {382, 62},
                                           .narrow = {256, 62},
                                           .codeFontSize = 32,
                                           .gap = 0,
                                           .mobile = {182, 448},
                                           .password = {182, 368},
                                           .code = {182, 288},
                                           .nextY = 90,
                                           .nextYForUpgrade = 85,
                                           .back = {530, 32},
                                           .agreementSize = 28,
                                           .linkSize = 25,
                                           .tick = {208, 245},
                                           .bubble = {110, 245},
                                           .bubbleArrow = {100, 22},
                                           .arrowRotation = 0,
                                           .getCode = {516, 311},
                                           .getCodeScale = 0.8f};

DialogStyle accountStyle(std::string title, std::string name = "basedialog") {
  return {.size = oriented(kLandscapeFrame, kPortraitFrame),
          .frame = oriented(DialogFrame::kCommon, DialogFrame::kLeaf),
          .title = std::move(title),
          .name = std::move(name)};
}

// A reminder in one line, or two in portrait.
void addReminder(Node& container, float width, std::string_view first, std::string_view second, float landscapeY,
                 float landscapeSize, Point portraitFirst, Point portraitSecond) {
  // Upright, each half has its own point and the size is fixed at 26, so the width and the
  // landscape values go unused; across, the halves are joined and centred, and the two points go
  // unused.
  if (isPortraitLayout()) {
    container.add(GetZyLabel(26, first, kDialogOrange), {.at = portraitFirst, .anchor = anchor::kLeft});
    container.add(GetZyLabel(26, second, kDialogOrange), {.at = portraitSecond, .anchor = anchor::kLeft});
  } else {
    container.add(GetZyLabel(landscapeSize, fmt::format("{}{}", first, second), kDialogOrange),
                  {.at = Point{width / 2, landscapeY}});
  }
}

NodePtr textLink(std::string_view text, float size, Colour colour, Click click) {
  return LMVLabelButton::createLabelButton(text, std::move(click), colour, size, {});
}

}  // namespace

// The account login

void LMVAccountLoginDialog::initSize() { style_ = accountStyle("账号登录", kName); }

void LMVAccountLoginDialog::initContent() {
  const LoginLayout& layout = oriented(kLandscapeLogin, kPortraitLogin);
  addReminder(*container_, dialogWidth(), "Kestu旗下其他游戏的账号，", "可直接在此登录，无需重新注册", 502, 30,
              {45, 546}, {45, 498});
  const Size area = layout.field;
  // Both parts of a row hang on one point: the caption ends there, and the field starts `gap`
  // further right and 10 lower. Across, the account caption ends at (318, 395) and its field
  // starts at (333, 385).
  const auto addRow = [&](std::string_view caption, Point at, EditArea field) {
    container_->add(GetZyLabel(36, caption, kDialogBrown), {.at = at, .anchor = anchor::kBottomRight});
    container_->add(createEditArea(field), {.at = Point{at.x + layout.gap, at.y - 10}, .anchor = anchor::kBottomLeft});
  };
  addRow("账　号：", layout.account,
         {.size = area,
          .placeholder = "请输入账号",
          .tag = kAccountBox,
          .maxLength = 18,
          .icon = "icon/icon_dialog_username.png",
          .fontSize = 35});
  addRow("密　码：", layout.password,
         {.size = area,
          .placeholder = "请输入密码",
          .tag = kPasswordBox,
          .maxLength = 16,
          .icon = "icon/icon_dialog_password.png",
          .password = true,
          .fontSize = 35});

  LMVLocalStorageModel& storage = getModel<LMVLocalStorageModel>();
  // The boxes must exist by now, as they are found by the tags given in the rows above.
  if (storage.hasRecordLogin()) {
    getEditBox(kAccountBox)->setText(storage.getRecordUserName());
    getEditBox(kPasswordBox)->setText(storage.getRecordPassword());
  }

  // Goes through onAccountLogin() rather than straight to submit(), so that the press is noted for
  // finishEditBoxInput(). The handler plays the click sound itself.
  container_->add(button(kYellowButton, "登 录", Click::silent([this] {
                           playClickSound();
                           onAccountLogin();
                         })),
                  {.at = midX(111), .tag = 1});
  if (layout.forgotLink) {
    container_->add(textLink("忘记密码？", 35, kDialogBrown, [] { dispatchEvent(NTF_ACCOUNT_LOSEPASSWOED); }),
                    {.at = layout.forgot, .tag = 2});
  }
  // Worked out before the register link is added, because that link's place depends on it. The
  // WeChat login is not offered when the stored login type is already WeChat.
  const bool weChat =
      !profile::isCustomizedVersion() && PlatformFunction::isInstallWeChat() && storage.getLoginType() != kLoginWeChat;
  if (!PlatformFunction::isEmulator()) {
    container_->add(textLink("注册账号", 36, kDialogBrown, [] { dispatchEvent(NTF_ACCOUNT_RESISTER); }),
                    {.at = weChat ? layout.registerBesideWeChat : layout.registerAlone, .tag = 3});
  }
  if (weChat) {
    container_->add(textLink("微信一键登录", 35, kWeChatGreen, [] { dispatchEvent(EVT_WECHAT_LOGIN_AUTH); }),
                    {.at = layout.weChat, .tag = 4});
  }
}

void LMVAccountLoginDialog::onAccountLogin() {
  // Raised before submit(), so that an end of editing that follows the press does not send the
  // login a second time; finishEditBoxInput() lowers it again.
  loginPressed_ = true;
  submit();
}

// Shared by the button and the return key. Nothing is dispatched unless both checks pass, and the
// password is not checked once the account name has failed.
void LMVAccountLoginDialog::submit() {
  const std::string account = editText(kAccountBox);
  const std::string password = editText(kPasswordBox);
  if (!validateUserName(account) || !validatePassword(password)) return;
  dispatchEvent(EVT_COMMON_LOGIN, {.username = account, .password = password});
}

void LMVAccountLoginDialog::beginEditBoxInput(int tag) {
  if (tag == kPasswordBox) finishedEdits_ = 0;
}

// Typing counts as new input, so after a finished editing the return key can submit again even if
// no new begin was reported.
void LMVAccountLoginDialog::updateEditBoxInput(int tag, const std::string&) {
  if (tag == kPasswordBox) finishedEdits_ = 0;
}

// The return key of the password box logs in, once per editing, and not when the button already did.
void LMVAccountLoginDialog::finishEditBoxInput(int tag, const std::string& text) {
  // Beginning sets the count to 0, the first finish submits and raises it to 1, and a second
  // finish without new input does nothing.
  if (tag == kPasswordBox && !text.empty() && !loginPressed_ && finishedEdits_ < 1) submit();
  // Finishing any box counts and lowers the flag; only the password box sets the count back to 0.
  ++finishedEdits_;
  loginPressed_ = false;
}

// Registration and upgrade

LMVAccountResisterDialog::LMVAccountResisterDialog() : LMVAccountResisterDialog(false) {}

// The countdown starts with the event for the dialog's own mode, not with the tap, so the button
// stays enabled until that event comes. The mode must choose the same pair here as in onGetCode().
LMVAccountResisterDialog::LMVAccountResisterDialog(bool upgrade) : upgrade_(upgrade) {
  addEventListener(upgrade ? EVT_GET_CODE_UPGRADE_BACK : EVT_GET_CODE_REGISTER_BACK, [this] { onTimeClick(); });
}

void LMVAccountResisterDialog::initSize() { style_ = accountStyle(upgrade_ ? "升级账号" : "Kestu通行证注册"); }

// Both modes share the fields, the agreement and the code button; only registration has the link
// back to the login. The tap handlers rely on tick_, bubble_ and getCode_, which addAgreement()
// and addGetCode() set here.
void LMVAccountResisterDialog::initContent() {
  const RegisterLayout& layout = oriented(kLandscapeRegister, kPortraitRegister);
  addReminder(*container_, dialogWidth(), "其他游戏的通行证账号，", "可直接登录，无需重新注册", 524, 26, {45, 567},
              {45, 532});
  const Size wide = layout.wide;
  const Size narrow = layout.narrow;
  const auto addRow = [&](std::string_view caption, Point at, EditArea field) {
    container_->add(GetZyLabel(36, caption, kDialogBrown), {.at = at, .anchor = anchor::kBottomRight});
    container_->add(createEditArea(field), {.at = Point{at.x + layout.gap, at.y - 10}, .anchor = anchor::kBottomLeft});
  };
  addRow("手机号：", layout.mobile,
         {.size = wide,
          .placeholder = "请输入手机号",
          .tag = kMobileBox,
          .maxLength = 18,
          .icon = "icon/icon_dialog_username.png",
          .fontSize = 35});
  addRow("密　码：", layout.password,
         {.size = wide,
          .placeholder = "6-16位数字或字母",
          .tag = kPasswordBox,
          .maxLength = 16,
          .icon = "icon/icon_dialog_password.png",
          .password = true,
          .fontSize = 35});
  addRow("验证码：", layout.code,
         {.size = narrow,
          .placeholder = "请输入验证码",
          .tag = kCodeBox,
          .maxLength = 8,
          .icon = "icon/icon_dialog_code.png",
          .fontSize = layout.codeFontSize});
  addAgreement();
  addGetCode();

  container_->add(button(kBigYellowButton, "下一步", [this] { onAccountResister(); }),
                  {.at = midX(upgrade_ ? layout.nextYForUpgrade : layout.nextY), .tag = 1});
  if (!upgrade_) {
    // Upright at 30, not 34, beside the button: at 34 its first character lay on the button's end.
    container_->add(textLink("返回登录", oriented(36.f, 30.f), kDialogOrange, [] { dispatchEvent(NTF_ACCOUNT_LOGIN); }),
                    {.at = layout.back, .anchor = anchor::kBottom, .tag = 2});
  }
}

// Across, the sentence is put together from labels and links placed one after another. Upright,
// each part has a fixed place: two links 143 to either side of the middle, and the longest alone
// on the line above them.
void LMVAccountResisterDialog::addAgreement() {
  const RegisterLayout& layout = oriented(kLandscapeRegister, kPortraitRegister);
  const float size = layout.agreementSize;
  const auto link = [size = layout.linkSize](std::string_view text, void (*open)(), int /*tag*/) {
    return textLink(text, size, kLinkRed, open);
  };
  if (isPortraitLayout()) {
    container_->add(GetZyLabel(28, "我已阅读并同意", kDialogBrown), {.at = Point{230, 245}, .anchor = anchor::kLeft});
    container_->add(link("Kestu游戏用户服务协议", PlatformFunction::showPrivacyAgreement, 4),
                    {.at = midX(164, -143), .tag = 4});
    container_->add(link("Kestu游戏隐私保护指引", PlatformFunction::showPrivacyGuide, 5),
                    {.at = midX(164, 143), .tag = 5});
    container_->add(link("Kestu游戏未成年隐私保护指引", PlatformFunction::showPrivacyGuideChildren, 6),
                    {.at = midX(204), .tag = 6});
  } else {
    // The pen position: each piece starts 8 after the end of the one before, so the calls must
    // stay in reading order. A piece 175 wide at 75 puts the next at 258.
    float x = 75;
    const auto inLine = [&](NodePtr node, float y) {
      container_->add(node, {.at = Point{x, y}, .anchor = anchor::kLeft});
      x += node->width() + 8;
    };
    inLine(GetZyLabel(size, "我已阅读并同意", kDialogBrown), 202);
    inLine(link("Kestu游戏用户服务协议", PlatformFunction::showPrivacyAgreement, 4), 200);
    inLine(GetZyLabel(size, "和", kDialogBrown), 202);
    inLine(link("Kestu游戏隐私保护指引", PlatformFunction::showPrivacyGuide, 5), 200);
    // The second line starts again at the left edge, 42 below the first.
    x = 75;
    inLine(GetZyLabel(size, "和", kDialogBrown), 160);
    inLine(link("Kestu游戏未成年隐私保护指引", PlatformFunction::showPrivacyGuideChildren, 6), 158);
  }

  const auto box = sprite("button/btn_user_sex.png");
  // The sprite's visibility is the only record of consent, and onAccountResister() reads it. It
  // starts hidden, so the user has to tick the box.
  tick_ = box->add(sprite("icon/icon_cancel.png"), {.at = box->centre(), .visible = false});
  container_->add(button(box, Click::silent([this] { onTouchEventListener(); }), kTouchMargin / 2),
                  {.at = layout.tick});
  bubble_ =
      container_->add(util::GetScale9Sprite("bg/bg_gouxuan.png", {100, 45}, {18, 18, 1, 1}), {.at = layout.bubble});
  // The arrow sits on the edge of the 100 by 45 bubble that faces the box: the top across, at y
  // 45, and the right end upright, at x 100.
  bubble_->add(sprite("bg/bg_gouxuan2.png"), {.at = layout.bubbleArrow, .anchor = anchor::kLeft})
      ->setRotation(layout.arrowRotation);
  bubble_->add(GetZyLabel(22, "请勾选"), {.at = bubble_->centre()});
}

// Both captions lie at the same place on the button, with one shown at a time. updateTime() finds
// them by the names "GetCode" and "Time" and changes nothing unless it finds both, so a new name
// has to be used there too.
void LMVAccountResisterDialog::addGetCode() {
  const auto look = sprite("button/btn_getcode.png");
  look->add(styledLabel("fonts/fnt_lmv_28.fnt", "获取验证码"),
            {.at = look->centre() + Point{4, 2}, .scale = 0.7f, .name = "GetCode"});
  look->add(styledLabel("fonts/fnt_lmv_28.fnt", "60"),
            {.at = look->centre() + Point{4, 2}, .scale = 0.7f, .name = "Time", .visible = false});
  const RegisterLayout& layout = oriented(kLandscapeRegister, kPortraitRegister);
  getCode_ = container_->add(button(look, Click::silent([this] { onGetCode(); })),
                             {.at = layout.getCode, .scale = layout.getCodeScale});
}

void LMVAccountResisterDialog::onTouchEventListener() {
  playClickSound();
  // Set before the tick changes, from its old state: the first tap hides the bubble and shows the
  // tick. In the other order both would appear and vanish together.
  bubble_->setVisible(tick_->isVisible());
  tick_->setVisible(!tick_->isVisible());
}

// Asks only for a valid mobile number; the password and the tick are not looked at until
// onAccountResister().
void LMVAccountResisterDialog::onGetCode() {
  playClickSound();
  const std::string mobile = editText(kMobileBox);
  if (!validateTelNum(mobile)) return;
  dispatchEvent(upgrade_ ? EVT_GET_CODE_UPGRADE : EVT_GET_CODE_REGISTER, mobile);
}

// Keeps the button disabled for 60 ticks of one second. The caption changes only at the first
// tick, so the first number shown is 59 and the label's initial "60" is never seen.
void LMVAccountResisterDialog::onTimeClick() {
  countdown_ = kCountdownSeconds;
  getCode_->setEnabled(false);
  // Stops a countdown still running, so that two timers never lower the same counter.
  stopTimer(kCountdownTimer);
  every(kCountdownTimer, 1, [this](float) { updateTime(); });
}

void LMVAccountResisterDialog::updateTime() {
  --countdown_;
  const NodePtr& look = getCode_->looks().normal;
  const auto time = look ? look->childByName<Label>("Time") : nullptr;
  const NodePtr getCode = look ? look->childByName("GetCode") : nullptr;
  if (!time || !getCode) return;
  // Undoes at 0 what onTimeClick() and the earlier ticks did: the timer, the disabled button and
  // the swapped captions.
  if (countdown_ < 1) {
    stopTimer(kCountdownTimer);
    getCode_->setEnabled(true);
    time->setVisible(false);
    getCode->setVisible(true);
    return;
  }
  getCode->setVisible(false);
  time->setVisible(true);
  time->setText(fmt::format("重新获取{}s", countdown_));
}

// The checks stop at the first failure, in the order tick, mobile number, password, code. Only
// then does a single event carry all three values, and the mode decides whether it asks for a
// registration or an upgrade.
void LMVAccountResisterDialog::onAccountResister() {
  if (!tick_->isVisible()) return toast("请先勾选《用户服务条例》");
  const std::string mobile = editText(kMobileBox);
  const std::string password = editText(kPasswordBox);
  const std::string code = editText(kCodeBox);
  if (!validateTelNum(mobile) || !validatePassword(password) || !validateVerifyCode(code)) return;
  dispatchEvent(upgrade_ ? EVT_VERIFY_UPGRADE : EVT_VERIFY_REGISTER,
                {.mobile = mobile, .password = password, .verifyCode = code});
}

// The two prompts

void LMVAccountUpPromptDialog::initSize() {
  // Both prompts use one size and frame in either orientation, so their places need no layout
  // table.
  style_ = {.size = {670, 438}, .frame = DialogFrame::kLeaf, .title = "升级账号"};
}

void LMVAccountUpPromptDialog::initContent() {
  addLine("您当前为游客账号，升级账号后可完善", 28, {120, 311});
  addLine("个人信息。", 30, {64, 266});
  addLine("升级账号会自动保存当前号游戏记录", 30, {120, 221});
  addLine("和游戏财产。", 30, {64, 176});
  addButton(kYellowButton, "升级账号", midX(92), [] { dispatchEvent(NTF_ACCOUNT_UP); });
}

void LMVDeleteGuestPromptDialog::initSize() {
  style_ = {.size = {670, 438}, .frame = DialogFrame::kLeaf, .title = "提 示"};
}

void LMVDeleteGuestPromptDialog::initContent() {
  addLine("您确定删除本机游客账号记录并切换新", 28, {125, 311});
  addLine("的账号登录吗？", 28, {55, 266});
  addLine("确认将永久丢失目前游客账号的游戏记", 28, {125, 221});
  addLine("录！", 28, {55, 176});
  // Nothing is deleted here: confirming dispatches the same event as the link back from
  // registration.
  addButton(kYellowButton, "确 定", midX(92), [] { dispatchEvent(NTF_ACCOUNT_LOGIN); });
}

}  // namespace quorvel
