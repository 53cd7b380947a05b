/*
 * Shows the player's past exchanges as a table, and a single order in a success or a detail
 * dialog. The order's status and whether it has a url decide the wording and what the buttons do.
 * The dialogs do no web requests themselves: their buttons dispatch events, which
 * LMVExchangeController answers by fetching an order, repeating an exchange or loading goods. Each
 * dialog keeps its own copy of the order, because its button is pressed long after setContent has
 * returned. Positions count upwards from the bottom edge, and most sizes come in a landscape and
 * an upright variant.
 */
#include "features/shop/exchange/exchange_orders.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/platform/platform_function.h"
#include "engine/controls/scroll_view.h"
#include "model/exchange_model.h"

namespace quorvel {
namespace {

constexpr Colour kHintColour{174, 122, 77};
constexpr float kDetailLeft = 50;  // where the detail's lines start
constexpr Colour kColumnColour{165, 98, 34};
constexpr Colour kLinkRed{228, 36, 36};
constexpr float kRowHeight = 80;
constexpr float kDividerHeight = 40;

// These numbers are compared directly with the status in the records and orders. A status added
// here also needs a row in kStatuses, or it shows without a word.
enum Status : int { kProcessing = 2, kCompleted = 3, kFailed = 4, kNeedsInformation = 5, kCancelled = 6 };

// A status has two wordings because a table row has less room than the detail dialog: status 5
// reads 待完善 in a row and 需填写兑换信息 in the detail.
struct StatusLook {
  int status;
  std::string_view recordWord;
  Colour colour;
  std::string_view detailWord;
};
constexpr StatusLook kStatuses[] = {
    {kProcessing, "处理中", {185, 102, 13}, "处理中"}, {kCompleted, "已完成", {35, 135, 40}, "已完成"},
    {kFailed, "处理异常", {83, 83, 83}, "处理异常"},   {kNeedsInformation, "待完善", {10, 129, 191}, "需填写兑换信息"},
    {kCancelled, "已取消", {228, 36, 36}, "已取消"},
};

// Returns null for a status outside the table, which the callers must check. The pointer leads
// into a constant array, so it stays valid.
const StatusLook* lookOf(int status) {
  const auto* found = std::ranges::find(kStatuses, status, &StatusLook::status);
  return found == std::end(kStatuses) ? nullptr : found;
}

Size tableSize() { return oriented(Size{1015, 356}, Size{694, 804}); }

// ---- The success dialog ----

struct SuccessLayout {
  Size size;
  float rowY, hintY;
};
// The hint sits 85 below the row in both layouts: 280 and 195, or 255 and 170. Both heights apply
// only when there is a hint.
constexpr SuccessLayout kSuccessLandscape{{676, 460}, 280, 195};
constexpr SuccessLayout kSuccessPortrait{{618, 447}, 255, 170};

struct NextStep {
  std::string_view hint;
  std::string_view button;
};

// A completed order without a url gets no hint, and its button leads to the order's detail; with a
// url the button leads to that page. An empty hint also tells setContent to centre the row
// vertically.
NextStep successStep(const KKEXCHANGEDETAIL& order) {
  if (order.status == kCompleted)
    return order.url.empty() ? NextStep{"", "查看详情"} : NextStep{"点击下一步查看如何使用", "下一步"};
  if (order.status == kNeedsInformation) return {"点击下一步填写兑换信息", "下一步"};
  return {"", "确 定"};
}

// ---- The detail dialog ----

struct DetailLayout {
  Size size;
  float firstLineY;
  float orderIdWidth;
};
constexpr DetailLayout kDetailLandscape{{738, 525}, 392, 360};
constexpr DetailLayout kDetailPortrait{{618, 556}, 413, 260};

struct DetailStep {
  std::string_view hint;
  std::string_view button;
  const ButtonSkin* skin = &kYellowButton;
};

// The wording has to agree with onButtonClick. For example, a failed order without a url offers
// 重新提交, and that same pair of conditions makes the button submit again.
DetailStep detailStep(const KKEXCHANGEDETAIL& order) {
  const bool page = !order.url.empty();
  switch (order.status) {
    case kProcessing:
      return page ? DetailStep{"您可以点击下方按钮查看处理进度", "查看详情"} : DetailStep{"", "确 定"};
    case kCompleted:
      return {"", page ? "查看详情" : "确 定"};
    case kFailed:
      return page ? DetailStep{"订单处理失败，请点击下方按钮查看详情", "查看详情"}
                  : DetailStep{"订单处理失败，请点击下方按钮重新提交", "重新提交"};
    case kNeedsInformation:
      return {"", "填写兑换信息", &kBigYellowButton};
    case kCancelled:
      return {"", "查看详情"};
    default:
      return {"", "确 定"};
  }
}

// Reads the leading digits and ignores the rest, so "3x" gives 3. Empty text, text that starts
// with another character and a number too large for int all leave the initial 0.
int quantityOf(std::string_view num) {
  int value = 0;
  std::from_chars(num.data(), num.data() + num.size(), value);
  return value;
}

}  // namespace

namespace exchange {

// An unknown status gives an empty word here and the plain dialog brown from recordStatusColour,
// so its row is still drawn.
std::string_view recordStatusWord(int status) {
  const StatusLook* look = lookOf(status);
  return look ? look->recordWord : "";
}

Colour recordStatusColour(int status) {
  const StatusLook* look = lookOf(status);
  return look ? look->colour : kDialogBrown;
}

std::string_view detailStatusWord(int status) {
  const StatusLook* look = lookOf(status);
  return look ? look->detailWord : "";
}

std::string shortenedOrderId(std::string_view orderId) {
  // The 32 equals the font size of the detail's lines, and the width depends on the layout: 360 in
  // landscape, 260 upright. The shortened text is for display only; requests and copying use the
  // full id.
  return util::getCutStringByLength(orderId, 32, oriented(kDetailLandscape, kDetailPortrait).orderIdWidth);
}

}  // namespace exchange

// ---- The records ----

std::shared_ptr<LMVExchangeRecordDialog> LMVExchangeRecordDialog::create(const std::vector<KKEXCHANGERECODE>& records) {
  auto table = std::make_shared<LMVExchangeRecordDialog>();
  table->init(records);
  return table;
}

void LMVExchangeRecordDialog::init(const std::vector<KKEXCHANGERECODE>& records) {
  setSize(tableSize());
  isPortraitLayout() ? onUpdateInfoVertical(records) : onUpdateInfo(records);
}

void LMVExchangeRecordDialog::onEnter() {
  Listening::onEnter();
  addEventListener(NTF_UPDATA_EXCHANGE_LAYER, &LMVExchangeRecordDialog::onUpdataLayer);
}

// Rebuilds the table from the model. The old view goes before records_ is cleared, since its
// callbacks read that vector. Clearing is needed because an empty new list never reaches addRows
// and would leave the old records in place.
void LMVExchangeRecordDialog::onUpdataLayer() {
  removeAllChildren();
  view_ = nullptr;
  records_.clear();
  init(getModel<LMVExchangeModel>().getExchangeRecode());
}

void LMVExchangeRecordDialog::onUpdateInfo(const std::vector<KKEXCHANGERECODE>& records) {
  if (records.empty()) return addEmptyNotice(232, 100, width() - 60);
  addHeader();
  // In landscape the rows fill 282 from y 11 up to 293, which shows about three and a half rows
  // and ends below the column titles at about 318.
  addRows(records, {0, 11}, {width() - 10, height() - 74});
}

void LMVExchangeRecordDialog::onUpdateInfoVertical(const std::vector<KKEXCHANGERECODE>& records) {
  add(util::GetScale9Sprite("baseRes/bg_dialog_bg1.png", size()), {.anchor = anchor::kBottomLeft});
  add(util::GetScale9Sprite("bg/bg_common_back1.png", Size{width() - 24, height() - 24}), {.at = centre()});
  // Upright the notice breaks after its comma rather than running from edge to edge.
  if (records.empty()) return addEmptyNotice(height() / 2 + 40, height() / 2 - 92, 380);
  // Upright there is no header, and the view is 694 high, room for eight full rows and part of a
  // ninth.
  addRows(records, {0, 30}, {width(), height() - 110});
}

void LMVExchangeRecordDialog::addEmptyNotice(float textY, float buttonY, float lineWidth) {
  const auto text = add(label("这里会显示你的兑换记录，目前没有兑换记录。", 30, kDialogBrown),
                        {.at = Point{width() / 2 - 14, textY}});
  text->setMaxLineWidth(lineWidth);
  text->setAlign(Align::kCentre);
  add(button(kYellowButton, "我要兑换", {"兑换界面-点击我要兑换", [] { onBtnBack(); }}),
      {.at = Point{width() / 2, buttonY}});
}

void LMVExchangeRecordDialog::addHeader() {
  const auto plate = add(util::GetScale9Sprite("bg/bg_exchange_bottom.png", {1004, 334}, {36, 70, 1, 1}),
                         {.at = Point{width() / 2, height() - 10}, .anchor = anchor::kTop});
  // The last two titles share their x values, 502 and 819, with the landscape cells in
  // createPropItem. The plate starts 5.5 from the left and the rows start at 5, so the columns
  // line up; move both together.
  for (const auto& [title, x] : {std::pair{"兑换时间", 185.f}, {"商 品", 502.f}, {"状 态", 819.f}}) {
    plate->add(label(title, 28, kColumnColour), {.at = Point{x, 306}});
  }
  for (const float x : {310.f, 692.f}) {
    const NodePtr divider = plate->add(util::GetSpriteFromFile("bg/bg_sign_line2.png"), {.at = Point{x, 309}});
    // Only the height is stretched, to 40. The lower bound of 1 avoids a division by zero if the
    // picture has no height.
    divider->setScale(1, kDividerHeight / std::max(divider->height(), 1.f));
  }
}

void LMVExchangeRecordDialog::addRows(const std::vector<KKEXCHANGERECODE>& records, Point viewAt, Size viewSize) {
  // The table asks for rows later, while it scrolls, so the callbacks read this copy and not the
  // caller's vector.
  records_ = records;
  const float rowWidth = isPortraitLayout() ? width() - 56 : width() - 10;
  view_ = add(TableView::create(
                  viewSize, {.count = [this] { return static_cast<int>(records_.size()); },
                             .cellSize =
                                 [viewSize](int) {
                                   // The cell takes the view's full width, while the row in it may
                                   // be narrower: upright it is 638 within 694.
                                   return Size{viewSize.width, kRowHeight};
                                 },
                             .fill =
                                 [this, rowWidth, middle = viewSize.width / 2](Node& cell, int index) {
                                   // A cell can be filled more than once, and without this a new
                                   // row would be laid over the previous one.
                                   cell.removeAllChildren();
                                   cell.add(createPropItem(records_.at(index), rowWidth),
                                            isPortraitLayout()
                                                ? Placement{.at = Point{middle - 5, kRowHeight}, .anchor = anchor::kTop}
                                                : Placement{.at = Point{5, kRowHeight}, .anchor = anchor::kTopLeft});
                                 }}),
              {.at = viewAt});
}

NodePtr LMVExchangeRecordDialog::createPropItem(const KKEXCHANGERECODE& record, float rowWidth) const {
  const NodePtr row = Node::create({rowWidth, kRowHeight});
  const float middle = kRowHeight / 2;
  // The handler holds its own copy of the id, so it does not depend on the record, which a rebuild
  // of the table replaces.
  const auto detail = LMVLabelButton::createLabelButton("详情>", [orderId = record.orderid] { onDetailClick(orderId); },
                                                        kLinkRed, 24, {});
  const auto status = label(exchange::recordStatusWord(record.status), 28, exchange::recordStatusColour(record.status));
  if (isPortraitLayout()) {
    const float centre = rowWidth / 2;
    const auto time = row->add(label(record.createtime, 28, kDialogBrown), {.at = Point{centre - 205, middle}});
    time->setMaxLineWidth(157);
    // The narrow upright column puts the mobile on a second line; landscape has room for it in
    // brackets after the name. Without a mobile the name stands alone in both.
    const std::string goods = record.mobile.empty() ? record.name : fmt::format("{}\n{}", record.name, record.mobile);
    row->add(label(goods, 28, kDialogBrown), {.at = Point{centre + 10, middle}})->setMaxLineWidth(210);
    row->add(status, {.at = Point{centre + 215, middle + 16}});
    row->add(detail, {.at = Point{centre + 215, middle - 14}});
  } else {
    row->add(label(record.createtime, 28, kDialogBrown), {.at = Point{167, middle}});
    const std::string goods = record.mobile.empty() ? record.name : fmt::format("{}({})", record.name, record.mobile);
    row->add(label(goods, 28, kDialogBrown), {.at = Point{502, middle}});
    row->add(status, {.at = Point{819, middle}});
    row->add(detail, {.at = Point{930, middle}});
  }
  // The line lies on the row's bottom edge and so divides it from the next one. It is 980 long in
  // landscape and 600 upright.
  row->add(util::GetScale9Sprite("bg/bg_dialog_line.png", {width() - oriented(35.f, 94.f), 3}),
           {.at = Point{rowWidth / 2, 0}, .anchor = anchor::kBottom});
  return row;
}

void LMVExchangeRecordDialog::onDetailClick(const std::string& orderId) {
  dispatchEvent(EVT_QUERY_EXCHANGE_DETAIL, orderId);
}

void LMVExchangeRecordDialog::onBtnBack() {
  // Leads to the goods paid with exchange tickets: once they have loaded, the controller selects
  // that tab.
  dispatchEvent(NTF_GET_EXCHANGE_CFG, static_cast<int>(EXCHANGE_TYPE::kTickets));
}

// ---- The success dialog ----

std::shared_ptr<LMVTipExchangeSucessDialog> LMVTipExchangeSucessDialog::open(LAYER layer,
                                                                             const KKEXCHANGEDETAIL& order) {
  const auto dialog = makeView<LMVTipExchangeSucessDialog>();
  // The content is added to container_ and measured against the dialog, so the view must be made
  // first; it is filled before it is shown.
  dialog->setContent(order);
  openView(layer, dialog);
  return dialog;
}

void LMVTipExchangeSucessDialog::initSize() {
  style_ = {.size = oriented(kSuccessLandscape, kSuccessPortrait).size,
            .frame = DialogFrame::kLeaf,
            .name = "LMVTipExchangeSucessDialog"};
}

void LMVTipExchangeSucessDialog::setContent(const KKEXCHANGEDETAIL& order) {
  order_ = order;
  const SuccessLayout layout = oriented(kSuccessLandscape, kSuccessPortrait);
  const NextStep step = successStep(order);

  const NodePtr mark = sprite("icon/icon_exchange_check.png");
  const auto text = label(fmt::format("恭喜成功兑换“{}”！", order.goodsname), 32, kDialogBrown);
  // The row is as wide as the mark, a gap of 20 and the text together, so anchoring them to
  // opposite ends leaves exactly that gap.
  const float rowWidth = mark->width() + 20 + text->width();
  const NodePtr row = Node::create({rowWidth, std::max(mark->height(), text->height())});
  row->add(mark, {.at = Point{0, row->height() / 2}, .anchor = anchor::kLeft});
  row->add(text, {.at = Point{rowWidth, row->height() / 2}, .anchor = anchor::kRight});
  const float rowY = step.hint.empty() ? dialogHeight() / 2 : layout.rowY;
  // A long goods name shrinks the whole row, mark included, to leave 28 free in total. In a dialog
  // 676 wide a row of 810 is scaled to 648 / 810 = 0.8; a shorter row is never enlarged.
  container_->add(
      row, {.at = midX(rowY), .anchor = anchor::kCentre, .scale = std::min(1.f, (dialogWidth() - 28) / rowWidth)});

  if (!step.hint.empty()) container_->add(label(step.hint, 28, kHintColour), {.at = midX(layout.hintY)});
  container_->add(button(kYellowButton, step.button, [this] { onButtonClick(); }), {.at = midX(93, -3)});
}

void LMVTipExchangeSucessDialog::onButtonClick() {
  // With a url the page opens directly; otherwise the order is fetched again by its id, and the
  // reply opens the detail dialog.
  if (!order_.url.empty()) {
    dispatchEvent(NTF_SHOW_WEBVIEW, order_.url);
  } else {
    dispatchEvent(EVT_QUERY_EXCHANGE_DETAIL, order_.orderid);
  }
  // Closing comes last because the events above still read order_, which belongs to this dialog.
  close();
}

// ---- The detail dialog ----

std::shared_ptr<LMVTipExchangeDetailDialog> LMVTipExchangeDetailDialog::create() {
  return makeView<LMVTipExchangeDetailDialog>();
}

std::shared_ptr<LMVTipExchangeDetailDialog> LMVTipExchangeDetailDialog::open(LAYER layer,
                                                                             const KKEXCHANGEDETAIL& order) {
  const auto dialog = create();
  dialog->setContent(order);
  openView(layer, dialog);
  return dialog;
}

void LMVTipExchangeDetailDialog::initSize() {
  style_ = {.size = oriented(kDetailLandscape, kDetailPortrait).size,
            .frame = DialogFrame::kLeaf,
            .title = "兑换详情",
            .name = "LMVTipExchangeDetailDialog"};
}

void LMVTipExchangeDetailDialog::setContent(const KKEXCHANGEDETAIL& order) {
  order_ = order;
  const DetailLayout layout = oriented(kDetailLandscape, kDetailPortrait);
  const DetailStep step = detailStep(order);
  const std::string shortId = exchange::shortenedOrderId(order.orderid);
  // The order of these entries matters: the loop below expects five of them, with the order number
  // at index 2.
  const std::pair<std::string_view, std::string> lines[] = {
      {"兑换内容：", order.goodsname},
      {"兑换消耗：", order.pain},
      {"兑换编号：", shortId},
      {"兑换时间：", order.createtime},
      {"当前状态：", std::string(exchange::detailStatusWord(order.status))},
  };
  // Lines are 42 apart, so the fifth ends up at 392 - 168 = 224 in landscape and at 245 upright,
  // both above the hint at 166.
  for (int i = 0; i < 5; ++i) {
    const auto line =
        container_->add(label(fmt::format("{}{}", lines[i].first, lines[i].second), 32, kDialogBrown),
                        {.at = Point{kDetailLeft, layout.firstLineY - 42.f * i}, .anchor = anchor::kLeft});
    // An order without an id has nothing to copy, so its line gets no button.
    if (i == 2 && !shortId.empty()) addCopyButton(*line);
  }
  if (!step.hint.empty()) {
    // Kept within the lines' margin: upright the longest hint would reach both edges of the frame.
    const auto hint = container_->add(label(step.hint, 32, kHintColour), {.at = midX(166)});
    // The margin is taken from both sides, which leaves 518 of an upright width of 618. A hint 740
    // wide would be scaled to 0.7; one that fits keeps its size.
    const float room = dialogWidth() - 2 * kDetailLeft;
    if (hint->width() > room) hint->setScale(room / hint->width());
  }
  container_->add(button(*step.skin, step.button, [this] { onButtonClick(); }), {.at = midX(93)});
}

// Copies the full id, although the line may show a shortened one. The line is anchored at its
// left, so x plus width is its right end and the button follows 5 further on. The limit in
// shortenedOrderId keeps room for it.
void LMVTipExchangeDetailDialog::addCopyButton(const Node& orderLine) {
  const auto copy = LMVLabelButton::createLabelButton("复制",
                                                      [orderId = order_.orderid] {
                                                        PlatformFunction::copyText(orderId);
                                                        blackToast("复制成功", 1);
                                                      },
                                                      kLinkRed, 26, {});
  container_->add(copy, {.at = Point{orderLine.x() + orderLine.width() + 5, orderLine.y()}, .anchor = anchor::kLeft});
}

void LMVTipExchangeDetailDialog::onButtonClick() {
  // A failed order with a url does not come here: its page is shown instead of submitting again.
  if (order_.status == kFailed && order_.url.empty()) {
    // A detail that came with the exchange's reply does not say what to submit again: its own detail does.
    if (order_.productid.empty()) {
      // The reply opens a new detail dialog for the same order. When that one carries the product
      // id, its button takes the other branch and submits.
      dispatchEvent(EVT_QUERY_EXCHANGE_DETAIL, order_.orderid);
    } else {
      // The type passes the currency on to the controller, which uses it after the exchange to
      // reload the matching catalogue.
      dispatchEvent(NTF_REQ_EXCHANGE,
                    {.productId = order_.productid, .num = quantityOf(order_.num), .type = order_.costtype});
    }
  } else if (!order_.url.empty()) {
    dispatchEvent(NTF_SHOW_WEBVIEW, order_.url);
  }
  // Reached in every case, so for an order that has not failed and has no url the button does
  // nothing but close the dialog.
  close();
}

}  // namespace quorvel
