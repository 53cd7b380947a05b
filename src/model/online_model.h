#pragma once

#include <memory>

#include "app/core/model.h"

namespace quorvel {

class LMVAttachedChannel;
class LMVGameChannel;

// Owns the channels through which the online table and the attached games hear from the game server.
class LMVOnlineModel : public LMVModel {
 public:
  LMVOnlineModel() : LMVModel("LMVOnlineModel") {}

  void reset() override { destoryGameChannel(); }

  // Null while the player is at no online table.
  std::shared_ptr<LMVGameChannel> getGameChannel() const { return gameChannel_; }
  void createGameChannel();
  // Also clears the game model.
  void destoryGameChannel();
  void createAttachedChannel();
  void destroyAttachedChannel();

  bool getGameConnected() const { return gameConnected_; }
  // Having joined a table ends a change of tables.
  void setGameConnectd(bool connected);
  bool getChangeTable() const { return changeTable_; }
  void setChangeTable(bool value) { changeTable_ = value; }
  // The base score last announced, or -1.
  int getPreBaseScore() const { return preBaseScore_; }
  void setPreBaseScore(int value) { preBaseScore_ = value; }

 private:
  std::shared_ptr<LMVGameChannel> gameChannel_;
  std::shared_ptr<LMVAttachedChannel> attachedChannel_;
  bool gameConnected_ = false;
  bool changeTable_ = false;
  int preBaseScore_ = -1;
};

}  // namespace quorvel
