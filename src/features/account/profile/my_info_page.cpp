/*
 * Builds and refreshes the player's own page. initUserInfoLeft makes the face and the account
 * line, InitUserInfoRight the rows of fields, the real-name row, the eye buttons and the account
 * buttons; both must have run before initUserInfo, which fills those nodes from the user model and
 * applies the stored masking choice. Later updates go through onUpdateUserInfo, which rewrites the
 * same nodes instead of building new ones. Positions come from two tables per group, chosen by
 * orientation, and heights pass through placedY because the tables count from different edges.
 */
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
// Stands in the account line until updateUserId replaces it. Guests keep it, since updateUserId
// returns early for them.
constexpr const char* kFirstAccountText = "Tarvek定制版用户";
constexpr Colour kGold{255, 197, 73};
constexpr Colour kWinRed{227, 67, 24};
constexpr Colour kLossGreen{0, 128, 28};
constexpr Colour kDrawBlue{25, 142, 185};
constexpr Colour kReviewGreen{0, 126, 0};
// The index is the row number that InitUserInfoRight passes to rowY, so a caption added or moved
// here shifts every field below it and the numbers there must change too. The wide space inside
// the two-character captions stretches them to the width of the three-character ones.
constexpr std::array<const char*, 7> kCaptions{"昵　称：", "性　别：", "游戏豆：", "Kestu币：",
                                               "魅力值：", "胜　率：", "积　分："};

// The fields of the right column lying down and of the lower half upright. Upright the frame is narrower, so the
// texts and the gender choices are smaller and closer; the charm's number keeps clear of its wider upright icon.
struct FieldLayout {
  // Row n stands at firstRow less n times pitch. Upright the last row is at 489 - 6 * 64 = 105,
  // which leaves room for the real-name row at about 40.
  float captionX, fieldX, firstRow, pitch, textSize;
  Size nameFrame;
  float genderPitch, genderScale, amountX, charmGap;
};
constexpr FieldLayout kLandscapeFields{445, 590, -90, 67, 32, {320, 50}, 180, 1, 25, 2};
constexpr FieldLayout kPortraitFields{63, 199.5f, 489, 64, 30, {309, 47}, 140, 0.93f, 5, 41};

// The face, the player's number, the account line, the account buttons, the eye that hides the account and the real
// name's row. Lying down the body is as tall as the screen allows, so heights are taken from its top; upright the body
// has one size and heights are taken from its bottom. Upright the face is smaller, the number stands left-aligned
// beside it, and the two lines stand higher and the buttons lower than they first did, so that 切换账号 covers neither
// line. A single button stands in the same column, at the middle of the two, clear of the smaller face.
struct AccountLayout {
  bool fromTop;
  Point face;
  float faceSide, frameSide;  // the frame of the face's button is a little larger than the face
  Size bar;                   // under 点击更换头像
  float barY, captionSize;
  float textSize;
  Point idAnchor;
  Point id, account, upgrade, change, single, onlySwitch;
  float buttonScale, onlySwitchScale;
  Point eye;  // upright 56 from the body's right edge and 42 from its top
  Point realNameIcon, realNameIconAnchor, realNameText;
  float realNameSize;
  Point realNameNote;
};
constexpr AccountLayout kLandscapeAccount{.fromTop = true,
                                          .face = {205, -255},
                                          .faceSide = 290,
                                          .frameSide = 308,
                                          .bar = {290, 60},
                                          .barY = 37,
                                          .captionSize = 32,
                                          .textSize = 32,
                                          .idAnchor = anchor::kCentre,
                                          .id = {205, -80},
                                          .account = {100, -430},
                                          .upgrade = {205, -490},
                                          .change = {205, -585},
                                          .single = {205, -510},
                                          .onlySwitch = {205, -510},
                                          .buttonScale = 1,
                                          .onlySwitchScale = 1,
                                          .eye = {62, -595},
                                          .realNameIcon = {466, -563},
                                          .realNameIconAnchor = anchor::kCentre,
                                          .realNameText = {510, -569},
                                          .realNameSize = 32,
                                          .realNameNote = {660, -569}};
constexpr AccountLayout kPortraitAccount{.fromTop = false,
                                         .face = {162, 728},
                                         .faceSide = 195,
                                         .frameSide = 210,
                                         .bar = {195, 40},
                                         .barY = 27,
                                         .captionSize = 22,
                                         .textSize = 26,
                                         .idAnchor = anchor::kLeft,
                                         .id = {368, 822},
                                         .account = {368, 784},
                                         .upgrade = {466, 640},
                                         .change = {466, 718},
                                         .single = {466, 678},
                                         .onlySwitch = {466, 678},
                                         .buttonScale = 0.9f,
                                         .onlySwitchScale = 0.94f,
                                         .eye = {625, 842},
                                         .realNameIcon = {63, 41},
                                         .realNameIconAnchor = anchor::kLeft,
                                         .realNameText = {116, 38},
                                         .realNameSize = 30,
                                         .realNameNote = {270, 39}};

// Chosen anew on each call, so callers need not keep a table, but nodes already placed stay where
// they are.
AccountLayout accountLayout() { return oriented(kLandscapeAccount, kPortraitAccount); }
// A height of the tables in the body's space.
float placedY(float y, float top) { return accountLayout().fromTop ? top + y : y; }
// Only the height depends on the edge the table counts from. With a body 640 high, the landscape
// face at -255 lands at 385, while the portrait face at 728 is used as it is.
Point placed(Point at, float top) { return {at.x, placedY(at.y, top)}; }

LMVUserModel& users() { return getModel<LMVUserModel>(); }
LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }

// Decides between a downloaded picture and a built-in face. The match is on lower-case prefixes,
// so an empty address or a bare file name means a built-in face.
bool isHttp(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

// The icon and text for one real-name state; both point at string literals, so nothing has to be
// freed.
struct RealNameLook {
  const char* icon;
  const char* text;
};

}  // namespace

// The flag holds whether the account is masked: true means the stars are shown. With nothing
// stored the fallback is true, so the account starts out hidden.
bool LMVUserCenterPanel::readIsOpen() { return util::LMVReaderWriter::LoadBooleanFromXML(kPrivacyKey, true); }

// The left column in landscape, the top half in portrait.
void LMVUserCenterPanel::initUserInfoLeft() {
  const AccountLayout layout = accountLayout();
  const float top = body_->height();
  // Upright a line of its own lies between the halves; lying down the dialog's line stands between the columns.
  if (isPortraitLayout()) {
    body_->add(sprite("vertical/icon/icon_line_vertical.png"), {.at = Point{340.5f, 569}});
  } else {
    // The line stands at a share of the body's width, not at a fixed x: with a body 1000 wide it
    // is at 315, between the left column centred on 205 and the captions from 445.
    body_->add(GetScale9Sprite("icon/icon_line.png", {18, 574}), {.at = Point{0.315f * body_->width(), top - 340}});
  }
  // The face lies inside the frame of its button.
  const float frameSide = layout.frameSide;
  const auto frame = GetScale9Sprite("bg/bg_head_frame.png", {frameSide, frameSide});
  // Two nodes share this place: face_ shows a built-in face and avatarHolder_, added above it, a
  // downloaded one. updateDisplayFace fills one and hides or empties the other. Face 0 only fills
  // the gap until the first update.
  face_ = frame->add(sprite(getFaceFilename(0)), {.at = frame->centre()});
  avatarHolder_ =
      frame->add(Node::create({layout.faceSide, layout.faceSide}), {.at = frame->centre(), .anchor = anchor::kCentre});
  // WeChat users cannot change their face, so the invitation to do so is left out. The button
  // itself stays, and pressing it brings the toast from mayChangeProfile.
  const bool weChat = storage().getLoginType() == kLoginWeChat;
  frame->add(GetScale9Sprite("bg/bg_gray.png", layout.bar),
             {.at = Point{frameSide / 2, layout.barY}, .visible = !weChat});
  frame->add(GetZyLabel(layout.captionSize, "点击更换头像", kGold),
             {.at = Point{frameSide / 2, layout.barY + 1}, .visible = !weChat});
  // The click is silent because onMenuCall plays the sound itself; the same goes for the other
  // silent buttons that lead there.
  body_->add(button(frame, Click::silent([this] { onMenuCall(kAvatar); })),
             {.at = placed(layout.face, top), .tag = kAvatar});

  const float size = layout.textSize;
  idLabel_ = body_->add(GetZyLabel(size, "", kDialogBrown), {.at = placed(layout.id, top), .anchor = layout.idAnchor});
  const Point accountAt = placed(layout.account, top);
  accountLabel_ =
      body_->add(GetZyLabel(size, kFirstAccountText, kDialogBrown), {.at = accountAt, .anchor = anchor::kLeft});
  accountLabel_->setLetterSpacing(1);
  // Lies on the same spot as accountLabel_, and resetUserInfo shows one of the two at a time. The
  // number of stars is fixed, so it gives away nothing about the account's length.
  maskedLine_ = body_->add(Node::create(), {.at = accountAt, .anchor = anchor::kLeft, .visible = false});
  const auto caption = maskedLine_->add(GetZyLabel(size, "账号:", kDialogBrown), {.anchor = anchor::kLeft});
  caption->setLetterSpacing(1);
  float x = caption->width() + 4;
  for (int star = 0; star < 5; ++star) {
    const auto mark =
        maskedLine_->add(sprite("icon/icon_star.png"), {.at = Point{x, 0}, .anchor = anchor::kLeft, .scale = 0.82f});
    // Steps by the scaled width, since width() is multiplied by the scale here: after a caption 60
    // wide the first star is at 64, and stars 50 wide follow every 41 + 4 = 45.
    x += mark->width() * 0.82f + 4;
  }
}

void LMVUserCenterPanel::InitUserInfoRight() {
  const FieldLayout layout = oriented(kLandscapeFields, kPortraitFields);
  // Lying down firstRow is negative and counts from the body's top, so a body 640 high puts row 0
  // at 550 and row 6 at 550 - 6 * 67 = 148.
  const float first = placedY(layout.firstRow, body_->height());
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
  // The box is 20 narrower than its frame and starts 10 in, which leaves 10 free on either side:
  // 300 of 320 lying down.
  nickname_ = frame->add(EditBox::create({layout.nameFrame.width - 20, layout.nameFrame.height},
                                         {.face = util::kAppFace, .size = layout.textSize, .fill = kDialogBrown}),
                         {.at = Point{10, frame->height() / 2 - 2}, .anchor = anchor::kLeft});
  nickname_->setMaxLength(10);
  nickname_->setEnabled(false);

  addGenderChoices(rowY(1));
  // The kind goes through to onBuy, where 0 asks the shop for beans and 1 for coins, so it has to
  // agree with the type passed beside it.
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
  charm_ =
      body_->add(GetZyLabel(layout.textSize, "0", kDialogBrown),
                 {.at = Point{layout.fieldX + charmIcon->width() + layout.charmGap, rowY(4)}, .anchor = anchor::kLeft});
  addRecordLine({layout.fieldX, rowY(5)}, layout.textSize);
  score_ = body_->add(GetZyLabel(layout.textSize, "", kDialogBrown),
                      {.at = Point{layout.fieldX, rowY(6)}, .anchor = anchor::kLeft});
  // Needs body_ to be attached to its parent already, because the real-name row is added to that
  // parent.
  onUpdateRealNameUI();
  InitUserInfoBind();
}

void LMVUserCenterPanel::addGenderChoices(float y) {
  struct Choice {
    const char* picture;
    const char* text;
    GENDER gender;
  };
  // updateDisplayGender picks a frame by its index in this order: male 0, female 1, secret 2.
  // Reordering the choices without changing it would put the mark on the wrong one.
  constexpr std::array<Choice, 3> kChoices{{{"icon/icon_boy.png", "男", GENDER::kMale},
                                            {"icon/icon_gril.png", "女", GENDER::kFemale},
                                            {"icon/icon_secrecy.png", "保密", GENDER::kSecret}}};
  const FieldLayout layout = oriented(kLandscapeFields, kPortraitFields);
  const float scale = layout.genderScale;
  for (std::size_t index = 0; index < kChoices.size(); ++index) {
    const Choice& choice = kChoices[index];
    // Picture, text and frame are laid out from left to right at height 0 first, because the
    // height to centre them on is known only when the picture is there. The choice is given its
    // size before it becomes a button, so that the button covers the whole row of three.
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
    // Runs before the mark is added, so the mark takes its height from the frame in
    // updateDisplayGender instead.
    for (const NodePtr& child : look->children()) child->setY(height / 2);
    // The choices stand one genderPitch apart: at 590, 770 and 950 lying down, and at 199.5, 339.5
    // and 479.5 upright. Their tags run from 3 to 5.
    body_->add(button(look, Click::silent([this, gender = choice.gender] { onMenuGender(gender); })),
               {.at = Point{layout.fieldX + layout.genderPitch * static_cast<float>(index), y},
                .anchor = anchor::kLeft,
                .tag = 3 + static_cast<int>(index)});
  }
  // There is one mark for all the choices. It begins in the first and is moved between them by
  // updateDisplayGender.
  genderMark_ = genderFrames_[0]->parent()->add(sprite("icon/icon_cancel.png"));
}

// The order in which the items are added is the order on screen: updateDisplayInfo walks the
// children and gives each its x, so none is set here. With 12 wins, 3 losses and 1 draw the line
// reads 12胜/3负/1平 after the rate.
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

// The two eyes share one place, and each press swaps them: the open eye masks the account and the
// closed one reveals it. resetUserInfo uses both, so they must exist before initUserInfo calls it.
void LMVUserCenterPanel::InitUserInfoBind() {
  const Point at = placed(accountLayout().eye, body_->height());
  openEye_ = body_->add(LMVLabelButton::createClickedGrayButton(
                            "icon/icon_open.png", [this] { resetUserInfo(true); }, kTouchMargin),
                        {.at = at});
  closedEye_ = body_->add(LMVLabelButton::createClickedGrayButton(
                              "icon/icon_close.png", [this] { resetUserInfo(false); }, kTouchMargin),
                          {.at = at, .visible = false});
  initAccountMenu();
}

// A signed-in player gets at most the switch button. A guest may get upgrade and switch, depending
// on whether switching is enabled and whether the channel runs the accounts.
void LMVUserCenterPanel::initAccountMenu() {
  const AccountLayout layout = accountLayout();
  const float top = body_->height();
  const auto add = [this, top](const ButtonSkin& skin, std::string_view caption, int tag, Point at, float scale) {
    return body_->add(button(skin, caption, Click::silent([this, tag] { onMenuCall(tag); })),
                      {.at = placed(at, top), .scale = scale, .tag = tag});
  };
  const bool switching = profile::isSwitchEnabled();
  if (!storage().isGuestEnabled()) {
    // The button is made even when switching is off and then merely hidden.
    add(kBlueButton, "切换账号", kSwitchAccount, layout.onlySwitch, layout.onlySwitchScale)->setVisible(switching);
    return;
  }
  const auto upgrade = add(kBlueButton, "升级账号", kUpgradeAccount, layout.upgrade, layout.buttonScale);
  const auto change = add(kYellowButton, "切换账号", kSwitchAccount, layout.change, layout.buttonScale);
  const bool channel = profile::isSDKAccountEnabled();
  const Point single = placed(layout.single, top);
  upgrade->setVisible(!channel);
  change->setVisible(switching);
  // True when exactly one button is visible, which then moves to the single place. Switching on
  // with a channel account leaves only the switch button; switching off without one leaves only
  // the upgrade button. With both visible they keep their own places, and with neither there is
  // nothing to move.
  if (switching != !channel) (switching ? change : upgrade)->setPosition(single);
}

void LMVUserCenterPanel::initUserInfo(const KKDISPLAYEDINFO& info) {
  // The texts are filled in first, from the user model and not from the argument, and the masking
  // is applied to the finished account line afterwards.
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
  // A negative result means the avatar names no built-in face, and faceId is used instead. Either
  // way the number matters only when the avatar's address is not a web one.
  updateDisplayFace(named >= 0 ? named : info.faceId, info.avatarUrl);
  updateDisplayGender(info.gender);
  idLabel_->setText(fmt::format("Kestu号:{}", info.userId));
  updateDisplayInfo(info);
  updateDisplayScore(info.score);
  charm_->setText(fmt::format("{}", info.charm));
  updateUserId();
}

void LMVUserCenterPanel::updateDisplayFace(int faceId, const std::string& url) {
  const float side = accountLayout().faceSide;
  // Emptied on every update, so pictures do not pile up and an old download does not stay on top
  // of a built-in face.
  avatarHolder_->removeAllChildren();
  if (!isHttp(url)) {
    face_->setVisible(true);
    face_->setPicture(getFaceFilename(faceId));
    // Scaled by width alone: a picture 130 wide in a space of 195 gets 1.5. The lower bound of 1
    // keeps a picture without width from causing a division by zero.
    face_->setScale(side / std::max(face_->width(), 1.f));
    return;
  }
  face_->setVisible(false);
  // Goes in before loading starts, since face_ is hidden by now and the frame would otherwise be
  // empty while the picture is on its way.
  const auto placeholder = avatarHolder_->add(sprite("bg/bg_avatar.png"), {.at = avatarHolder_->centre()});
  placeholder->setScale(side / std::max(placeholder->width(), 1.f));
  ImageLoader::getInstance()->loadImage(avatarHolder_, url, {.size = {side, side}, .fallback = true});
}

void LMVUserCenterPanel::updateDisplayGender(GENDER gender) {
  shownGender_ = gender;
  // Any value other than female or secret falls to index 0, so one the page does not know is shown
  // as male.
  const std::size_t index = gender == GENDER::kFemale ? 1 : gender == GENDER::kSecret ? 2 : 0;
  const NodePtr& frame = genderFrames_[index];
  // Each choice is a button of its own; the mark goes into the chosen one, above its frame.
  if (genderMark_->parent() != frame->parent()) {
    genderMark_->removeFromParent();
    frame->parent()->add(genderMark_);
  }
  genderMark_->setAnchor(anchor::kLeft);
  // The frame's position is relative to its choice, so it suits the mark only once the mark has
  // been moved into that same choice.
  genderMark_->setPosition(frame->position() + Point{2, 0});
}

void LMVUserCenterPanel::updateDisplayInfo(const KKDISPLAYEDINFO& info) {
  winRate_->setText(info.winRate);
  wins_->setText(fmt::format("{}", info.wins));
  losses_->setText(fmt::format("/{}", info.losses));
  draws_->setText(fmt::format("/{}", info.draws));
  // Each item starts where the one before ends, seven spaces after the rate.
  float x = winRate_->width() + winRate_->style().size * 7 / 4;
  // With a rate 70 wide at size 32, x begins at 70 + 56 = 126; wins 36 wide then put 胜 at 162. The
  // widths depend on the numbers, so the whole line is laid out again after each change of text.
  for (const NodePtr& item : recordLine_->children()) {
    if (item == winRate_) continue;
    // The clear button stands 45 away from the text; the other items follow each other without a
    // gap.
    if (item->tag() == kClearRecord) x += 45;
    item->setX(x);
    // The button is drawn at half scale, so its plain width would count double.
    x += item->width() * item->scaleX();
  }
  if (beansAmount_) beansAmount_->setText(getCalculateMoney(info.money));
  if (coinsAmount_) coinsAmount_->setText(getCalculateMoney(info.coins));
}

void LMVUserCenterPanel::updateDisplayScore(int score) {
  score_->setText(fmt::format("{}({})", score, getDegreeName(getDegreeLevel(score))));
  // The button is made on the first update and afterwards only moved, so repeated updates do not
  // add more of them.
  if (!clearScore_) {
    clearScore_ = body_->add(LMVLabelButton::createClickedGrayButton(
                                 "icon/prop_1007.png", Click::silent([this] { onMenuCall(kClearScore); })),
                             {.anchor = anchor::kLeft, .scale = 0.5f, .tag = kClearScore});
  }
  // Follows the end of the score, whose width varies: lying down, a score 120 wide from 590 puts
  // the button at 590 + 120 + 45 = 755.
  clearScore_->setPosition(score_->position() + Point{score_->width() + 45, 0});
}

std::string LMVUserCenterPanel::accountLine() const {
  const LOGIN_TYPE type = storage().getLoginType();
  if (type == kLoginWeChat) return "账号:微信账号";
  if (type == kLoginToken) return "账号:苹果账号";
  const KKUSERINFO me = users().getMyUserInfo();
  // An account name with an underscore is replaced by the mobile number: ab_1 shows the number,
  // abc is shown as it is.
  return "账号:" + (me.accountName.find('_') == std::string::npos ? me.accountName : me.mobile);
}

void LMVUserCenterPanel::updateUserId() {
  if (storage().isGuestEnabled()) return;
  accountLabel_->setText(accountLine());
}

void LMVUserCenterPanel::resetUserInfo(bool masked) {
  // Saved on every call, including the first from initUserInfo, which writes back the value it has
  // just read.
  util::LMVReaderWriter::SaveBooleanToXML(kPrivacyKey, masked);
  const bool guest = storage().isGuestEnabled();
  const LOGIN_TYPE type = storage().getLoginType();
  // For these logins the line is a fixed text and not an account name, so there is nothing to
  // hide: both eyes go and the line stays readable whatever the flag says.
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
  // Levels 2 to 4 show the row for any login, level 0 only for an own account outside a channel.
  // Level 1, or level 0 with WeChat, returns here and leaves a row already on screen untouched.
  if (!(level >= 2 && level <= 4) && !(level == 0 && ownAccount)) return;
  // The row is rebuilt on each status change, so the old one has to go first or the two would
  // overlap.
  if (realNameRow_) realNameRow_->removeFromParent();
  // A sibling of body_ with the same size, position and anchor, so the table's points mean the
  // same in it as in the body.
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
      // By now the old row is gone and the new one is empty, so a state not listed above shows
      // nothing.
      return;
  }
  const std::string_view text = look.text;
  // The colour follows from the text, compared by content through the string_view, so a wording
  // changed in the switch has to be changed here as well or it falls back to brown.
  const Colour colour = text == "审核中" ? kReviewGreen : text == "认证失败" ? kWinRed : kDialogBrown;
  const AccountLayout layout = accountLayout();
  const float top = body_->height();
  realNameRow_->add(sprite(look.icon), {.at = placed(layout.realNameIcon, top), .anchor = layout.realNameIconAnchor});
  realNameRow_->add(LMVLabelButton::createLabelButton(look.text, Click::silent([this] { onMenuAccountSafe(); }), colour,
                                                      layout.realNameSize, {}),
                    {.at = placed(layout.realNameText, top), .anchor = anchor::kLeft});
  // Filled under review with the expected time, and after a failure with the server record's
  // description; an empty description adds no label.
  if (!third.empty()) {
    realNameRow_->add(GetZyLabel(24, third, colour), {.at = placed(layout.realNameNote, top), .anchor = anchor::kLeft});
  }
}

}  // namespace quorvel
