#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/mediator.h"
#include "model/records/table_enums.h"
#include "offline/driver/hand_result.h"
#include "offline/referee/referee.h"

namespace quorvel {

// Runs hands against computer players. It paces the referee with a timer, plays the computer seats, waits for the
// player at seat 0 and announces every step as an event. It never touches a view.
class OfflineGame : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "OfflineGame";

  OfflineGame() : OfflineGame(std::make_unique<Rules>()) {}
  ~OfflineGame() override;

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

  // The driver of the table that is open, if that is an offline one.
  static const OfflineGame* current();
  // Has a coming hand dealt from this deck (see Rules::setFixedDeck). Several are used in the order given.
  static void fixNextDeal(CardIds deck, int banker);
  const Rules& referee() const { return *referee_; }
  // Why hands could not go on; none should ever be reported.
  const std::vector<std::string>& faults() const { return faults_; }

 protected:
  // The step that the timer runs next. In kUnknown the driver waits for the player.
  enum class GAME_STATE { kUnknown, kDealEnd, kBright, kBrightEnd, kDrawPlay, kCheckStart, kUserOption, kTianHu, kEnd };

  static constexpr float kShortPause = 0.2f;
  static constexpr float kCardPause = 0.5f;
  static constexpr float kBrightPause = 1.4f;
  // What the player has for an answer before a computer's choice is carried out.
  static constexpr float kThinkingPause = 1.5f;

  explicit OfflineGame(std::unique_ptr<Rules> referee);

  void setM_GD(GAME_STATE state, float delay);
  void stopHand();
  void createUsers();
  void deal(PLAYTYPE playType, int banker);
  void announceBanker();
  void announceBrightCard(bool toHand);
  void checkOptionPerform();
  void pushComputerChoices();
  // Shows the buttons, and a pass if the player could still play a card.
  void offerToUser(std::vector<OPTION> buttons);
  void onUserOption(const __OPTION__& answer);

  virtual void OnDealEnd();
  virtual void OnBright();
  virtual void onBrightEnd();
  // Play begins after the player has passed a hu at the start.
  virtual void onStartHuDeclined() { brightLift(); }
  virtual bool isDrawShown() const { return referee_->IsShowCard(); }
  virtual void doOptionPlay(int card);
  void playUserCard(int card, float pause);
  virtual std::vector<OPTION> userButtons();
  virtual CardIds userGrayCards() const { return {}; }
  // Fills in what the driver knows better than the table. False if the answer cannot be carried out.
  virtual bool completeAnswer(__OPTION__& answer) const;
  virtual void onPass(const __OPTION__& pass);
  virtual void onOptionHu(const __OPTION__& option);
  // Goes on after a meld or a pass; after a card that nobody could take.
  virtual void onOptionCompelete();
  virtual void nextTurn() { setM_GD(GAME_STATE::kDrawPlay, kShortPause); }
  virtual int shownHuXi(int seat) const;
  void updateUserHuxi();
  virtual void result(ResultKind kind);

  const std::unique_ptr<Rules> referee_;

 private:
  void startGame(PLAYTYPE playType);
  void dealCards(PLAYTYPE playType, int banker);
  void gameTimeThread(float seconds);
  void runStep(GAME_STATE step);
  void fail(std::string reason);

  void brightLift();
  void NotifyHandCardsTi(int seat);
  void OnDrawOrPlay();
  void drawCard();
  void askUserToPlay();
  void playComputerCard(int seat);
  void onCheckStart();
  bool checkDoAutoOpiton();
  void leaveCard();

  void onUserPlay(int card);
  void performOption();
  void makeAutomaticMeld(const __OPTION__& option);
  void makeChosenMeld(__OPTION__ option);

  GAME_STATE state_ = GAME_STATE::kUnknown;
  float delay_ = 0;
  // The buttons that the player has yet to answer. Nothing else is heard from him, nor a play that was not asked for.
  std::vector<OPTION> offer_;
  bool awaitsPlay_ = false;
  // The card in play has gone into a ti, wei or crook, and what is on offer is the hu after it.
  bool followUp_ = false;
  // The ti of the dealt hands, which are shown only when their seat first acts.
  std::map<int, Options> pendingHandTi_;
  std::vector<std::string> faults_;
};

}  // namespace quorvel
