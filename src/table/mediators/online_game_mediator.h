#pragma once

#include "table/mediators/server_table_mediator.h"

namespace quorvel {

// The table of matched and earn-bean rooms, which are played for beans and so come with offers and relief.
class LMVOnlineGameMediator : public LMVServerTableMediator {
 public:
  static constexpr std::string_view NAME = "LMVOnlineGameMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  void onClearTable() override;
  void onSchedule(bool shown) override;
  void updateBlendState() override;
  void onMenuAction(MENU menu) override;
  void foldMenu() override { onClearMenuShringHide(true); }
  void onSetMenuVisible(const KKMENUSHOW& change) override;
  bool sortsAroundWaitingCard() const override;
  void onGameResult() override;
  void onAddResult() override;
  void onDefend() override;
  void onExitClick() override;
  void onLeaveGame(SCENE scene) override;

  void listenToClocks();
  void buildLabels();
  void onClearMenuShringHide(bool endTrusteeship);
  void onReceiveReady();
  void onSetReadyPos(SEAT seat);
  void onXueLiuResult();
  void leaveForAttachedGames();

  // Offers and relief: online_game_offers.cpp
  void listenToOffers();
  void onOfferClick(MENU menu);
  void openChest();
  void onCheckSuperGift(bool showBankruptcy);
  void onAddBankRuped(std::optional<bool> showBankruptcy);
  void offerBeans();
  void onAddBankRupMoney();
  void onAddXueLiuBankRuped();
  bool canGoShareOrEarn();
  void isReplaceFirCharge();
  void showRelief(bool bloodFlow);
  void removeFreeDialog() { reliefDialog_.reset(); }

  Held<Label> baseScore_;
  Held<> reliefDialog_, buyGiftDialog_, chestLayer_;
  bool moreAwardWasHidden_ = true;  // When the menu last folded, which every click makes it do.
};

}  // namespace quorvel
