/*
 * Turns the controller's events into panels on one layer of its own. The packet is held, so it can
 * be closed by event, while the other panels are merely added to the layer and remove themselves.
 */
#include "features/shop/red_packet/red_packet_mediator.h"

#include "app/events/shop.h"
#include "features/shop/red_packet/red_packet_panels.h"

namespace quorvel {

void LMVRedPacketMediator::listEventNames() {
  on(NTF_SHOW_REDPACKET, [this] { showPacket(LMVRedPacketPanel::kClosed, false); });
  on(NTF_SHOW_OPEN_REDPACKET, [this](bool showDetail) { showPacket(LMVRedPacketPanel::kOpened, showDetail); });
  on(NTF_CLOSE_REDPACKET, [this] { packet_.reset(); });
  on(NTF_SHOW_REDPACKET_DETAIL_ONE, &LMVRedPacketMediator::addPanel<LMVRedPacketDetailOnePanel>);
  on(NTF_SHOW_REDPACKET_DETAIL_TWO, &LMVRedPacketMediator::addPanel<LMVRedPacketDetailTwoPanel>);
  on(NTF_SHOW_REDPACKET_EXCHANGE, &LMVRedPacketMediator::addPanel<LMVRedPacketExchangePanel>);
}

void LMVRedPacketMediator::onRegister() {
  // Clears what an earlier registration may have left, so registering twice is harmless.
  onRemove();
  layer_.show(LAYER::kControllerDialog, Node::create());
}

void LMVRedPacketMediator::onRemove() {
  // The packet stands on the layer, so it goes first.
  packet_.reset();
  layer_.reset();
}

void LMVRedPacketMediator::showPacket(int mode, bool showDetail) {
  // Without a layer, before registration or after removal, the event is dropped.
  if (!layer_) return;
  const auto panel = LMVRedPacketPanel::create(mode);
  panel->setShowDetail(showDetail);
  packet_.show(*layer_, panel);
}

template <class Panel>
void LMVRedPacketMediator::addPanel() {
  if (layer_) layer_->add(std::make_shared<Panel>());
}

}  // namespace quorvel
