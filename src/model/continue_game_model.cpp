/*
 * Keeps per-user records for a series of hands, in maps keyed by user id. The getters fall back on
 * a default for a user without an entry, and the update methods log and drop user id 0.
 */
#include "model/continue_game_model.h"

#include "engine/base/log.h"
#include "model/lookup.h"

namespace quorvel {

void LMVContinueGameModel::reset() {
  // Besides emptying the maps, this puts the hand number back to 1.
  series_ = {};
  lastBanker_ = 0;
}

bool LMVContinueGameModel::getHasDaTuo(UserId user) const { return valueOr(series_.daTuo, user); }

void LMVContinueGameModel::updateHasDaTuo(UserId user, bool raised) {
  if (user == 0) return logError("SeatModel::updateHasDaTuo >>> invalid userid.");
  // A refusal is stored too, because getAllPlayerSelectDatuo counts entries and not raises: three
  // users with false, true and false make it true.
  series_.daTuo[user] = raised;
}

int LMVContinueGameModel::getPlayAccrual(UserId user) const { return valueOr(series_.accruals, user); }

void LMVContinueGameModel::updatePlayAccrual(UserId user, int accrual) {
  if (user == 0) return logError("SeatModel::updatePlayAccrual >>> invalid userid.");
  series_.accruals[user] = accrual;
}

KKUSERINFO LMVContinueGameModel::getUserInfo(UserId user) const { return valueOr(series_.users, user); }

void LMVContinueGameModel::updateUserInfo(const KKUSERINFO& user) {
  if (user.userId == 0) return logError("ContinueGameModel::update >>> invalid userid.");
  series_.users[user.userId] = user;
}

}  // namespace quorvel
