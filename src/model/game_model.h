#pragma once

#include <map>
#include <utility>
#include <vector>

#include "app/core/model.h"
#include "app/core/time_tick.h"
#include "model/records/hand.h"
#include "model/records/table.h"
#include "model/records/total_result.h"
#include "rules/option.h"

namespace quorvel {

// The hand in play: the player's own cards, everybody's discards and melds, and the flags that the table goes by.
class LMVGameModel : public LMVModel, public LMVTimeTick {
 public:
  using TingList = std::vector<KKTINGINFO>;
  using TingByDiscard = std::map<int, TingList>;

  // Which part of an eat a meld is.
  enum ComTag : int { kNoEat = 0, kEatenSentence = 1, kFirstCompare = 2, kSecondCompare = 3 };

  LMVGameModel() : LMVModel("LMVGameModel") {}

  // Clears the table. The results stay, for the dialogs that still show them.
  void reset() override;

  // The player's own cards
  CardIds getMyCardIds() const { return table_.myCardIds; }
  // The columns on the screen, each from the bottom up.
  Columns getCardIds() const { return table_.columns; }
  // The columns as melds.
  Melds getMyHandCards() const { return table_.handGroups; }
  CardIds getMyDispalyCards() const;

  // Takes a dealt hand and announces the deal.
  void setMyCardIds(CardIds cards);
  // Takes a hand after a reconnection and has it redrawn.
  void setMyCardIdsReconn(CardIds cards);
  void setMyCardIdsNoRefresh(CardIds cards, bool grey);
  // Takes the player's own arrangement of the columns.
  void setCardIds(Columns columns);
  // Gives that arrangement up for the rule set's.
  Columns getSortCards();
  void insertBrightCard(int cardId);
  // Takes cards out of the hand. False if one of them was not there.
  bool remove(const CardIds& cards);
  void refreshHand();
  // Announces the cards that may not be played.
  void greyHandCards();
  // Cards that an eat has barred, in the rule set that knows this.
  CardIds getGreyCards() const { return table_.greyCards; }
  void setGreyCards(CardIds value) { table_.greyCards = std::move(value); }

  // The place on the screen of a card in a hand of that many columns. Column and row count from 1.
  static Point getOutCardPos(int columns, int column, int row);
  // Where the cards of the last `remove` lay.
  std::vector<KKCARDPOS> getOutCardPosVec() const { return table_.outCardPositions; }
  Point getWeiCardPos(int cardId) const;

  // The cards on the table. A `set` is announced at once, an `update` a moment later, when the cards have flown.
  CardIds getAbandonCards(UserId user) const;
  void setAbandonCards(UserId user, CardIds cards);
  void updateAbandonCard(UserId user, int cardId);
  CardIds getHuCards(UserId user) const;
  void setHuCards(UserId user, CardIds cards);
  void updateHuCard(UserId user, int cardId);
  Melds getEnterCard(UserId user) const;
  int getEnterCardSize(UserId user);
  void setEnterCards(UserId user, Melds melds);
  // Lays a meld down, out of the own hand if it is the player's. With `enterOrHand` 1 it grows out of a meld that is
  // on the table already.
  void updateEnterCard(UserId user, const CardsType& meld, Option option, int enterOrHand, int comTag);

  // The user's ti, pao and sleek melds; -1 before the first.
  int getBlockNum(UserId user) const;
  void updateBlockNum(UserId user) { ++table_.blocks[user]; }
  int getDrawWangBaTimes(SEAT seat) const;
  void updateDrawWangBaTimes(SEAT seat) { ++table_.wildCardDraws[seat]; }
  std::vector<KKWEIINFO> getWeiCardIdVec() const { return table_.weis; }
  void addWeiCardId(KKWEIINFO wei) { table_.weis.push_back(std::move(wei)); }

  // The turn and the card in play
  // The banker.
  UserId getFirstUserId() const { return firstUserId_; }
  void setFirstUserId(UserId value) { firstUserId_ = value; }
  // Whose turn it is.
  UserId getTokenUserId() const { return tokenUserId_; }
  void setTokenUserId(UserId value) { tokenUserId_ = value; }
  bool getTurnMe() const { return table_.turnMe; }
  void setTurnMe(bool value) { table_.turnMe = value; }
  // The player has to discard.
  bool getMeThrow() const { return table_.meThrow; }
  void setMeThrow(bool value) { table_.meThrow = value; }
  int getCurCardId() const { return table_.curCardId; }
  void setCurCardId(int value) { table_.curCardId = value; }
  bool getCurCardShow() const { return table_.curCardShow; }
  void setCurCardShow(bool value) { table_.curCardShow = value; }
  bool getCurIsDraw() const { return table_.curIsDraw; }
  void setCurIsDraw(bool value) { table_.curIsDraw = value; }
  KKPLAYCARDS getCurCardData() const { return table_.curCardData; }
  void setCurCardData(KKPLAYCARDS value) { table_.curCardData = value; }
  // Of the server's last offer of options.
  int getCurSeqID() const { return table_.curSeqId; }
  void setCurSeqID(int value) { table_.curSeqId = value; }
  // In the stock.
  int getLeftCardNum() const { return table_.leftCardNum; }
  void setLeftCardNum(int value) { table_.leftCardNum = value; }
  ACTIONTYPE getActionType() const { return table_.actionType; }
  void setActionType(ACTIONTYPE value) { table_.actionType = value; }
  bool getClockVisibleStart() const { return table_.clockVisibleStart; }
  void setClockVisibleStart(bool value) { table_.clockVisibleStart = value; }
  bool getCanScreenChange() const { return table_.canScreenChange; }
  void setCanScreenChange(bool value) { table_.canScreenChange = value; }

  // What the player has done
  bool getAuto() const { return table_.autoPlay; }
  void setAuto(bool value) { table_.autoPlay = value; }
  void updateAuto(bool on) { setAuto(on); }
  KKNOAUTOBYOPTION getNoAutoByOptionInfo() const { return table_.noAutoByOption; }
  void setNoAutoByOptionInfo(KKNOAUTOBYOPTION value) { table_.noAutoByOption = value; }
  bool getClickReady() const { return table_.clickReady; }
  void setClickReady(bool value) { table_.clickReady = value; }
  bool getClickAutoHu() const { return table_.clickAutoHu; }
  void setClickAutoHu(bool value) { table_.clickAutoHu = value; }
  bool getClickHu() const { return table_.clickHu; }
  void setClickHu(bool value) { table_.clickHu = value; }
  bool getMoveAndPlay() const { return table_.moveAndPlay; }
  void setMoveAndPlay(bool value) { table_.moveAndPlay = value; }
  // Where a dragged card was let go.
  Point getPlayPosition() const { return table_.playPosition; }
  void setPlayPosition(Point value) { table_.playPosition = value; }
  // The wei card that the player tried to play.
  int getWeiId() const { return table_.weiId; }
  void setWeiId(int value) { table_.weiId = value; }
  Point getPosWei() const { return table_.posWei; }
  void setPosWei(Point value) { table_.posWei = value; }
  bool getPlayFromWei() const { return table_.playFromWei; }
  void setPlayFromWei(bool value) { table_.playFromWei = value; }
  bool getCanntPlayByWei() const { return table_.canntPlayByWei; }
  void setCanntPlayByWei(bool value) { table_.canntPlayByWei = value; }

  // Ti melds laid down from the dealt hand. After the second, the player takes a meld without discarding.
  void addLightTi();
  void delLightTiNum();
  bool getBrightTi() const { return table_.brightTi; }
  void setBrightTi(bool value) { table_.brightTi = value; }
  bool getEnterNotPlay() const { return table_.enterNotPlay; }
  void setEnterNotPlay(bool value) { table_.enterNotPlay = value; }

  // Eating, comparing and sleeking: the `Vec` lists are what is offered, the others what was chosen.
  int getEatCardId() const { return eat_.eatCardId; }
  void setEatCardId(int value) { eat_.eatCardId = value; }
  int getComNum() const { return eat_.comNum; }
  void setComNum(int value) { eat_.comNum = value; }
  Columns getEatCardsVec() const { return eat_.eatChoices; }
  void setEatCardsVec(Columns value) { eat_.eatChoices = std::move(value); }
  Columns getFirstComCardsVec() const { return eat_.firstCompareChoices; }
  void setFirstComCardsVec(Columns value) { eat_.firstCompareChoices = std::move(value); }
  Columns getSecondComCardsVec() const { return eat_.secondCompareChoices; }
  void setSecondComCardsVec(Columns value) { eat_.secondCompareChoices = std::move(value); }
  Columns getSleekCardsVec() const { return eat_.sleekChoices; }
  void setSleekCardsVec(Columns value) { eat_.sleekChoices = std::move(value); }
  CardIds getEatCards() const { return eat_.eatCards; }
  void setEatCards(CardIds value) { eat_.eatCards = std::move(value); }
  CardIds getFirstComCards() const { return eat_.firstCompareCards; }
  void setFirstComCards(CardIds value) { eat_.firstCompareCards = std::move(value); }
  CardIds getSecondComCards() const { return eat_.secondCompareCards; }
  void setSecondComCards(CardIds value) { eat_.secondCompareCards = std::move(value); }
  void resetEatInfo() { eat_ = {}; }

  // The three-card exchange
  CardIds getSwitchCards() const { return table_.switchCards; }
  void setSwitchCards(CardIds value) { table_.switchCards = std::move(value); }
  void pushSwitchCard(int cardId) { table_.switchCards.push_back(cardId); }
  void deleteSwitchCard(int cardId);
  void removeFirstSwtichCard();
  void clearSwitchCard();
  // The cards received.
  CardIds getSwitchResult() const { return table_.switchResult; }
  void setSwitchResult(CardIds value) { table_.switchResult = std::move(value); }
  bool getCanSelectCard() const { return table_.canSelectCard; }
  void setCanSelectCard(bool value) { table_.canSelectCard = value; }
  bool getSelectSucess() const { return table_.selectSucess; }
  void setSelectSucess(bool value) { table_.selectSucess = value; }

  // Waiting cards
  KKTINGSNAPSHOT makeTingSnapshot() const;
  TingList getTingCardVec() const { return table_.tingCards; }
  void setTingCardVec(TingList value) { table_.tingCards = std::move(value); }
  void addTingCardId(const KKTINGINFO& ting) { table_.tingCards.push_back(ting); }
  void clearTingCardVec() { table_.tingCards.clear(); }
  // Whether a copy of any waiting card is still unseen.
  bool canAutoHu() const;
  // They complete the hand, but with too few hu-xi.
  CardIds getNotHuCards() const { return table_.notHuCards; }
  void setNotHuCards(CardIds value) { table_.notHuCards = std::move(value); }
  KKCURTINGINFO getCurCardTingMap() const { return table_.curCardTing; }
  void setCurCardTingMap(KKCURTINGINFO value) { table_.curCardTing = std::move(value); }
  TingByDiscard getAllTing() const { return allTing_; }
  void setAllTing(TingByDiscard value) { allTing_ = std::move(value); }
  bool getIsTing() const { return table_.isTing; }
  void setIsTing(bool value) { table_.isTing = value; }
  bool getFirstTing() const { return table_.firstTing; }
  void setFirstTing(bool value) { table_.firstTing = value; }
  bool getFirstSortTing() const { return table_.firstSortTing; }
  void setFirstSortTing(bool value) { table_.firstSortTing = value; }
  int getTingFirstCardId() const { return table_.tingFirstCardId; }
  void setTingFirstCardId(int value) { table_.tingFirstCardId = value; }
  bool getTingHasOrder() const { return table_.tingHasOrder; }
  void setTingHasOrder(bool value) { table_.tingHasOrder = value; }
  bool getCanShowTingTag() const { return table_.canShowTingTag; }
  void setCanShowTingTag(bool value) { table_.canShowTingTag = value; }

  // What the last analysis ran on, and the one before it
  Melds getTingHandCards() const { return table_.tingHandCards; }
  Melds getTingEnterCards() const { return table_.tingEnterCards; }
  Melds getTingPreHandCards() const { return table_.tingPreHandCards; }
  Melds getTingPreEnterCards() const { return table_.tingPreEnterCards; }
  void setTingHandCards(Melds melds);
  void setTingEnterCards(Melds melds);

  // Results
  bool getIsHaiDiHu() const { return table_.isHaiDiHu; }
  void setIsHaiDiHu(bool value) { table_.isHaiDiHu = value; }
  // In seconds.
  int getHuActionTime() const { return table_.huActionTime; }
  void setHuActionTime(int value) { table_.huActionTime = value; }
  std::vector<KKWATERITTEM> getWaterList() const { return table_.waterList; }
  void setWaterList(std::vector<KKWATERITTEM> value) { table_.waterList = std::move(value); }
  int getXueLiuGetBeanType() const { return table_.xueLiuGetBeanType; }
  void setXueLiuGetBeanType(int value) { table_.xueLiuGetBeanType = value; }
  int getXueLiuThinkTime() const { return table_.xueLiuThinkTime; }
  void setXueLiuThinkTime(int value) { table_.xueLiuThinkTime = value; }
  std::vector<UserId> getResultUserIds() const { return resultUserIds_; }
  void setResultUserIds(std::vector<UserId> value) { resultUserIds_ = std::move(value); }
  KKGAMERESULT getGameResult() const { return gameResult_; }
  void setGameResult(KKGAMERESULT value) { gameResult_ = std::move(value); }
  KKXLRESULT getXLTotalResult() const { return xlTotalResult_; }
  void setXLTotalResult(KKXLRESULT value) { xlTotalResult_ = std::move(value); }
  bool getResultClosed() const { return resultClosed_; }
  void setResultClosed(bool value) { resultClosed_ = value; }

 private:
  struct EatState {
    int eatCardId = -1;
    int comNum = -1;
    Columns eatChoices;
    Columns firstCompareChoices;
    Columns secondCompareChoices;
    Columns sleekChoices;
    CardIds eatCards;
    CardIds firstCompareCards;
    CardIds secondCompareCards;
  };

  // All that goes when the table is cleared.
  struct TableState {
    CardIds myCardIds;
    Columns columns;
    Melds handGroups;
    CardIds greyCards;
    std::vector<KKCARDPOS> outCardPositions;
    std::vector<KKWEIINFO> weis;
    bool turnMe = false;
    bool meThrow = false;
    int curCardId = -1;
    bool curCardShow = false;
    bool curIsDraw = true;
    KKPLAYCARDS curCardData = {};
    int curSeqId = -1;
    int leftCardNum = 0;
    ACTIONTYPE actionType = ACTIONTYPE::kNone;
    bool clockVisibleStart = false;
    bool canScreenChange = true;
    bool autoPlay = false;
    KKNOAUTOBYOPTION noAutoByOption;
    bool clickReady = false;
    bool clickAutoHu = false;
    bool clickHu = false;
    bool moveAndPlay = false;
    Point playPosition;
    int weiId = 0;
    Point posWei;
    bool playFromWei = false;
    bool canntPlayByWei = false;
    bool brightTi = false;
    bool enterNotPlay = false;
    CardIds switchCards;
    CardIds switchResult;
    bool canSelectCard = false;
    bool selectSucess = false;
    TingList tingCards;
    CardIds notHuCards;
    KKCURTINGINFO curCardTing;
    bool isTing = false;
    bool firstTing = true;
    bool firstSortTing = false;
    int tingFirstCardId = -1;
    bool tingHasOrder = false;
    bool canShowTingTag = false;
    Melds tingHandCards;
    Melds tingEnterCards;
    Melds tingPreHandCards;
    Melds tingPreEnterCards;
    bool isHaiDiHu = false;
    int huActionTime = 0;
    std::vector<KKWATERITTEM> waterList;
    int xueLiuGetBeanType = -1;
    int xueLiuThinkTime = 30;
    std::map<UserId, CardIds> discards;
    std::map<UserId, CardIds> huCards;
    std::map<UserId, Melds> melds;
    std::map<UserId, int> blocks;
    std::map<SEAT, int> wildCardDraws;
    int lightTiNum = 0;
  };

  void sortColumns();
  void rebuildGroups();
  bool takeFromColumns(int cardId);
  void takeMeldFromHand(const CardsType& meld, int comTag);
  void announceDiscards(UserId user) const;
  void announceMelds(UserId user) const;
  void delayUpdateAbandon();
  void delayUpdateEnter();

  TableState table_;
  EatState eat_;
  UserId firstUserId_ = 0;
  UserId tokenUserId_ = ~UserId{0};
  TingByDiscard allTing_;
  std::vector<UserId> resultUserIds_;
  KKGAMERESULT gameResult_;
  KKXLRESULT xlTotalResult_;
  bool resultClosed_ = false;
};

}  // namespace quorvel
