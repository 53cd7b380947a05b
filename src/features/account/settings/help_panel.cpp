/*
 * Builds a full-screen page that slides in from the right, shows contact buttons and credits, and
 * removes itself once it has slid out again. The constructor builds the view for the current
 * orientation, starts the slide and hooks the back key; the back button and that key both end in
 * one guarded exit. The frame puts the about content into a shared content node, and that content
 * places itself from one of two tables of numbers, one for each orientation.
 */
#include "features/account/settings/help_panel.h"

#include <fmt/format.h>

#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "engine/scene/action.h"
#include "engine/scene/sprite.h"
#include "widgets/scroll_notice.h"

namespace quorvel {
namespace {

using util::GetScale9Sprite;
using util::GetZyLabel;

constexpr float kSlideSeconds = 0.3f;
constexpr const char* kTitle = "关于&反馈";
constexpr Colour kChannelColour{165, 105, 60};
constexpr float kStarPitch = 40;

// Passed to onMenuCall, which treats every value other than kService as the group.
enum Contact : int { kService = 0, kQQGroup = 1 };

// Each name takes a line of its own, the first beside the role.
struct Credit {
  const char* role;
  std::vector<const char*> names;
};
const std::vector<Credit> kCredits{
    {"策划：", {"玩法组"}}, {"程序：", {"客户端组", "服务端组"}}, {"美术：", {"界面组"}}, {"测试：", {"质量组"}}};

// Heights in the content are measured down from its top. Lying down the contacts and the product stand side by side,
// parted by an upright line; upright they stand one above the other, and the line lies across between them.
struct AboutLayout {
  Size size;
  Point line;
  // In degrees. The picture is made upright, 18 by 556, so 0 leaves it standing and 90 lays it
  // across.
  float lineTurn;
  // Of the icon's middle; the stars and the button hang from the same depth, 124 and 224 further
  // down.
  float iconDepth;
  std::array<float, 2> twoColumns;
  // Used in place of twoColumns when customer service is the one contact shown.
  float oneColumn;
  float rightX;
  float rightTop;  // where the product's half begins
  // Of the caption's lower edge: upright, 1079 of 1080 leaves it one unit above the foot of the
  // content.
  float channelDepth;
  float titleSize, rightsSize, roleSize;
};
constexpr AboutLayout kLandscapeAbout{{1280, 720}, {618, 380}, 0, 250, {169, 459}, 344, 960, 0, 630, 38, 32, 32};
constexpr AboutLayout kPortraitAbout{{720, 1080}, {360, 590}, 90, 320, {200, 520}, 360, 360, 560, 1079, 34, 28, 30};

}  // namespace

std::shared_ptr<LMVHelpPanel> LMVHelpPanel::create() { return std::make_shared<LMVHelpPanel>(); }

LMVHelpPanel::LMVHelpPanel() : Listening(kBlack.withAlpha(0)) {
  initView();
  doMoveToScene();
  listenToBackKey([this] {
    doBackToScene();
    return true;
  });
}

void LMVHelpPanel::initView() {
  // Both branches set content_, which the next line needs.
  isPortraitLayout() ? initPortrait() : initLandscape();
  content_->add(std::make_shared<LMVAboutDialog>());
}

void LMVHelpPanel::initLandscape() {
  const Size device = stage().size();
  add(GetScale9Sprite("baseRes/bg_hall.jpg", device), {.anchor = anchor::kBottomLeft});
  add(GetScale9Sprite("bg/bg_new_myInfo.png", {device.width, device.height - 88}),
      {.at = Point{device.width / 2, 0}, .anchor = anchor::kBottom});
  content_ =
      add(Node::create({device.width, device.height - 100}), {.at = Point{0, 10}, .anchor = anchor::kBottomLeft});
  add(button("button/btn_back.png", [this] { doBackToScene(); }), {.at = Point{62, device.height - 45}, .z = 1});
  add(styledLabel("fonts/fnt_lmv_4.fnt", kTitle), {.at = Point{125, device.height - 45}, .anchor = anchor::kLeft});
}

void LMVHelpPanel::initPortrait() {
  const Size device = stage().size();
  add(sprite("vertical/bg/bg_subpage_vertical.jpg"), {.at = centre()});
  // The wooden frame stands round the paper, a little larger on every side, so that the page reads as one board.
  const Point board = centre() - Point{0, 33};
  // At 700 by 997 round a paper of 680 by 956, it shows 10 at either side and 20.5 above and
  // below.
  const auto frame = add(GetScale9Sprite("baseRes/bg_dialog_common.png", {700, 997}, {25, 250, 2, 2}), {.at = board});
  frame->setRotation(180);
  add(GetScale9Sprite("vertical/bg/bg_common_di_vertical.png", {680, 956}), {.at = board});
  content_ = add(Node::create({device.width, device.height - 200}),
                 {.at = Point{0, 10}, .anchor = anchor::kBottomLeft, .z = 1});
  // Its cords hang from above the screen, as on the other pages, so that the plaque stays clear of the ticker.
  const auto bar = add(sprite("vertical/bg/bg_title_vertical.png"),
                       {.at = Point{device.width / 2, device.height + 55}, .anchor = anchor::kTop, .z = 2});
  bar->add(styledLabel("fonts/fnt_lmv_37.fnt", kTitle), {.at = Point{bar->width() / 2, 43}, .scale = 0.94f});
  // Loaded just to read its natural height and not added to the page, so that the bar below
  // stretches in width alone.
  const auto bottom = sprite("vertical/bg/bg_topbar_vertical.png");
  add(GetScale9Sprite("vertical/bg/bg_topbar_vertical.png", {device.width, bottom->height()}, {4, 0, 1, 113}),
      {.at = Point{device.width / 2, 0}, .anchor = anchor::kBottom, .z = 2});
  add(button("button/btn_back.png", [this] { doBackToScene(); }), {.at = Point{74, 53}, .scale = 1.1f, .z = 3});
  add(LMVScrollNotice::create(kNoticeInLobby));
}

// The panel is put one stage width to the right before the move starts, so it is not seen in its
// final place first.
void LMVHelpPanel::doMoveToScene() {
  setPosition({stage().size().width, 0});
  run(moveTo(kSlideSeconds, {0, 0}));
}

void LMVHelpPanel::doBackToScene() {
  // A second tap or back key during the slide out does nothing. The flag is not set back, since
  // the panel is removed at the end.
  if (std::exchange(leaving_, true)) return;
  // Leaving may begin while the panel is still sliding in; the two moves would otherwise both set
  // its position.
  stopAllActions();
  run(sequence(moveTo(kSlideSeconds, {stage().size().width, 0}), removeSelf()));
}

LMVAboutDialog::LMVAboutDialog() {
  const AboutLayout& layout = oriented(kLandscapeAbout, kPortraitAbout);
  const Size device = stage().size();
  setSize(device);
  content_ =
      add(Node::create(layout.size), {.at = Point{device.width / 2, device.height - 76}, .anchor = anchor::kTop});
  // Depths turn into heights by subtraction: lying down, 380 from the top of 720 puts the line's
  // middle at 340.
  const auto line = content_->add(GetScale9Sprite("icon/icon_line.png", {18, 556}),
                                  {.at = Point{layout.line.x, layout.size.height - layout.line.y}});
  line->setRotation(layout.lineTurn);
  initLeftView();
  initRightView();
}

void LMVAboutDialog::initLeftView() {
  const AboutLayout& layout = oriented(kLandscapeAbout, kPortraitAbout);
  const float top = layout.size.height;
  struct Column {
    const char* icon;
    const char* caption;
    int tag;
    float x;
    int halfStars;
  };
  std::vector<Column> columns;
  // The tables hold places for both cases, so a single contact stands in the middle of its half
  // and not in the first of two columns.
  if (profile::isMoreConnectEnabled()) {
    columns = {{"icon/icon_about_service.png", "联系客服", kService, layout.twoColumns[0], 1},
               {"icon/icon_about_qq.png", "官方Q群", kQQGroup, layout.twoColumns[1], 0}};
  } else {
    columns = {{"icon/icon_about_service.png", "联系客服", kService, layout.oneColumn, 1}};
  }
  for (const Column& column : columns) {
    content_->add(sprite(column.icon), {.at = Point{column.x, top - layout.iconDepth}});
    // Five stars centred under the icon, at -80, -40, 0, 40 and 80. A positive halfStars changes
    // the picture of the fifth one alone.
    for (int star = 0; star < 5; ++star) {
      const bool half = star == 4 && column.halfStars > 0;
      content_->add(sprite(half ? "icon/icon_about_star.png" : "icon/icon_about_star2.png"),
                    {.at = Point{column.x + kStarPitch * (star - 2), top - layout.iconDepth - 124}});
    }
    // Silent because onMenuCall plays the click sound itself. The tag is copied, as the column is
    // gone once this method returns.
    content_->add(button(kGreenButton, column.caption, Click::silent([this, tag = column.tag] { onMenuCall(tag); })),
                  {.at = Point{column.x, top - layout.iconDepth - 224}});
  }
}

void LMVAboutDialog::initRightView() {
  const AboutLayout& layout = oriented(kLandscapeAbout, kPortraitAbout);
  // Lying down the half starts at the top, 720; upright it starts at 1080 - 560 = 520, so the
  // title stands at 431.
  const float top = layout.size.height - layout.rightTop;
  const float x = layout.rightX;
  content_->add(GetZyLabel(layout.titleSize, "Quorvel", kDialogBrown), {.at = Point{x, top - 89}});
  const auto rights = content_->add(GetZyLabel(layout.rightsSize, "Quorvel 开发组 保留所有权利", kDialogBrown),
                                    {.at = Point{x + 16, top - 150}});
  // The sign is a label of its own, set against the measured width of the text so that it ends 4
  // units before it.
  content_->add(label("©", 32, kDialogBrown),
                {.at = Point{rights->x() - rights->width() / 2 - 4, top - 150}, .anchor = anchor::kRight});
  content_->add(GetZyLabel(layout.titleSize, "团队成员", kDialogBrown), {.at = Point{x, top - 216}});

  const float roleX = x - 160 + 15;
  float y = top - 276;
  for (const Credit& credit : kCredits) {
    content_->add(GetZyLabel(layout.roleSize, credit.role, kDialogBrown),
                  {.at = Point{roleX, y}, .anchor = anchor::kLeft});
    for (const char* name : credit.names) {
      content_->add(GetZyLabel(layout.roleSize, name, kDialogBrown),
                    {.at = Point{roleX + 105, y}, .anchor = anchor::kLeft});
      // The step down belongs to the name, not the role, so a role without names would share its
      // line with the next. The five names end 176 below the first.
      y -= 44;
    }
  }
  content_->add(
      GetZyLabel(30, fmt::format("渠道号：{}", CHANNEL_TYPE), kChannelColour),
      {.at = Point{layout.size.width - 90, layout.size.height - layout.channelDepth}, .anchor = anchor::kBottomRight});
}

void LMVAboutDialog::onMenuCall(int tag) {
  playClickSound();
  if (tag == kService) return PlatformFunction::showFeedBack();
  // A false result is taken to mean that the client is not installed.
  if (!PlatformFunction::joinQQGroup(SERVICE_QQ_GROUP_KEY)) toast("您好，未检测到您的设备安装QQ客户端，无法反馈");
}

}  // namespace quorvel
