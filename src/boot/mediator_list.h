#pragma once

#include <string_view>

// The mediators of which screens are made.
namespace quorvel::mediators {

struct Kind {
  std::string_view name;
  void (*registerNew)() = nullptr;

  // Registers one with the view root.
  void add() const;
};

extern const Kind kSplash, kLogin, kHall, kTopBar, kNoticeDialog, kRoomLevel, kPlayCollection, kFriend;
extern const Kind kOnlineGame, kFriendGame, kOfflineGame, kOfflineDriver, kCrookDriver;
extern const Kind kShop, kRedPacket, kTask, kSign, kInvited, kComeBack, kContinueWin, kMail, kAttachedGame;

}  // namespace quorvel::mediators
