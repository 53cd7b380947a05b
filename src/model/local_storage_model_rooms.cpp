/*
 * Stores the friend room presets and the recommended play types, each as one serialised protobuf
 * list in a string setting. The load methods replace the lists in memory, and the save methods
 * change them and write the whole list back. The order of presets_ matters: the last one is the
 * preset saved most recently, and getPreFriendConfig starts from it. Call the load methods before
 * saving, or the stored presets are overwritten by the shorter list in memory.
 */
#include "model/local_storage_model.h"

#include <algorithm>
#include <utility>

#include "app/util/window_util.h"
#include "engine/base/log.h"
#include "model/lookup.h"
#include "model/stored_setting.h"
#include "net/proto/LMVLocalDataProtocol.pb.h"

namespace quorvel {
namespace {

const StoredSetting<std::string> kPresets{"KEY_FRIEND_CONFIG"};
const StoredSetting<std::string> kRecommended{"RecommendType"};

// The partial parse accepts a message that lacks required fields, so IsInitialized has to check
// for them separately. A list that fails either test is given up as a whole: the caller gets a new
// empty one, not the part that was read before the failure.
template <class List>
List loadList(const StoredSetting<std::string>& setting) {
  List list;
  if (list.ParsePartialFromString(setting.load()) && list.IsInitialized()) return list;
  logWarning("The stored list {} is damaged and starts empty", setting.key);
  return {};
}

__FRIENDSELECTCONFIG__ presetFrom(const FriendDefaultConfig& stored) {
  return {.playType = static_cast<PLAYTYPE>(stored.play_type()),
          .games = static_cast<int>(stored.games()),
          .limitType = static_cast<int>(stored.limittype()),
          .limitValue = static_cast<int>(stored.limitvalue()),
          .winType = static_cast<int>(stored.wintype()),
          .winTypes = {stored.wintypes().begin(), stored.wintypes().end()}};
}

// The counterpart of presetFrom; a new field has to be added to both, or it is lost on the next
// load. The win types are appended, so the message passed in must be a fresh one.
void fill(FriendDefaultConfig& stored, const __FRIENDSELECTCONFIG__& preset) {
  stored.set_play_type(static_cast<int>(preset.playType));
  stored.set_games(preset.games);
  stored.set_wintype(preset.winType);
  stored.set_limittype(preset.limitType);
  stored.set_limitvalue(preset.limitValue);
  for (const int winType : preset.winTypes) stored.add_wintypes(winType);
}

}  // namespace

void LMVLocalStorageModel::loadFriendConfigs() {
  const auto list = loadList<FriendConfigVector>(kPresets);
  presets_.clear();
  for (const FriendDefaultConfig& stored : list.config_vector()) presets_.push_back(presetFrom(stored));
}

// Keeps one preset for a play type and puts the newest last. With presets for A and B, saving A
// again leaves B, A.
void LMVLocalStorageModel::saveFriendConfig(const __FRIENDSELECTCONFIG__& preset) {
  std::erase_if(presets_, [&](const auto& known) { return known.playType == preset.playType; });
  presets_.push_back(preset);
  FriendConfigVector list;
  for (const auto& known : presets_) fill(*list.add_config_vector(), known);
  kPresets.save(list.SerializeAsString());
}

__FRIENDSELECTCONFIG__ LMVLocalStorageModel::getFriendConfig(PLAYTYPE playType) const {
  return firstBy(presets_, &__FRIENDSELECTCONFIG__::playType, playType);
}

// Relies on the default record, which getFriendConfig returns for an unknown play type, having
// kNone as its play type.
bool LMVLocalStorageModel::hasFriendConfig(PLAYTYPE playType) const {
  return getFriendConfig(playType).playType != PLAYTYPE::kNone;
}

PLAYTYPE LMVLocalStorageModel::getPreFriendConfig() const {
  if (presets_.empty()) return PLAYTYPE::kChangde;
  // Play types that compare lower than kQuorvel are raised to it, and the player count below is
  // taken from the raised value.
  const PLAYTYPE latest = std::max(presets_.back().playType, PLAYTYPE::kQuorvel);
  const bool needsLandscape = CardsUtil::getPlayerCount(latest) == 4;
  // A play type for four is not offered in portrait layout; kChangde takes its place, as it does
  // when no preset exists.
  return needsLandscape && isPortraitLayout() ? PLAYTYPE::kChangde : latest;
}

void LMVLocalStorageModel::loadRecommendedTypes() {
  const auto list = loadList<RecommendTypeVector>(kRecommended);
  recommended_.clear();
  for (const RecommendTypeConfig& stored : list.recommendtype_vector()) {
    recommended_.push_back({static_cast<int>(stored.type()), static_cast<PLAYTYPE>(stored.play_type())});
  }
}

void LMVLocalStorageModel::saveRecommendTypeConfig(std::vector<KKRECOMMEND> recommended) {
  recommended_ = std::move(recommended);
  RecommendTypeVector list;
  // Reads the member, since the parameter has been moved from.
  for (const KKRECOMMEND& entry : recommended_) {
    RecommendTypeConfig& stored = *list.add_recommendtype_vector();
    stored.set_type(entry.type);
    stored.set_play_type(static_cast<int>(entry.playType));
  }
  kRecommended.save(list.SerializeAsString());
}

}  // namespace quorvel
