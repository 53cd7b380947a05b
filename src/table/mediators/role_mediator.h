#pragma once

#include "app/core/mediator.h"
#include "app/events/table.h"
#include "model/records/table_enums.h"

namespace quorvel {

class LMVRole;

// Owns the seats of the table and keeps their players, money, hu-xi and marks up to date.
class LMVRoleMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVRoleMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  using Roles = std::vector<std::shared_ptr<LMVRole>>;

  void listenToScores();
  void addSet(const Roles& set, bool visible);
  Roles rolesOf(std::uint64_t user) const;
  void swapSets();

  void onSeatUpdate(const KKSEAT& seat);
  void onSeatClear(const KKSEAT& seat);
  void resetHeadAndScores();
  void onOffline(const KKGAMEINFO& player);
  void onShowChat(const KKCHATINFO& chat);
  void showBank(SEAT banker);
  void showPlayTuo(const PlayTuoFlag& flag);

  void onUpdateMoney(const KKMONEYCHANGE& change);
  void onMyInfoUpdate();
  void onInfoUpdate(std::uint64_t user);
  void onUpdateAccrual(const KKACCRUALCHANGE& change);
  void showAccrual(bool shown);
  void onSeriesProgress(bool goesOn);
  void showTotals();
  void clearTotals();

  void onGiveUp(const KKGAMEINFO& player);
  void onDelayCheckGiveUp();

  // By seat. An offline table turns without being rebuilt, so it has a second, hidden set for the other
  // orientation, which hears everything too.
  Roles roles_;
  bool portrait_ = false;  // The layout of the set that is shown.
};

}  // namespace quorvel
