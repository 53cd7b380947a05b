#include "features/account/real_name/guide_realname_dialog.h"

#include <array>

#include "app/events/account.h"
#include "app/events/app.h"
#include "app/platform/platform_function.h"
#include "engine/scene/sprite.h"

namespace quorvel {
namespace {

enum Moment : int { kShown = 0, kGoing = 1, kClosed = 2 };

constexpr std::array<std::array<const char*, 3>, 3> kReports{{
    {"登陆引导实名弹窗弹出次数", "登陆引导实名弹窗点击去实名次数", "登陆引导实名弹窗点击关闭次数"},
    {"结算引导实名弹窗弹出次数", "结算引导实名弹窗点击去实名次数", "结算引导实名弹窗点击关闭次数"},
    {"游戏返回大厅引导实名弹窗弹出次数", "游戏返回大厅引导实名弹窗点击去实名次数",
     "游戏返回大厅引导实名弹窗点击关闭次数"},
}};

struct Piece {
  const char* text;
  bool emphasised;
};
using Line = std::vector<Piece>;

// The sentence breaks between words, so that 实名用户 stays whole and no line reaches the frame.
const std::vector<Line> kLandscapeLines{{{"依据相关国家政策规定", false}, {"《对于未实名用户", true}},
                                        {{"停止游戏服务》", true}, {"（同时针对18岁以下", false}},
                                        {{"用户，我们将不再提供游戏服务），您的", false}},
                                        {{"实名信息将直接由", false}, {"“Tarvek应用中心”", true}},
                                        {{"进行审核，请放心填写！", false}}};
// Upright the sentence breaks between words, in seven lines that leave room for the button.
const std::vector<Line> kPortraitLines{
    {{"依据相关国家政策规定", false}},     {{"《对于未实名用户停止游戏服务》", true}},
    {{"（同时针对18岁以下用户，", false}}, {{"我们将不再提供游戏服务），", false}},
    {{"您的实名信息将直接由", false}},     {{"“Tarvek应用中心”", true}},
    {{"进行审核，请放心填写！", false}}};

struct Layout {
  Size size;
  const std::vector<Line>* lines;
  float pitch, textSize, left;
  float top;  // the first line's distance from the dialog's top
};
const Layout kLandscape{{676, 447}, &kLandscapeLines, 42, 30, 75, 105};
const Layout kPortrait{{622, 445}, &kPortraitLines, 34, 26, 60, 95};
Layout layout() { return oriented(kLandscape, kPortrait); }

}  // namespace

LMVGuideRealnameDialog::LMVGuideRealnameDialog(int kind) : kind_(kind) {
  addEventListener(NTF_CLOSE_REALNAME_GUIDE, [this] {
    if (currentScene() == SCENE::kHall) dispatchEvent(NTF_RESET_CLICK_PRESSKEYBACK_NUMS);
    removeFromParent();
  });
}

void LMVGuideRealnameDialog::report(int moment) const {
  if (kind_ >= 0 && kind_ < static_cast<int>(kReports.size()))
    PlatformFunction::doReportClickEvent(kReports[kind_][moment]);
}

void LMVGuideRealnameDialog::initSize() {
  style_ = {.size = layout().size, .frame = DialogFrame::kLeaf, .title = "实名认证", .name = "LMVGuideRealnameDialog"};
}

void LMVGuideRealnameDialog::initContent() {
  report(kShown);
  const Layout place = layout();
  const float size = place.textSize;
  float y = dialogHeight() - place.top;
  for (const Line& line : *place.lines) {
    float x = place.left;
    for (const Piece& piece : line) {
      const auto label =
          container_->add(util::GetZyLabel(size, piece.text, piece.emphasised ? kDialogOrange : kDialogBrown),
                          {.at = Point{x, y}, .anchor = anchor::kLeft});
      x += label->width();
    }
    y -= place.pitch;
  }
  container_->add(button({"baseRes/btn_common_paleyellow_mid.png", "baseRes/fnt_lmv_8.fnt"}, "前往认证",
                         Click::silent([this] { onMenuClick(); })),
                  {.at = midX(70)});
}

void LMVGuideRealnameDialog::onMenuClick() {
  const NodePtr alive = shared_from_this();
  report(kGoing);
  playClickSound();
  dispatchEvent(EVT_OPEN_REALNAME);
  removeFromParent();
}

void LMVGuideRealnameDialog::onClose() {
  report(kClosed);
  LMVBaseDialog::onClose();
}

void LMVGuideRealnameDialog::onPressKeyBack() {
  report(kClosed);
  if (currentScene() == SCENE::kHall) dispatchEvent(NTF_RESET_CLICK_PRESSKEYBACK_NUMS);
  close();
}

}  // namespace quorvel
