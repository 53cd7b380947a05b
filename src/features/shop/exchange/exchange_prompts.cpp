/*
 * Asks the player to confirm an exchange, tells them when tickets have run out, and holds the
 * helpers for currencies, quantities and pictures that go with it. The confirmation copies its
 * goods in setContent, which builds one of three bodies: a quantity field, the goods' extra tips,
 * or two plates with price and goods. Its button checks the quantity, sends NTF_REQ_EXCHANGE and
 * closes the dialog. The exchange itself is left to whoever hears that event. The ticket notice
 * instead leads to the level scene.
 */
#include "features/shop/exchange/exchange_prompts.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "app/util/text.h"
#include "model/exchange_model.h"
#include "model/props_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "net/web/image_loader.h"

namespace quorvel {
namespace {

constexpr Colour kCaptionBrown = kDialogBrown;
constexpr Colour kAmountOrange = kDialogOrange;
constexpr Size kGoodsBox{140, 140};
// Distance of each plate from the dialog's middle: in a dialog 676 wide the plates stand at 338 -
// 138 = 200 and 338 + 138 = 476.
constexpr float kPlateSpread = 138, kPlateY = 280, kPlateCaptionY = 175;

// What changes between the two orientations. The three tips heights apply to the body with extra
// tips; the quantity body uses fixed heights.
struct Layout {
  Size size;
  float quantityWidth;
  float tipsHeadlineY, tipsOwnedY, tipsTop;
};
constexpr Layout kLandscape{{676, 460}, 345, 346, 296, 266};
// Upright the extra tips' lines stand 12 lower than lying down: the banner of the narrower frame hangs lower.
constexpr Layout kPortrait{{610, 440}, 250, 328, 278, 250};
// Chosen anew on each call and not stored, so no copy has to follow a change of orientation.
Layout layout() { return oriented(kLandscape, kPortrait); }

// The placeholders are filled by position, price first and name second: a price of 50 in exchange
// tickets reads "50兑换券=" and then the name. A type that is neither beans nor exchange tickets
// counts as lottery tickets, as in the other helpers here.
std::string_view headlineFormat(int costType) {
  if (costType == kCostBeans) return "{}游戏豆={}";
  if (costType == kCostExchangeTickets) return "{}兑换券={}";
  return "{}奖券={}";
}

std::string_view plateCaption(int costType) {
  if (costType == kCostBeans) return "游戏豆：";
  if (costType == kCostExchangeTickets) return "兑换券：";
  return "奖券：";
}

// Labels side by side, centred as a whole on the x.
void addRow(Node& parent, std::initializer_list<std::shared_ptr<Label>> labels, float centreX, float y) {
  // The first pass adds up the widths and the second lays the labels out from the left. Widths of
  // 90, 60 and 90 around x 338 make 240, so the labels start at 218, 308 and 368.
  float width = 0;
  for (const auto& part : labels) width += part->width();
  float x = centreX - width / 2;
  for (const auto& part : labels) {
    parent.add(part, {.at = Point{x, y}, .anchor = anchor::kLeft});
    x += part->width();
  }
}

}  // namespace

namespace exchange {

bool isBoughtByQuantity(const KKEXCHANGEINFO& item) { return item.left == -1 && item.proptype == 0; }

std::optional<int> parseQuantity(std::string_view text) {
  if (text.empty() || !IsNumbers(text)) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for an int comes back as an error, so "2147483648" is refused, as is "0";
  // "007" passes as 7. The check of the end refuses text that was read only in part.
  if (error != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

std::string_view currencyWords(int costType) {
  if (costType == kCostBeans) return "游戏豆";
  if (costType == kCostExchangeTickets) return "兑换券";
  return "奖券";
}

int currencyProp(int costType) {
  if (costType == kCostBeans) return kPropBean;
  if (costType == kCostExchangeTickets) return kPropExchangeTicket;
  return kPropLotteryTicket;
}

void loadGoodsPicture(const NodePtr& holder, const std::string& url, Size box) {
  // An address without either prefix, an empty one included, leaves the holder as it is. The
  // comparison is case-sensitive.
  if (!url.starts_with("http://") && !url.starts_with("https://")) return;
  ImageLoader::getInstance()->loadImage(holder, url, {.size = box});
}

KKEXCHANGEINFO quickExchangeGoods(const QuickExchange& asked) {
  const auto& model = getModel<LMVExchangeModel>();
  const LMVExchangeModel::Goods goods =
      asked.nType == static_cast<int>(EXCHANGE_TYPE::kTickets) ? model.getTicketCfg() : model.getCoinCfg();
  const auto found = std::ranges::find(goods, asked.nPropId, &KKEXCHANGEINFO::propid);
  // Returned by value because the iterator points into the local list. The first goods with the
  // prop win if several have it.
  return found == goods.end() ? KKEXCHANGEINFO{} : *found;
}

void openQuickExchange(const QuickExchange& asked, LAYER layer) {
  LMVTipExchangeDefineDialog::open(layer, quickExchangeGoods(asked));
}

}  // namespace exchange

// ---- The confirmation ----

std::shared_ptr<LMVTipExchangeDefineDialog> LMVTipExchangeDefineDialog::open(LAYER layer, const KKEXCHANGEINFO& item) {
  const auto dialog = makeView<LMVTipExchangeDefineDialog>();
  // setContent adds to the container that the dialog already has, and it runs before the dialog is
  // opened, so the player never sees it empty.
  dialog->setContent(item);
  openView(layer, dialog);
  return dialog;
}

void LMVTipExchangeDefineDialog::initSize() {
  style_ = {.size = layout().size, .frame = DialogFrame::kLeaf, .name = "LMVTipExchangeDefineDialog"};
}

// Adds nodes and removes none, so it is meant to run once per dialog. Purchase by quantity is
// tested first: such goods get the quantity field even when they also have extra tips, and those
// tips are then not shown.
void LMVTipExchangeDefineDialog::setContent(const KKEXCHANGEINFO& item) {
  item_ = item;
  // -1 stands for no headline: the plates already show price and name.
  const float headlineY = exchange::isBoughtByQuantity(item) ? 326.f
                          : item.extips.empty()              ? -1.f
                                                             : layout().tipsHeadlineY;
  if (headlineY > 0) {
    // The format is picked while running, so fmt needs it wrapped in fmt::runtime and cannot check
    // it when compiling.
    container_->add(
        label(fmt::format(fmt::runtime(headlineFormat(item.type)), item.price, item.name), 32, kAmountOrange),
        {.at = midX(headlineY)});
  }
  if (exchange::isBoughtByQuantity(item)) {
    addQuantityRow();
  } else if (!item.extips.empty()) {
    addExtraTips();
  } else {
    addPlates();
  }
  container_->add(button(kYellowButton, "立即兑换", [this] { onButtonClick(kConfirmTag); }),
                  {.at = midX(93, -3), .tag = kConfirmTag});
}

void LMVTipExchangeDefineDialog::addQuantityRow() {
  constexpr float kRowY = 244;
  container_->add(label("兑换数量:", 30, kCaptionBrown), {.at = Point{230, kRowY}, .anchor = anchor::kRight});
  // The field starts at "1", so confirming at once exchanges one piece. It accepts 11 characters,
  // more than the 10 digits of the largest int, which is why parseQuantity has to catch the
  // overflow.
  container_->add(createEditArea({.size = {layout().quantityWidth, 60},
                                  .text = "1",
                                  .placeholder = "请输入兑换数量",
                                  .tag = kQuantityTag,
                                  .maxLength = 11,
                                  .numeric = true,
                                  .fontSize = 35}),
                  {.at = Point{236, kRowY}, .anchor = anchor::kLeft});
  addOwnedLine(166, false);
}

void LMVTipExchangeDefineDialog::addExtraTips() {
  addOwnedLine(layout().tipsOwnedY, true);
  // The text block is centred as if it were 560 wide: in a dialog 676 wide its left edge is at
  // (676 - 560) / 2 = 58.
  container_->add(paragraph(item_.extips, 28, 532, 40, kCaptionBrown),
                  {.at = Point{(dialogWidth() - 560) / 2, layout().tipsTop}, .anchor = anchor::kTopLeft});
}

// Paid currency on the left, goods on the right, an arrow between them. The goods' picture goes
// into a holder of fixed size, so the layout does not depend on when or whether it loads.
void LMVTipExchangeDefineDialog::addPlates() {
  const float middle = dialogWidth() / 2;
  const NodePtr paid =
      container_->add(util::GetSpriteFromFile("bg/bg_chest_bottom.png"), {.at = Point{middle - kPlateSpread, kPlateY}});
  paid->add(sprite(config::getPropIcon(exchange::currencyProp(item_.type))), {.at = paid->centre(), .scale = 0.95f});
  container_->add(sprite("icon/icon_arrow.png"), {.at = Point{middle, kPlateY}});
  const NodePtr goods =
      container_->add(util::GetSpriteFromFile("bg/bg_chest_bottom.png"), {.at = Point{middle + kPlateSpread, kPlateY}});
  const NodePtr picture =
      goods->add(Node::create(kGoodsBox), {.at = goods->centre(), .anchor = anchor::kCentre, .scale = 0.95f});
  exchange::loadGoodsPicture(picture, item_.icon, kGoodsBox);

  const std::string price = fmt::format("{}{}", plateCaption(item_.type), config::getCalculateMoney(item_.price));
  container_->add(label(price, 28, kCaptionBrown), {.at = Point{middle - kPlateSpread, kPlateCaptionY}});
  container_->add(label(item_.name, 26, kCaptionBrown), {.at = Point{middle + kPlateSpread, kPlateCaptionY}});
}

// The amount is orange in either case; the flag decides whether the words around it are orange too
// or brown.
void LMVTipExchangeDefineDialog::addOwnedLine(float y, bool allOrange) {
  const Colour words = allOrange ? kAmountOrange : kCaptionBrown;
  addRow(*container_,
         {label("您拥有", 32, words), label(ownedAmount(), 32, kAmountOrange),
          label(exchange::currencyWords(item_.type), 32, words)},
         dialogWidth() / 2, y);
}

std::string LMVTipExchangeDefineDialog::ownedAmount() const {
  // Beans are read from the user's money and carry no unit; tickets are counted as props and get
  // "张" after the number.
  if (item_.type == kCostBeans) return config::getCalculateMoney(getModel<LMVUserModel>().getMyDisplayedInfo().money);
  const int owned = getModel<LMVPropsModel>().getPropInfo(exchange::currencyProp(item_.type)).count;
  return fmt::format("{}张", config::getCalculateMoney(owned));
}

void LMVTipExchangeDefineDialog::onButtonClick(int tag) {
  if (tag != kConfirmTag) return;
  int quantity = 1;
  if (exchange::isBoughtByQuantity(item_)) {
    const std::optional<int> typed = exchange::parseQuantity(editText(kQuantityTag));
    // A refused quantity ends here with a toast: nothing is sent, and the dialog stays open for
    // another try.
    if (!typed) return toast("您输入数量有误");
    quantity = *typed;
  }
  // Goods not bought by the piece go out with a quantity of 1.
  dispatchEvent(NTF_REQ_EXCHANGE, {.productId = item_.productid, .num = quantity, .type = item_.type});
  close();
}

// ---- Too few tickets ----

std::shared_ptr<LMVTipTicketLessDialog> LMVTipTicketLessDialog::create() { return makeView<LMVTipTicketLessDialog>(); }

std::shared_ptr<LMVTipTicketLessDialog> LMVTipTicketLessDialog::open(LAYER layer, int propId) {
  const auto notice = create();
  // This is the overload that takes the prop; the one without arguments, which overrides the base,
  // is empty because the prop is not known at that point.
  notice->initContent(propId);
  openView(layer, notice);
  return notice;
}

void LMVTipTicketLessDialog::initSize() {
  style_ = {.size = oriented(kLandscape, kPortrait).size,
            .frame = DialogFrame::kLeaf,
            .title = "兑换券不足",
            .name = "LMVTipTicketLessDialog"};
}

void LMVTipTicketLessDialog::initContent(int propId) {
  const std::string name = config::getPropName(propId);
  // Replaces the title from initSize, which names exchange tickets, with the name of the prop that
  // ran out.
  titleLabel_->setText(fmt::format("{}不足", name));
  container_->add(label(fmt::format("{}不够了，快去赚取{}吧！", name, name), 35, kCaptionBrown), {.at = midX(288)});
  container_->add(label(fmt::format("玩游戏抽牌即可获得{}噢！", name), 35, kCaptionBrown), {.at = midX(239)});
  container_->add(button(kYellowButton, "去玩游戏", [this] { onButtonClick(); }), {.at = midX(92, -3)});
}

void LMVTipTicketLessDialog::onButtonClick() {
  // When the online check fails the notice stays open and no event is sent. Otherwise the room
  // type is announced before the change of scene.
  if (!getModel<LMVRemoteModel>().checkOnline()) return;
  dispatchEvent(EVT_PICK_ROOM_TYPE, ROOMTYPE::kMatched);
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kLevel);
  close();
}

}  // namespace quorvel
