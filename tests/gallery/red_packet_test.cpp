/*
 * Draws the red packet panels, from the closed packet to the exchange. Rows that need an offer
 * call sampleOffer first, which fills the model with one set of sums that agree, and then add the
 * panel to the controller dialog layer. The two flags of sampleOffer choose whether exchange is
 * judged possible and whether today's packet has been opened.
 */
#include "app/util/props.h"
#include "features/shop/red_packet/red_packet_panels.h"
#include "gallery/gallery.h"
#include "model/red_packet_model.h"

namespace quorvel {
namespace {

LMVRedPacketModel& packets() { return getModel<LMVRedPacketModel>(); }

// The fourth day of seven, before or after its packet is opened: the opening adds its 0.88 yuan to the 4.24 of the
// days before, as the server's reply to it does.
void sampleOffer(bool judgeExchange, bool opened) {
  // Money is counted in hundredths of a yuan. The entries that hold money add up to the total, 120
  // + 304 = 424, and the chips are a hundred times that, 42400. Change one and the others must
  // follow.
  KKPACKETDETAILS offer{.startDate = "2026-02-06",
                        .endDate = "2026-02-12",
                        .details = {{0, 120, 1}, {1, 0, 2}, {0, 304, 3}, {3, 0, 4}, {2, 0, 5}, {2, 0, 6}, {2, 0, 7}},
                        .judgeExchange = judgeExchange,
                        .exchangeChips = 42400,
                        .totalMoney = 424,
                        .minExchangeMoney = 1000,
                        .days = 4};
  if (opened) {
    // The total after opening is 424 + 88 = 512, with 51200 chips to match.
    const KKREDPACTETAWARD award{
        .money = 88, .totalMoney = 512, .exchangeChips = 51200, .days = 4, .award = {{kPropBean, 2000}}};
    // The award is also stored by itself, besides being worked into the offer below.
    packets().setRedPacketAward(award);
    // Entries count from 0 and days from 1, so day 4 is details[3].
    offer.details[3] = {kPacketOpened, award.money, award.days};
    offer.totalMoney = award.totalMoney;
    offer.exchangeChips = award.exchangeChips;
  }
  // Comes last, so that the model receives the offer with the opening already worked in.
  packets().setRedPacketDetails(offer);
}

Node* layer() { return appView->getLayer(LAYER::kControllerDialog); }

}  // namespace

GALLERY(red_packet_closed) { layer()->add(LMVRedPacketPanel::create(LMVRedPacketPanel::kClosed)); }
// As a new player meets it: over the hall, whose footer shows through the dimming.
GALLERY(red_packet_closed_over_the_hall) {
  showScene(SCENE::kHall);
  // Gives the hall a second to run before the panel covers it.
  player.wait(1);
  layer()->add(LMVRedPacketPanel::create(LMVRedPacketPanel::kClosed));
}
GALLERY(red_packet_opened) {
  sampleOffer(false, true);
  layer()->add(LMVRedPacketPanel::create(LMVRedPacketPanel::kOpened));
}
// Sets an award without props and no offer. On day 1 the total equals the day's money, 5.
GALLERY(red_packet_opened_money_only) {
  packets().setRedPacketAward({.money = 5, .totalMoney = 5, .days = 1});
  layer()->add(LMVRedPacketPanel::create(LMVRedPacketPanel::kOpened));
}
GALLERY(red_packet_welcome) {
  sampleOffer(false, true);
  layer()->add(std::make_shared<LMVRedPacketDetailOnePanel>());
}
// Differs from the row above only in judgeExchange.
GALLERY(red_packet_welcome_exchange) {
  sampleOffer(true, true);
  layer()->add(std::make_shared<LMVRedPacketDetailOnePanel>());
}
GALLERY(red_packet_balance) {
  sampleOffer(false, false);
  layer()->add(std::make_shared<LMVRedPacketDetailTwoPanel>());
}
GALLERY(red_packet_balance_exchange) {
  sampleOffer(true, false);
  layer()->add(std::make_shared<LMVRedPacketDetailTwoPanel>());
}
// Adds the exchange panel after the balance panel, on the same layer. judgeExchange is true though
// the total, 424, is below minExchangeMoney, 1000: the flag is set by hand and not derived from
// the sums.
GALLERY(red_packet_exchange) {
  sampleOffer(true, false);
  layer()->add(std::make_shared<LMVRedPacketDetailTwoPanel>());
  layer()->add(std::make_shared<LMVRedPacketExchangePanel>());
}

}  // namespace quorvel
