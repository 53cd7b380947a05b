#include "features/account/real_name/real_name_dialogs.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/util/settings.h"
#include "app/util/text.h"
#include "engine/base/clock.h"
#include "engine/base/scheduler.h"
#include "engine/controls/edit_box.h"
#include "engine/text/label.h"
#include "features/account/real_name/gapped_text.h"
#include "model/auto_pop_model.h"
#include "model/experience_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/user_model.h"
#include "net/socket/connect_proxy.h"

namespace quorvel {

// Heights of the rows. With the allowance's notice above them, they close up.
struct FormRows {
  const char* intro;
  float textLeft, introTop, introSize, introWidth, noteY, nameY, idY, submitY, linkY;
  float fieldShift = 0;  // of the captions and fields, from the form's usual place
};

namespace {

using util::GetZyLabel;

constexpr Colour kLinkGreen{28, 161, 81};
constexpr const char* kCountdownTimer = "updateExperienceTime";
constexpr const char* kNoTimeLeft = "当前体验模式时间已达上限";
constexpr const char* kMustRegister = "完成实名认证才能进入游戏！";
constexpr int kOwnerOfLaterLogin = 0;  // the address of this owns the login bar's timer, which outlives the form

struct FormLayout {
  Size size;
  float noteSize, labelSize, fieldX;
  Size field;
};
constexpr FormLayout kLandscapeForm{{915, 642}, 28, 32, 300, {460, 70}};
constexpr FormLayout kPortraitForm{{622, 665}, 22, 31, 215, {360, 66}};

constexpr const char* kIntro =
    "您的账号尚未实名认证，根据国家法律法规要求，"
    "未进行实名认证的以及实名认证未满18周岁的用户将无法进行游戏，请您如实填写。";
// Upright the sentence breaks between words, at 24 in three lines: wrapped at the width, "周岁" or "要求" came apart,
// and at 525 its last character stood alone on a fourth line.
constexpr const char* kIntroUpright =
    "您的账号尚未实名认证，根据国家法律法规要求，\n"
    "未进行实名认证的以及实名认证未满18周岁的\n"
    "用户将无法进行游戏，请您如实填写。";

// The sentence stands some 24 under the roof (lying down its foot is at 569, upright the banner's at 582).
constexpr FormRows kLandscapeRows{kIntro, 120, 545, 32, 680, 402, 330, 235, 95, 28};
constexpr FormRows kPortraitRows{kIntroUpright, 50, 558, 24, 550, 440, 350, 255, 110, 40};
constexpr FormRows kLandscapeAllowanceRows{kIntro, 60, 350, 24, 795, 270, 210, 132, 66, 14};
constexpr FormRows kPortraitAllowanceRows{kIntro, 40, 382, 20, 545, 290, 234, 156, 80, 26};
// Upright the allowance's notice takes a frame 120 taller, when it is known in time, so that the rows keep their room.
constexpr Size kTallFrame{622, 785};
constexpr FormRows kTallAllowanceRows{kIntro, 40, 445, 22, 545, 325, 262, 182, 100, 38};
// Lying down the allowance's notice takes a frame 125 wider, so that it and the rows fit under the roof.
constexpr Size kWideFrame{1040, 642};
constexpr FormRows kWideAllowanceRows{kIntro, 60, 396, 22, 920, 326, 270, 192, 112, 45, 62};
struct NoticePlace {
  Point topLeft;
  float width, size, captionY;
};
constexpr NoticePlace kLandscapeNotice{{60, 565}, 795, 26, 375};
constexpr NoticePlace kPortraitNotice{{40, 572}, 545, 21, 402};
constexpr NoticePlace kTallNotice{{40, 690}, 545, 21, 470};
constexpr NoticePlace kWideNotice{{60, 555}, 920, 22, 415};

LMVUserModel& users() { return getModel<LMVUserModel>(); }
LMVExperienceModel& experience() { return getModel<LMVExperienceModel>(); }
LMVRemoteModel& remote() { return getModel<LMVRemoteModel>(); }
bool loggedIn() { return getModel<LMVLocalStorageModel>().isLoggedIn; }

std::string minutesAndSeconds(int seconds) { return fmt::format("{}分{}秒", seconds / 60 % 60, seconds % 60); }

// A purchase that waited for the real-name step goes on.
void resumePurchase() {
  const KKREALNAMEDATA data = remote().getRealNameData();
  if (!data.closeByBuy) return;
  dispatchEvent(NTF_SHOP_MOREPAYMENT_CLOSE_REALNAME,
                {.productid = data.productid, .closeByBuy = data.closeByBuy, .quickBuy = data.quickBuy});
}

// No allowance is left: the login ends, and the player starts again from the bar.
void endLogin() {
  app->connectProxy().CloseConnect();
  if (currentScene() != SCENE::kHall) {
    dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall);
    scheduler().once(&kOwnerOfLaterLogin, "switchLogin", 0.5f, [](float) { dispatchEvent(NTF_SWITCH_LOGIN); });
  } else {
    dispatchEvent(NTF_SWITCH_LOGIN);
  }
  toast(kMustRegister);
}

}  // namespace

// The form

void LMVRealnameRegisterDialog::initSize() {
  const FormLayout& layout = oriented(kLandscapeForm, kPortraitForm);
  const bool allowance = plannedKind_ == kFormWithAllowance;
  style_ = {.size = !allowance           ? layout.size
                    : isPortraitLayout() ? kTallFrame
                                         : kWideFrame,
            .frame = isPortraitLayout() ? DialogFrame::kLeaf : DialogFrame::kCommon,
            .title = "实名认证",
            .name = "LMVRealnameRegisterDialog"};
}

void LMVRealnameRegisterDialog::initContent() {
  const FormLayout& layout = oriented(kLandscapeForm, kPortraitForm);
  container_->add(paragraph(kIntro, 32, 0), {.anchor = anchor::kTopLeft, .name = "pLabel1"});

  const KKREALNAMEINFO record = users().getUserRealnameInfo();
  const int level = users().getRealNameLevelPlantform();
  std::string note = "*您填写的信息仅用于实名认证，绝不会移做他用。";
  if (record.state == kRealNameFailed && demandsRealName(level)) note = "*实名认证失败 " + record.description;
  container_->add(GetZyLabel(layout.noteSize, note, kDialogOrange), {.anchor = anchor::kLeft, .name = "pLabel2"});

  const auto addRow = [&](const char* caption, const char* labelName, const char* editName, EditArea area) {
    container_->add(GetZyLabel(layout.labelSize, caption, kDialogBrown), {.anchor = anchor::kRight, .name = labelName});
    container_->add(createEditArea(area), {.anchor = anchor::kLeft, .name = editName});
  };
  addRow("真实姓名:", "userNameLable", "userNameEdit",
         {.size = layout.field,
          .placeholder = "请输入姓名",
          .tag = kNameBox,
          .maxLength = 10,
          .icon = "icon/icon_realname_name.png"});
  addRow("身份证号:", "userPassLable", "userPassEdit",
         {.size = layout.field,
          .placeholder = "请输入身份证号",
          .tag = kIdBox,
          .maxLength = 18,
          .icon = "icon/icon_realname_id.png"});

  container_->add(button(kYellowButton, "提交信息", Click::silent([this] { onAccountResister(); })),
                  {.name = "submit"});
  container_->add(LMVLabelButton::createLabelButton("关于防止未成年沉迷网络游戏的通知", [this] { onExpClick(); },
                                                    kLinkGreen, 22, {.underline = true}),
                  {.name = "policyLink"});
  placeRows(oriented(kLandscapeRows, kPortraitRows));
}

void LMVRealnameRegisterDialog::placeRows(const FormRows& rows) {
  const FormLayout& layout = oriented(kLandscapeForm, kPortraitForm);
  const auto place = [this](const char* name, Point at) {
    if (const NodePtr node = container_->childByName(name)) node->setPosition(at);
  };
  if (const auto intro = container_->childByName<Label>("pLabel1")) {
    intro->setText(rows.intro);
    intro->setFontSize(rows.introSize);
    intro->setMaxLineWidth(rows.introWidth);
  }
  place("pLabel1", {rows.textLeft, rows.introTop});
  place("pLabel2", {rows.textLeft, rows.noteY});
  const float fieldX = layout.fieldX + rows.fieldShift;
  place("userNameLable", {fieldX - 20, rows.nameY});
  place("userNameEdit", {fieldX, rows.nameY});
  place("userPassLable", {fieldX - 20, rows.idY});
  place("userPassEdit", {fieldX, rows.idY});
  place("submit", midX(rows.submitY));
  place("policyLink", midX(rows.linkY));
}

void LMVRealnameRegisterDialog::onEnter() {
  LMVBaseEditDialog::onEnter();
  addEventListener(NTF_CLOSE_REALNAME, [this] { removeFromParent(); });
  addEventListener(NTF_AFTER_SCREEN_CHANGE, [this] {
    setSize(stage().size());
    container_->setPosition(stage().centre());
  });
}

void LMVRealnameRegisterDialog::setType(int kind) {
  type_ = kind;
  if (kind == kFormForRegistration || kind == kFormForUpgrade) style_.name = kCannotClose;
  if (kind == kFormWithAllowance) addAllowanceNotice();
}

void LMVRealnameRegisterDialog::addAllowanceNotice() {
  const bool tall = dialogHeight() >= kTallFrame.height;
  const bool wide = style_.size.width >= kWideFrame.width;
  placeRows(tall   ? kTallAllowanceRows
            : wide ? kWideAllowanceRows
                   : oriented(kLandscapeAllowanceRows, kPortraitAllowanceRows));
  if (const NodePtr submit = container_->childByName("submit")) submit->setScale(0.85f);
  const NoticePlace& place = tall ? kTallNotice : wide ? kWideNotice : oriented(kLandscapeNotice, kPortraitNotice);
  const auto notice = gappedParagraph(
      "亲爱的玩家：\n　　您的游戏账号　　　　　　　，根据国家法律法规要求，未进行实名认证的用户在15天内只能以体验模式进"
      "行 "
      "　　的游戏体验，达到时间将不能继续游戏。为了您更好的游戏体验，建议您进行实名认证。（未实名认证以及实名认证未满18"
      "周"
      "岁的用户将无法进行游戏 ）",
      {"未完成实名认证", "1小时"}, place.size, place.width, 2);
  container_->add(notice, {.at = place.topLeft, .anchor = anchor::kTopLeft});
  allowanceCaption_ = container_->add(GetZyLabel(place.size, "当前体验游戏剩余时间：", kDialogBrown),
                                      {.at = Point{place.topLeft.x, place.captionY}, .anchor = anchor::kLeft});
  countdown_ = container_->add(
      GetZyLabel(place.size, "", kDialogOrange),
      {.at = allowanceCaption_->position() + Point{allowanceCaption_->width(), 0}, .anchor = anchor::kLeft});
  setExpienceTime();
}

void LMVRealnameRegisterDialog::setExpienceTime() {
  const int left = experience().getCurLeftTime();
  stopTimer(kCountdownTimer);
  if (left < 1) {
    allowanceCaption_->setText(kNoTimeLeft);
    countdown_->setVisible(false);
    return;
  }
  countdown_->setText(minutesAndSeconds(left));
  every(kCountdownTimer, 1, [this](float) { updateExperienceTime(); });
}

void LMVRealnameRegisterDialog::updateExperienceTime() {
  if (loggedIn() && !remote().getIsOnline()) return;
  const int left = experience().getCurLeftTime();
  countdown_->setText(minutesAndSeconds(std::max(left, 0)));
  if (left > 0) return;
  stopTimer(kCountdownTimer);
  allowanceCaption_->setText(kNoTimeLeft);
  countdown_->setVisible(false);
}

void LMVRealnameRegisterDialog::updateEditBoxInput(int tag, const std::string& text) {
  if (tag != kIdBox) return;
  std::string upper = text;
  for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  if (upper != text) getEditBox(kIdBox)->setText(upper);
}

void LMVRealnameRegisterDialog::onAccountResister() {
  const std::string name = editText(kNameBox);
  playClickSound();
  if (!IsInChinese(name)) return toast("姓名必须全是汉字");
  std::string id = editText(kIdBox);
  for (char& c : id) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  if (!IsValidId(id)) return toast("身份证号不合法");

  const NodePtr alive = shared_from_this();
  const Registration registration{
      .mobile = users().getUpgradeOrRegisterPhone(), .authcode = users().getAuthCode(), .sId = id, .name = name};
  if (type_ == kFormForRegistration) {
    dispatchEvent(EVT_ACCOUNT_RESISTER, registration);
  } else if (type_ == kFormForUpgrade) {
    dispatchEvent(EVT_GUEST_ACCOUNT_UP, registration);
  } else {
    dispatchEvent(EVT_REALNAME_COMMIT, {.name = name, .idCard = id});
  }
  removeFromParent();
}

void LMVRealnameRegisterDialog::onExpClick() { dispatchEvent(EVT_SHOW_WEBVIEW_UNTURNED, REALNAME_POLICY_URL); }

void LMVRealnameRegisterDialog::closeAttch() {
  if (type_ == kFormForRegistration || type_ == kFormForUpgrade) return dispatchEvent(EVT_REALNAME_CLOSE_TIP, type_);
  const KKREALNAMEINFO record = users().getUserRealnameInfo();
  const int level = users().getRealNameLevelPlantform();
  if (demandsRealName(level) && level != kRealNameAllowanceLevel) {
    dispatchEvent(EVT_DO_LOGIN_V2);
  } else if (level == kRealNameAllowanceLevel && (record.state == kRealNameUnknown || record.needsRegistration())) {
    if (!experience().isOpenEnable()) {
      toast(kMustRegister);
      return dispatchEvent(NTF_SWITCH_LOGIN);
    }
    if (experience().getCurLeftTime() <= 0) return endLogin();
    dispatchEvent(EVT_DO_LOGIN_V2);
  }
  if (currentScene() == SCENE::kGame && users().getBankRupt()) dispatchEvent(NTF_GAME_BANKRUPMONEY);
  if (currentScene() == SCENE::kHall && level == 0) getModel<LMVAutoPopModel>().doNextAutoPopPanel();
  resumePurchase();
  dispatchEvent(EVT_FORGET_SHORTAGE);
}

// The status page

std::string LMVRealnameDialog::maskedName(const std::string& name) {
  return name.size() <= 3 ? "**" : name.substr(0, 3) + "**";
}

std::string LMVRealnameDialog::maskedId(const std::string& id) {
  if (id.size() <= 3) return "**********";
  const std::size_t ends = std::min<std::size_t>(4, id.size() / 2);
  return id.substr(0, ends) + "**********" + id.substr(id.size() - ends);
}

std::optional<std::pair<int, int>> LMVRealnameDialog::expectedDate(const std::string& refreshTime) {
  std::tm local{};
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  if (std::sscanf(refreshTime.c_str(), "%d-%d-%d %d:%d:%d%c", &year, &month, &day, &hour, &minute, &second, &tail) !=
          6 ||
      month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) {
    return std::nullopt;
  }
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // As UTC first; the zone's offset at that moment then gives the real instant.
  const std::int64_t asUtc = timegm(&local);
  const std::int64_t instant = asUtc - theClock().utcOffset(asUtc) + 86'400;
  const std::tm next = theClock().localTime(instant);
  return std::pair{next.tm_mon + 1, next.tm_mday};
}

void LMVRealnameDialog::initSize() {
  style_ = {.size = oriented(Size{791, 579}, Size{618, 579}),
            .frame = DialogFrame::kLeaf,
            .title = "实名认证",
            .name = "LMVRealnameDialog"};
}

void LMVRealnameDialog::initContent() { container_->add(sprite("bg/bg_realname.png"), {.at = midX(370, -4)}); }

void LMVRealnameDialog::initInfo(int state) {
  struct Look {
    const char* icon;
    const char* words;
  };
  const KKREALNAMEINFO record = getModel<LMVUserModel>().getUserRealnameInfo();
  const float lineX = oriented(177.f, 90.f);
  const auto addMasks = [&](float nameY, float idY, float size) {
    container_->add(GetZyLabel(size, fmt::format("姓　名:{}", maskedName(record.name)), kDialogBrown),
                    {.at = Point{lineX, nameY}, .anchor = anchor::kBottomLeft});
    container_->add(GetZyLabel(size, fmt::format("身份证:{}", maskedId(record.idNumber)), kDialogBrown),
                    {.at = Point{lineX, idY}, .anchor = anchor::kBottomLeft});
  };
  const auto addLook = [&](const Look& look) {
    container_->add(sprite(look.icon), {.at = midX(392, -4)});
    container_->add(sprite(look.words), {.at = midX(320, -4)});
  };
  switch (state) {
    case kRealNameUnderReview:
      addLook({"icon/icon_realname_begin.png", "txt/txt_realname_begin.png"});
      if (const auto date = expectedDate(record.refreshTime)) {
        container_->add(GetZyLabel(32, fmt::format("（预计{}月{}日后完成）", date->first, date->second), kDialogOrange),
                        {.at = midX(244, -4)});
      }
      return addMasks(165, 105, 36);
    case kRealNameRegistered:
      addLook({"icon/icon_realname_success.png", "txt/txt_realname_success.png"});
      return addMasks(165, 105, 36);
    case kRealNameFailed:
      addLook({"icon/icon_realname_failed.png", "txt/txt_realname_failed.png"});
      container_->add(GetZyLabel(30, fmt::format("（{}）", record.description), kDialogOrange), {.at = midX(260, -4)});
      addMasks(194, 144, 30);
      // Midway between the id line and the panel's foot: at 96 the 88 high button stood 4 under the line.
      container_->add(button(kBigYellowButton, "重新认证", Click::silent([this] { onButtonClick(); })),
                      {.at = midX(82)});
      return;
    default:
      return;
  }
}

void LMVRealnameDialog::onClose() {
  playClickSound();
  setUnCanClose(false);
  if (currentScene() == SCENE::kHall) dispatchEvent(NTF_RESET_CLICK_PRESSKEYBACK_NUMS);
  close();
}

void LMVRealnameDialog::closeAttch() {
  if (currentScene() == SCENE::kHall) getModel<LMVAutoPopModel>().doNextAutoPopPanel();
  if (currentScene() == SCENE::kGame) {
    const PKROOM room = getModel<LMVRoomModel>().getRoomInfo(getModel<LMVRoomModel>().getCurrentRoomId());
    const bool short_ = users().getBankRupt() || users().getMyDisplayedInfo().money < room.money_min;
    if (short_)
      openBuy_ ? dispatchEvent(NTF_GAME_BANKRUPTCY, remote().getShowBankRup()) : dispatchEvent(NTF_GAME_BANKRUPMONEY);
    if (remote().getShowWinLess() && appModel->getRoomType() == ROOMTYPE::kMatched) dispatchEvent(NTF_GAME_WINLESS);
  }
  resumePurchase();
}

void LMVRealnameDialog::onButtonClick() {
  const NodePtr alive = shared_from_this();
  dispatchEvent(EVT_REALNAME_REGISTER, std::nullopt);
  playClickSound();
  removeFromParent();
}

}  // namespace quorvel
