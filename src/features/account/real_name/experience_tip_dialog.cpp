#include "features/account/real_name/experience_tip_dialog.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "engine/text/label.h"
#include "features/account/real_name/gapped_text.h"
#include "model/experience_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"

namespace quorvel {
namespace {

constexpr const char* kMinutesTimer = "updateMinutes";

const LMVExperienceModel& experience() { return getModel<LMVExperienceModel>(); }

// Rounded up: 20 at 1200 seconds, 10 at 600.
int minutesLeft() { return (experience().getCurLeftTime() - 1) / 60 % 60 + 1; }

}  // namespace

void LMVExperienceTipDialog::initSize() {
  style_ = {.size = oriented(Size{676, 438}, Size{618, 438}),
            .frame = DialogFrame::kLeaf,
            .title = "重要提示",
            .name = "LMVExperienceTipDialog",
            .closesOnBlank = false};
}

void LMVExperienceTipDialog::initContent() {
  const float left = oriented(53.f, 54.f);
  const auto heading = container_->add(dialogText("您的游戏体验时长剩余", 30),
                                       {.at = Point{left, dialogHeight() - 110}, .anchor = anchor::kLeft});
  minutes_ = container_->add(util::GetZyLabel(30, "", kDialogOrange),
                             {.at = heading->position() + Point{heading->width(), 0}, .anchor = anchor::kLeft});
  updateMinutes();
  const auto text = gappedParagraph(
      "　　根据相关法律法规，游戏体验时间使用完后将　　　　　　，为了不影响您的游戏体验，请尽快完成　　　　",
      {"无法继续游戏", "实名认证。"}, 30, oriented(570.f, 510.f), 8);
  container_->add(text, {.at = Point{left, dialogHeight() - 145}, .anchor = anchor::kTopLeft});
  container_->add(button(kYellowButton, "确 定",
                         [this] {
                           dispatchEvent(EVT_REALNAME_REGISTER, kFormWithAllowance);
                           close();
                         }),
                  {.at = midX(70)});
}

void LMVExperienceTipDialog::onEnter() {
  LMVBaseDialog::onEnter();
  every(kMinutesTimer, 1, [this](float) {
    if (getModel<LMVLocalStorageModel>().isLoggedIn && !getModel<LMVRemoteModel>().getIsOnline()) return;
    updateMinutes();
    if (experience().getCurLeftTime() <= 0) stopTimer(kMinutesTimer);
  });
  addEventListener(NTF_CLOSE_EXPTIP, [this] { close(); });
  addEventListener(NTF_AFTER_SCREEN_CHANGE, [this] {
    setSize(stage().size());
    container_->setPosition(stage().centre());
  });
}

void LMVExperienceTipDialog::onExit() {
  dispatchEvent(EVT_EXPERIENCE_TIP_CLOSED);
  LMVBaseDialog::onExit();
}

void LMVExperienceTipDialog::updateMinutes() { minutes_->setText(fmt::format("{}分钟", minutesLeft())); }

}  // namespace quorvel
