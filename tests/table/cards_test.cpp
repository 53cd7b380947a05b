/*
 * Drives a hand of cards with simulated presses, drags and taps, then checks its columns, the
 * messages it sends, the game model and the look of single cards and melds. The fixture puts one
 * deck on the card layer and passes it the touch messages itself. The begin message stores two
 * points that the finish message hands on to the drop, so a drag has to run through in that order.
 * Model and deck are filled separately, and tests that check or rely on model state set it
 * themselves.
 */
#include "app/events/table.h"
#include "engine/audio/audio.h"
#include "model/game_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/seat_model.h"
#include "support/app_test.h"
#include "table/views/cards/deck.h"
#include "widgets/prompts/table_dialogs.h"

namespace quorvel {
namespace {

// A hand on the screen, with its cards' events passed to it as the mediator does.
class Hand : public AppTest {
 protected:
  Hand() {
    start();
    appModel->setPlayType(PLAYTYPE::kQuorvel);
    hand = LMVDeck::create({});
    appView->addTo(LAYER::kCards, hand);
    hand->setPosition({200, 100});
    relay.addEventListener(NTF_CARD_BEGIN, [this](const CardTouch& touch) {
      hand->select(touch.position);
      hand->getFindFirAndEndCard(first, last);
    });
    relay.addEventListener(NTF_CARD_MOVE, [this](const CardTouch& touch) { hand->moveCard(touch.position); });
    relay.addEventListener(NTF_CARD_FINISH, [this](Point drop) { hand->exchangCard(first, last, drop, false); });
  }

  // Turns a column and a row into a screen point: columns are 94 apart, rows 86, and the point
  // lies 10 above the row's base. Column 1, row 1 is (94, 96) in the deck's own coordinates.
  // Fractions and negative numbers are allowed; column -1 lies left of the hand.
  Point spot(float column, float row) const { return hand->toWorld({column * 94, row * 86 + 10}); }
  // Row 5 is above even a full column of four cards (rows 0 to 3), so the drop counts as playing
  // the bottom card of the column and not as moving it.
  void play(int column) { player.drag(spot(column, 0), spot(column, 5)); }
  static LMVGameModel& game() { return getModel<LMVGameModel>(); }

  // A letter for each card of a row: face Up, Down, Grey or Lit.
  std::string looks() const {
    // The order of the tests matters: a lit card reads L even if it is also face down, and D wins
    // over G. Light shows in the colour of the first child, grey in the colour of the card itself.
    std::string letters;
    for (const NodePtr& child : hand->children()) {
      const auto& card = static_cast<LMVCard&>(*child);
      const bool lit = card.children().front()->colour() != kWhite;
      letters += lit ? 'L' : card.isFaceHidden() ? 'D' : card.colour() == kDimmedCard ? 'G' : 'U';
    }
    return letters;
  }

  std::shared_ptr<LMVDeck> hand;
  LMVEventWrapper relay;
  // Filled when a card is taken up and read again when it is dropped.
  Point first, last;
};

TEST_F(Hand, ADropRearrangesOrPutsTheCardBack) {
  const Columns usual{{101}, {102, 103}, {204, 204, 204}, {105, 106, 107, 108}};
  const Columns nine{{101, 102}, {103}, {104}, {105}, {106}, {107}, {108}, {109}, {110}};
  Columns ten = nine;
  ten.push_back({201});
  // The points are columns and rows for spot(), not pixels. In the first case 101 goes from column
  // 0 to the top of column 1, which gives {102, 103, 101}, and the hand shrinks from four columns
  // to three. Where the drop is refused, the expected columns are those from before.
  const struct {
    const char* what;
    Columns before;
    Point from, to;
    Columns after;
  } cases[] = {
      {"an emptied column goes", usual, {0, 0}, {1, 0}, {{102, 103, 101}, usual[2], usual[3]}},
      {"out of turn, high is no play", usual, {1, 1}, {0, 5}, {{101, 103}, {102}, usual[2], usual[3]}},
      {"to the top of its own column", usual, {1, 0}, {1.2, 2}, {{101}, {103, 102}, usual[2], usual[3]}},
      {"a new first column", usual, {1, 0}, {-1, 0}, {{102}, {101}, {103}, usual[2], usual[3]}},
      {"a new last column", usual, {3, 3}, {4, 0}, {{101}, usual[1], usual[2], {105, 106, 107}, {108}}},
      {"a locked triple", usual, {0, 0}, {2, 1}, usual},
      {"a full column", usual, {0, 0}, {3, 1}, usual},
      {"no tenth column", nine, {0, 0}, {-1, 0}, nine},
      {"ten columns are fixed", ten, {0, 0}, {1, 0}, ten},
  };
  for (const auto& [what, before, from, to, after] : cases) {
    // The model gets the same columns as the deck because both are compared afterwards, also when
    // the drop changes nothing.
    game().setCardIds(before);
    hand->update(before);
    player.drag(spot(from.x, from.y), spot(to.x, to.y));
    EXPECT_EQ(hand->getColumns(), after) << what;
    EXPECT_EQ(game().getCardIds(), after) << what;
    // Each card must be drawn where it can be touched, whether it was moved or put back.
    for (const auto& card : hand->getCards())
      EXPECT_EQ(card->boundingBox().origin, card->getTouchRect().origin) << what;
  }
}

TEST_F(Hand, ADropAboveTheLinePlaysUnlessTheRulesObject) {
  Heard played(EVT_OPTION_PLAY);
  hand->update({{kWildCard}, {101}, {102, 103}, {204}});
  hand->disable({204});
  hand->setPlayCard(true);

  appModel->setPlayType(PLAYTYPE::kYongzhou);
  play(0);
  EXPECT_TRUE(player.sees("王霸不可以打出去~"));
  // 204 is disabled, so this drag sends nothing; the single payload below comes from the next one.
  play(3);
  play(1);
  EXPECT_EQ(played.payloads, CardIds{101});

  appModel->setPlayType(PLAYTYPE::kYueyang);
  game().setGreyCards({204});
  hand->disable({204});
  // With 101 played its column is gone, so 204 now stands in column 2 and 102 in column 1.
  play(2);
  EXPECT_EQ(hand->getCards().back()->colour(), kDimmedCard);

  appModel->setPlayType(PLAYTYPE::kChenzhou);
  game().addWeiCardId({.cardId = 102});
  // 102 is also registered as a wei card, so the drag opens a question first. Until that is
  // answered no play is sent and the card stays in the hand.
  play(1);
  player.waitFor<LMVTipPlayWeiDialog>();
  EXPECT_EQ(game().getWeiId(), 102);
  EXPECT_EQ(played.count(), 1);
  EXPECT_EQ(hand->getColumns(), (Columns{{kWildCard}, {102, 103}, {204}}));
}

TEST_F(Hand, TheConfirmedWeiCardIsPlayedFromTheWeiAndTheHandPutBack) {
  Heard played(EVT_OPTION_PLAY);
  Heard reset(NTF_ME_DECK_RESET);
  appModel->setPlayType(PLAYTYPE::kChenzhou);
  const Columns columns{{101}, {102, 103}};
  game().setCardIds(columns);
  game().addWeiCardId({.cardId = 102});
  hand->update(columns);
  hand->setPlayCard(true);
  play(1);
  player.waitFor<LMVTipPlayWeiDialog>();
  EXPECT_EQ(played.count(), 0);
  player.tap("确  定");
  EXPECT_EQ(played.payloads, CardIds{102});
  EXPECT_TRUE(game().getPlayFromWei());
  EXPECT_TRUE(game().getCanntPlayByWei());
  // The reset carries the full columns, 102 included, because the card played comes from the wei
  // and not from the hand.
  EXPECT_EQ(reset.payloads, std::vector<Columns>{columns});
  EXPECT_FALSE(player.find<LMVTipPlayWeiDialog>());
}

TEST_F(Hand, ARedrawUnderTheFingerLosesNoCardAndLeavesNoLightOn) {
  Heard lights(NTF_UPDATE_USER_CARDLIGHT);
  hand->update({{101}, {102}});
  hand->setPlayCard(true);
  // Press and move without a release keep the drag open, so the redraw below falls between taking
  // the card up and dropping it.
  player.press(spot(0, 0));
  player.moveTo(spot(0, 5));
  hand->update({{101}, {102}, {103}});
  player.release();
  player.frame();
  EXPECT_EQ(hand->getCards().size(), 3u);
  // The last light message has to switch the light off, or it would stay on after the drag.
  EXPECT_FALSE(lights.payloads.back().isLight);
}

TEST_F(Hand, ChoosingAFourthCardToChangeDropsTheFirst) {
  Heard chosen(NTF_PUSH_SWITCH_HAND_CARD);
  getModel<LMVRemoteModel>().setGameStatus(GameStatus::kSwitchCards);
  game().setCanSelectCard(true);
  hand->update({{101}, {102}, {103}, {104}, {105}});
  hand->disable({101});
  // The taps choose 101, 102 and 103; 104 then pushes out 101, and the second tap on 103 takes it
  // back out. That leaves 102 and 104. Being disabled does not keep 101 from being chosen here.
  for (const int column : {0, 1, 2, 3, 2}) player.tapAt(spot(column, 0));
  EXPECT_EQ(game().getSwitchCards(), (CardIds{102, 104}));
  // These are not card ids but 100 plus the card's place in the hand. Five taps send four of them,
  // as taking a card back out sends none.
  EXPECT_EQ(chosen.payloads, (std::vector{100, 101, 102, 103}));
  // Places again: 103 and 101 mean the fourth and the second card, which are 104 and 102.
  hand->deleteCards({103, 101});
  EXPECT_EQ(hand->getColumns(), (Columns{{101}, {103}, {105}}));
}

TEST_F(Hand, TheDealEndsOnTimeOrIsCutShortAndLeavesNothingBehind) {
  Heard ended(EVT_DEAL_END);
  Heard taken(NTF_REFRESH_HEAP);
  Heard recounted(NTF_SET_HEAPCARDS);
  const Columns dealt{{101, 102}, {103}, {104}, {105}};
  hand->update(dealt);
  hand->doAnim();
  player.wait(0.5f);
  // This drag would move 101 to the second column if the deal were not still running.
  player.drag(spot(0, 0), spot(1, 0));
  EXPECT_EQ(hand->getColumns(), dealt);
  EXPECT_EQ(ended.count(), 0);
  player.wait(1);
  EXPECT_EQ(ended.count(), 1);
  // One message for each of the five cards dealt.
  EXPECT_EQ(taken.count(), 5);
  EXPECT_TRUE(audio().loopingEffects().empty());

  hand->doAnim();
  player.wait(0.1f);
  hand->removeAnim();
  EXPECT_FALSE(player.sees("card/card_play_black.png"));
  EXPECT_TRUE(audio().loopingEffects().empty());
  player.wait(2);
  // The deal that was cut short adds no end message, and only one card was taken from the heap
  // before the cut, hence six in all.
  EXPECT_EQ(recounted.count(), 1);
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(taken.count(), 6);
}

TEST_F(Hand, MeldsKeepTheirSecretsAlsoWhenLit) {
  using enum CardType;
  const CardIds three{101, 101, 101}, four{101, 101, 101, 101};
  // One letter per card, at rest and while 101 is lit. A meld with a card face up lights its
  // hidden cards too, as DDDU becomes LLLL, while one lying wholly face down stays dark, since
  // light would give it away. In the twist only 101 matches, so UGU becomes LGU.
  const struct {
    PLAYTYPE playType;
    SEAT seat;
    CardsType meld;
    const char *atRest, *lit;
  } cases[] = {
      {PLAYTYPE::kQuorvel, 0, CardsType(three, kSmallWei), "GGG", "LLL"},
      {PLAYTYPE::kQuorvel, 1, CardsType(four, kSmallTi), "DDDD", "DDDD"},
      {PLAYTYPE::kQuorvel, 1, CardsType(three, kSmallChouWei), "UDD", "LLL"},
      {PLAYTYPE::kChangde, 2, CardsType(three, kSmallWei), "DDD", "DDD"},
      {PLAYTYPE::kChangde, 2, CardsType(four, kSmallTi), "DDDU", "LLLL"},
      {PLAYTYPE::kChenzhou, 2, CardsType(three, kSmallWei), "DDU", "LLL"},
      {PLAYTYPE::kQuorvel, 1, CardsType({101, 201, 201}, kTwist, 201), "UGU", "LGU"},
      {PLAYTYPE::kQuorvel, 1, CardsType(three, kSmallPeng, 101), "UUU", "LLL"},
  };
  for (const auto& [playType, seat, meld, atRest, lit] : cases) {
    appModel->setPlayType(playType);
    hand->updateEnterCards({meld}, seat);
    hand->updateCardLight(true, seat == kOwnSeat, 101);
    EXPECT_EQ(looks(), lit) << atRest;
    // Lit first and put out afterwards, so the look at rest also proves that the light leaves no
    // trace.
    hand->updateCardLight(false, false, -1);
    EXPECT_EQ(looks(), atRest);
  }
}

// A mark shown late stands where one made with the card stood: above the face in the order of making, at the corner of
// the card's look of the moment.
TEST_F(Hand, AMarkShownLateStandsWhereOneMadeWithTheCardStood) {
  // The marks are switched on in another order than the one expected below, and only after the
  // look has changed.
  const auto card = hand->add(LMVCard::create(101, CardLook::kHand));
  card->changeCard(CardLook::kPlayed);
  card->setPaoVisible(true);
  card->setSelectVisible(true);
  card->setPlayBackVisible(true);
  card->setTingVisible(true, 0);
  const auto pictures = [&] {
    std::vector<std::string> shown;
    for (const NodePtr& child : card->children()) shown.push_back(dynamic_cast<const Sprite&>(*child).picture());
    return shown;
  };
  const std::vector<std::string> marks{"card/card_play_black.png", "card/card_select_mark.png",
                                       "icon/icon_gray_ting.png", "icon/icon_pao.png"};
  // The played look shows its face twice.
  const std::vector<std::string> played = pictures();
  // Three pictures for the played look and four marks; the hand look has one picture fewer, which
  // makes six.
  ASSERT_EQ(played.size(), 7u);
  EXPECT_EQ(std::vector(played.end() - 4, played.end()), marks);

  const auto cornerMarks = [&](float scale) {
    const auto& children = card->children();
    // Starts at 1 because the first mark, the play-back one, does not sit at the corner. The
    // select mark keeps its full size in both looks, the other two shrink with the card.
    for (std::size_t index = 1; index < marks.size(); ++index) {
      const Node& mark = *children[children.size() - marks.size() + index];
      EXPECT_FLOAT_EQ(mark.x(), card->width() - 3) << marks[index];
      EXPECT_FLOAT_EQ(mark.y(), card->height() - 3) << marks[index];
      EXPECT_FLOAT_EQ(mark.scale(), index == 1 ? 1 : scale) << marks[index];
      EXPECT_TRUE(mark.isVisible());
    }
  };
  cornerMarks(0.96f);
  card->changeCard(CardLook::kHand);
  ASSERT_EQ(pictures().size(), 6u);
  cornerMarks(1);
  card->setPlayBackVisible(false);
  // Child 2 is the first mark after the two pictures of the hand look. Hiding keeps it in its
  // place, so the order of the marks holds.
  EXPECT_FALSE(card->children()[2]->isVisible());
  EXPECT_EQ(pictures()[2], marks.front());
}

TEST_F(Hand, ANewLetteringChangesEveryFaceThatIsUp) {
  const auto played = hand->add(LMVCard::create(202, CardLook::kPlayed));
  hand->add(LMVCard::create(103, CardLook::kTable))->turnFaceDown();
  getModel<LMVLocalStorageModel>().setCardTxtType(1);
  // The first number in the name is the lettering, the others follow from the card: 202 gives 1_2
  // and 103 gives 0_3. The face of 103 must not appear, as that card lies face down.
  EXPECT_TRUE(player.sees("card/card_1_1_2.png"));
  EXPECT_FALSE(player.sees("card/card_0_1_2.png"));
  EXPECT_FALSE(player.sees("card/card_1_0_3.png"));
}

}  // namespace
}  // namespace quorvel
