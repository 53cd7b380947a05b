/*
 * Builds the ids that tell a frame's receiver which message the body holds, as compile-time
 * constants. The kind in the top byte is 0 for a request, 2 for a reply and 4 for a notice, so the
 * ids of one exchange differ in that byte alone. Senders put an id into the frame header, and the
 * socket finds the handler for an arriving frame by the id's whole value. Both ends must therefore
 * agree on each number, and no two messages for the same receiver may share one.
 */
#pragma once

#include <cstdint>

namespace quorvel {

// Names the message in a frame's body: kind << 24 | module << 16 | command.
using MessageId = std::uint32_t;

namespace msgid {

// Unscoped, so that a module can be shifted as a plain number below. The values are part of the
// wire format: renumbering one changes the ids of its whole module.
enum Module : std::uint32_t { kPlay = 1, kRoom = 2, kAccount = 3, kHorn = 4, kAttached = 5 };

// The command must stay below 65536, or its upper bits would run into the module. Module 3 with
// command 100 gives 0x00030064.
constexpr MessageId request(Module module, std::uint32_t command) { return module << 16 | command; }
// Built on request(), so a reply keeps the module and command of its request: 0x00010001 becomes
// 0x02010001.
constexpr MessageId reply(Module module, std::uint32_t command) { return 2u << 24 | request(module, command); }
constexpr MessageId notice(Module module, std::uint32_t command) { return 4u << 24 | request(module, command); }

// The value is 0x00010000, not 0, as the module is in it. LMVConnectProxy sends it with an empty
// body as the heartbeat.
inline constexpr MessageId kREQHold = request(kPlay, 0);
// Answers the heartbeat: its handler in LMVConnectProxy cancels the two timers that wait for a
// sign of life.
inline constexpr MessageId kACKIsTimeout = reply(kPlay, 0);
inline constexpr MessageId kREQUserLogin = request(kPlay, 1);
inline constexpr MessageId kACKUserLogin = reply(kPlay, 1);
inline constexpr MessageId kNTFMultipleLogin = notice(kPlay, 13);
inline constexpr MessageId kREQUserAuto = request(kPlay, 101);
inline constexpr MessageId kACKUserAuto = reply(kPlay, 101);
inline constexpr MessageId kNTFUserAuto = notice(kPlay, 101);
inline constexpr MessageId kREQGameOption = request(kPlay, 102);
inline constexpr MessageId kACKGameOption = reply(kPlay, 102);
// NeedDelayExecute() lists this as a card move, so its handler is queued as delayed; the reply
// with the same command is not.
inline constexpr MessageId kNTFGameOption = notice(kPlay, 102);
inline constexpr MessageId kREQGamePlay = request(kPlay, 103);
// For this command both the reply and the notice are delayed.
inline constexpr MessageId kACKGamePlay = reply(kPlay, 103);
inline constexpr MessageId kNTFGamePlay = notice(kPlay, 103);
inline constexpr MessageId kREQPlayTuo = request(kPlay, 104);
inline constexpr MessageId kACKPlayTuo = reply(kPlay, 104);
inline constexpr MessageId kNTFPlayTuo = notice(kPlay, 104);
inline constexpr MessageId kREQNextRoundReady = request(kPlay, 105);
inline constexpr MessageId kACKNextRoundReady = reply(kPlay, 105);
inline constexpr MessageId kNTFNextRoundReadyInfo = notice(kPlay, 105);
// Not among the delayed ids, unlike the draw, discard and bright notices below.
inline constexpr MessageId kNTFGameDeal = notice(kPlay, 300);
inline constexpr MessageId kNTFGameDraw = notice(kPlay, 301);
inline constexpr MessageId kNTFGameToken = notice(kPlay, 302);
inline constexpr MessageId kNTFGameAllOption = notice(kPlay, 303);
inline constexpr MessageId kNTFAccrualChange = notice(kPlay, 304);
inline constexpr MessageId kNTFGameResult = notice(kPlay, 305);
inline constexpr MessageId kNTFGameDiscard = notice(kPlay, 306);
inline constexpr MessageId kNTFUserNotPlayReason = notice(kPlay, 307);
inline constexpr MessageId kNTFGameBright = notice(kPlay, 308);
inline constexpr MessageId kNTFStartPlayTuo = notice(kPlay, 309);
inline constexpr MessageId kNTFNextRoundInfo = notice(kPlay, 310);
inline constexpr MessageId kNTFClassicalTotalResult = notice(kPlay, 311);
inline constexpr MessageId kREQGameSwitchCard = request(kPlay, 312);
inline constexpr MessageId kACKGameSwitchCard = reply(kPlay, 312);
inline constexpr MessageId kNTFGameSwitchCard = notice(kPlay, 312);
inline constexpr MessageId kNTFGameSwitchCardChoose = notice(kPlay, 313);
inline constexpr MessageId kNTFGameSwitchCardEnd = notice(kPlay, 314);
inline constexpr MessageId kREQGameWater = request(kPlay, 315);
inline constexpr MessageId kACKGameWater = reply(kPlay, 315);
inline constexpr MessageId kNTFXLGameResult = notice(kPlay, 316);
inline constexpr MessageId kNTFXLAlms = notice(kPlay, 317);
inline constexpr MessageId kREQGetBean = request(kPlay, 318);
inline constexpr MessageId kACKGetBean = reply(kPlay, 318);

// Commands are counted per module, so 0 can serve again: 0x00020000 here, 0x00010000 for kREQHold.
inline constexpr MessageId kREQJoinRoom = request(kRoom, 0);
inline constexpr MessageId kACKJoinRoom = reply(kRoom, 0);
inline constexpr MessageId kREQUserReady = request(kRoom, 1);
inline constexpr MessageId kACKUserReady = reply(kRoom, 1);
inline constexpr MessageId kREQUserQuit = request(kRoom, 2);
inline constexpr MessageId kACKUserQuit = reply(kRoom, 2);
inline constexpr MessageId kREQUserEscape = request(kRoom, 3);
inline constexpr MessageId kACKUserEscape = reply(kRoom, 3);
inline constexpr MessageId kREQUserReconn = request(kRoom, 4);
inline constexpr MessageId kACKUserReconn = reply(kRoom, 4);
inline constexpr MessageId kNTFReconnInfo = notice(kRoom, 4);
inline constexpr MessageId kREQCreateFriendTable = request(kRoom, 5);
inline constexpr MessageId kACKCreateFriendTable = reply(kRoom, 5);
inline constexpr MessageId kREQJoinFriendTable = request(kRoom, 6);
inline constexpr MessageId kACKJoinFriendTable = reply(kRoom, 6);
inline constexpr MessageId kREQFriendTableInfo = request(kRoom, 7);
inline constexpr MessageId kACKFriendTableInfo = reply(kRoom, 7);
inline constexpr MessageId kREQUserDissolve = request(kRoom, 8);
inline constexpr MessageId kACKUserDissolve = reply(kRoom, 8);
inline constexpr MessageId kNTFUserDissolve = notice(kRoom, 8);
inline constexpr MessageId kNTFTableInfo = notice(kRoom, 100);
inline constexpr MessageId kNTFReadyInfo = notice(kRoom, 101);
inline constexpr MessageId kNTFKicked = notice(kRoom, 102);
inline constexpr MessageId kNTFUserJoin = notice(kRoom, 103);
inline constexpr MessageId kNTFFriendTableInfo = notice(kRoom, 104);
inline constexpr MessageId kNTFOffline = notice(kRoom, 105);
inline constexpr MessageId kNTFTotalResult = notice(kRoom, 106);
inline constexpr MessageId kNTFFriendScore = notice(kRoom, 107);
// 1001 is 0x3E9, so the three chat ids are 0x000203E9, 0x020203E9 and 0x040203E9.
inline constexpr MessageId kREQChat = request(kRoom, 1001);
inline constexpr MessageId kACKChat = reply(kRoom, 1001);
inline constexpr MessageId kNTFChat = notice(kRoom, 1001);

inline constexpr MessageId kNTFMoneyChange = notice(kAccount, 0);
inline constexpr MessageId kNTFTaskCompleted = notice(kAccount, 2);
inline constexpr MessageId kNTFCrossDay = notice(kAccount, 3);
inline constexpr MessageId kNTFCoinChange = notice(kAccount, 4);
inline constexpr MessageId kNTFModifyInfo = notice(kAccount, 100);

inline constexpr MessageId kREQUseHorn = request(kHorn, 2);
inline constexpr MessageId kACKUseHorn = reply(kHorn, 2);
inline constexpr MessageId kNTFHorn = notice(kHorn, 2);

// Its kind is 0 even when it arrives from the server, so the kind alone does not tell a frame's
// direction.
inline constexpr MessageId kAttachedMsg = request(kAttached, 0);  // in both directions

}  // namespace msgid
}  // namespace quorvel
