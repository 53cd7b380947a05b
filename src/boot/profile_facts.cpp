/*
 * Answers the questions of profile::Facts by passing each one on to the online parameters or to a
 * model. Callers get at the single object through profileFacts and see only the interface.
 */
#include "boot/profile_facts.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "model/attached_game_model.h"
#include "model/local_storage_model.h"
#include "model/user_model.h"
#include "net/web/online_params.h"

namespace quorvel {
namespace {

// Keeps no data of its own, so two calls in a row may give different answers if a model has
// changed between them.
class AppFacts final : public profile::Facts {
 public:
  bool inReview() const override { return app->onlineParams().inReview(); }
  int ipType() const override { return app->onlineParams().getIpType(); }
  int friendRoomsLevel() const override { return app->onlineParams().getPrivyGameLevel(); }
  bool displaysBets() const override { return app->onlineParams().displayBet(); }

  int64_t onlineGames() const override {
    const KKGAMEINFO record = getModel<LMVUserModel>().getMygameInfo();
    // The braces widen the first operand, so both additions run in 64 bits: 2,000,000,000 wins and
    // 200,000,000 losses give 2,200,000,000, more than a 32-bit int holds.
    return int64_t{record.wins} + record.losses + record.draws;
  }

  int offlineGames() const override { return getModel<LMVLocalStorageModel>().getLocalGameNum(); }
  bool hasAttachedGames() const override { return getModel<LMVAttachedGameModel>().hasAttachedInfo(); }
  bool hasH5Games() const override { return getModel<LMVAttachedGameModel>().hasH5GameInfo(); }
  bool loggedInByWeChat() const override { return getModel<LMVLocalStorageModel>().getLoginType() == kLoginWeChat; }
};

}  // namespace

const profile::Facts& profileFacts() {
  // Built at the first call. That touches neither app nor a model; they must exist only once a
  // question is asked.
  static const AppFacts facts;
  return facts;
}

}  // namespace quorvel
