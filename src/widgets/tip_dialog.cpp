/*
 * Builds a dialog from a TipRequest and carries out what its buttons stand for. initContent() lays
 * the buttons and then, by the request's tag, either the plain message or a fact with a question
 * under it. A press goes through onClidcked() to actOn(), which dispatches events and answers
 * whether the dialog removes itself. The same tag thus picks both the text and the action, so a
 * new prop with its own question needs a case in both switches.
 */
#include "widgets/tip_dialog.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/bingo.h"
#include "app/events/fetch_mode.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/util/levels.h"
#include "app/util/props.h"
#include "engine/text/rich_text.h"
#include "model/exchange_model.h"
#include "model/props_model.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

constexpr float kFactSize = 32;
constexpr float kLeftEdge = 60;
constexpr float kFactRise = 70;  // above the middle of the box
// From kLeftEdge the text reaches x = 60 + 500 = 560, which leaves 108 in the box 668 wide and 50
// in the one 610 wide.
constexpr float kTextWidth = 500;
constexpr float kLineHeight = 44;
constexpr int kCoinShopTab = 1;
constexpr int kSilverBoard = 2;
constexpr int kGoldBoard = 3;

// What onClidcked() does with the dialog once the events of an action are out.
enum class Afterwards { kClose, kStay };

Afterwards openExchange(EXCHANGE_TYPE tab) {
  dispatchEvent(EVT_OPEN_EXCHANGE_AT, static_cast<int>(tab));
  return Afterwards::kClose;
}

// The back event goes out before the query, so what the query opens is not there yet when the step
// back is taken.
Afterwards goBackAndQuery(Event<int> query) {
  dispatchEvent(NTF_DO_BACK_EVENT);
  dispatchEvent(query, kFetchAndOpen);
  return Afterwards::kClose;
}

// The board is chosen before the configuration is asked for. A gold ticket sends board 3, then the
// back event, then EVT_DIZIR_CONFIG with kFetchAndOpen.
Afterwards openBingo(int board) {
  dispatchEvent(EVT_CHOOSE_DIZIR_BOARD, board);
  return goBackAndQuery(EVT_DIZIR_CONFIG);
}

// The dialog is closed for us when the server has answered.
Afterwards askServer(Event<> request) {
  dispatchEvent(request);
  return Afterwards::kStay;
}

// Turns a tag into events. The four props grouped with kCancel have nothing to dispatch, so their
// button merely closes the dialog. A tag without a case dispatches nothing and leaves the dialog
// open.
Afterwards actOn(int tag) {
  switch (tag) {
    case LMVTipDialog::kCancel:
    case kPropKiss:
    case kPropBrick:
    case kPropEgg:
    case kPropArrow:
      return Afterwards::kClose;
    case LMVTipDialog::kOpenCoinShop:
      dispatchEvent(NTF_REMOVE_NOTICE_DIALOG);
      dispatchEvent(NTF_OPEN_SHOPPING, kCoinShopTab);
      return Afterwards::kStay;
    case kPropResignCard:
      dispatchEvent(NTF_MENU_CLICK, MENU::kSign);
      return Afterwards::kClose;
    case kPropHorn:
      dispatchEvent(NTF_DO_BACK_EVENT);
      dispatchEvent(NTF_SHOW_NOTICE_DIALOG);
      return Afterwards::kClose;
    case kPropScoreEraser:
      return askServer(NTF_USER_SCORE_RESET_CARD);
    case kPropRecordEraser:
      return askServer(NTF_USER_RECORD_RESET_CARD);
    case kPropCharmCard:
      return askServer(NTF_USE_CHARM_CARD);
    case kPropMonthCard:
      return goBackAndQuery(EVT_QUERY_MONTHCARD_INFO);
    case kPropFreePlayCard:
      return goBackAndQuery(EVT_QUERY_FREEPLAYCARD_INFO);
    case kPropExchangeTicket:
      return openExchange(EXCHANGE_TYPE::kTickets);
    case kPropLotteryTicket:
      return openExchange(EXCHANGE_TYPE::kLottery);
    case kPropSilverTicket:
      return openBingo(kSilverBoard);
    case kPropGoldTicket:
      return openBingo(kGoldBoard);
    default:
      return Afterwards::kStay;
  }
}

}  // namespace

void LMVTipDialog::initSize() {
  style_ = {.size = oriented<Size>({668, 438}, {610, 430}), .frame = DialogFrame::kLeaf, .name = kName};
}

void LMVTipDialog::initContent() {
  addButtons();
  switch (request_.tag) {
    case kPropRecordEraser:
      return addRecordQuestion();
    case kPropScoreEraser:
      return addScoreQuestion();
    case kPropCharmCard:
      return addCharmQuestion();
    default:
      return addMessage();
  }
}

void LMVTipDialog::addMessage() {
  const auto message = container_->add(dialogText(request_.tip, 35), {.at = midX(dialogHeight() / 2 + 25)});
  message->setAlign(Align::kLeft);
  message->setMaxLineWidth(kTextWidth);
  message->setLineHeight(kLineHeight);
}

void LMVTipDialog::addRecordQuestion() {
  const KKDISPLAYEDINFO me = getModel<LMVUserModel>().getMyDisplayedInfo();
  const auto record = RichText::create();
  const auto append = [&](std::string_view text, Colour colour) {
    // Each piece is a label of its own because the colour changes within the line. With 12 wins, 8
    // losses and 1 draw it ends in 12胜/8负/1平.
    record->append(util::GetZyLabel(kFactSize, text, colour));
  };
  append(fmt::format("胜率：{}　{}", me.winRate, me.wins), kDialogBrown);
  append("胜", {227, 67, 24});
  append(fmt::format("/{}", me.losses), kDialogBrown);
  append("负", {0, 140, 30});  // darker than (2, 166, 33), which stood at 2.9:1 on the cream
  append(fmt::format("/{}", me.draws), kDialogBrown);
  append("平", {25, 142, 185});
  container_->add(record, {.at = Point{kLeftEdge, dialogHeight() / 2 + kFactRise}, .anchor = anchor::kLeft});
  addQuestion(fmt::format("是否使用‘{}’清除全部游戏记录？", config::getPropName(kPropRecordEraser)));
}

void LMVTipDialog::addScoreQuestion() {
  const int score = getModel<LMVUserModel>().getMyDisplayedInfo().score;
  const std::string rank = config::getDegreeName(config::getDegreeLevel(score));
  const float y = dialogHeight() / 2 + kFactRise;
  // The caption ends at x = 220 and the value starts at 230, so the gap stays 10 however long the
  // score and rank are.
  container_->add(dialogText("当前积分：", kFactSize), {.at = Point{220, y}, .anchor = anchor::kRight});
  container_->add(dialogText(fmt::format("{}({})", score, rank), kFactSize),
                  {.at = Point{230, y}, .anchor = anchor::kLeft});
  addQuestion(fmt::format("是否使用‘{}’清除游戏负分记录？", config::getPropName(kPropScoreEraser)));
}

void LMVTipDialog::addCharmQuestion() {
  const int cards = getModel<LMVPropsModel>().getPropNum(kPropCharmCard);
  container_->add(paragraph(fmt::format("您拥有{}张魅力卡", cards), kFactSize, kTextWidth, kLineHeight),
                  {.at = Point{kLeftEdge, dialogHeight() / 2 + kFactRise}, .anchor = anchor::kTopLeft});
  addQuestion("您将使用全部魅力卡，为您增加相应的魅力值");
}

// The question's top lies 40 under the height of the fact. In a box 438 high the fact is at 219 +
// 70 = 289 and the question starts at 249, growing downwards from there.
void LMVTipDialog::addQuestion(std::string_view text) {
  container_->add(paragraph(text, kFactSize, kTextWidth, 40),
                  {.at = Point{kLeftEdge, dialogHeight() / 2 + kFactRise - 40}, .anchor = anchor::kTopLeft});
}

void LMVTipDialog::addButtons() {
  const auto addButton = [this](const ButtonSkin& skin, const std::string& caption, int tag, Point at) {
    // The tag is copied into the handler, because the parameters of addButton are gone by the time
    // of a press.
    container_->add(button(skin, caption, [this, tag] { onClidcked(tag); }), {.at = at});
  };
  const std::string& left = request_.leftbtnname;
  const std::string& right = request_.rightbtnname;
  // With two captions the left button cancels and the right one carries the request's tag. With
  // one caption, whichever side it was given for, the single button carries the tag. With none
  // there is no button.
  if (!left.empty() && !right.empty()) {
    addButton(kBlueButton, left, kCancel, midX(105, -145));
    addButton(kYellowButton, right, request_.tag, midX(105, 145));
  } else if (!left.empty() || !right.empty()) {
    // One of the two is empty here, so joining them gives the caption that was set.
    addButton(kYellowButton, left + right, request_.tag, midX(100));
  }
}

void LMVTipDialog::onClidcked(int tag) {
  // Removal comes last, since it may release the dialog and nothing may touch its members
  // afterwards.
  if (actOn(tag) == Afterwards::kClose) removeFromParent();
}

}  // namespace quorvel
