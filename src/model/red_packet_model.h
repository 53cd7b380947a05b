#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "app/core/model.h"
#include "model/records/red_packet.h"

namespace quorvel {

// Hundredths of a yuan as the player reads them: 1234 is "12.34元", -5 is "-0.05元".
std::string redPacketMoneyText(std::int64_t cents);

// What the server last said about the red packets of a player's first week.
class LMVRedPacketModel : public LMVModel {
 public:
  LMVRedPacketModel() : LMVModel("LMVRedPacketModel") {}

  void reset() override {
    state_ = {};
    lastOpened_ = {};
    details_ = {};
  }

  KKREDPACTETINFO getRedPacketData() const { return state_; }
  void setRedPacketData(KKREDPACTETINFO value) { state_ = value; }
  KKREDPACTETAWARD getRedPacketAward() const { return lastOpened_; }
  void setRedPacketAward(KKREDPACTETAWARD value) { lastOpened_ = std::move(value); }
  KKPACKETDETAILS getRedPacketDetails() const { return details_; }
  void setRedPacketDetails(KKPACKETDETAILS value) { details_ = std::move(value); }

 private:
  KKREDPACTETINFO state_;
  KKREDPACTETAWARD lastOpened_;
  KKPACKETDETAILS details_;
};

}  // namespace quorvel
