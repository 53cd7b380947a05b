/*
 * Builds the exchange centre, lying down and upright, and keeps its tabs, currency bars and
 * content in step. A tap on a tab does not switch it: onMenuTagCall sends a request event, and the
 * tab changes when NTF_SELECT_PAG reaches selectBtnEvent. From there selectBtn redraws the tabs,
 * replaces the content from the exchange model and picks the ticket bar to show. currentTab_ is
 * what these steps share; it stays kNoTab until the first selection. The upright class overrides
 * the layout steps and inherits the rest of this flow.
 */
#include "features/shop/exchange/exchange_panel.h"

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/shop.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "features/shop/exchange/exchange_orders.h"
#include "features/shop/exchange/goods_grid.h"
#include "model/exchange_model.h"
#include "model/props_model.h"
#include "model/user_model.h"
#include "widgets/scroll_notice.h"

namespace quorvel {
namespace {

constexpr Colour kPressedTint{166, 166, 166};
// Indexed by tab, like kTabNames and tabs_, and not by the place from the left; a new tab needs an
// entry in each of them and in kTabPlace.
constexpr const char* kTabReports[LMVExchangeNewPanel::kTabCount] = {"兑换界面-点击兑换券兑换", "兑换界面-点击豆兑换",
                                                                     "兑换界面-点击奖券兑换", "兑换界面-点击兑换记录"};
// From the left: lottery tickets, beans, exchange tickets, records.
constexpr int kTabPlace[LMVExchangeNewPanel::kTabCount] = {2, 1, 0, 3};

// These values are compared with tab indices, so the enum's numbers must match the order of the
// arrays above.
constexpr int kTickets = static_cast<int>(EXCHANGE_TYPE::kTickets);
constexpr int kBeans = static_cast<int>(EXCHANGE_TYPE::kBeans);
constexpr int kLottery = static_cast<int>(EXCHANGE_TYPE::kLottery);
constexpr int kRecords = static_cast<int>(EXCHANGE_TYPE::kRecords);

// Landscape
constexpr Size kPanel{1200, 620};
// kTabInset is the width of a tab's picture that its name must leave free, both sides together.
constexpr float kTabTop = 538, kTabScale = 0.7f, kTabInset = 24;
constexpr Point kContentOrigin{93, 125};

// Upright
constexpr Size kPage{694, 893};
// The page hangs by its top edge: with a height of 893 its foot lies at 1096 - 893 = 203, which
// leaves room below for the back button and the bars.
constexpr float kPageTop = 1096;
constexpr const char* kTabPicture = "vertical/bg/bg_btn_select_vertical_small.png";

int ownedProps(int prop) { return getModel<LMVPropsModel>().getPropInfo(prop).count; }

}  // namespace

void LMVExchangeNewPanel::initSize() {
  style_ = {.size = kPanel, .frame = DialogFrame::kNone, .title = "兑换中心", .name = "exchangepanel"};
}

void LMVExchangeNewPanel::initBg() {
  const Point middle = container_->centre();
  container_->add(util::GetScale9Sprite("baseRes/bg_dialog_common.png", {1088, 578}, {25, 0, 2, 578}), {.at = middle});
  container_->add(util::GetScale9Sprite("bg/bg_exchange_bg.png", {1070, 560}), {.at = middle});
  container_->add(util::GetScale9Sprite("bg/bg_exchange_light.png", {1070, 12}), {.at = midX(549)});
  container_->add(util::GetScale9Sprite("bg/bg_common_back1.png", {1032, 358}),
                  {.at = kContentOrigin + Point{507.5f, 180}});
  container_->add(util::GetScale9Sprite("bg/bg_exchange_floor.png", {1142, 36}), {.at = midX(22)});
  container_->add(sprite("icon/icon_activity_fish.png"), {.at = Point{22, 566}, .z = 2});
  container_->add(sprite("icon/icon_exchange_present.png"), {.at = Point{193, 67}, .z = 2});
  container_->add(sprite("icon/icon_exchange_flower.png"), {.at = Point{118, 50}, .z = 2});
  // The style asks for no frame, so the plate and the label for the title are made here; z 2 puts
  // them over the panels above, which take no z.
  titlePlate_ = container_->add(util::GetSpriteFromFile("bg/bg_exchange_title.png"), {.at = midX(593), .z = 2});
  titleLabel_ = titlePlate_->add(styledLabel("baseRes/fnt_lmv_13.fnt", ""), {.at = titlePlate_->centre()});
}

void LMVExchangeNewPanel::initMenu() {
  closeButton_ = container_->add(button("button/exchange_close.png", Click::silent([this] { onClose(); })),
                                 {.at = Point{1153, 468}, .z = 3, .name = "close"});
}

// The order matters: placeContent moves content_, which must exist by then, and updateUserInfo
// writes into the labels that addBars makes.
void LMVExchangeNewPanel::initContent() {
  addTabs();
  addBars();
  content_ = container_->add(Node::create(), {.z = 1});
  placeContent();
  updateUserInfo();
}

void LMVExchangeNewPanel::addTabs() {
  for (int tab = 0; tab < kTabCount; ++tab) {
    // Places count from the left while tabs count by currency: tab 0 has place 2 and so x = 198 +
    // 188 * 2 = 574, and tab 2 has x = 198.
    tabs_[tab] = container_->add(
        Node::create(),
        {.at = Point{198 + 188.f * kTabPlace[tab], kTabTop}, .anchor = anchor::kTop, .z = 2, .tag = tab});
    // The holder is created without a size; showTabLook gives it one, and the touch handlers need
    // that size to find the tab.
    showTabLook(tab, false);
  }
}

// Rebuilds the tab from nothing, since the chosen look differs in picture, font and height of the
// name. The holder takes the picture's scaled size, so the area that reacts to touch follows what
// is drawn.
void LMVExchangeNewPanel::showTabLook(int tab, bool selected) {
  Node& holder = *tabs_[tab];
  holder.removeAllChildren();
  const auto picture =
      holder.add(util::GetSpriteFromFile(selected ? "button/btn_new_click.png" : "button/btn_new_normal.png"),
                 {.anchor = anchor::kBottomLeft, .scale = kTabScale, .tag = tab});
  holder.setSize(picture->size() * kTabScale);
  const float y = selected ? picture->height() / 2 + 9 : picture->height() / 2;
  const auto name =
      picture->add(styledLabel(selected ? "fonts/fnt_lmv_15.fnt" : "fonts/fnt_lmv_16.fnt", kTabNames[tab]),
                   {.at = Point{picture->width() / 2, y}, .tag = tab});
  // Its own size, unless the larger style of the chosen tab would overflow the picture.
  name->setScale(std::min(1 / kTabScale, (picture->width() - kTabInset) / std::max(name->width(), 1.f)));
}

void LMVExchangeNewPanel::addBars() {
  const auto bar = [this](Point at, std::string_view icon, float iconScale, float iconX, float amountX) {
    const NodePtr frame = container_->add(util::GetScale9Sprite("bg/bg_gray1.png", {206, 44}), {.at = at, .z = 2});
    frame->add(sprite(icon), {.at = Point{iconX, 22}, .scale = iconScale});
    const auto amount = frame->add(label("", 28), {.at = Point{amountX, 22}, .anchor = anchor::kLeft});
    return Bar{frame, amount};
  };
  beans_ = bar({767, 78}, "icon/icon_money_small.png", 1, 32, 65);
  // Both ticket bars have the same place, so one of them must be hidden at any time; selectBtn
  // swaps them.
  tickets_ = bar({1007, 78}, "icon/prop_2001.png", 0.6f, 28, 90);
  lottery_ = bar({1007, 78}, "icon/prop_2004.png", 0.45f, 28, 90);
  lottery_.frame->setVisible(false);
}

void LMVExchangeNewPanel::placeContent() { content_->setPosition(kContentOrigin); }

void LMVExchangeNewPanel::onEnter() {
  LMVBaseDialog::onEnter();
  addEventListener(NTF_SELECT_PAG, &LMVExchangeNewPanel::selectBtnEvent);
  addEventListener(NTF_MY_INFO_UPDATE, &LMVExchangeNewPanel::updateUserInfo);
  addEventListener(NTF_CLOSE_EXCHANGE, &LMVExchangeNewPanel::closePanel);
  // The upright form answers false here and so does not ask for the records again on this event.
  if (hearsRecordsRefresh()) addEventListener(NTF_REFRESH_EXCHANGE_RECODE, &LMVExchangeNewPanel::refreshRecodePanel);
}

// Remembers where the touch began, so that onTouchEnded can tell a tap on a tab from a finger that
// merely ended there.
bool LMVExchangeNewPanel::onTouchBegan(const Touch& touch) {
  for (int tab = 0; tab < kTabCount; ++tab) {
    if (!tabs_[tab]->contains(touch.position)) continue;
    pressedTab_ = tab;
    tintTab(tab, kPressedTint);
    return true;
  }
  // A touch that begins beside the tabs cannot end on one.
  pressedTab_ = kNoTab;
  return true;
}

void LMVExchangeNewPanel::onTouchEnded(const Touch& touch) {
  if (pressedTab_ == kNoTab) return;
  tintTab(pressedTab_, kWhite);
  // A tap must begin and end on the same tab, and a tap on the tab already shown asks for nothing.
  // The tint is taken off first in either case.
  if (tabs_[pressedTab_]->contains(touch.position) && pressedTab_ != currentTab_) onMenuTagCall(pressedTab_);
}

// Goes two levels down because the forms nest differently: lying down the name is a child of the
// picture, upright the two are siblings in the tab's node.
void LMVExchangeNewPanel::tintTab(int tab, Colour colour) {
  for (const NodePtr& picture : tabs_[tab]->children()) {
    picture->setColour(colour);
    for (const NodePtr& name : picture->children()) name->setColour(colour);
  }
}

// Leaves currentTab_ alone, so the old tab stays chosen if no reply comes. The records have a
// request of their own, which carries no tab.
void LMVExchangeNewPanel::onMenuTagCall(int tab) {
  playClickSound();
  reportClick(kTabReports[tab]);
  if (tab == kRecords) return dispatchEvent(NTF_GET_EXCHANGE_RECODE);
  dispatchEvent(NTF_GET_EXCHANGE_CFG, tab);
}

void LMVExchangeNewPanel::selectBtnEvent(int tab) {
  // For the tab already shown the content is kept and told to update itself; a goods list then
  // reloads its cards and returns to its scroll offset, which a rebuild through selectBtn would
  // lose.
  if (tab == currentTab_) return dispatchEvent(NTF_UPDATA_EXCHANGE_LAYER, tab);
  selectBtn(tab);
}

void LMVExchangeNewPanel::selectBtn(int tab) {
  // The tab comes from an event and indexes arrays below, so anything outside 0 to 3 is dropped
  // before the state changes.
  if (tab < 0 || tab >= kTabCount) return;
  // On the first selection there is no old tab, and -1 must not reach tabs_; tab 0 is reset
  // instead, which changes nothing as it is not chosen yet. The old tab is reset before the new
  // one is drawn, so choosing tab 0 first still ends with it highlighted.
  showTabLook(currentTab_ == kNoTab ? kTickets : currentTab_, false);
  currentTab_ = tab;
  showTabLook(tab, true);
  initSelectView(tab);
  // The records tab also shows the exchange tickets; the lottery bar belongs to the lottery tab
  // alone.
  tickets_.frame->setVisible(tab != kLottery);
  lottery_.frame->setVisible(tab == kLottery);
}

void LMVExchangeNewPanel::initSelectView(int tab) {
  content_->removeAllChildren();
  content_->add(tab == kRecords ? createRecordPanel() : createShowPanel(tab), {.anchor = anchor::kBottomLeft});
}

NodePtr LMVExchangeNewPanel::createShowPanel(int tab) {
  const auto& model = getModel<LMVExchangeModel>();
  // Stays empty for a tab that matches none of the three. selectBtn has checked the range and
  // initSelectView sends the records elsewhere, so one of them matches.
  LMVExchangeModel::Goods goods;
  if (tab == kTickets) goods = model.getTicketCfg();
  if (tab == kBeans) goods = model.getCoinCfg();
  if (tab == kLottery) goods = model.getLotteryCfg();
  if (isPortraitLayout()) return LMVExchangeShowDialogVertical::create(goods);
  return LMVExchangeShowDialog::create(goods);
}

NodePtr LMVExchangeNewPanel::createRecordPanel() {
  return LMVExchangeRecordDialog::create(getModel<LMVExchangeModel>().getExchangeRecode());
}

// Beans are the user's money, while both tickets are counted as props. Runs once when the content
// is built and again on each NTF_MY_INFO_UPDATE.
void LMVExchangeNewPanel::updateUserInfo() {
  beans_.amount->setText(config::getCalculateMoney(getModel<LMVUserModel>().getMyDisplayedInfo().money));
  tickets_.amount->setText(config::getCalculateMoney(ownedProps(kPropExchangeTicket)));
  lottery_.amount->setText(config::getCalculateMoney(ownedProps(kPropLotteryTicket)));
}

void LMVExchangeNewPanel::refreshRecodePanel() {
  // With another tab in front nothing is asked; choosing the records tab later sends the request
  // anyway.
  if (currentTab_ == kRecords) dispatchEvent(NTF_GET_EXCHANGE_RECODE);
}

void LMVExchangeNewPanel::closePanel() { removeFromParent(); }

// ---- Upright ----

void LMVExchangeNewPanelVertical::initSize() {
  style_ = {.size = kPage, .frame = DialogFrame::kCommon, .title = "兑换中心", .name = "exchangepanel"};
}

void LMVExchangeNewPanelVertical::initContainer() {
  // The base goes first, as the lines below move the container; anchored by its top, it keeps its
  // upper edge at kPageTop.
  LMVBaseDialog::initContainer();
  container_->setAnchor(anchor::kTop);
  container_->setPosition({stage().size().width / 2, kPageTop});
}

void LMVExchangeNewPanelVertical::initBg() {
  initBgOne();
  // Drawn at z -1, behind the tabs and the content that share the container.
  container_->add(util::GetScale9Sprite("vertical/bg/bg_subpage_bottom_vertical.png", kPage, {119, 300, 1, 50}),
                  {.anchor = anchor::kBottomLeft, .z = -1});
  notice_ = add(LMVScrollNotice::create(kNoticeInLobby), {.z = 5});
}

void LMVExchangeNewPanelVertical::initMenu() {
  // Added to the dialog and not to the container, because it stands below the page's foot.
  closeButton_ = add(button("button/btn_back.png", Click::silent([this] { onClose(); }), kTouchMargin),
                     {.at = Point{74, 53}, .z = 3, .name = "close"});
}

void LMVExchangeNewPanelVertical::addTabs() {
  const Size tabSize = util::GetSpriteFromFile(kTabPicture)->size();
  for (int tab = 0; tab < kTabCount; ++tab) {
    // The tab gets its size here, from the marker's picture, because the upright showTabLook never
    // resizes it.
    tabs_[tab] = container_->add(
        Node::create(tabSize),
        {.at = Point{88 + 173.f * kTabPlace[tab], kPage.height}, .anchor = anchor::kTop, .z = 2, .tag = tab});
    const NodePtr look = tabs_[tab]->add(sprite("vertical/bg/bg_btn_unselect_vertical_small.png"),
                                         {.at = Point{tabSize.width / 2, 0}, .anchor = anchor::kBottom});
    const NodePtr name =
        tabs_[tab]->add(styledLabel("fonts/fnt_lmv_11.fnt", kTabNames[tab]), {.at = Point{tabSize.width / 2, 49}});
    name->setScale(std::min(1.f, (look->width() - kTabInset) / std::max(name->width(), 1.f)));
  }
  // One marker serves all the tabs; it waits far below the page until the first selection moves
  // it.
  marker_ = container_->add(util::GetSpriteFromFile(kTabPicture), {.at = Point{0, -10000}, .z = 3});
  markerName_ = marker_->add(styledLabel("fonts/fnt_lmv_10.fnt", ""), {.at = marker_->centre() + Point{0, 6.5f}});
}

void LMVExchangeNewPanelVertical::showTabLook(int tab, bool selected) {
  // Nothing to undo for the tab that is left: its plain look lies under the marker, which simply
  // moves on.
  if (!selected) return;
  const Node& chosen = *tabs_[tab];
  // A tab is anchored by its top, so half its height is taken off to reach its middle: with a tab
  // 96 high on the page of 893 that is 893 - 48 = 845.
  marker_->setPosition({chosen.x(), chosen.y() - chosen.height() / 2});
  markerName_->setText(kTabNames[tab]);
  markerName_->setScale(std::min(1.f, (marker_->width() - kTabInset) / std::max(markerName_->width(), 1.f)));
}

void LMVExchangeNewPanelVertical::addBars() {
  const auto bar = [this](Point at, std::string_view icon, float iconScale) {
    const NodePtr frame =
        add(util::GetScale9Sprite("bg/bg_top_bottom.png", {215, 51}, {25, 25, 17, 1}), {.at = at, .z = 2});
    frame->add(sprite(icon), {.at = Point{26, 25.5f}, .scale = iconScale});
    const auto amount =
        frame->add(styledLabel("fonts/fnt_lmv_5.fnt", ""), {.at = Point{60, 25.5f}, .anchor = anchor::kLeft});
    return Bar{frame, amount};
  };
  // On the page's foot, beside the back button, clear of the scrolling notice.
  constexpr float kFootY = 56;
  beans_ = bar({300, kFootY}, "icon/icon_dou.png", 0.5f);
  tickets_ = bar({560, kFootY}, "icon/prop_2001.png", 0.4f);
  lottery_ = bar({560, kFootY}, "icon/prop_2004.png", 0.35f);
  lottery_.frame->setVisible(false);
}

// The goods grid brings its own margins, so the content starts in the page's corner.
void LMVExchangeNewPanelVertical::placeContent() { content_->setPosition({0, 0}); }

}  // namespace quorvel
