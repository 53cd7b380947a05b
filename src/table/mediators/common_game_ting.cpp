/*
 * Finds the cards that the hand waits for and keeps the button, panel, dialog and sorting tip in
 * step with them. Three workers search separately: after the hand has changed, while a card is
 * being dragged, and for each possible discard. Each gets its input when the search is started,
 * and its second callback writes the result to the game model, from which the views are filled.
 * The check and drag searches share one list of waiting cards there, so starting a check cancels a
 * running drag search.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "model/friend_model.h"
#include "rules/win.h"
#include "table/mediators/common_game_mediator.h"
#include "table/mediators/table_models.h"
#include "table/views/dialogs/ting_card_dialog.h"
#include "table/views/dialogs/ting_card_panel.h"

namespace quorvel {
namespace {

using namespace table;

void append(CardIds& cards, const CardIds& more) { cards.insert(cards.end(), more.begin(), more.end()); }

// Wei and ti melds stay hidden unless the rules of this play type show them.
bool isHiddenFromOthers(const CardsType& meld) {
  return (CardsUtil::isWei(meld.type) && !CardsUtil::checkShowWei(appModel->getPlayType())) ||
         (CardsUtil::isTi(meld.type) && !CardsUtil::checkShowLift(appModel->getPlayType()));
}

// Every card that the player can see, but for the one in play.
CardIds getCurShowCards() {
  CardIds shown = game().getMyCardIds();
  for (const UserId user : seats().getSeatUserIds()) {
    append(shown, game().getAbandonCards(user));
    append(shown, game().getHuCards(user));
    for (const CardsType& meld : game().getEnterCard(user)) {
      // The player's own melds count even when hidden from the others. A hidden meld of another
      // seat must stay out, or the remaining numbers would tell the player about cards that cannot
      // be seen.
      if (seatOf(user) == kOwnSeat || !isHiddenFromOthers(meld)) append(shown, meld.cards);
    }
  }
  return shown;
}

int wildCardCount() { return rooms().getCurrentRoomInfo().wangbanum; }

// The play type gives the rules; in a friend room the patterns chosen for that room are set on top
// of them.
KKRULECONFIGE tableRules() {
  RuleInfo rules(appModel->getPlayType());
  if (isIn(ROOMTYPE::kFriend)) {
    rules.setRuleInfo({.configValue = 1, .configValue3 = -1, .patterns = getModel<LMVFriendModel>().getMTInfo()});
  }
  return rules.getRuleInfo();
}

ting::Situation situationOf(const KKTINGSNAPSHOT& snapshot) {
  return {snapshot.handCards, snapshot.enterCards, getCurShowCards(),
          wildCardCount(),    tableRules(),        appModel->getPlayType()};
}

// Compares type and huXi pair by pair, so order and number matter; the cards themselves are not
// looked at.
bool areAlike(const Melds& some, const Melds& others) {
  return std::ranges::equal(some, others,
                            [](const auto& a, const auto& b) { return a.type == b.type && a.huXi == b.huXi; });
}

void showTingTags(const std::map<int, ting::TingList>& byDiscard) {
  // Stored in any case, but the tags are sent just while they are wanted: removeTingTags may have
  // run before the search ended.
  game().setAllTing(byDiscard);
  if (!game().getCanShowTingTag()) return;
  for (const auto& [discard, waiting] : byDiscard) {
    // The tag shows the total over all waiting cards: two cards with 2 and 1 copies left give 3.
    int remaining = 0;
    for (const KKTINGINFO& entry : waiting) remaining += entry.remaining;
    dispatchEvent(NTF_UPDATA_SHOW_TING_ICON, {.isShowTing = true, .cardId = discard, .tingCardNum = remaining});
  }
}

void endHopelessAutoHu() {
  if (game().getClickAutoHu() && !game().canAutoHu()) dispatchEvent(NTF_AUTO_HUPAI, false);
}

// The hands of these rule sets are never arranged around a waiting card.
bool hasNoWaitingOrder() { return plays(PLAYTYPE::kYueyang) || plays(PLAYTYPE::kYongzhou); }

bool winsOnAny(const CardIds& waiting, const Melds& hand, bool asArranged) {
  EnterType entry = EnterType::kPlain;
  return CardsUtil::judgeIsHuByOrder(waiting, hand, ownMelds(), appModel->getPlayType(), entry, asArranged).won;
}

// Notes whether the columns already show what the hand waits for.
bool noteOrder(const CardIds& waiting, const Melds& hand) {
  // Without waiting cards the order counts as not shown, and the first waiting card in the model
  // keeps its old value.
  const bool inOrder = !waiting.empty() && winsOnAny(waiting, hand, true);
  if (!waiting.empty()) game().setTingFirstCardId(waiting.front());
  game().setTingHasOrder(inOrder);
  return inOrder;
}

}  // namespace

void LMVCommonGameMediator::listenToTing() {
  on(NTF_CHECK_TINGPAI, &LMVCommonGameMediator::onCheckTing);
  on(NTF_THREAD_CHECK_TING_COMPLETE, &LMVCommonGameMediator::checkTingComplete);
  on(NTF_MOVE_BEGIN, &LMVCommonGameMediator::onMoveBegin);
  on(NTF_THREAD_SELECT_CARD_CHECK_TING_COMPLETE, &LMVCommonGameMediator::selectCardCheckTingComplete);
  on(NTF_MOVE_END, &LMVCommonGameMediator::onMoveEnd);
  on(NTF_GET_ALLTING, &LMVCommonGameMediator::checkAllHandTing);
  on(NTF_REMOVE_CARD_TING_TAG, &LMVCommonGameMediator::removeTingTags);
  on(NTF_UPDATE_TING, &LMVCommonGameMediator::updateTingNum);
  on(NTF_REMOVE_TING, &LMVCommonGameMediator::removeTing);
  on(NTF_COMMON_HIDETING, &LMVCommonGameMediator::hideTing);
}

// Not a mere question: it also remembers the present hand and melds as the basis for the next
// comparison.
bool LMVCommonGameMediator::checkTingChange() {
  const Melds hand = game().getMyHandCards();
  const Melds laid = ownMelds();
  const bool same = areAlike(laid, game().getTingEnterCards()) &&
                    CardsUtil::judgeIsSameVector(CardsUtil::transformHandCardsToVector(hand),
                                                 CardsUtil::transformHandCardsToVector(game().getTingHandCards()));
  // Stored after the comparison, which would otherwise compare the hand with itself.
  game().setTingHandCards(hand);
  game().setTingEnterCards(laid);
  // Nothing has changed, so the list already in the model still holds and the dialog can be shown
  // without a new search.
  if (same && !game().getTingCardVec().empty()) showTingDialog();
  return !same;
}

void LMVCommonGameMediator::onCheckTing(const TingCheck& check) {
  if (!checkTingChange()) return logInfo("LMVCommonGameMediator::checkTing  >>> 不需要再计算");
  // A turn of another seat leads to a new search just when waiting cards were known before. The
  // change has been recorded by then, so the same hand will not count as new next time.
  if (check.nSeat != kOwnSeat && !tingKnown_) return;

  const KKTINGSNAPSHOT snapshot = game().makeTingSnapshot();
  // The dragged card is the one now played, so the drag search has already found what the rest of
  // the hand waits for.
  const bool knownFromDrag = check.bPlayCard && snapshot.curCardId == snapshot.curCardTing.cardId;
  // A drag search that finished later would replace the list found by this check.
  selectCardWorker_.cancel();
  checkWorker_.run(
      [snapshot, knownFromDrag, situation = situationOf(snapshot)] {
        const KKCURTINGINFO& dragged = snapshot.curCardTing;
        if (knownFromDrag) return KKCURTINGINFO{.unseenCards = dragged.unseenCards, .tingCards = dragged.tingCards};
        return ting::checkTing(situation, snapshot.curCardId);
      },
      [hand = snapshot.handCards, seat = check.nSeat](const KKCURTINGINFO& found) {
        game().setCurCardTingMap({});
        game().setNotHuCards(found.notHuCards);
        game().clearTingCardVec();
        dispatchEvent(NTF_THREAD_CHECK_TING_COMPLETE, {hand, found.tingCards, found.unseenCards, seat});
      });
}

void LMVCommonGameMediator::checkTingComplete(const KKCHECKTINGRESULT& result) {
  // The list was emptied before this event, so only the state and the views are left to reset.
  if (result.tingCards.empty()) {
    game().setTingHasOrder(false);
    return removeTing();
  }
  tingKnown_ = true;
  game().setIsTing(true);
  views_.tingButton->setVisible(true);
  game().setTingCardVec(ting::toTingList(result.tingCards, result.unseenCards));
  endHopelessAutoHu();
  if (!hasNoWaitingOrder()) {
    // Hidden first, since an earlier arrangement may have brought it up; adviseSorting shows it
    // again if needed, at most once a hand.
    views_.sortTip->setVisible(false);
    if (!noteOrder(ting::sortTingCard(game().getTingCardVec()), result.hand)) adviseSorting();
  }
  // The dialog opens by itself the first time; later it is just refreshed if open, and the button
  // remains. The flag must be lowered after this test.
  if (game().getFirstTing() || views_.tingDialog) showTingDialog();
  game().setFirstTing(false);
}

void LMVCommonGameMediator::onMoveBegin(int card) {
  // The line doubles as the sign that a drag is going on; selectCardCheckTingComplete reads it.
  setPlayCardTip(true);
  if (card == kWildCard) return;
  selectCardWorker_.run(
      [card, situation = situationOf(game().makeTingSnapshot())] { return ting::selectCardCheckTing(situation, card); },
      [](const KKCURTINGINFO& found) {
        game().setCurCardTingMap(found);
        game().clearTingCardVec();
        dispatchEvent(NTF_THREAD_SELECT_CARD_CHECK_TING_COMPLETE, found);
      });
}

void LMVCommonGameMediator::selectCardCheckTingComplete(const KKCURTINGINFO& result) {
  // The list is kept even if the drag has ended meanwhile; just the display below is skipped then.
  game().setTingCardVec(ting::toTingList(result.tingCards, result.unseenCards));
  const bool stillDragging = views_.playLine->isVisible();
  if (!stillDragging) return;
  if (result.tingCards.empty()) {
    views_.sortTip->setVisible(false);
    dispatchEvent(NTF_AUTO_HUPAI, false);
    views_.tingPanel.reset();
  } else {
    views_.tingPanel.show(LAYER::kMenu, LMVTingCardPanel::create(game().getTingCardVec()));
  }
}

void LMVCommonGameMediator::onMoveEnd() {
  views_.tingPanel.reset();
  setPlayCardTip(false);
  // If nothing was waited for before the drag and the card was not played, the list belongs to the
  // drag alone and goes. After a play it stays, for onCheckTing to follow.
  if (!tingKnown_ && !game().getMoveAndPlay()) dropTing();
  game().greyHandCards();
  game().setMoveAndPlay(false);
  if (hasNoWaitingOrder()) return;

  const CardIds waiting = ting::sortTingCard(game().getTingCardVec());
  const Melds hand = game().getMyHandCards();
  // noteOrder runs for its effect on the model too. Sorting is advised when the columns as they
  // stand do not win but another arrangement would.
  if (!noteOrder(waiting, hand) && winsOnAny(waiting, hand, false)) adviseSorting();
}

void LMVCommonGameMediator::checkAllHandTing() {
  // Raised before the search starts, because showTingTags sends no tags while it is down.
  game().setCanShowTingTag(true);
  allHandWorker_.run([situation = situationOf(game().makeTingSnapshot())] { return ting::getAllHandTing(situation); },
                     &showTingTags);
}

void LMVCommonGameMediator::removeTingTags() {
  game().setCanShowTingTag(false);
  dispatchEvent(NTF_UPDATA_SHOW_TING_ICON, {.isShowTing = false});
}

void LMVCommonGameMediator::updateTingNum(bool cannotWinOnCard) {
  ting::TingList waiting = game().getTingCardVec();
  if (waiting.empty()) return;
  CardIds shown = getCurShowCards();
  // getCurShowCards leaves out the card in play, which is no longer to be drawn either.
  shown.push_back(game().getCurCardId());
  const CardIds unseen = ting::getNoShowCards(shown, wildCardCount());
  for (KKTINGINFO& entry : waiting) {
    // Copies not yet seen: a card found twice among the unseen ones has 2 remaining, and one not
    // found has 0.
    entry.remaining = CardsUtil::getCardsCount(entry.cardId, unseen);
    if (cannotWinOnCard && entry.cardId == game().getCurCardId()) dispatchEvent(NTF_SHOW_GAMETIPS, "不能胡打出的牌");
  }
  game().setTingCardVec(waiting);
  if (views_.tingDialog) views_.tingDialog->updateTingInfo(waiting);
  endHopelessAutoHu();
}

// Once a hand.
void LMVCommonGameMediator::adviseSorting() {
  // Despite its name, the flag is true once the advice has been given.
  if (game().getFirstSortTing()) return;
  game().setFirstSortTing(true);
  views_.sortTip->setVisible(true);
}

void LMVCommonGameMediator::showTingDialog() {
  dispatchEvent(NTF_HIDE_WATER_LIST_DIALOG);
  if (views_.tingDialog) {
    views_.tingDialog->updateTingInfo(game().getTingCardVec());
    views_.tingDialog->setVisible(true);
  } else {
    views_.tingDialog.show(LAYER::kMenu, LMVTingCardDialog::create(game().getTingCardVec()));
  }
}

// Works as a switch: opens the dialog if there is none, otherwise closes it and also sends the
// event that closes auto hu.
void LMVCommonGameMediator::clickHeapCard() {
  if (!views_.tingDialog) return showTingDialog();
  hideTing();
  dispatchEvent(NTF_CLOSE_AUTO_HU);
}

void LMVCommonGameMediator::hideTing() { views_.tingDialog.reset(); }

// Takes the waiting cards off the screen and out of the model.
void LMVCommonGameMediator::dropTing() {
  game().clearTingCardVec();
  removeTing();
}

// Resets the state, the views and auto hu but leaves the waiting list in the model; dropTing
// empties that first.
void LMVCommonGameMediator::removeTing() {
  tingKnown_ = false;
  game().setIsTing(false);
  views_.tingButton->setVisible(false);
  views_.sortTip->setVisible(false);
  hideTing();
  dispatchEvent(NTF_AUTO_HUPAI, false);
}

}  // namespace quorvel
