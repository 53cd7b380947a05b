/*
 * Makes one object of each kind listed here and hands the list to the caller, who then owns them.
 * No constructor is given anything, so a feature that needs another looks it up while it answers a
 * call, as GiftReplies does with ShopReplies through the call's service. The order of the list is
 * therefore no matter of construction, but it can matter where two features work on the same
 * purse.
 */
#include "standin/web/feature.h"
#include "standin/web/features/accounts.h"
#include "standin/web/features/activities.h"
#include "standin/web/features/bingo.h"
#include "standin/web/features/chest.h"
#include "standin/web/features/earn.h"
#include "standin/web/features/exchange.h"
#include "standin/web/features/friend_records.h"
#include "standin/web/features/gifts.h"
#include "standin/web/features/mail.h"
#include "standin/web/features/minigames.h"
#include "standin/web/features/newcomer.h"
#include "standin/web/features/red_packet.h"
#include "standin/web/features/share.h"
#include "standin/web/features/shop.h"
#include "standin/web/features/sign_in.h"
#include "standin/web/features/tasks.h"
#include "standin/web/features/week_card.h"
#include "standin/web/features/win_streak.h"

namespace quorvel::standin {

std::vector<std::unique_ptr<WebFeature>> makeWebFeatures() {
  std::vector<std::unique_ptr<WebFeature>> features;
  features.push_back(std::make_unique<AccountReplies>());
  // Before the shop, so that it puts the tickets into every purse before the shop tells of them.
  features.push_back(std::make_unique<BingoReplies>());
  features.push_back(std::make_unique<ShopReplies>());
  // Its pages ask for the shop at the time of the call and cope with getting null, so this line
  // need not follow the shop's for that lookup.
  features.push_back(std::make_unique<GiftReplies>());
  features.push_back(std::make_unique<WeekCardReplies>());
  features.push_back(std::make_unique<RedPacketReplies>());
  features.push_back(std::make_unique<MailReplies>());
  features.push_back(std::make_unique<MiniGameReplies>());
  features.push_back(std::make_unique<TaskReplies>());
  features.push_back(std::make_unique<SignInReplies>());
  features.push_back(std::make_unique<ActivityReplies>());
  features.push_back(std::make_unique<InvitationReplies>());
  features.push_back(std::make_unique<ChestReplies>());
  features.push_back(std::make_unique<EarnReplies>());
  features.push_back(std::make_unique<NewcomerReplies>());
  features.push_back(std::make_unique<WinStreakReplies>());
  features.push_back(std::make_unique<ShareReplies>());
  features.push_back(std::make_unique<ExchangeReplies>());
  features.push_back(std::make_unique<FriendRecordReplies>());
  // Moved out to the caller, since a vector of unique_ptr cannot be copied.
  return features;
}

}  // namespace quorvel::standin
