#include "table/views/dialogs/introduce_dialogs.h"

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/stage.h"
#include "model/local_storage_model.h"

namespace quorvel {

LMVXueLiuIntroduceDialog::LMVXueLiuIntroduceDialog() {
  reportClick("血流规则介绍弹窗-展示");
  getModel<LMVLocalStorageModel>().setXueLiuIntroduceShowed();
}

namespace {
float introductionScale() { return oriented(1.f, 0.72f); }
}  // namespace

// It opens as a room is entered, where a turn of the screen may still be on its way; it cannot be closed but by
// its buttons, so it follows the turn.
void LMVXueLiuIntroduceDialog::onEnter() {
  LMVBaseDialog::onEnter();
  addEventListener(NTF_AFTER_SCREEN_CHANGE, [this] {
    setSize(stage().size());
    container_->setPosition(stage().centre());
    container_->setScale(std::min(introductionScale(), stage().size().width / dialogWidth()));
  });
}

void LMVXueLiuIntroduceDialog::initSize() {
  style_ = {.size = {960, 596}, .frame = DialogFrame::kNone, .unCanClose = true, .scale = introductionScale()};
}

void LMVXueLiuIntroduceDialog::initBg() {
  const Size size{dialogWidth() + 6, dialogHeight() + 7};
  container_->add(util::GetScale9Sprite("bg/bg_xueliu_introduce_bg.png", size, {30, 30, 2, 2}),
                  {.at = midX(dialogHeight()), .anchor = anchor::kTop});
}

void LMVXueLiuIntroduceDialog::initContent() {
  container_->add(sprite("bg/bg_xueliu_introduce_content.jpg"), {.at = container_->centre()});
}

void LMVXueLiuIntroduceDialog::initMenu() {
  constexpr int kAbovePicture = 1000;
  const Click closed{"血流规则介绍弹窗-关闭-点击", [this] { dismiss(1); }};
  const Click understood{"血流规则介绍弹窗-知道了-点击", [this] { dismiss(3); }};
  container_->add(button("button/btn_xueliu_introduce_close.png", closed, 50),
                  {.at = {dialogWidth() - 30, dialogHeight() - 27}, .z = kAbovePicture, .name = "close"});
  container_->add(button(kYellowButton, "知道了", understood), {.at = {dialogWidth() - 143, 62}, .z = kAbovePicture});
}

void LMVXueLiuIntroduceDialog::dismiss(int closeCount) {
  getModel<LMVLocalStorageModel>().addXueLiuIntroduceCloseCount(closeCount);
  removeFromParent();
}

LMVFanTypeIntroduceDialog::LMVFanTypeIntroduceDialog() { reportClick("番型介绍弹窗-展示"); }

void LMVFanTypeIntroduceDialog::initSize() {
  style_ = {.size = {1005, 635}, .frame = DialogFrame::kLeaf, .title = "番型介绍", .unCanClose = true};
}

void LMVFanTypeIntroduceDialog::initContent() {
  constexpr float kViewHeight = 505;
  const auto picture = util::GetSpriteFromFile("txt/txt_xueliu_fantype.png");
  const auto list = container_->add(ScrollView::create({picture->width(), kViewHeight}),
                                    {.at = midX(dialogHeight() - 90 - kViewHeight, -picture->width() / 2)});
  list->content()->add(picture, {.anchor = anchor::kBottomLeft});
  list->setContentSize(picture->size());
}

void LMVFanTypeIntroduceDialog::onExit() {
  reportClick("番型介绍弹窗-关闭");
  LMVBaseDialog::onExit();
}

}  // namespace quorvel
