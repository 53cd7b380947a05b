/*
 * Runs the settings dialog, whose three tabs cover the account, the sound and the look of the
 * table. Choosing a tab empties one shared panel, drops the pointers kept into it and builds the
 * new contents from a table of numbers picked by orientation and by whether the player is at a
 * table. Most buttons carry a tag to one click handler, which saves a switch, dispatches a choice
 * as an event or calls the platform. The ticks, switches and preview are then redrawn from what is
 * stored, not from the tap.
 */
#include "features/account/settings/setting_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/table.h"
#include "app/platform/check_update.h"
#include "app/platform/platform_function.h"
#include "app/util/music.h"
#include "app/util/profile.h"
#include "app/util/reader_writer.h"
#include "app/util/settings.h"
#include "engine/controls/image_picker.h"
#include "engine/draw/texture.h"
#include "engine/scene/sprite.h"
#include "features/account/settings/desk_show_dialog.h"
#include "features/account/settings/help_panel.h"
#include "features/account/settings/sample_cards.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "net/web/online_params.h"
#include "widgets/head.h"
#include "widgets/night_mode_layer.h"

namespace quorvel {
namespace {

using util::GetScale9Sprite;
using util::GetZyLabel;
using util::LMVReaderWriter;

constexpr const char* kSilentModeKey = util::LMVMusicUtil::kSilentModeKey;
constexpr const char* kMusicKey = util::LMVMusicUtil::kMusicKey;
constexpr const char* kEffectKey = util::LMVMusicUtil::kEffectKey;
constexpr const char* kNightModeKey = LMVNightModeLayer::kSettingKey;
// Set when a dialect is first picked while the new voices are still unseen, so that this pick is
// reported once.
constexpr const char* kClickedVoiceKey = "NEW_VERSION_CLICK_VOICE";

constexpr const char* kDefaultCloth = "bg/bg_blue_gradient.jpg";
constexpr const char* kBlueCloth = "bg/bg_bule_gameback.jpg";
constexpr const char* kCheckMark = "icon/icon_duihao1.png";
constexpr const char* kCheckBox = "bg/bg_setting_kuang.png";
constexpr Colour kGrey{166, 166, 166};
constexpr Colour kNameBrown{91, 78, 47};
constexpr Colour kOffBrown{150, 95, 45};
constexpr Colour kOnOutline{23, 104, 76};  // sets the white "打开" off the jade track
constexpr const char* kGestureTimer = "onDelayTime";
constexpr float kGestureSeconds = 10;
constexpr int kGestureTaps = 10;  // the tap after these acts
// The tag of the first dialect, with the others following by index. It must stay above every other
// tag, because addCheckEntry takes any tag from here up as a dialect.
constexpr int kDialectTag = 300;

// The rows of switches on the sound tab. Each row has two buttons, of which one shows: the one that says "on"
// turns the row off, and the other turns it on.
enum SwitchRow : int { kSilentRow, kMusicRow, kEffectRow, kNightRow, kSwitchRows };

// Packs the row and the action into one number: the music row is 1, so its buttons are 2 for off
// and 3 for on. The four rows use 0 to 7, and a sixth row would run into the tags that start at
// 10.
constexpr int switchTag(int row, bool turnsOn) { return 2 * row + (turnsOn ? 1 : 0); }

// Ticks are placed by looking a tag up among the panel's children, so the values must differ from
// one another, from the switch tags and from the dialects. The two fonts must follow each other,
// since the stored font is the distance from kFontOne.
enum Tag : int {
  kChildrenPrivacy = 10,
  kAbout = 11,
  kHelp = 12,
  kPrivacy = 13,
  kService = 14,
  kSwitchAccount = 15,
  kCheckVersion = 16,
  kUpdate = 17,
  kFontOne = 101,
  kFontTwo = 102,
  kDefaultClothTag = 103,
  kCustomCloth = 104,
  kBlueClothTag = 105,
};

struct FrameSize {
  Size table;
  Size other;
};
constexpr FrameSize kLandscapeFrame{{956, 608}, {1006, 633}};
constexpr FrameSize kPortraitFrame{{572, 828}, {656, 930}};

struct PanelPlace {
  Size size;
  // The y counts downwards, so a larger number lowers the panel.
  Point fromTop;  // of the panel's top middle, from the middle of the dialog's top
};

// The first point is the left end of the top caption, and switchDistance runs from there to the
// switch's middle. Lying down, the rows stand at 332, 245, 158 and 71, with the switches at 55 +
// 255 = 310.
struct SoundRows {
  Point first;
  float pitch;
  float switchDistance;
};

// A picture that parts the panel's two halves.
struct Divider {
  const char* picture;
  Point at;
};

// The distance runs from the middle of a box to the middle of its caption, unless the caption is
// too long for it.
struct CheckRow {
  Point firstBox;
  float labelDistance;
};

// The dialects upright: two columns of check boxes under a line.
struct DialectGrid {
  float firstRow;
  std::array<float, 2> boxes;
  float labelDistance;
};

struct ZoomStrip {
  const char* picture;
  Size size;
  Point at;  // in the preview's frame
  Point anchor;
};

// The numbers of the tabs, in the panel's own space. Lying down the panel is wide and each tab puts two halves side by
// side with a line between them; upright it is tall and they stack, and at a table it is smaller still.
struct Layout {
  PanelPlace panel;
  // Applied to the dialog's whole container, so the tabs move up together with the panel.
  float lift;  // of the contents: the upright frame leaves more room at its foot
  float tabScale;
  // The account tab
  Point head;
  Divider accountLine;
  std::array<Point, 3> privacy;  // the privacy guide, the agreement and the children's guide
  // The sound tab
  SoundRows rows;
  bool hiddenTaps;  // beside the first two rows, for the server and review gesture
  float dialectScale;
  // The table tab
  Point preview;
  // Whether a tap on the preview opens the large view. Without it neither the tap area nor the
  // strip is built.
  bool zoom;
  ZoomStrip strip;
  Point firstCloth, clothStep;
  float clothScale;
  CheckRow fonts;
};

constexpr Size kWide{860, 406};
constexpr Size kUpright{582, 728};
constexpr Size kUprightTable{509, 654};
// Both strips are placed for a preview frame of 464 by 267, the size initContentPicture gives it,
// and must change with it.
constexpr ZoomStrip kWideStrip{"bg/bg_scale_bg.png", {130, 36}, {6.5f, 267 - 6.5f}, anchor::kTopLeft};
constexpr ZoomStrip kUprightStrip{"vertical/bg/bg_scale_bg_vertical.png", {451, 42}, {464 / 2, 6}, anchor::kBottom};

constexpr Layout kLandscape{
    .panel = {kWide, {0, 157}},
    .lift = 0,
    .tabScale = 0.7f,
    .head = {215, 290},
    .accountLine = {"bg/bg_seting_line.png", {429, kWide.height / 2}},
    .privacy = {{{kWide.width / 2 - 300, -25}, {kWide.width / 2 - 35, -25}, {kWide.width / 2 + 270, -25}}},
    .rows = {{55, 332}, 87, 255},
    .hiddenTaps = true,
    .dialectScale = 1,
    .preview = {270, 245},
    .zoom = true,
    .strip = kWideStrip,
    .firstCloth = {706, 319},
    .clothStep = {0, -116},
    .clothScale = 1,
    .fonts = {{70, 45}, 95}};
constexpr Layout kPortrait{
    .panel = {kUpright, {-5, 151}},
    .lift = 18,
    .tabScale = 0.72f,
    .head = {kUpright.width / 2, kUpright.height - 110},
    .accountLine = {"vertical/bg/bg_seting_line_vertical.png", {kUpright.width / 2, kUpright.height - 110 - 140}},
    .privacy = {{{kUpright.width / 2 - 130, 38}, {kUpright.width / 2 + 130, 38}, {kUpright.width / 2, 78}}},
    .rows = {{86, 652}, 80, 348},
    .hiddenTaps = false,
    .dialectScale = 1.15f,
    .preview = {kUpright.width / 2, kUpright.height - 170},
    .zoom = true,
    .strip = kUprightStrip,
    .firstCloth = {kUpright.width / 2 - 185, kUpright.height - 390},
    .clothStep = {185, 0},
    .clothScale = 1,
    .fonts = {{kUpright.width / 2 - 220, kUpright.height - 500}, 95}};
// At a table the account tab is left out.
constexpr Layout kPortraitTable{.panel = {kUprightTable, {-4, 138}},
                                .lift = 18,
                                .tabScale = 0.72f,
                                .head = kPortrait.head,
                                .accountLine = kPortrait.accountLine,
                                .privacy = kPortrait.privacy,
                                .rows = {{45, 600}, 65, 350},
                                .hiddenTaps = false,
                                .dialectScale = 1.15f,
                                .preview = {kUprightTable.width / 2, kUprightTable.height - 170},
                                .zoom = false,
                                .strip = kUprightStrip,
                                .firstCloth = {kUprightTable.width / 2 - 160, kUprightTable.height - 390},
                                .clothStep = {160, 0},
                                .clothScale = 0.82f,
                                .fonts = {{kUprightTable.width / 2 - 220, kUprightTable.height - 500}, 95}};

constexpr DialectGrid kUprightDialects{228, {104, 348}, 102};
// With the first row at 654 - 450 = 204, the three rows stand at 204, 130 and 56.
constexpr DialectGrid kUprightTableDialects{kUprightTable.height - 450, {68, 312}, 87};

// Lying down one layout serves both cases; being at a table makes a difference just in the upright
// one.
Layout layout(bool atTable) { return oriented(kLandscape, atTable ? kPortraitTable : kPortrait); }
constexpr std::array<const char*, kSwitchRows> kSwitchNames{"静音模式", "游戏音乐", "游戏音效", "夜间模式"};

constexpr std::array<const char*, 3> kTitles{"账 号", "音 效", "牌 桌"};
constexpr std::array<const char*, 6> kDialects{"常德话", "长沙话", "衡阳话", "郴州话", "邵阳话", "普通话"};

LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }
// The fallback is what a key that has not been saved yet counts as: music and effects start on,
// silent and night mode off.
bool load(const char* key, bool fallback) { return LMVReaderWriter::LoadBooleanFromXML(key, fallback); }
void save(const char* key, bool value) { LMVReaderWriter::SaveBooleanToXML(key, value); }

// The cloth's own scale in the small preview, which a picture of the player's is measured against.
Point builtInScale() {
  const Size stageSize = stage().size();
  // A built-in cloth is measured against the stage: on a stage 1280 wide the scale is about 0.355,
  // which shows a cloth of that width at 454.
  const float scale = oriented(454 / stageSize.width, 451 / stageSize.height);
  return {scale, scale};
}

}  // namespace

// One fixed path, so a new pick takes the place of the one before.
std::string LMVSettingDialog::customClothFile() { return PlatformFunction::getSaveSpritePath() + "avatartmp.jpg"; }

// Needs no dialog, as the picker may answer after the dialog has closed. A failed or cancelled
// pick leaves the cloth as it was.
void LMVSettingDialog::picked(bool success) {
  if (!success) return;
  const std::string file = customClothFile();
  // The path is the same for every pick, so a texture still cached under it would show the
  // previous picture.
  textures::evict(file);
  // Only a picture that decodes may become the cloth: a broken one would leave every table bare.
  if (textures::load(file)) dispatchEvent(EVT_CHOOSE_SETTINGS, {.cloth = file});
  PlatformFunction::doReportClickEvent("自定义桌布");
}

void LMVSettingDialog::initSize() {
  // Set here because the layout, the tabs and the first view all read it; this must run before
  // initContent.
  tableMode_ = currentScene() == SCENE::kGame;
  const FrameSize& frames = oriented(kLandscapeFrame, kPortraitFrame);
  const DialogFrame away = oriented(DialogFrame::kCommon, DialogFrame::kLeaf);
  style_ = {.size = tableMode_ ? frames.table : frames.other,
            .frame = tableMode_ ? DialogFrame::kLeaf : away,
            .title = "设 置",
            .name = "LMVSettingDialog"};
}

void LMVSettingDialog::initContent() {
  // The tabs and the panel come first: updateView repaints the one and empties the other.
  initContentTabButtons();
  // At a table the account tab is hidden, so the dialog opens on the next one.
  updateView(tableMode_ ? kSoundTab : kAccountTab);
  container_->setY(container_->y() + layout(tableMode_).lift);
}

void LMVSettingDialog::onEnter() {
  LMVBaseDialog::onEnter();
  // The preview and the ticks follow the stored choice through this notice, including a picture
  // that arrives later from the picker.
  addEventListener(NTF_UPDATE_GAMEBACK_CARDTXT, [this] { updateBackAndZiti(); });
  if (!storage().getSeeNewVoice()) PlatformFunction::doReportClickEvent("设置界面-新版本显示方言界面");
}

void LMVSettingDialog::onExit() {
  // The voices count as seen on leaving, not on opening, so their marks stay while the player
  // moves between tabs.
  dispatchEvent(EVT_CHOOSE_SETTINGS, {.newVoicesSeen = true});
  dispatchEvent(NTF_UPDATE_SETING_TIP);
  util::LMVMusicUtil::SaveSettings();
  LMVBaseDialog::onExit();
}

void LMVSettingDialog::initContentTabButtons() {
  const PanelPlace place = layout(tableMode_).panel;
  panel_ = container_->add(
      GetScale9Sprite("bg/bg_dialog_bottom.png", place.size),
      {.at = Point{dialogWidth() / 2 + place.fromTop.x, dialogHeight() - place.fromTop.y}, .anchor = anchor::kTop});
  const float scale = layout(tableMode_).tabScale;
  // The width set aside for a tab shrinks with its scale, but the gap of 8 does not: at 0.7 the
  // pitch is 183.
  const float pitch = 250 * scale + 8;
  const float firstX = panel_->x() - panel_->width() / 2 + pitch / 2 + 10;
  // The tab is the identity and place is the slot in the row. At a table the sound tab, number 1,
  // takes slot 0.
  for (int tab = 0, place = 0; tab < 3; ++tab) {
    // The sound is played by hand after the test, so a tap on the tab already open stays quiet.
    const Click choose = Click::silent([this, tab] {
      if (tab == currentTab_) return;
      playClickSound();
      updateView(tab);
    });
    // The button starts empty; selectBtn gives it its picture and caption.
    tabs_[tab] = container_->add(
        button(Node::create(), choose),
        {.at = Point{firstX + pitch * place, panel_->y() - 2}, .anchor = anchor::kBottom, .scale = scale, .tag = tab});
    // At a table the account tab is left out, and the other two start the row.
    if (tableMode_ && tab == kAccountTab) {
      // Hidden but still created, so selectBtn can go through all three without a test for null.
      tabs_[tab]->setVisible(false);
    } else {
      ++place;
    }
  }
  // Gives all three the unchosen look before updateView picks one.
  selectBtn(kNoTab);
}

void LMVSettingDialog::selectBtn(int tab) {
  for (int index = 0; index < 3; ++index) {
    const bool chosen = index == tab;
    const auto look = sprite(chosen ? "button/btn_new_click.png" : "button/btn_new_normal.png");
    const auto caption =
        look->add(styledLabel(chosen ? "fonts/fnt_lmv_15.fnt" : "fonts/fnt_lmv_16.fnt", kTitles[index]),
                  {.at = look->centre() + Point{0, chosen ? 9.f : 0.f}});
    // Cancels the button's scale so that the lettering keeps its own size: at 0.7 the caption is
    // enlarged about 1.43 times.
    caption->setScale(1 / tabs_[index]->scale());
    look->setCascading(true);
    tabs_[index]->setLooks({.normal = look});
  }
}

void LMVSettingDialog::updateView(int tab) {
  if (tab == currentTab_) return;
  // Set before the contents are built, because the updates run while building choose what to do by
  // the current tab.
  currentTab_ = tab;
  selectBtn(tab);
  panel_->removeAllChildren();
  // These point to nodes just taken off the panel. If they were kept, the tick updates would go on
  // moving a detached tick and not create one for the new contents, so a null here means "not on
  // this tab".
  checkMark_ = clothMark_ = previewFrame_ = nullptr;
  preview_ = nullptr;
  switches_ = {};
  checkButton_ = updateButton_ = nullptr;
  switch (tab) {
    case kAccountTab:
      return initContentAccount();
    case kSoundTab:
      return initContentSound();
    default:
      return initContentPicture();
  }
}

void LMVSettingDialog::onClicked(int tag) {
  // Unpacks switchTag: 5 gives row 2 and equals that row's "on" tag, so effects are turned on,
  // while 4 turns them off.
  if (tag >= 0 && tag < switchTag(kSwitchRows, false)) return flipSwitch(tag / 2, tag == switchTag(tag / 2, true));
  switch (tag) {
    case kChildrenPrivacy:
      return PlatformFunction::showPrivacyGuideChildren();
    case kAbout:
      openView(LAYER::kControllerDialog, LMVHelpPanel::create());
      return close();
    case kHelp:
      dispatchEvent(EVT_SHOW_WEBVIEW_UNTURNED, HELP_TEXT_URL);
      return close();
    case kPrivacy:
      return PlatformFunction::showPrivacyGuide();
    case kService:
      return PlatformFunction::showPrivacyAgreement();
    case kSwitchAccount:
      // The agreement is withdrawn before the login is switched.
      dispatchEvent(EVT_AGREE_PRIVACY, {.agreed = false});
      dispatchEvent(NTF_SWITCH_LOGIN);
      return close();
    case kCheckVersion:
      return checkVersion();
    case kUpdate:
      return PlatformFunction::doManualUpdate();
    case kFontOne:
    case kFontTwo:
      // Gives 0 or 1, the form in which updateDuiHao reads the choice back.
      dispatchEvent(EVT_CHOOSE_SETTINGS, {.cardFont = tag - kFontOne});
      return PlatformFunction::doReportClickEvent(tag == kFontOne ? "设置界面-字体1" : "设置界面-字体2");
    case kDefaultClothTag:
      // The path stored depends on the orientation at the time of the tap. The preview and the
      // tick pass it through landscapeCloth, so either form is recognised later.
      dispatchEvent(EVT_CHOOSE_SETTINGS,
                    {.cloth = oriented(kDefaultCloth, "vertical/bg/bg_blue_gradient_vertical.jpg")});
      return PlatformFunction::doReportClickEvent("默认桌布");
    case kBlueClothTag:
      dispatchEvent(EVT_CHOOSE_SETTINGS, {.cloth = oriented(kBlueCloth, "vertical/bg/bg_bule_gameback_vertical.jpg")});
      return PlatformFunction::doReportClickEvent("蓝色桌布");
    // Without the permission the tap ends at the tip, and the picker is not opened from here.
    case kCustomCloth:
      // The tip explains why the permission is needed before the platform asks for it.
      if (!PlatformFunction::checkStoragePermissions()) return dispatchEvent(NTF_SHOW_PERMISSIONS_DIALOG, 1);
      return openImagePicker();
    default:
      return;
  }
}

// The flag is the state wanted, not the present one. Each case saves first and then calls an
// update that reads the value back, so the picture and the stored setting agree.
void LMVSettingDialog::flipSwitch(int row, bool on) {
  switch (row) {
    case kSilentRow:
      if (on) PlatformFunction::doReportClickEvent("设置界面-打开静音模式");
      save(kSilentModeKey, on);
      return updateMusicState();
    case kMusicRow:
    case kEffectRow:
      // In silent mode both rows show as off whatever is stored. Ignoring the tap keeps the
      // player's own choices for when silent mode ends.
      if (load(kSilentModeKey, false)) return;
      save(row == kMusicRow ? kMusicKey : kEffectKey, on);
      return updateMusicState();
    default:
      if (on) PlatformFunction::doReportClickEvent("设置界面-打开夜间模式");
      save(kNightModeKey, on);
      return updateNightState();
  }
}

// Eleven taps within ten seconds of the first, on either of the two hidden buttons.
void LMVSettingDialog::onClickChange(int tag) {
  // The timer starts with the first tap and is not restarted by later ones, so the limit covers
  // the whole run and not the gap between taps.
  if (!hasTimer(kGestureTimer)) after(kGestureTimer, kGestureSeconds, [this] { tapCount_ = 0; });
  // Both buttons add to one count, and the button that gets the last tap decides what happens. The
  // acting tap is itself counted below, so a new run starts from 1.
  if (tapCount_ == kGestureTaps) {
    tapCount_ = 0;
    if (tag == 0) {
      dispatchEvent(NTF_CHANGE_SERVER);
    } else {
      LMVOnlineParams& params = app->onlineParams();
      const bool wasInReview = params.inReview();
      params.setReview(!wasInReview);
      dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall);
      toast(wasInReview ? "现在审核通过！" : "现在审核中！", 2);
    }
  }
  ++tapCount_;
}

// The account tab

void LMVSettingDialog::initContentAccount() {
  const Layout at = layout(tableMode_);
  const KKUSERINFO me = getModel<LMVUserModel>().getMyUserInfo();
  const Point headAt = at.head;
  const auto frame = panel_->add(sprite("bg/bg_seting_headbg.png"), {.at = headAt});
  // The face is 14 smaller than the ring round it: 119 lying down and 117 upright.
  const float face = oriented(133.f, 131.f) - 14;
  frame->add(LMVHead::create(me.faceId, me.avatarUrl, {face, face}),
             {.at = frame->centre(), .anchor = anchor::kCentre});
  panel_->add(GetZyLabel(28, me.nickname, kNameBrown), {.at = headAt - Point{0, 100}});
  panel_->add(sprite(at.accountLine.picture), {.at = at.accountLine.at});
  addAccountButtons();

  const auto privacy = [this](const char* picture, int tag, Point place) {
    panel_->add(LMVLabelButton::createClickedGrayButton(picture, [this, tag] { onClicked(tag); }), {.at = place});
  };
  privacy("button/btn_setting_privacy.png", kPrivacy, at.privacy[0]);
  privacy("button/btn_setting_service.png", kService, at.privacy[1]);
  privacy("button/btn_setting_privacy_children.png", kChildrenPrivacy, at.privacy[2]);
}

// Which buttons appear depends on the build's profile. The check and update buttons share one
// place, with one of them visible at a time. Lying down the places are fixed, while upright the
// buttons stack and close up over any that is left out.
void LMVSettingDialog::addAccountButtons() {
  const bool portrait = isPortraitLayout();
  const bool checks = profile::isAutoUpdateEnabled();
  const auto add = [this](const ButtonSkin& skin, std::string_view caption, int tag, float scale, Point at) {
    return panel_->add(button(skin, caption, [this, tag] { onClicked(tag); }), {.at = at, .scale = scale});
  };
  if (!portrait) {
    if (profile::isSwitchEnabled()) add(kBlueButton, "切换账号", kSwitchAccount, 1, {215, 100});
    // Without the version check under it, the button drops to 220, nearer the middle of the
    // column.
    add(kBigYellowButton, "关于&反馈", kAbout, 0.85f, {644, checks ? 266.f : 220.f});
    if (checks) checkButton_ = add(kBigBlueButton, "检测版本", kCheckVersion, 0.85f, {644, 150});
    updateButton_ = add(kBigBlueButton, "更 新", kUpdate, 0.85f, {644, 150});
  } else {
    const float x = panel_->width() / 2;
    // On a panel 728 high the stack starts at 368. With account switching but no version check,
    // the three buttons stand at 368, 268 and 168.
    float y = panel_->height() - 360;
    constexpr float kPitch = 100;
    // The comma ties the step down to the button, so a missing button leaves no gap.
    if (profile::isSwitchEnabled()) add(kBlueButton, "切换账号", kSwitchAccount, 0.9f, {x, y}), y -= kPitch;
    if (checks) {
      checkButton_ = add(kBigBlueButton, "检测版本", kCheckVersion, 0.85f, {x, y});
      updateButton_ = add(kBigBlueButton, "更 新", kUpdate, 0.85f, {x, y});
      y -= kPitch;
    }
    add(kBigYellowButton, "关于&反馈", kAbout, 0.85f, {x, y});
    add(kBigYellowButton, "帮助说明", kHelp, 0.85f, {x, y - kPitch});
  }
  // Upright and without the version check there is no update button, hence the test. It stays
  // hidden until checkVersion finds a newer version.
  if (updateButton_) updateButton_->setVisible(false);
}

// Reads what the check at the start found; it never asks again.
void LMVSettingDialog::checkVersion() {
  const LMVCheckUpdate& update = app->checkUpdate();
  if (!update.haveNewVerionUpdate()) return toast("您目前是最新版本！");
  // The update button takes the check button's place for as long as this tab stays open; coming
  // back to the tab builds the pair afresh.
  if (checkButton_) checkButton_->setVisible(false);
  if (updateButton_) updateButton_->setVisible(true);
  toast(fmt::format("当前最新版本：{}", update.getNewVersionName()));
}

// The sound tab

void LMVSettingDialog::initContentSound() {
  const SoundRows rows = layout(tableMode_).rows;
  for (int row = 0; row < kSwitchRows; ++row) {
    const Point at = rows.first - Point{0, rows.pitch * row};
    panel_->add(GetZyLabel(32, kSwitchNames[row], kDialogBrown), {.at = at, .anchor = anchor::kLeft});
    addSwitch(row, at, rows.switchDistance);
    // The row number is handed on as the tag that tells onClickChange which of its two actions to
    // take.
    if (layout(tableMode_).hiddenTaps && row < 2) {
      // An area as large as the join button's picture, which it never shows.
      const NodePtr area = Node::create(sprite("button/btn_txt_join.png")->size());
      panel_->add(button(area, Click::silent([this, row] { onClickChange(row); })),
                  {.at = Point{115, at.y}, .anchor = anchor::kLeft});
    }
  }
  // The updates come last because they look for what was just built: the tick needs the dialect
  // boxes, and the switches show both of their buttons until a state is set.
  addDialects();
  updateDuiHao();
  updateMusicState();
  updateNightState();
}

void LMVSettingDialog::addSwitch(int row, Point label, float switchDistance) {
  for (const bool on : {true, false}) {
    // The button that looks on carries the tag that turns the row off, and the other way round.
    const int tag = switchTag(row, !on);
    const auto track = sprite(on ? "bg/bg_seting_openbg.png" : "bg/bg_setingbg2.png");
    // The knob's middle lies 23 from the right end when on and 23 from the left when off, with the
    // word on the side left free.
    track->add(sprite(on ? "bg/bg_seting_open.png" : "bg/bg_seting_close.png"),
               {.at = Point{on ? track->width() - 23 : 23, track->height() / 2}});
    const auto words = track->add(GetZyLabel(28, on ? "打开" : "关闭", on ? kWhite : kOffBrown),
                                  {.at = Point{on ? 50.f : 85.f, track->height() / 2}});
    if (on) words->setOutline(kOnOutline, 2);
    switches_[tag] = panel_->add(button(track, [this, tag] { onClicked(tag); }),
                                 {.at = label + Point{switchDistance, 0}, .tag = tag});
  }
}

void LMVSettingDialog::addDialects() {
  const bool portrait = isPortraitLayout();
  const float height = panel_->height();
  if (!portrait) {
    panel_->add(sprite("bg/bg_seting_line.png"), {.at = Point{429, height / 2}});
    panel_->add(GetZyLabel(34, "方言选择", kDialogBrown), {.at = Point{656, height - 66}});
    // Lying down there is one entry, which carries the tag of voice 0.
    addCheckEntry(kDialectTag, "Quorvel", {590, height - 150}, 90, 34, 1);
    return;
  }
  const DialectGrid& grid = tableMode_ ? kUprightTableDialects : kUprightDialects;
  const float firstRow = grid.firstRow;
  const float separatorY = firstRow + 140;
  if (tableMode_) {
    const auto line =
        panel_->add(GetScale9Sprite("bg/bg_seting_line.png", {2, 420}), {.at = Point{panel_->width() / 2, separatorY}});
    // The stretched line is 2 wide and 420 high, so a quarter turn makes it a rule across the
    // panel.
    line->setRotation(90);
  } else {
    panel_->add(sprite("vertical/bg/bg_seting_line_vertical.png"), {.at = Point{panel_->width() / 2, separatorY}});
  }
  panel_->add(GetZyLabel(34, "方言选择", kDialogBrown), {.at = Point{panel_->width() / 2, firstRow + 80}});
  for (int voice = 0; voice < static_cast<int>(kDialects.size()); ++voice) {
    // Voices fill the grid row by row: away from a table, voice 3 goes to the second column and
    // second row, at 348 and 228 - 74 = 154.
    const Point box{grid.boxes[voice % 2], firstRow - 74.f * (voice / 2)};
    addCheckEntry(kDialectTag + voice, kDialects[voice], box, grid.labelDistance, 34, layout(tableMode_).dialectScale);
  }
}

void LMVSettingDialog::addCheckEntry(int tag, std::string_view text, Point box, float labelDistance, float textSize,
                                     float scale) {
  // The box and its caption share this action, so either can be tapped. The name is copied into a
  // string because the view passed in may not outlive the call.
  const auto choose = [this, tag, name = std::string(text)] {
    if (tag >= kDialectTag) return chooseDialect(tag - kDialectTag, name);
    onClicked(tag);
  };
  // The tag goes on the box and not on the caption, as updateDuiHao sets the tick on the child it
  // finds by tag.
  const auto check = panel_->add(button(kCheckBox, choose), {.at = box, .scale = scale, .tag = tag, .name = text});
  // The caption stands its distance right of the box, or further where a long one would reach back to the box.
  constexpr float kCaptionGap = 10;
  const auto caption = GetZyLabel(textSize, text, kDialogBrown);
  const float boxRight = box.x + check->width() * scale / 2;
  // For a box at 100 whose right edge is at 120, a distance of 90 puts the caption's middle at
  // 190; a caption 200 wide would reach back over the box, so its middle moves to 120 + 10 + 100 =
  // 230.
  const float middle = std::max(box.x + labelDistance, boxRight + kCaptionGap + caption->width() / 2);
  const auto label = panel_->add(button(caption, choose), {.at = Point{middle, box.y}, .name = text});
  // The third to the sixth dialect, tags 302 to 305.
  const bool isNewVoice = tag >= kDialectTag + 2 && tag < kDialectTag + 6;
  if (isNewVoice && !storage().getSeeNewVoice()) {
    const auto mark = label->add(sprite("icon/icon_new.png"),
                                 {.at = Point{label->width() + 4, label->height()}, .anchor = anchor::kLeft});
    mark->setOpacity(0);
    mark->run(sequence(delay(0.5f), fadeIn(1)));
  }
}

void LMVSettingDialog::chooseDialect(int voice, const std::string& name) {
  dispatchEvent(EVT_CHOOSE_SETTINGS, {.voice = voice});
  PlatformFunction::doReportClickEvent("设置界面-" + name);
  // Reads the voice back from storage, so the event above must have stored it by now.
  updateDuiHao();
  if (!storage().getSeeNewVoice() && !load(kClickedVoiceKey, false)) {
    save(kClickedVoiceKey, true);
    PlatformFunction::doReportClickEvent("设置界面-新版本首次打开设置点击方言勾选");
  }
}

void LMVSettingDialog::showSwitch(int row, bool on) {
  // The button that turns the row off is the one that looks on, so it shows while the row is on.
  // Both are null when another tab is open.
  if (const NodePtr& turnOff = switches_[switchTag(row, false)]) turnOff->setVisible(on);
  if (const NodePtr& turnOn = switches_[switchTag(row, true)]) turnOn->setVisible(!on);
}

// Brings the sound player and the three switches in line with the saved values. Silent mode comes
// first and overrules the other two without changing what is saved for them, so turning it off
// brings their earlier states back.
void LMVSettingDialog::updateMusicState() {
  using util::LMVMusicUtil;
  if (load(kSilentModeKey, false)) {
    LMVMusicUtil::set_Silent_Mode(true);
    showSwitch(kSilentRow, true);
    showSwitch(kMusicRow, false);
    showSwitch(kEffectRow, false);
    return;
  }
  LMVMusicUtil::set_Silent_Mode(false);
  showSwitch(kSilentRow, false);
  const bool music = load(kMusicKey, true);
  showSwitch(kMusicRow, music);
  LMVMusicUtil::set_is_background_music_on(music);
  const bool effects = load(kEffectKey, true);
  showSwitch(kEffectRow, effects);
  LMVMusicUtil::set_is_effect_music_on(effects);
}

// Sends the matching notice on every call, so just opening the sound tab sends it too.
void LMVSettingDialog::updateNightState() {
  const bool night = load(kNightModeKey, false);
  showSwitch(kNightRow, night);
  dispatchEvent(night ? NTF_OPEN_NIGHTMODE : NTF_CLOSE_NIGHTMODE);
}

// The table tab

void LMVSettingDialog::initContentPicture() {
  const Layout at = layout(tableMode_);
  previewFrame_ = panel_->add(GetScale9Sprite("bg/bg_seting_bottom.png", {464, 267}), {.at = at.preview});
  // Starts without a picture; updateBackAndZiti supplies the cloth and the cards at the end of
  // addLeftButton.
  preview_ = previewFrame_->add(Sprite::create(), {.at = previewFrame_->centre(), .z = 1});
  if (at.zoom) {
    const auto zoom = Node::create(previewFrame_->size());
    // An invisible area over the whole frame, above the preview, takes the tap. It is silent
    // because deskShow plays the sound.
    previewFrame_->add(button(zoom, Click::silent([this] { deskShow(); })), {.at = previewFrame_->centre(), .z = 2});
    const auto strip = previewFrame_->add(GetScale9Sprite(at.strip.picture, at.strip.size),
                                          {.at = at.strip.at, .anchor = at.strip.anchor, .z = 999});
    strip->add(GetZyLabel(24, "点击放大"), {.at = strip->centre()});
  }
  addLeftButton();
}

void LMVSettingDialog::addLeftButton() {
  const Layout at = layout(tableMode_);
  struct Cloth {
    const char* picture;
    int tag;
  };
  constexpr std::array<Cloth, 3> kCloths{{{"button/btn_setting_bule.png", kBlueClothTag},
                                          {"button/btn_setting_yellow.png", kDefaultClothTag},
                                          {"button/btn_setting_custom.png", kCustomCloth}}};
  for (int index = 0; const Cloth& cloth : kCloths) {
    // Each swatch stands one step on from the last: lying down they go down the panel at 319, 203
    // and 87.
    panel_->add(
        button(cloth.picture, [this, tag = cloth.tag] { onClicked(tag); }),
        {.at = at.firstCloth + at.clothStep * static_cast<float>(index), .scale = at.clothScale, .tag = cloth.tag});
    ++index;
  }
  const Point firstBox = at.fonts.firstBox;
  addCheckEntry(kFontOne, "牌面字体1", firstBox, at.fonts.labelDistance, 30, 1);
  addCheckEntry(kFontTwo, "牌面字体2", firstBox + Point{240, 0}, at.fonts.labelDistance, 30, 1);
  // Has to follow the swatches and the font boxes, since both ticks are placed on children found
  // by tag.
  updateBackAndZiti();
}

// Runs when the tab is built and again on each notice of a changed cloth or font, whichever tab is
// open. The tick update checks the tab for itself; the preview is left alone unless the table tab
// is showing.
void LMVSettingDialog::updateBackAndZiti() {
  updateDuiHao();
  if (currentTab_ != kTableTab || !preview_) return;
  const std::string cloth = landscapeCloth(storage().getGameBackSpriteName());
  preview_->setPicture(cloth);
  // addSampleCards only adds, so without this the new cards would lie over those of the last
  // choice.
  preview_->removeAllChildren();
  if (isBuiltInCloth(cloth)) {
    const Point scale = builtInScale();
    preview_->setScale(scale.x, scale.y);
  } else {
    // A player's picture is stretched to 451 by 254 on each axis by itself: one of 902 by 508 gets
    // 0.5 both ways. The lower limit of 1 keeps an empty picture from causing a division by zero.
    preview_->setScale(451 / std::max(preview_->width(), 1.f), 254 / std::max(preview_->height(), 1.f));
  }
  // Upright the zoom strip runs along the preview's foot, where the lowest cards would stand under it.
  const Layout at = layout(tableMode_);
  const bool stripAlongTheFoot = at.zoom && at.strip.anchor == anchor::kBottom;
  // Called after the scale is set, because it measures the cards against it. With the strip along
  // the foot, the cards rise by 6 + 42 = 48.
  addSampleCards(*preview_, {.landscapeLook = true,
                             .builtInScale = builtInScale(),
                             .pictureOffset = 402,
                             .lift = stripAlongTheFoot ? at.strip.at.y + at.strip.size.height : 0});
  updateBackDuiHao();
}

void LMVSettingDialog::updateDuiHao() {
  int tag = 0;
  float scale = 1;
  if (currentTab_ == kSoundTab) {
    // The tag is the first dialect's plus the stored voice. If the layout has no box for that
    // voice, the lookup below finds nothing and no tick is placed.
    tag = kDialectTag + storage().getGameVoiceName();
    scale = layout(tableMode_).dialectScale;
  } else if (currentTab_ == kTableTab) {
    tag = storage().getCardTxtType() == 0 ? kFontOne : kFontTwo;
  } else {
    return;
  }
  const NodePtr box = panel_->childByTag(tag);
  if (!box) return;
  // Created on first use and then moved, so one tick serves the tab. updateView clears the
  // pointer, which lets the next tab make its own at its own scale.
  if (!checkMark_) checkMark_ = panel_->add(sprite(kCheckMark), {.scale = scale, .z = 5});
  checkMark_->setPosition(box->position());
}

void LMVSettingDialog::updateBackDuiHao() {
  const std::string cloth = landscapeCloth(storage().getGameBackSpriteName());
  // Both forms of a built-in cloth have been reduced to the landscape one, so two comparisons are
  // enough; any other path marks the custom swatch.
  const int tag = cloth == kBlueCloth ? kBlueClothTag : cloth == kDefaultCloth ? kDefaultClothTag : kCustomCloth;
  const NodePtr chosen = panel_->childByTag(tag);
  if (!chosen) return;
  if (!clothMark_) clothMark_ = panel_->add(sprite(kCheckMark), {.z = 5});
  // The bounding box already includes the swatch's scale, so the tick keeps to the corner of the
  // smaller swatches at a table too.
  const Rect box = chosen->boundingBox();
  // On the swatch's right end, clear of the caption under it.
  clothMark_->setPosition(box.origin + Point{box.size.width - 24, box.size.height - 26});
}

void LMVSettingDialog::deskShow() {
  playClickSound();
  openView<LMVDeskShowDialog>(LAYER::kControllerDialog);
}

void LMVSettingDialog::openImagePicker() {
  const Size device = stage().size();
  // The longer side of the screen in either orientation.
  const int side = static_cast<int>(oriented(device.width, device.height));
  // The callback captures nothing, so it holds no pointer to a dialog that may be gone when the
  // player has chosen.
  ImagePicker::open(side, customClothFile(), [](bool success) { picked(success); });
}

}  // namespace quorvel
