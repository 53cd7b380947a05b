/*
 * Carries a hand from the deal to the last move: draws, the exchange of cards, plays, turns,
 * offered moves, raises and alms. A handler checks its message where needed, updates the game
 * model and then tells the table through events or the adapter. A frame that does not fit a table
 * is refused, a senseless move is mostly ignored, and a hand that disagrees with the server's mark
 * has the whole table asked for again. The order inside a handler matters, since an event or an
 * offer may be answered before the call returns.
 */
#include "app/events/activities.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "engine/base/log.h"
#include "model/continue_game_model.h"
#include "model/game_model.h"
#include "model/records/user.h"
#include "model/remote_model.h"
#include "net/game/game_channel.h"
#include "net/game/online_game.h"
#include "net/game/table_updates.h"
#include "net/game/wire_records.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "widgets/toast.h"

namespace quorvel {
namespace {

// Compared with NTFGameDraw::type; any other value counts as an ordinary draw.
constexpr int kBrightDraw = 0;
// Compared with ACKGameSwitchCard::type; other values leave the choice open.
constexpr int kSwitchConfirmed = 2;
constexpr int kBlocked = 3;  // NTFUserNotPlayReason::type
constexpr std::size_t kLargestMeld = 4;

LMVGameModel& game() { return getModel<LMVGameModel>(); }

// A move of somebody who is not at the table, or with something that is no card, is ignored.
template <class Move>
bool makesSense(const Move& move) {
  return isSeated(move.userid()) && isCardOrBack(move.cardid());
}

// A move that lays cards down has to name them, while a hu or a pass may come without. No group
// may hold more than four cards, so five in compare1 are turned down even if the other two groups
// fit.
bool makesSense(const TakenOption& option) {
  const bool laysDown = !isHu(option.type) && option.type != Option::kPass;
  return !(laysDown && option.cards.empty()) &&
         std::max({option.cards.size(), option.compare1.size(), option.compare2.size()}) <= kLargestMeld;
}

void putInPlay(int card, bool shown) {
  game().setCurCardShow(shown);
  game().setCurCardId(card);
}

void takeIntoHand(int card) {
  // A card of 0 leaves the hand as it is.
  if (card != 0) game().insertBrightCard(card);
}

void playFromOwnHand(const NTFGamePlay& play) {
  game().setMeThrow(false);
  // The card has to go before the comparison below, as the mark describes the hand after the play.
  game().remove({play.cardid()});
  game().refreshHand();
  // Without a mark there is nothing to compare with, and the local hand stands.
  if (play.mark().empty()) return;
  // The displayed cards and the stored ones are checked separately, and a mismatch in either has
  // the table asked for again.
  const bool inStep = CardsUtil::checkMark(game().getMyDispalyCards(), play.mark()) &&
                      CardsUtil::checkMark(game().getMyCardIds(), play.mark());
  if (!inStep) rejoinTable();
}

// A drawn wild card is on its way into the hand, which the server's mark has counted already.
void checkHandAtToken(const std::string& mark) {
  if (mark.empty() || game().getCurCardId() == kWildCard) return;
  if (!CardsUtil::checkMark(game().getMyCardIds(), mark)) rejoinTable();
}

// Runs on the acknowledgement and again on the notice of the player's own choice, so it must bear
// being called twice for one choice.
void closeRaiseChoice() {
  hideMenu(MENU::kPlayTuo);
  hideMenu(MENU::kNoTuo);
  dispatchEvent(NTF_CLOCK_CLEAR);
}

void onOwnAlms(const NTFXLAlms& alms) {
  dispatchEvent(NTF_COMMON_HIDETING);
  dispatchEvent(NTF_HIDE_WATER_LIST_DIALOG);
  // Read before it is overwritten, because the recharging event marks the change of state: of two
  // kGiveUpRecharging messages in a row only the first sends it. The other two events go out with
  // every message of their type.
  const int previous = game().getXueLiuGetBeanType();
  game().setXueLiuGetBeanType(alms.type());
  game().setXueLiuThinkTime(countOf(alms.waittimes()));
  if (alms.type() == kGiveUpThinking) dispatchEvent(NTF_XUELIU_BANKRUPTCY);
  if (alms.type() == kGiveUpRecharging && previous != kGiveUpRecharging) dispatchEvent(NTF_UPDATE_XUELIU_THINKTIME);
  if (alms.type() == kGivenUp) dispatchEvent(NTF_XUELIU_ALMS_GIVRUP);
}

}  // namespace

void LMVGameChannel::OnNTFDealCards(const NTFGameDeal& message) {
  logInfo("GameChannel::OnNTFDealCards >> banker = {}", message.banker());
  // Refused before the status or the old hand is touched.
  if (!fitsATable(message)) return refuseFrame("deal");
  // A blood-flow hand begins with the exchange of cards and moves on to kPlaying in
  // OnNTFGameSwitchCardEnd().
  getModel<LMVRemoteModel>().setGameStatus(isPlaying(PLAYTYPE::kBloodFlow) ? GameStatus::kSwitchCards
                                                                           : GameStatus::kPlaying);
  // Announced before the cards are stored, so a listener that clears away the last hand cannot
  // take the new cards with it.
  dispatchEvent(NTF_HAND_DEALT, {.banker = seatOf(message.banker()), .streakProtected = message.openconwin()});
  game().setMyCardIds(handOf(message.cards()));
  game().setFirstUserId(message.banker());
}

void LMVGameChannel::OnNTFDrawCard(const NTFGameDraw& message) {
  logInfo("GameChannel::OnNTFDrawCard >> user = {},card = {},remain = {}", message.userid(), message.cardid(),
          message.remain_cards());
  const bool bright = message.type() == kBrightDraw;
  // A draw is not ignored like other senseless moves, as skipping it would leave the table one
  // card behind. A bright draw while no hand is held means that the deal is lacking, and also
  // calls for the whole table.
  if (!makesSense(message) || (bright && game().getMyCardIds().empty())) return rejoinTable();

  // Without tohand the bright card stays out of the hand for now; OnNTFGameBright() can bring it
  // in later.
  if (bright && isMe(message.userid()) && message.tohand()) takeIntoHand(message.cardid());
  dispatchEvent(bright ? NTF_DEAL_BRIGHT_CARD : NTF_DEAL_CARD, {.seat = seatOf(message.userid()),
                                                                .cardId = message.cardid(),
                                                                .drawn = true,
                                                                .shown = message.show(),
                                                                .bright = bright,
                                                                .toHand = message.tohand()});
  dispatchEvent(NTF_REFRESH_HEAP, 1);
  putInPlay(message.cardid(), message.show());
  if (!isPlaying(PLAYTYPE::kBloodFlow)) dispatchEvent(NTF_UPDATE_TING, false);
}

void LMVGameChannel::OnNTFGameBright(const NTFGameBright& message) {
  if (!makesSense(message)) return;
  // Only the local player's cards are kept in the model; for the others the event is all there is.
  if (isMe(message.userid())) takeIntoHand(message.cardid());
  dispatchEvent(NTF_BRIGHT_CARD_TO_HAND, {.seat = seatOf(message.userid()),
                                          .cardId = message.cardid(),
                                          .drawn = true,
                                          .shown = true,
                                          .bright = true,
                                          .toHand = true});
}

void LMVGameChannel::OnNTFGameSwitchCard(const NTFGameSwitchCard& message) {
  if (!fitsATable(message)) return refuseFrame("choice of cards to exchange");
  // The cards that the server proposes are selected first, and only then may the player change
  // them and the countdown start.
  selectForSwitch(handOf(message.switchcards()));
  game().setCanSelectCard(true);
  getModel<LMVRemoteModel>().setGameStatus(GameStatus::kSwitchCards);
  askForSwitch(countOf(message.times()));
}

void LMVGameChannel::OnGameSwitchCardAck(const ACKGameSwitchCard& message) {
  if (message.code() != 0) {
    // A refused choice is emptied, so that the player starts again from nothing.
    game().clearSwitchCard();
    toast("选牌失败，请重新选牌");
  } else if (message.type() == kSwitchConfirmed) {
    hideMenu(MENU::kChangeThree);
    dispatchEvent(NTF_CHANGE_THREE_THINK_OVER, kOwnSeat);
    dispatchEvent(NTF_CLOCK_CLEAR);
    // Tells OnNTFGameSwitchCardEnd() that the player has chosen, so it does not select the
    // server's cards on top.
    game().setSelectSucess(true);
  }
}

void LMVGameChannel::OnNTFGameSwitchCardChoose(const NTFGameSwitchCardChoose& message) {
  const UserId user = message.userid();
  // The player's own turn to think is ended elsewhere: by the acknowledgement, or by the end of
  // the exchange.
  if (!isMe(user) && isSeated(user)) dispatchEvent(NTF_CHANGE_THREE_THINK_OVER, seatOf(user));
}

void LMVGameChannel::OnNTFGameSwitchCardEnd(const NTFGameSwitchCardEnd& message) {
  if (!fitsATable(message)) return refuseFrame("exchange of cards");
  game().setSwitchResult(handOf(message.switchend()));
  if (!game().getSelectSucess()) {  // The server has chosen for the player.
    // The cards given away must be selected before the exchange is shown, just as if the player
    // had picked them.
    selectForSwitch(handOf(message.switchbegin()));
    dispatchEvent(NTF_CHANGE_THREE_THINK_OVER, kOwnSeat);
  }
  // Only now: the table has just taken the cards given away out of the hand, and they must not go twice.
  game().setMyCardIdsNoRefresh(handOf(message.handcards()), false);
  dispatchEvent(NTF_SHOW_CHANGE_THREE_TURN, message.order());
  dispatchEvent(NTF_CHANGE_THREE_CARD_ACTION, message.order());
  hideMenu(MENU::kChangeThree);
  getModel<LMVRemoteModel>().setGameStatus(GameStatus::kPlaying);
  dispatchEvent(NTF_CLOCK_CLEAR);
  // Comes after the hand has been replaced, so that it judges the cards received and not those
  // given away.
  checkOwnTing();
}

void LMVGameChannel::OnNTFDiscard(const NTFGameDiscard& message) {
  if (makesSense(message)) game_->updateDiscard(message.userid(), message.cardid());
}

void LMVGameChannel::OnGamePlayAck(const ACKGamePlay& message) {
  logInfo("GameChannel::OnGamePlayAck >> code = {},reason = {}", message.code(), message.reason());
  // Only an accepted play ends the turn here. After a refusal the tips, the options and the throw
  // flag stay as they are.
  if (message.code() == 0) {
    if (game().getCanntPlayByWei()) dispatchEvent(NTF_SHOW_WEI_CANNT_ENTER);
    game().setMeThrow(false);
    dispatchEvent(NTF_PLAY_TIPS_HIDE);
    dispatchEvent(NTF_OPTION_CLEAR);
  }
  // Cleared after a refusal too, so that the notice cannot appear with a later play; hence it is
  // read above first.
  game().setCanntPlayByWei(false);
  game_->onOptionError(message.code());
}

void LMVGameChannel::OnNTFGamePlay(const NTFGamePlay& message) {
  logInfo("GameChannel::OnNTFGamePlay >> user = {},card = {}", message.userid(), message.cardid());
  if (!makesSense(message)) return;
  const bool mine = isMe(message.userid());
  // The card leaves the hand before the table shows it as played. If the marks then differ, the
  // rest still runs while the table is being asked for.
  if (mine) playFromOwnHand(message);
  dispatchEvent(NTF_DEAL_CARD, {.seat = seatOf(message.userid()), .cardId = message.cardid(), .shown = true});
  putInPlay(message.cardid(), true);
  // For another player's card the event carries true exactly when checkFangPao() is false for the
  // play type.
  mine ? checkOwnTing(true) : dispatchEvent(NTF_UPDATE_TING, !TingUtil::checkFangPao(appModel->getPlayType()));
}

void LMVGameChannel::OnNTFToken(const NTFGameToken& message) {
  logInfo("GameChannel::OnNTFToken >> token = {},bThrow = {}", message.token(), message.bthrow());
  if (!isSeated(message.token())) return;
  game_->updateToken(message.token(), message.bthrow());
  if (isMe(message.token())) {
    // The adapter is prepared before the offer, as in OnNTFGameAllOption(), because an automatic
    // answer may come at once.
    game_->doAllOption();
    offerOptions(optionsOf(message.options()));
    checkHandAtToken(message.mark());
  }
  // The first accepted token, whoever holds it, ends the scene-change mark that a rejoin left
  // standing.
  getModel<LMVRemoteModel>().setReconnectSceneChange(false);
}

// An automatic hu answers inside offerOptions(), so the adapter must be listening, with this offer's number, by then.
void LMVGameChannel::OnNTFGameAllOption(const NTFGameAllOption& message) {
  logInfo("GameChannel::OnNTFGameAllOption >> card = {},seqid = {}", message.cardid(), message.seqid());
  if (!fitsATable(message)) return refuseFrame("offer of moves");
  // Tested before anything is stored, so a bad offer leaves the current card and number untouched.
  if (!isCardOrBack(message.cardid())) return;
  game().setCurCardId(message.cardid());
  game().setCurSeqID(message.seqid());
  game_->doAllOption();
  // The choices for eating have to be in the model before the offer appears. Other play types take
  // none from this message.
  if (isPlaying(PLAYTYPE::kYueyang)) game().setEatCardsVec(readAll(message.eat_list(), eatChoiceOf));
  offerOptions(optionsOf(message.options()));
}

void LMVGameChannel::OnGameOptionAck(const ACKGameOption& message) {
  if (message.wait()) dispatchEvent(NTF_SHOW_WAITING_PLAYER_OPT);
  // Called on success as well, so the adapter sees every code.
  game_->onOptionError(message.code());
}

void LMVGameChannel::OnNTFGameOption(const NTFGameOption& message) {
  logInfo("GameChannel::OnNTFGameOption >> user = {},type = {},card = {},seqid = {}", message.userid(), message.type(),
          message.cardid(), message.seqid());
  // The waiting notice goes even if the move below turns out to be senseless.
  dispatchEvent(NTF_CLEAR_WAITING_PLAYER_OPT);
  const TakenOption option{.user = static_cast<UserId>(message.userid()),
                           .type = static_cast<Option>(message.type()),
                           .card = message.cardid(),
                           .cards = cardsOf(message.ocardids()),
                           .compare1 = cardsOf(message.ocomfirids()),
                           .compare2 = cardsOf(message.ocomsecids()),
                           .tag = message.tag(),
                           .origin = static_cast<UserId>(message.origin())};
  // The first test covers the player and the card, the second the groups laid down; the move
  // reaches the adapter only if both pass.
  if (makesSense(message) && makesSense(option)) game_->updateEnterDeck(option);
}

void LMVGameChannel::OnNTFGameAccrualChange(const NTFAccrualChange& message) {
  if (!isSeated(message.userid())) return;
  getModel<LMVContinueGameModel>().updatePlayAccrual(message.userid(), message.accumulate());
  game_->accrualChange(message.userid(), countOf(message.total()));
}

void LMVGameChannel::OnNTFUserNotPlay(const NTFUserNotPlayReason& message) {
  // Word that somebody else is defending changes nothing here.
  if (message.type() == kDefending && isMe(message.userid())) dispatchEvent(NTF_NOT_PLAY, kDefending);
  if (message.type() == kBlocked) announce(seatOf(message.userid()), ACTIONTYPE::kBlock);
}

// The counterpart of closeRaiseChoice(), which hides both menus again and clears the clock started
// here.
void LMVGameChannel::OnNTFStartPlayTuo(const NTFStartPlayTuo& message) {
  dispatchEvent(NTF_REMOVE_ACTION);
  showMenu(MENU::kPlayTuo);
  showMenu(MENU::kNoTuo);
  logInfo("GameChannel::OnNTFStartPlayTuo :{}秒倒计时", message.time());
  dispatchEvent(NTF_CLOCK_PLAYTUO_START, countOf(message.time()));
}

void LMVGameChannel::OnPlayTuoAck(const ACKPlayTuo& message) {
  // After a refusal the menus stay, so the player can choose again.
  if (message.code() == 0) closeRaiseChoice();
  game_->onError(message.code(), message.reason());
}

void LMVGameChannel::OnNTFPlayTuo(const NTFPlayTuo& message) {
  if (!isSeated(message.userid())) return;
  // Stored before the events, so that their listeners find the new choice.
  getModel<LMVContinueGameModel>().updateHasDaTuo(message.userid(), message.playtuo());
  if (isMe(message.userid())) {
    closeRaiseChoice();
    dispatchEvent(NTF_CHECK_DATUO_ACTION);
  }
  dispatchEvent(NTF_SHOW_PLAYTUO_FLAG, {seatOf(message.userid()), message.playtuo()});
}

void LMVGameChannel::OnNTFXLAlms(const NTFXLAlms& message) {
  const UserId user = message.userid();
  dispatchEvent(NTF_GIVEUP,
                {.userId = user, .giveUpState = message.type(), .giveUpSeconds = countOf(message.waittimes())});
  // The first event goes out for every player, but the thinking time and the state of the alms are
  // kept for the local player alone.
  isMe(user) ? onOwnAlms(message) : dispatchEvent(NTF_SET_XUELIU_ALMS_STATUS_SHOW, false);
}

// The answer is only logged and changes no state.
void LMVGameChannel::OnACKGetBean(const ACKGetBean& message) {
  logInfo("GameChannel::OnACKGetBean {}", message.code());
}

}  // namespace quorvel
