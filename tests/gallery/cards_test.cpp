/*
 * Gallery rows that lay out card decks and single cards on the cards layer: two full tables under
 * different play types and one hand caught while it is being dealt. The small builders add a deck
 * or card to the view and hand it back, so a row can go on to disable, mark or tag what it placed.
 * A row that chooses a play type or cloth stores it before any card is built.
 */
#include "gallery/gallery.h"
#include "model/game_model.h"
#include "model/local_storage_model.h"
#include "model/seat_model.h"
#include "table/views/cards/deck.h"

namespace quorvel {
namespace {

std::string cloth() { return getModel<LMVLocalStorageModel>().getGameBackSpriteName(); }

// Called with no arguments, the deck has no columns and both its positions are the default point;
// addRows then fills it through the update calls.
std::shared_ptr<LMVDeck> addDeck(Point landscape = {}, Point portrait = {}, Columns columns = {}) {
  const auto deck = LMVDeck::create(std::move(columns));
  deck->setAnchor(anchor::kBottom);
  deck->setPosition(oriented(landscape, portrait));
  appView->addTo(LAYER::kCards, deck);
  return deck;
}

std::shared_ptr<LMVDeck> addHand() {
  return addDeck({692, 55}, {404, 157},
                 {{201, 201, 201},
                  {103, 102, 101},
                  {110, 107, 102},
                  {206, 205, 204},
                  {106, 106, 206, 105},
                  {207, 210},
                  {109, kWildCard},
                  {209, 208}});
}

std::shared_ptr<LMVCard> addCard(int cardId, CardLook look, Point at) {
  const auto card = LMVCard::create(cardId, look);
  card->setPosition(at);
  // A kChangeThree card keeps the anchor that create gave it, so its position is not forced to
  // mean its centre.
  if (look != CardLook::kChangeThree) card->setAnchor(anchor::kCentre);
  appView->addTo(LAYER::kCards, card);
  return card;
}

void addRows() {
  using enum CardType;
  const Melds melds{CardsType({202, 207, 210}, kBig2710, 207), CardsType({104, 104, 104}, kSmallWei),
                    CardsType({208, 208, 208, 208}, kBigTi), CardsType({105, 105, 105}, kSmallPeng)};
  const CardIds discards{104, 206, 110, 108, 203, 105, 209};
  // Each of the three seats gets one deck for its melds and another for its discards, six decks in
  // all.
  for (SEAT seat = 0; seat < 3; ++seat) {
    const auto meldRow = addDeck();
    meldRow->updateEnterCards(melds, seat);
    meldRow->updateCardLight(true, false, 105);
    addDeck()->updateAbandonCards(discards, seat);
  }
}

GALLERY(cards_table) {
  appModel->setPlayType(PLAYTYPE::kChenzhou);
  setBackdrop(cloth());
  addRows();
  const auto hand = addHand();
  hand->disable({201});
  hand->updateTingTag(true, 105, 3);
  hand->updateTingTag(true, 210, 0);
  hand->updatePaoTag(true, 204);
  // Upright the cards in play stand in the open cloth below the upper discards, off every row.
  const Point middle = oriented<Point>({640, 540}, {540, 750});
  addCard(107, CardLook::kPlayed, middle - Point{90, 0})->setPlayTagTexture("icon/icon_da.png");
  addCard(203, CardLook::kPlayed, middle)->setPlayBackVisible(true);
  const auto turned = addCard(209, CardLook::kPlayed, middle + Point{90, 0});
  turned->setPlayTagTexture("icon/icon_mo.png");
  turned->setPlayEdgeTexture("card/card_play_green_edge.png");
}

GALLERY(cards_blood_flow_printed_on_blue) {
  appModel->setPlayType(PLAYTYPE::kBloodFlow);
  getModel<LMVLocalStorageModel>().setCardTxtType(1);
  // Must come before setBackdrop below, since cloth reads the stored name at the moment it is
  // called.
  getModel<LMVLocalStorageModel>().setGameBackSpriteName("bg/bg_bule_gameback.jpg");
  getModel<LMVGameModel>().setHuCards(getModel<LMVSeatModel>().getUserIdBySeat(kOwnSeat), {102, 205});
  setBackdrop(cloth());
  addRows();
  const auto hand = addHand();
  // 208 is marked too, though it is not in the list given to setHuCards above.
  for (const int cardId : {102, 205, 208}) hand->updateSelectMarkById(cardId);
  const Point middle = oriented<Point>({640, 440}, {360, 660});
  // Side runs over -1, 0 and 1, giving cards 201, 202 and 203; in landscape their x is 592, 640
  // and 688.
  for (const int side : {-1, 0, 1}) addCard(202 + side, CardLook::kChangeThree, middle + Point{48 * side, 0});
  getModel<LMVGameModel>().setEnterCards(getModel<LMVSeatModel>().getUserIdBySeat(2), Melds(4));
  const Melds revealed{CardsType({101, 102, 103}), CardsType({107, 107, 207}), CardsType({210, 210})};
  addDeck()->updateOtherHandCards(revealed, 2);
  settleSeconds = 2;
}

GALLERY(cards_dealing) {
  setBackdrop(cloth());
  addHand()->doAnim();
  // The wait starts when the row returns, so the picture shows the hand 0.9 seconds after doAnim
  // began.
  settleSeconds = 0.9f;
}

}  // namespace
}  // namespace quorvel
