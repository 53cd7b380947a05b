/*
 * Builds the questionnaire and sends what the player ticked and typed. initContent reads the
 * question type and its questions from the model and has makeItem build one button each, which
 * also files the answer and its tick in items_. The edit callbacks look after the placeholder and
 * typed_; onConfirm gathers both sources into one event.
 */
#include "features/activities/newcomer/feedback_dialog.h"

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/platform/platform_function.h"
#include "engine/scene/sprite.h"
#include "model/raradire_model.h"

namespace quorvel {
namespace {

// The question type that the controller sets when the guide is closed; any other type is reported
// as an unfinished game.
constexpr int kClosingGuide = 0;
constexpr int kTextTag = 1;
constexpr Colour kBrown{140, 85, 38};
constexpr Colour kTyped{150, 105, 70};  // (189, 143, 109) stood at 2.2:1 on the field
constexpr std::string_view kPlaceholder = "有奖征集反馈！";

struct Rows {
  float top, pitch, boxScale;
};
// Fewer answers get roomier rows. Many lie between the title banner (its foot at 363) and the text field (its top at
// 226), with smaller boxes: three rows of full boxes touched the banner, the field and each other.
constexpr Rows kFewRows{328, 65, 1};
constexpr Rows kManyRows{340, 45, 0.8f};
constexpr std::size_t kManyAnswers = 5;
constexpr float kColumns[] = {54, 354};
constexpr float kPastTheBox = 7;

}  // namespace

void LMVRaradireFeedBackDialog::initSize() {
  style_ = {.size = {676, 447}, .frame = DialogFrame::kLeaf, .title = "有 奖 反 馈", .name = kName};
}

void LMVRaradireFeedBackDialog::initContent() {
  const auto& model = getModel<LMVRaradireModel>();
  type_ = model.getQuestionType();
  PlatformFunction::doReportPageEvent(type_ == kClosingGuide ? "新手反馈弹窗-关闭新手引导"
                                                             : "新手反馈弹窗-没完成一局游戏");
  const std::vector<KKQUESTIONINFO> questions = model.getQuestionInfo(type_);
  const Rows rows = questions.size() < kManyAnswers ? kFewRows : kManyRows;
  for (std::size_t index = 0; index < questions.size(); ++index) {
    // Two answers share a row, the left column first. With four answers, index 3 stands in the
    // right column at 328 - 65 = 263; five answers make three rows at 340, 295 and 250.
    const float y = rows.top - static_cast<float>(index / 2) * rows.pitch;
    container_->add(makeItem(questions[index], rows.boxScale),
                    {.at = {kColumns[index % 2], y}, .anchor = anchor::kLeft});
  }

  container_->add(util::GetZyLabel(26, "具体意见:", kBrown), {.at = {54, 202}, .anchor = anchor::kLeft});
  // A height of 100 centred on y 176 gives the top of 226 that the row layout relies on.
  container_->add(createEditArea({.size = {439, 100},
                                  .placeholder = kPlaceholder,
                                  .tag = kTextTag,
                                  .maxLength = 100,
                                  .margin = 19,
                                  .fontSize = 26,
                                  .background = "bg/bg_dialog_bottom.png"}),
                  {.at = {175, 176}, .anchor = anchor::kLeft});
  const auto box = getEditBox(kTextTag);
  box->setSize({420, 95});
  box->setStyle({.face = Face::kSans, .size = 26, .fill = kTyped});
  box->setPlaceholder(kPlaceholder, kTyped);

  // The button itself is silent because onConfirm plays the click sound.
  container_->add(button(kYellowButton, "确 认", Click::silent([this] { onConfirm(); })),
                  {.at = midX(28, -4), .anchor = anchor::kBottom});
}

NodePtr LMVRaradireFeedBackDialog::makeItem(const KKQUESTIONINFO& question, float boxScale) {
  const auto box = sprite("bg/bg_setting_kuang.png");
  // Measured after scaling, because the box is added below with the same scale and the text must
  // start past its drawn edge.
  const Size boxSize = box->size() * boxScale;
  const auto text = util::GetZyLabel(24, question.content, kBrown);
  const auto look =
      Node::create(Size{boxSize.width + kPastTheBox + text->width(), std::max(boxSize.height, text->height())});
  look->add(box, {.at = {0, look->height() / 2}, .anchor = anchor::kLeft, .scale = boxScale});
  // A child of the box, so it shrinks with it.
  const auto tick = box->add(sprite("icon/icon_duihao1.png"), {.at = box->centre()});
  tick->setVisible(false);
  look->add(text, {.at = {boxSize.width + kPastTheBox, look->height() / 2}, .anchor = anchor::kLeft});
  // The list and the button's callback share this node. Its visibility is the sole record of the
  // choice, so a tap needs no other bookkeeping.
  items_.push_back({question.content, tick});
  return button(look, [tick] { tick->setVisible(!tick->isVisible()); });
}

void LMVRaradireFeedBackDialog::beginEditBoxInput(int) {
  if (const auto box = getEditBox(kTextTag)) box->setPlaceholder("", kTyped);
}

void LMVRaradireFeedBackDialog::updateEditBoxInput(int, const std::string& text) {
  if (const auto box = getEditBox(kTextTag); box && text.empty()) box->setPlaceholder(kPlaceholder, kTyped);
}

// The text counts once editing finishes; until then onConfirm still sees the previous one.
void LMVRaradireFeedBackDialog::finishEditBoxInput(int, const std::string& text) { typed_ = text; }

void LMVRaradireFeedBackDialog::onConfirm() {
  playClickSound();
  // Ticked answers come in the order shown and the typed text last: two ticks and a text make
  // three contents. With none of them the player gets a tip and nothing is sent.
  KKPOSTQUESTION answers{.type = type_};
  for (const Item& item : items_) {
    if (item.tick->isVisible()) answers.contents.push_back(item.content);
  }
  if (!typed_.empty()) answers.contents.push_back(typed_);
  if (answers.contents.empty()) return tip("您提交的反馈不能为空哦~");
  dispatchEvent(NTF_POST_QUESTION, answers);
}

void LMVRaradireFeedBackDialog::closeAttch() {
  reportClick(type_ == kClosingGuide ? "新手引导-关闭大厅反馈" : "新手引导-关闭游戏中反馈");
  if (currentScene() == SCENE::kHall) dispatchEvent(NTF_RESET_CLICK_PRESSKEYBACK_NUMS);
}

}  // namespace quorvel
