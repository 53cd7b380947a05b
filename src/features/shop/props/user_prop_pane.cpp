/*
 * Fills the detail pane for the selected prop and carries out its button. The selection is kept as
 * an id and looked up in the shown rows at each use. updateSelectInfo rewrites the whole pane,
 * replaces the button and moves the frame, while updateCount renews just the count line, which a
 * one-second tick repeats while a timed prop runs. The button's text and its click both come from
 * userprops::actionFor.
 */
#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "features/shop/props/user_prop_layer.h"
#include "features/shop/props/user_prop_rows.h"
#include "model/props_model.h"
#include "model/shop_model.h"

namespace quorvel {
namespace {

using userprops::Effect;

constexpr int kActionTag = 8;
constexpr float kBarPadding = 30, kBarHeight = 32;

LMVPropsModel& props() { return getModel<LMVPropsModel>(); }

}  // namespace

// The pointer leads into shown_, so it holds only until that list changes; null when the id is not
// listed.
const KKPROPINFO* LMVUserPropLayer::selected() const {
  const auto found = std::ranges::find(shown_, selectedId_, &KKPROPINFO::propId);
  return found == shown_.end() ? nullptr : &*found;
}

// A timed prop is judged by the time left in the model, and its count is ignored.
bool LMVUserPropLayer::isOwned(const KKPROPINFO& prop) {
  return prop.kind == kTimedProp ? props().getPropTimeLeft(prop.propId) > 0 : prop.count >= 1;
}

void LMVUserPropLayer::updateSelectInfo(int propId) {
  selectedId_ = propId;
  const KKPROPINFO* prop = selected();
  // An id that is not listed stays selected, but the pane keeps its former contents.
  if (!prop) return;
  pane_.name->setText(config::getPropName(propId));
  pane_.icon->setPicture(config::getPropIcon(propId));
  pane_.icon->setScale(config::getDaojuIconScale(propId));
  pane_.description->setText(config::getPropDes(propId));
  pane_.tips->setText(getModel<LMVShopModel>().getProductPayment(config::getProductId(propId)).tips);
  updateCount();

  if (pane_.action) pane_.action->removeFromParent();
  pane_.action = pane_.buttonHolder->add(button(kYellowButton, getRightBtnName(), [this] { clicked(); }),
                                         {.scale = oriented(0.75f, 0.76f), .tag = kActionTag});

  // prop points into shown_, so its distance from the start is its place in the grid: the third
  // row gives 2.
  const auto index = static_cast<std::size_t>(prop - shown_.data());
  placeSelectFrame(index);
  if (prop->kind == kTimedProp && isOwned(*prop)) {
    tick(&LMVUserPropLayer::updateTimePropDetail, 1);
  } else {
    // Also ends the tick of a timed prop that was selected before.
    unTick(&LMVUserPropLayer::updateTimePropDetail);
  }
}

void LMVUserPropLayer::updateCount() {
  const KKPROPINFO* prop = selected();
  if (!prop) return;
  // Read from the model at each call, since the row's own secondsLeft dates from the last listing.
  const int secondsLeft = prop->kind == kTimedProp ? props().getPropTimeLeft(prop->propId) : 0;
  pane_.count->setText(userprops::detailText(*prop, secondsLeft));
  // The bar follows the new text, so the text is set first: 100 wide gives a bar of 130.
  pane_.countBar->setSize({pane_.count->width() + kBarPadding, kBarHeight});
  pane_.count->setPosition(pane_.countBar->centre());
}

// The frame stands a little above the item, round it.
void LMVUserPropLayer::placeSelectFrame(std::size_t index) {
  const Point top = itemTop(index) + Point{0, 6};
  // Made once, as a child of the table's content, so view_ must exist by then; later calls only
  // move it.
  if (!selectFrame_) {
    selectFrame_ = view_->content()->add(
        util::GetSpriteFromFile(oriented("bg/bg_proplayer_select.png", "vertical/bg/bg_proplayer_select_vertical.png")),
        {.anchor = anchor::kTop, .z = 1});
  }
  selectFrame_->setPosition(top);
}

void LMVUserPropLayer::updateTimePropDetail() {
  const KKPROPINFO* prop = selected();
  if (!prop || prop->kind != kTimedProp) return;
  updateCount();
  if (props().getPropTimeLeft(prop->propId) > 0) return;
  // The time has just run out, so the full update turns the button from use to buy.
  updateSelectInfo(prop->propId);
  unTick(&LMVUserPropLayer::updateTimePropDetail);
}

std::string LMVUserPropLayer::getRightBtnName() {
  const KKPROPINFO* prop = selected();
  return prop ? userprops::actionFor(prop->propId, isOwned(*prop)).button : "";
}

void LMVUserPropLayer::clicked() {
  const KKPROPINFO* prop = selected();
  if (!prop) return;
  const int propId = prop->propId;
  // Ownership is asked again at the click, so a card that ran out after the button was made is
  // bought, not used.
  const userprops::PropAction action = userprops::actionFor(propId, isOwned(*prop));
  switch (action.effect) {
    case Effect::kBuy:
      return onBuyProp(propId);
    case Effect::kTip:
      return toShowTips(propId, action.tipButton);
    case Effect::kQuickExchange:
      return dispatchEvent(NTF_GET_QUICK_ECHANGE_INFO, {.nType = 1, .nPropId = propId});
    case Effect::kTicketLess:
      return dispatchEvent(EVT_TIP_TICKET_LESS, propId);
  }
}

void LMVUserPropLayer::onBuyProp(int propId) { dispatchEvent(NTF_SHOP_BUYPROPS, config::getProductId(propId)); }

// The confirmation's button starts the effect.
void LMVUserPropLayer::toShowTips(int propId, const std::string& button) {
  dispatchEvent(NTF_HALL_TIPDIALOG, {.rightbtnname = button, .tip = config::getPropDes(propId), .tag = propId});
}

}  // namespace quorvel
