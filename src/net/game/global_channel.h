#pragma once

#include <memory>
#include <string>

#include "net/game/global_service.h"

namespace quorvel {

// Turns the messages that are bound to no table into model updates and events. It lives as long as the app.
class LMVGlobalChannel : public GlobalServiceDelegate {
 public:
  enum HornType { kInvitation = 0, kPlayerHorn = 1, kSystemHorn = 2, kSystemNotice = 3, kPrizeHorn = 5 };

  static std::shared_ptr<LMVGlobalChannel> create() { return std::make_shared<LMVGlobalChannel>(); }

  void doCreateFriendTable(const __FRIENDSELECTCONFIG__& config);
  void doJoinFriendTable(int tableNo, const std::string& version);
  void doGetFriendTableInfo(int tableNo, const std::string& version);
  // Sends an invitation or a player's horn; no other type may be sent.
  void doSendHornInfo(int hornType, const std::string& text, int tableNo = 0);

 private:
  void OnCreateFriendTableAck(const ACKCreateFriendTable& message) override;
  void OnGetFriendTableInfoAck(const ACKFriendTableInfo& message) override;
  void OnJoinFriendTableAck(const ACKJoinFriendTable& message) override;
  void OnNTFFriendTableInfo(const NTFFriendTableInfo& message) override;
  void OnNTFUserJoin(const NTFUserJoin& message) override;
  void OnNTFOffline(const NTFOffline& message) override;
  void OnNTFModifyInfo(const NTFModifyInfo& message) override;
  void OnNTFRelogin(const NTFMultipleLogin& message) override;
  void OnNTFTaskCompeleted(const NTFTaskCompleted& message) override;
  void OnNTFCrossDay(const NTFCrossDay& message) override;
  void OnHornAck(const ACKUseHorn& message) override;
  void OnNTFHorn(const NTFHorn& message) override;
  void OnMoneyChange(const NTFMoneyChange& message) override;
  void OnCoinChange(const NTFCoinChange& message) override;
};

}  // namespace quorvel
