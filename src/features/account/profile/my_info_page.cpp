#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/util/faces.h"
#include "app/util/levels.h"
#include "app/util/number_text.h"
#include "app/util/profile.h"
#include "app/util/reader_writer.h"
#include "engine/controls/edit_box.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "features/account/profile/user_center_panel.h"
#include "model/local_storage_model.h"
#include "model/user_model.h"
#include "net/web/image_loader.h"
#include "widgets/currency_panel.h"

namespace quorvel {
namespace {

using namespace config;

using util::GetScale9Sprite;
using util::GetZyLabel;

constexpr const char* kPrivacyKey = "is_open_userinfo";
constexpr const char* kFirstAccountText = "Tarvek定制版用户";
constexpr Colour kGold{255, 197, 73};
constexpr Colour kWinRed{227, 67, 24};
constexpr Colour kLossGreen{0, 128, 28};
constexpr Colour kDrawBlue{25, 142, 185};
constexpr Colour kReviewGreen{0, 126, 0};
constexpr std::array<const char*, 7> kCaptions{"昵　称：", "性　别：", "游戏豆：", "Kestu币：",
                                               "魅力值：", "胜　率：", "积　分："};

struct FieldLayout {
  float captionX, fieldX, firstRow, pitch, textSize;
  Size nameFrame;
  float genderPitch, amountX;
};
constexpr FieldLayout kLandscapeFields{445, 590, 0, 67, 32, {320, 50}, 180, 25};
constexpr FieldLayout kPortraitFields{63, 199.5f, 489, 64, 30, {309, 47}, 140, 5};

// The player's number, the account line and the account buttons beside the face. Lying down, heights are taken from the
// top of the body. Upright the two lines stand higher and the buttons lower than they first did, so that 切换账号
// covers neither line.
struct AccountLayout {
  Point id, account, upgrade, change, single, onlySwitch;
  float buttonScale, onlySwitchScale;
  bool fromTop;
};
constexpr AccountLayout kLandscapeAccount{{205, -80},  {100, -430}, {205, -490}, {205, -585}, {205, -510},
                                          {205, -510}, 1,           1,           true};
constexpr AccountLayout kPortraitAccount{{368, 822}, {368, 784}, {466, 640}, {466, 718}, {368, 651},
                                         {466, 678}, 0.9f,       0.94f,      false};

AccountLayout accountLayout() { return oriented(kLandscapeAccount, kPortraitAccount); }
// A point of the table in the body's space.
Point placed(Point at, float top) { return accountLayout().fromTop ? Point{at.x, top + at.y} : at; }

LMVUserModel& users() { return getModel<LMVUserModel>(); }
LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }

bool isHttp(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

struct RealNameLook {
  const char* icon;
  const char* text;
};

}  // namespace

bool LMVUserCenterPanel::readIsOpen() { return util::LMVReaderWriter::LoadBooleanFromXML(kPrivacyKey, true); }

// The left column in landscape, the top half in portrait.
void LMVUserCenterPanel::initUserInfoLeft() {
  const bool portrait = isPortraitLayout();
  const float top = body_->height();
  const Point faceAt = portrait ? Point{162, 728} : Point{205, top - 255};
  const float faceSide = portrait ? 195 : 290;
  if (portrait) {
    body_->add(sprite("vertical/icon/icon_line_vertical.png"), {.at = Point{340.5f, 569}});
  } else {
    body_->add(GetScale9Sprite("icon/icon_line.png", {18, 574}), {.at = Point{0.315f * body_->width(), top - 340}});
  }
  // The face lies inside the frame of its button.
  const float frameSide = portrait ? 210 : 308;
  const auto frame = GetScale9Sprite("bg/bg_head_frame.png", {frameSide, frameSide});
  face_ = frame->add(sprite(getFaceFilename(0)), {.at = frame->centre()});
  avatarHolder_ = frame->add(Node::create({faceSide, faceSide}), {.at = frame->centre(), .anchor = anchor::kCentre});
  const bool weChat = storage().getLoginType() == kLoginWeChat;
  const Size bar = portrait ? Size{195, 40} : Size{290, 60};
  const float barY = portrait ? 27 : 37;
  frame->add(GetScale9Sprite("bg/bg_gray.png", bar), {.at = Point{frameSide / 2, barY}, .visible = !weChat});
  frame->add(GetZyLabel(portrait ? 22 : 32, "点击更换头像", kGold),
             {.at = Point{frameSide / 2, barY + 1}, .visible = !weChat});
  body_->add(button(frame, Click::silent([this] { onMenuCall(kAvatar); })), {.at = faceAt, .tag = kAvatar});

  const float size = portrait ? 26 : 32;
  const Point idAt = placed(accountLayout().id, top);
  idLabel_ = body_->add(GetZyLabel(size, "", kDialogBrown),
                        {.at = idAt, .anchor = portrait ? anchor::kLeft : anchor::kCentre});
  const Point accountAt = placed(accountLayout().account, top);
  accountLabel_ =
      body_->add(GetZyLabel(size, kFirstAccountText, kDialogBrown), {.at = accountAt, .anchor = anchor::kLeft});
  accountLabel_->setLetterSpacing(1);
  maskedLine_ = body_->add(Node::create(), {.at = accountAt, .anchor = anchor::kLeft, .visible = false});
  const auto caption = maskedLine_->add(GetZyLabel(size, "账号:", kDialogBrown), {.anchor = anchor::kLeft});
  caption->setLetterSpacing(1);
  float x = caption->width() + 4;
  for (int star = 0; star < 5; ++star) {
    const auto mark =
        maskedLine_->add(sprite("icon/icon_star.png"), {.at = Point{x, 0}, .anchor = anchor::kLeft, .scale = 0.82f});
    x += mark->width() * 0.82f + 4;
  }
}

void LMVUserCenterPanel::InitUserInfoRight() {
  const bool portrait = isPortraitLayout();
  const FieldLayout& layout = portrait ? kPortraitFields : kLandscapeFields;
  const float first = portrait ? layout.firstRow : body_->height() - 90;
  const auto rowY = [&](int row) { return first - layout.pitch * row; };
  for (int row = 0; row < static_cast<int>(kCaptions.size()); ++row) {
    body_->add(GetZyLabel(layout.textSize, kCaptions[row], kDialogBrown),
               {.at = Point{layout.captionX, rowY(row)}, .anchor = anchor::kLeft});
  }

  // The nickname is shown, never edited here.
  const auto frame = body_->add(GetScale9Sprite("bg/bg_name.png", layout.nameFrame),
                                {.at = Point{layout.fieldX, rowY(0)}, .anchor = anchor::kLeft});
  frame->add(sprite("icon/icon_pen.png"),
             {.at = Point{frame->width() - 30, frame->height() / 2}, .z = 4, .visible = false});
  nickname_ = frame->add(EditBox::create({layout.nameFrame.width - 20, layout.nameFrame.height},
                                         {.face = util::kAppFace, .size = layout.textSize, .fill = kDialogBrown}),
                         {.at = Point{10, frame->height() / 2 - 2}, .anchor = anchor::kLeft});
  nickname_->setMaxLength(10);
  nickname_->setEnabled(false);

  addGenderChoices(rowY(1));
  const auto amount = [&](LMVCurrencyPanel::TYPE type, int kind, float y) {
    body_->add(LMVCurrencyPanel::create({.background = "bg/bg_money.png",
                                         .type = type,
                                         .minWidth = 300,
                                         .fixedSize = true,
                                         .onAdd = Click::silent([this, kind] { onBuy(kind); }),
                                         .amountX = layout.amountX + 50,
                                         .fontSize = layout.textSize,
                                         .addPicture = "button/btn_add.png",
                                         .colour = kDialogBrown}),
               {.at = Point{layout.fieldX, y}, .anchor = anchor::kLeft});
  };
  amount(LMVCurrencyPanel::TYPE::kBeans, 0, rowY(2));
  amount(LMVCurrencyPanel::TYPE::kCoins, 1, rowY(3));

  const auto charmIcon =
      body_->add(sprite("icon/icon_charm.png"), {.at = Point{layout.fieldX, rowY(4)}, .anchor = anchor::kLeft});
  charm_ = body_->add(
      GetZyLabel(layout.textSize, "0", kDialogBrown),
      {.at = Point{layout.fieldX + charmIcon->width() + (portrait ? 41 : 2), rowY(4)}, .anchor = anchor::kLeft});
  addRecordLine({layout.fieldX, rowY(5)}, layout.textSize);
  score_ = body_->add(GetZyLabel(layout.textSize, "", kDialogBrown),
                      {.at = Point{layout.fieldX, rowY(6)}, .anchor = anchor::kLeft});
  onUpdateRealNameUI();
  InitUserInfoBind();
}

void LMVUserCenterPanel::addGenderChoices(float y) {
  struct Choice {
    const char* picture;
    const char* text;
    GENDER gender;
  };
  constexpr std::array<Choice, 3> kChoices{{{"icon/icon_boy.png", "男", GENDER::kMale},
                                            {"icon/icon_gril.png", "女", GENDER::kFemale},
                                            {"icon/icon_secrecy.png", "保密", GENDER::kSecret}}};
  const FieldLayout& layout = oriented(kLandscapeFields, kPortraitFields);
  const float scale = isPortraitLayout() ? 0.93f : 1;
  for (std::size_t index = 0; index < kChoices.size(); ++index) {
    const Choice& choice = kChoices[index];
    const auto look = Node::create();
    const auto picture = look->add(sprite(choice.picture), {.anchor = anchor::kLeft, .scale = scale});
    float x = picture->width() * scale + 6;
    const auto text =
        look->add(GetZyLabel(layout.textSize, choice.text, kDialogBrown), {.at = Point{x, 0}, .anchor = anchor::kLeft});
    x += text->width() + 6;
    genderFrames_[index] = look->add(sprite("button/btn_user_sex.png"), {.at = Point{x, 0}, .anchor = anchor::kLeft});
    x += genderFrames_[index]->width();
    const float height = picture->height() * scale;
    look->setSize({x, height});
    for (const NodePtr& child : look->children()) child->setY(height / 2);
    body_->add(button(look, Click::silent([this, gender = choice.gender] { onMenuGender(gender); })),
               {.at = Point{layout.fieldX + layout.genderPitch * static_cast<float>(index), y},
                .anchor = anchor::kLeft,
                .tag = 3 + static_cast<int>(index)});
  }
  genderMark_ = genderFrames_[0]->parent()->add(sprite("icon/icon_cancel.png"));
}

void LMVUserCenterPanel::addRecordLine(Point at, float size) {
  recordLine_ = body_->add(Node::create(), {.at = at});
  winRate_ = recordLine_->add(GetZyLabel(size, "", kDialogBrown), {.anchor = anchor::kLeft});
  wins_ = recordLine_->add(GetZyLabel(size, "", kDialogBrown), {.anchor = anchor::kLeft});
  recordLine_->add(GetZyLabel(size, "胜", kWinRed), {.anchor = anchor::kLeft, .name = "win"});
  losses_ = recordLine_->add(GetZyLabel(size, "", kDialogBrown), {.anchor = anchor::kLeft});
  recordLine_->add(GetZyLabel(size, "负", kLossGreen), {.anchor = anchor::kLeft, .name = "loss"});
  draws_ = recordLine_->add(GetZyLabel(size, "", kDialogBrown), {.anchor = anchor::kLeft});
  recordLine_->add(GetZyLabel(size, "平", kDrawBlue), {.anchor = anchor::kLeft, .name = "draw"});
  recordLine_->add(LMVLabelButton::createClickedGrayButton("icon/prop_1011.png",
                                                           Click::silent([this] { onMenuCall(kClearRecord); })),
                   {.anchor = anchor::kLeft, .scale = 0.5f, .tag = kClearRecord});
}

void LMVUserCenterPanel::InitUserInfoBind() {
  const bool portrait = isPortraitLayout();
  const Point at = portrait ? Point{body_->width() - 56, body_->height() - 42} : Point{62, body_->height() - 595};
  openEye_ = body_->add(LMVLabelButton::createClickedGrayButton(
                            "icon/icon_open.png", [this] { resetUserInfo(true); }, kTouchMargin),
                        {.at = at});
  closedEye_ = body_->add(LMVLabelButton::createClickedGrayButton(
                              "icon/icon_close.png", [this] { resetUserInfo(false); }, kTouchMargin),
                          {.at = at, .visible = false});
  initAccountMenu();
}

void LMVUserCenterPanel::initAccountMenu() {
  const AccountLayout layout = accountLayout();
  const float top = body_->height();
  const auto add = [this, top](const ButtonSkin& skin, std::string_view caption, int tag, Point at, float scale) {
    return body_->add(button(skin, caption, Click::silent([this, tag] { onMenuCall(tag); })),
                      {.at = placed(at, top), .scale = scale, .tag = tag});
  };
  const bool switching = profile::isSwitchEnabled();
  if (!storage().isGuestEnabled()) {
    add(kBlueButton, "切换账号", kSwitchAccount, layout.onlySwitch, layout.onlySwitchScale)->setVisible(switching);
    return;
  }
  const auto upgrade = add(kBlueButton, "升级账号", kUpgradeAccount, layout.upgrade, layout.buttonScale);
  const auto change = add(kYellowButton, "切换账号", kSwitchAccount, layout.change, layout.buttonScale);
  const bool channel = profile::isSDKAccountEnabled();
  const Point single = placed(layout.single, top);
  upgrade->setVisible(!channel);
  change->setVisible(switching);
  if (switching != !channel) (switching ? change : upgrade)->setPosition(single);
}

void LMVUserCenterPanel::initUserInfo(const KKDISPLAYEDINFO& info) {
  onUpdateUserInfo();
  (void)info;
  resetUserInfo(readIsOpen());
}

void LMVUserCenterPanel::onUpdateUserInfo() {
  const KKDISPLAYEDINFO info = users().getMyDisplayedInfo();
  nickname_->setText(info.nickname);
  nickname_->setPlaceholder(info.nickname, kDialogBrown);
  // The avatar names a built-in face where the server says which.
  const int named = getValidFace(info.avatar);
  updateDisplayFace(named >= 0 ? named : info.faceId, info.avatarUrl);
  updateDisplayGender(info.gender);
  idLabel_->setText(fmt::format("Kestu号:{}", info.userId));
  updateDisplayInfo(info);
  updateDisplayScore(info.score);
  charm_->setText(fmt::format("{}", info.charm));
  updateUserId();
}

void LMVUserCenterPanel::updateDisplayFace(int faceId, const std::string& url) {
  const bool portrait = isPortraitLayout();
  const float side = portrait ? 195 : 290;
  avatarHolder_->removeAllChildren();
  if (!isHttp(url)) {
    face_->setVisible(true);
    face_->setPicture(getFaceFilename(faceId));
    face_->setScale(side / std::max(face_->width(), 1.f));
    return;
  }
  face_->setVisible(false);
  const auto placeholder = avatarHolder_->add(sprite("bg/bg_avatar.png"), {.at = avatarHolder_->centre()});
  placeholder->setScale(side / std::max(placeholder->width(), 1.f));
  ImageLoader::getInstance()->loadImage(avatarHolder_, url, {.size = {side, side}, .fallback = true});
}

void LMVUserCenterPanel::updateDisplayGender(GENDER gender) {
  shownGender_ = gender;
  const std::size_t index = gender == GENDER::kFemale ? 1 : gender == GENDER::kSecret ? 2 : 0;
  const NodePtr& frame = genderFrames_[index];
  // Each choice is a button of its own; the mark goes into the chosen one, above its frame.
  if (genderMark_->parent() != frame->parent()) {
    genderMark_->removeFromParent();
    frame->parent()->add(genderMark_);
  }
  genderMark_->setAnchor(anchor::kLeft);
  genderMark_->setPosition(frame->position() + Point{2, 0});
}

void LMVUserCenterPanel::updateDisplayInfo(const KKDISPLAYEDINFO& info) {
  winRate_->setText(info.winRate);
  wins_->setText(fmt::format("{}", info.wins));
  losses_->setText(fmt::format("/{}", info.losses));
  draws_->setText(fmt::format("/{}", info.draws));
  // Each item starts where the one before ends, seven spaces after the rate.
  float x = winRate_->width() + winRate_->style().size * 7 / 4;
  for (const NodePtr& item : recordLine_->children()) {
    if (item == winRate_) continue;
    if (item->tag() == kClearRecord) x += 45;
    item->setX(x);
    x += item->width() * item->scaleX();
  }
  if (beansAmount_) beansAmount_->setText(getCalculateMoney(info.money));
  if (coinsAmount_) coinsAmount_->setText(getCalculateMoney(info.coins));
}

void LMVUserCenterPanel::updateDisplayScore(int score) {
  score_->setText(fmt::format("{}({})", score, getDegreeName(getDegreeLevel(score))));
  if (!clearScore_) {
    clearScore_ = body_->add(LMVLabelButton::createClickedGrayButton(
                                 "icon/prop_1007.png", Click::silent([this] { onMenuCall(kClearScore); })),
                             {.anchor = anchor::kLeft, .scale = 0.5f, .tag = kClearScore});
  }
  clearScore_->setPosition(score_->position() + Point{score_->width() + 45, 0});
}

std::string LMVUserCenterPanel::accountLine() const {
  const LOGIN_TYPE type = storage().getLoginType();
  if (type == kLoginWeChat) return "账号:微信账号";
  if (type == kLoginToken) return "账号:苹果账号";
  const KKUSERINFO me = users().getMyUserInfo();
  return "账号:" + (me.accountName.find('_') == std::string::npos ? me.accountName : me.mobile);
}

void LMVUserCenterPanel::updateUserId() {
  if (storage().isGuestEnabled()) return;
  accountLabel_->setText(accountLine());
}

void LMVUserCenterPanel::resetUserInfo(bool masked) {
  util::LMVReaderWriter::SaveBooleanToXML(kPrivacyKey, masked);
  const bool guest = storage().isGuestEnabled();
  const LOGIN_TYPE type = storage().getLoginType();
  if (guest || type == kLoginWeChat || type == kLoginToken) {
    openEye_->setVisible(false);
    closedEye_->setVisible(false);
    accountLabel_->setVisible(true);
    maskedLine_->setVisible(false);
    return;
  }
  accountLabel_->setVisible(!masked);
  maskedLine_->setVisible(masked);
  openEye_->setVisible(!masked);
  closedEye_->setVisible(masked);
}

void LMVUserCenterPanel::onUpdateRealNameUI() {
  const int level = users().getRealNameLevelPlantform();
  const bool ownAccount = storage().getLoginType() == kLoginAccount && !profile::isSDKAccountEnabled();
  if (!(level >= 2 && level <= 4) && !(level == 0 && ownAccount)) return;
  if (realNameRow_) realNameRow_->removeFromParent();
  realNameRow_ =
      body_->parent()->add(Node::create(body_->size()), {.at = body_->position(), .anchor = body_->anchor()});

  const KKREALNAMEINFO record = users().getUserRealnameInfo();
  RealNameLook look{};
  std::string third;
  switch (record.state) {
    case kRealNameNotRegistered:
      look = {"icon/icon_certificat.png", "实名认证"};
      break;
    case kRealNameUnderReview:
      look = {"icon/icon_certificating.png", "审核中"};
      third = fmt::format("预计{}完成", record.refreshTime);
      break;
    case kRealNameRegistered:
      look = {"icon/icon_certificat_success.png", "已实名"};
      break;
    case kRealNameFailed:
      look = {"icon/icon_certificat_failed.png", "认证失败"};
      third = record.description;
      break;
    default:
      return;
  }
  const std::string_view text = look.text;
  const Colour colour = text == "审核中" ? kReviewGreen : text == "认证失败" ? kWinRed : kDialogBrown;
  const bool portrait = isPortraitLayout();
  const float top = body_->height();
  const Point iconAt = portrait ? Point{63, 41} : Point{466, top - 563};
  realNameRow_->add(sprite(look.icon), {.at = iconAt, .anchor = portrait ? anchor::kLeft : anchor::kCentre});
  realNameRow_->add(LMVLabelButton::createLabelButton(look.text, Click::silent([this] { onMenuAccountSafe(); }), colour,
                                                      portrait ? 30 : 32, {}),
                    {.at = portrait ? iconAt + Point{53, -3} : Point{510, top - 569}, .anchor = anchor::kLeft});
  if (!third.empty()) {
    realNameRow_->add(GetZyLabel(24, third, colour),
                      {.at = portrait ? Point{270, 39} : Point{660, top - 569}, .anchor = anchor::kLeft});
  }
}

}  // namespace quorvel
