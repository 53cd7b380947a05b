#pragma once

#include <string>

#include "net/proto/wire_fwd.h"
#include "net/socket/common_service.h"

namespace quorvel {

struct __FRIENDSELECTCONFIG__;

// Hears the messages that are bound to no table. A message is valid only during the call.
class GlobalServiceDelegate {
 public:
  virtual ~GlobalServiceDelegate() = default;

  virtual void OnCreateFriendTableAck(const ACKCreateFriendTable&) {}
  virtual void OnGetFriendTableInfoAck(const ACKFriendTableInfo&) {}
  virtual void OnJoinFriendTableAck(const ACKJoinFriendTable&) {}
  virtual void OnNTFFriendTableInfo(const NTFFriendTableInfo&) {}
  virtual void OnNTFUserJoin(const NTFUserJoin&) {}
  virtual void OnNTFOffline(const NTFOffline&) {}
  virtual void OnNTFModifyInfo(const NTFModifyInfo&) {}
  virtual void OnNTFRelogin(const NTFMultipleLogin&) {}
  virtual void OnNTFTaskCompeleted(const NTFTaskCompleted&) {}
  virtual void OnNTFCrossDay(const NTFCrossDay&) {}
  virtual void OnHornAck(const ACKUseHorn&) {}
  virtual void OnNTFHorn(const NTFHorn&) {}
  virtual void OnMoneyChange(const NTFMoneyChange&) {}
  virtual void OnCoinChange(const NTFCoinChange&) {}
};

// The messages of friends' rooms, the account and the horn.
class LMVGlobalGameService : public DelegatingService<GlobalServiceDelegate> {
 public:
  void SendCreateFriendTable(const __FRIENDSELECTCONFIG__& config);
  void SendJoinFriendTable(int tableNo, const std::string& version);
  void SendGetFriendTableInfo(int tableNo, const std::string& version);
  void SendHorn(int hornType, const std::string& content);

 private:
  void ConfigureMsgs() override;
};

}  // namespace quorvel
