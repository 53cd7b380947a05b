#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "model/records/table.h"
#include "rules/option.h"
#include "table/mediators/stock.h"
#include "table/mediators/ting_analysis.h"
#include "table/mediators/ting_worker.h"

namespace quorvel {

class DigitStrip;
class LMVActionLayer;
class LMVCard;
class LMVOptionLayer;
class LMVTingCardDialog;
class LMVWaterListDialog;

// The middle of every kind of table: the stock, the cards in play, announcements, the player's options, the waiting
// cards, and the tips and dialogs of a hand. Each group below has a source file of its own.
class LMVCommonGameMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVCommonGameMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  // The table, its announcements and its results: common_game_mediator.cpp
  void listenToActions();
  void listenToResults();
  void buildCountdownBar();
  void placeFurniture();
  void onOfflineScreen();
  void onRejoin();
  void onAddAction(const __KKACTIONINFO__& action);
  void onDoArmature(const __KKACTIONINFO__& action);
  void onPlayCardAction(const KKGAMEACTIONINFO& meld);
  void addResultScoreAction(const SeatScore& change);
  void onGameResult();
  void onXueLiuResult();
  void showXueLiuResult();
  void onClearTable();

  // The stock and the cards in play: common_game_cards.cpp
  void listenToCards();
  void onDealBegin();
  void onDealEnd();
  void setHeapCards(int cards);
  void refreshHeap(int taken);
  void onCardInPlay(const KKPLAYCARDS& card);
  void onDealCard(const KKPLAYCARDS& card);
  void finishCardToHand();
  void onCardToHand(std::uint64_t user);
  void onBrightCard(const KKPLAYCARDS& card);
  void onBrightToHand(const KKPLAYCARDS& card);
  void onBrightToOtherHand();
  void sortAfterBrightCard();
  void placeCardsInPlay();
  void onClearCard() { cardInPlay_.reset(); }
  void onClearBrightCard() { brightCard_.reset(); }
  void fanxingAction(const CardIds& cards);
  void turnUpFanXing(const CardIds& cards);

  // The player's answers: common_game_options.cpp
  void listenToOptions();
  void onOptionUpdate(const std::vector<OPTION>& options);
  void onOptionClear();
  void delayAutoHuPai();
  void doAutohuOption();
  void onOptionHu();
  void onOptionPeng();
  void onOptionPass();
  void onOptionEat();
  void onOptionEatCompelete();
  void onOptionSleek();
  void onOptionSleekCompelete();
  void onClearEatDialog() { eatPanel_.reset(); }
  void answer(__OPTION__ option);

  // Waiting cards: common_game_ting.cpp
  void listenToTing();
  bool checkTingChange();
  void onCheckTing(const TingCheck& check);
  void checkTingComplete(const KKCHECKTINGRESULT& result);
  void onMoveBegin(int card);
  void selectCardCheckTingComplete(const KKCURTINGINFO& result);
  void onMoveEnd();
  void checkAllHandTing();
  void removeTingTags();
  void updateTingNum(bool cannotWinOnCard);
  void adviseSorting();
  void showTingDialog();
  void clickHeapCard();
  void hideTing();
  void dropTing();
  void removeTing();
  void setPlayCardTip(bool visible) { views_.playLine->setVisible(visible); }

  // Clocks, tips and dialogs: common_game_tips.cpp
  void listenToCountdown();
  void listenToTips();
  void listenToDialogs();
  void listenToChangeThree();
  void startCountDown(int seconds);
  void onCount();
  void announceNextHand();
  void clearCountDown();
  void clearOneClock(SEAT seat);
  void onTableTap();
  void resetClickNumDelay() { tapCount_ = 0; }
  void onSortButtonShown(bool shown);
  void showClickSortTip();
  void showWeiTip();
  void showScreenChangeTip();
  void playFloatBase(const std::string& text);
  void floatBaseActionCallFunc() { views_.baseBanner.reset(); }
  void showContinuousResult();
  void showGameOverTip(const GameOverTip& tip);
  void toggleWaterList();
  void hideWaterList();
  void showWaterDetail(const KKWATERITTEM& item);
  void deleteWaterList();

  struct Views {
    Held<LMVActionLayer> actions;
    Held<LMVOptionLayer> options;
    Held<> statusBar, playLine;
    Held<> tingButton, tingPanel, sortTip, sortArrow, weiTip, baseBanner, screenChangePanel;
    Held<LMVTingCardDialog> tingDialog;
    Held<> countdownBar, readyRight, readyLeft;
    Held<> continuousResult, xueLiuResult, gameOverDialog, loginBar, waterDetail;
    Held<LMVWaterListDialog> waterList;
    std::shared_ptr<DigitStrip> countdownLabel;
    std::vector<Held<>> fanXing;
  };

  Views views_;
  std::optional<Stock> stock_;
  Held<LMVCard> cardInPlay_, brightCard_;
  Held<> eatPanel_, sleekPanel_;
  KKPLAYCARDS cardInPlayData_, brightCardData_;
  bool cardGoesToHand_ = false;  // The card in play has yet to reach its hand.
  bool dealRunning_ = false;
  bool sortPending_ = false;  // A card went into the own hand during the deal.
  bool tingKnown_ = false;    // The last check found waiting cards.
  int countdown_ = 0;
  int tapCount_ = 0;
  TingWorker checkWorker_, selectCardWorker_, allHandWorker_;
};

}  // namespace quorvel
