#pragma once

#include "app/core/controller.h"

namespace quorvel {

struct LMVRedPacketInfoResult;
struct LMVRedPacketReceiveResult;
struct LMVRedPacketDetailInfoResult;
struct LMVRedPacketExchangeResult;

// Asks for the red packets of a player's first week, opens them and exchanges their balance, and decides after each
// reply which panel shows. After a login it either offers the packet or hands over to the hall's pop-ups.
class LMVRedPacketController : public LMVController {
 public:
  LMVRedPacketController() : LMVController("LMVRedPacketController") {}
  void listEventNames() override;

 private:
  void doQueryRedPacket();
  void onQueryRedPacketComplete(const LMVRedPacketInfoResult& result);
  void doReceiveRedPacket(bool showDetail);
  void onReceiveRedPacketComplete(const LMVRedPacketReceiveResult& result, bool showDetail);
  void doQueryRedPacketDetailinfo(bool welcome);
  void onQueryRedPacketDetailinfoComplete(const LMVRedPacketDetailInfoResult& result, bool welcome);
  void doExchangeRedPacket();
  void onExchangeRedPacketComplete(const LMVRedPacketExchangeResult& result);

  void handOverInTheHall();
  // Hands the turn to the next of the hall's pop-ups, or to the newcomer guide.
  static void autoPopPanel();

  bool handOverOwed_ = false;
};

}  // namespace quorvel
