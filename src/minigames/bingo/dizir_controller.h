#pragma once

#include <string>
#include <vector>

#include "app/core/controller.h"

namespace quorvel {

struct BingoBox;
struct BingoLight;
struct DizirBoxCfgResult;
struct DizirBoxRewardResult;
struct DizirCfgResult;
struct DizirRecordResult;
struct DizirRewardResult;
struct KKBENKOREWARD;
struct KKPROPITEMNUM;

// The bingo game's only way to the server: boards, lights, boxes and the history, and what they do to the purse.
class DizirController : public LMVController {
 public:
  DizirController() : LMVController("DizirController") {}

  void listEventNames() override;

  // Sets the player's totals to those of the list, and announces nothing.
  static void updateProps(const std::vector<KKPROPITEMNUM>& totals);
  // The tip that announces a prize while the board is hidden: the prop's name, "×" and the amount.
  static std::string hiddenTip(const KKPROPITEMNUM& award);

 private:
  void doGetDizirConfig(bool silent);
  void doGetDizirLight(const BingoLight& light);
  void doGetDizirRecord();
  void doGetDizirBoxConfig(const BingoBox& box);
  void doGetDizirBoxReward(const BingoBox& box);

  void onResultGetDizirConfig(const DizirCfgResult& result, bool silent);
  void onResultGetDizirLight(const DizirRewardResult& result);
  void onResultGetDizirRecord(const DizirRecordResult& result);
  void onResultGetDizirBoxConfig(const DizirBoxCfgResult& result, int boxId);
  void onResultGetDizirBoxReward(const DizirBoxRewardResult& result, int boxId, int multiple);
  void onPropsAdd(const KKBENKOREWARD& reward);
};

}  // namespace quorvel
