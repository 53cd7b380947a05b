#pragma once

namespace quorvel {

// A seat as the screen shows it: the own seat at the bottom, then counter-clockwise.
using SEAT = int;
inline constexpr SEAT kOwnSeat = 0;
inline constexpr SEAT kNoSeat = -1;

// What the table announces.
enum class ACTIONTYPE : int {
  kNone = -1,
  kChi = 1,
  kPeng = 2,
  kTi = 3,
  kPao = 4,
  kWei = 5,
  kChouWei = 6,
  kHu = 7,
  kXueLiuHu = 8,
  kBlock = 9,
  kCrook = 10,
  kSleek = 11,
  kFindingPlayers = 12,
  kSlideToPlay = 13,
  kReadying = 14,
  kFangPao = 15,
  kXiaHuo = 16,
  kFanXing = 17,
  kBrightCardBonus = 19,
  kWaitingForDaTuo = 20,
};

// The buttons with which the player answers the card in play.
enum class OPTION : int { kPass = 0, kEat = 1, kPeng = 2, kHu = 3, kSleek = 5 };

enum class KKCLOCKTYPE : int {
  kTurn = 0,    // At the seat whose turn it is.
  kCentre = 1,  // In the middle of the table.
  kHidden = 2,
};

}  // namespace quorvel
