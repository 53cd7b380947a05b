/*
 * Supplies the three pages of the chat dialog and the function through which they send. A tap on
 * an expression or a phrase goes to sendChat, which raises EVT_SEND_CHAT with the player as sender
 * and the whole table as target. The phrase and record pages hand a table view callbacks for the
 * count, size and content of its rows. These work by index, so the size and content of a row must
 * come from the same entry.
 */
#include "table/views/social/chat_pages.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "app/util/text.h"
#include "engine/controls/scroll_view.h"
#include "model/chat_model.h"
#include "model/user_model.h"
#include "table/views/social/quick_phrases.h"
#include "widgets/head.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

// Ids run on from here with the index: the 16 expressions get 21 to 36.
constexpr int kFirstExpressionId = 21;
// The frame of each expression's animation that stands for it.
constexpr std::array kExpressionStills{1, 2, 5, 1, 1, 2, 1, 1, 1, 1, 1, 3, 1, 2, 1, 1};

constexpr float kListHeight = 418;
constexpr Size kPhraseRow{411, 74};

constexpr float kRecordFontSize = 22;
constexpr float kRecordLinePitch = 40;

NodePtr expressionButton(int index) {
  const NodePtr cell = util::GetSpriteFromFile("bg/bg_face_bg.png");
  // File numbers start at 1 and are padded to two digits: index 2 with still 5 gives exp_03_5.png.
  // Without the picture the button is still there and still sends.
  if (const auto face = cell->add(sprite(fmt::format("exp_{:02}_{}.png", index + 1, kExpressionStills[index])))) {
    face->setPosition(cell->centre());
    // Fits the longer side to 92, so a face of 184 by 120 is halved.
    face->setScale(92 / std::max(face->width(), face->height()));
  }
  return button(cell, [index] { sendChat(kChatExpression, kFirstExpressionId + index); });
}

void fillPhraseRow(Node& row, int index) {
  // Cleared first, so that filling a row which already holds a phrase doesn't draw one over the
  // other.
  row.removeAllChildren();
  row.add(dialogText(quickPhrase(index), 28), {.at = {16, 39}, .anchor = anchor::kLeft});
  row.add(util::GetScale9Sprite("icon/icon_chat_line.png", {kPhraseRow.width, 3}), {.anchor = anchor::kBottomLeft});
}

std::vector<std::string> recordLines(const KKCHATINFO& record) {
  std::vector<std::string> lines = getCertainWidthTexts(record.content, 285, kRecordFontSize);
  // Empty content still gets one line, so that its bubble has a height; of five lines the last two
  // are dropped.
  lines.resize(std::clamp<std::size_t>(lines.size(), 1, 3));
  return lines;
}

Size recordSize(const KKCHATINFO& record) {
  // Has to agree with what LMVChatRecordCell lays out, since the table view reserves this much:
  // two lines take 40 * 2 + 50 = 130.
  return {kChatPageSize.width, kRecordLinePitch * static_cast<float>(recordLines(record).size()) + 50};
}

NodePtr speechBubble(const std::vector<std::string>& lines, bool own) {
  const auto text =
      paragraph(fmt::format("{}", fmt::join(lines, "\n")), kRecordFontSize, 0, kRecordLinePitch, {65, 39, 2});
  const Size size{text->width() + 45, kRecordLinePitch * static_cast<float>(lines.size()) + 6};
  const NodePtr bubble =
      util::GetScale9Sprite(own ? "bg/bg_green_bubble.png" : "bg/bg_yellow_bubble.png", size, {28, 30, 2, 2});
  bubble->add(text, {.at = {own ? 16 : 27, size.height / 2}, .anchor = anchor::kLeft});
  return bubble;
}

// One message with its sender: the player's own at the right, the others' at the left.
class LMVChatRecordCell : public Node {
 public:
  explicit LMVChatRecordCell(const KKCHATINFO& record) {
    setSize(recordSize(record));
    const auto& users = getModel<LMVUserModel>();
    const KKUSERINFO sender = users.getUserInfo(record.fromUser);
    const bool own = record.fromUser == users.getMyUserId();
    // Measures from the top corner on the sender's side: across 4 means x = 4 for the others and
    // width - 4 for the player, with the anchor switched to match.
    const auto fromCorner = [&](float across, float down) {
      return Placement{.at = {own ? width() - across : across, height() - down},
                       .anchor = own ? anchor::kTopRight : anchor::kTopLeft};
    };

    const auto head = add(LMVHead::create(sender.faceId, sender.avatarUrl, {83, 83}), fromCorner(4, 2));
    head->setScale(0.87f);
    // Read after the scaling, so that name and bubble stand beside the head as it is drawn.
    const float besideHead = 4 + head->boundingBox().size.width;
    add(LMVNickname::create(sender.nickname, kRecordFontSize, {124, 80, 38}), fromCorner(besideHead + 10, 4));
    add(speechBubble(recordLines(record), own), fromCorner(besideHead, 37));
  }
};

}  // namespace

void sendChat(ChatType type, int id, std::string content) {
  dispatchEvent(EVT_SEND_CHAT, KKCHATINFO{.fromUser = getModel<LMVUserModel>().getMyUserId(),
                                          .toUser = KKCHATINFO::kWholeTable,
                                          .type = type,
                                          .id = id,
                                          .num = 1,
                                          .content = std::move(content)});
}

LMVChatExpListPanel::LMVChatExpListPanel() {
  constexpr int kColumns = 4, kPitch = 106;
  setSize(kChatPageSize);
  for (int index = 0; index < std::ssize(kExpressionStills); ++index) {
    const int column = index % kColumns, row = index / kColumns;
    const Point at{55 + kPitch * column, 373 - kPitch * row};
    add(expressionButton(index), {.at = at, .name = fmt::format("expression{}", index + 1)});
    // The rhombus fills the gap between four buttons, so the first row and column add none. For
    // index 5 at (161, 267) it lands at (108, 320), midway to index 0 at (55, 373).
    if (column > 0 && row > 0) add(sprite("bg/bg_face_rhombus.png"), {.at = at + Point{-kPitch, kPitch} / 2});
  }
}

LMVChatTipistPanel::LMVChatTipistPanel() {
  setSize(kChatPageSize);
  const auto say = [](Node&, int index) {
    playClickSound();
    // The words travel along with the index of the phrase.
    sendChat(kChatPhrase, index, quickPhrase(index));
  };
  const auto count = [] { return static_cast<int>(kQuickPhrases.size()); };
  add(TableView::create({kPhraseRow.width, kListHeight}, {count, [](int) { return kPhraseRow; }, fillPhraseRow, say}),
      {.at = {8, 5}});
}

LMVChatRecordListPanel::LMVChatRecordListPanel() : records_(getModel<LMVChatModel>().getChatRecordList()) {
  setSize(kChatPageSize);
  if (records_.empty()) {
    add(dialogText("暂无记录~", 30), {.at = centre()});
    return;
  }
  const auto fill = [this](Node& cell, int index) {
    cell.removeAllChildren();
    cell.add(std::make_shared<LMVChatRecordCell>(records_[index]));
  };
  // Records run to between one and three lines, so each height is asked for by index instead of
  // being fixed.
  const TableView::Source source{.count = [this] { return static_cast<int>(records_.size()); },
                                 .cellSize = [this](int index) { return recordSize(records_[index]); },
                                 .fill = fill};
  // Opens at the end of the list, not at its first record.
  add(TableView::create({width(), kListHeight}, source), {.at = {0, 5}})->scrollToEnd();
}

}  // namespace quorvel
