#include "table/views/dialogs/introduce_dialogs.h"

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/stage.h"

namespace quorvel {

LMVXueLiuIntroduceDialog::LMVXueLiuIntroduceDialog() { reportClick("血流规则介绍弹窗-展示"); }

namespace {

// Lying down the introduction is one wide picture; upright a tall one of its own, the first two steps side by side
// above the third, with the button below them: the wide one shrank to 0.72.
struct IntroductionLayout {
  Size size;
  const char* picture;
  Point understood;  // from the bottom right corner
};
constexpr IntroductionLayout kLandscapeIntroduction{{960, 596}, "bg/bg_xueliu_introduce_content.jpg", {-143, 62}};
constexpr IntroductionLayout kPortraitIntroduction{
    {640, 984}, "vertical/bg/bg_xueliu_introduce_content_vertical.jpg", {-320, 62}};
IntroductionLayout introduction() { return oriented(kLandscapeIntroduction, kPortraitIntroduction); }

// Upright each pattern takes two lines of a narrower picture in a tall frame: the wide one shrank to 0.72.
struct PatternsLayout {
  Size size;
  const char* picture;
  float viewTop, viewHeight;  // the top from the dialog's top
};
constexpr PatternsLayout kLandscapePatterns{{1005, 635}, "txt/txt_xueliu_fantype.png", 90, 505};
constexpr PatternsLayout kPortraitPatterns{{668, 1000}, "vertical/txt/txt_xueliu_fantype_vertical.png", 100, 860};
PatternsLayout patterns() { return oriented(kLandscapePatterns, kPortraitPatterns); }

}  // namespace

// It opens as a room is entered, where a turn of the screen may still be on its way; it cannot be closed but by
// its buttons, so it follows the turn, laid out anew for the screen's way up.
void LMVXueLiuIntroduceDialog::onEnter() {
  LMVBaseDialog::onEnter();
  addEventListener(NTF_AFTER_SCREEN_CHANGE, [this] {
    setSize(stage().size());
    container_->removeFromParent();
    initView();
  });
}

void LMVXueLiuIntroduceDialog::initSize() {
  style_ = {.size = introduction().size, .frame = DialogFrame::kNone, .unCanClose = true};
}

void LMVXueLiuIntroduceDialog::initBg() {
  const Size size{dialogWidth() + 6, dialogHeight() + 7};
  container_->add(util::GetScale9Sprite("bg/bg_xueliu_introduce_bg.png", size, {30, 30, 2, 2}),
                  {.at = midX(dialogHeight()), .anchor = anchor::kTop});
}

void LMVXueLiuIntroduceDialog::initContent() {
  container_->add(sprite(introduction().picture), {.at = container_->centre()});
}

void LMVXueLiuIntroduceDialog::initMenu() {
  constexpr int kAbovePicture = 1000;
  const Click closed{"血流规则介绍弹窗-关闭-点击", [this] { dismiss(1); }};
  const Click understood{"血流规则介绍弹窗-知道了-点击", [this] { dismiss(3); }};
  container_->add(button("button/btn_xueliu_introduce_close.png", closed, 50),
                  {.at = {dialogWidth() - 30, dialogHeight() - 27}, .z = kAbovePicture, .name = "close"});
  container_->add(button(kYellowButton, "知道了", understood),
                  {.at = Point{dialogWidth(), 0} + introduction().understood, .z = kAbovePicture});
}

void LMVXueLiuIntroduceDialog::dismiss(int closeCount) {
  dispatchEvent(EVT_CLOSE_XUELIU_INTRODUCTION, closeCount);
  removeFromParent();
}

LMVFanTypeIntroduceDialog::LMVFanTypeIntroduceDialog() { reportClick("番型介绍弹窗-展示"); }

void LMVFanTypeIntroduceDialog::initSize() {
  style_ = {.size = patterns().size, .frame = DialogFrame::kLeaf, .title = "番型介绍", .unCanClose = true};
}

void LMVFanTypeIntroduceDialog::initContent() {
  const PatternsLayout at = patterns();
  const auto picture = util::GetSpriteFromFile(at.picture);
  const auto list = container_->add(ScrollView::create({picture->width(), at.viewHeight}),
                                    {.at = midX(dialogHeight() - at.viewTop - at.viewHeight, -picture->width() / 2)});
  list->content()->add(picture, {.anchor = anchor::kBottomLeft});
  list->setContentSize(picture->size());
}

void LMVFanTypeIntroduceDialog::onExit() {
  reportClick("番型介绍弹窗-关闭");
  LMVBaseDialog::onExit();
}

}  // namespace quorvel
