#pragma once

#include "app/core/layer_id.h"
#include "app/util/modal_layer.h"
#include "model/records/award.h"
#include "model/records/pending_share.h"
#include "widgets/view.h"

namespace quorvel {

// The offer to get more by sharing.
struct KKGETAWARDACTIONSHARE {
  int type = kShareNone;
  int awardId = -1;    // the item that the share is for
  AwardList awards{};  // what the share brings
};

enum class GETAWARDSEXTARDATA {
  kNone = -1,
  kReadyOnClose = 0,  // closing presses the table's ready button
  kStartGame = 1,     // without a share, the button starts a game
};

// Celebrates what the player has just received. Without a share to offer, it closes when its animation ends.
class LMVGetAwardsAction : public Listening<util::LMVModalLayer> {
 public:
  static std::shared_ptr<LMVGetAwardsAction> create(const AwardList& awards, KKGETAWARDACTIONSHARE share = {},
                                                    GETAWARDSEXTARDATA extra = GETAWARDSEXTARDATA::kNone);
  LMVGetAwardsAction(const AwardList& awards, KKGETAWARDACTIONSHARE share, GETAWARDSEXTARDATA extra);

 private:
  void addCelebration();
  NodePtr makeButton();
  NodePtr makeShareButton();
  void layOut();

  bool offersShare() const { return share_.type != kShareNone; }
  void startGame();
  void share() const;
  void onClose(bool clicked);

  void onEnter() override;
  void onTouchEnded(const Touch& touch) override;
  void closeAsTouched();

  KKGETAWARDACTIONSHARE share_;
  GETAWARDSEXTARDATA extra_;
  NodePtr container_;  // its origin is the middle of the background's bottom edge
  NodePtr celebration_, props_;
  std::shared_ptr<Label> description_;
  std::shared_ptr<Sprite> background_;
};

// The reward pop-up without a share.
void showAwards(const AwardList& awards, LAYER layer);
// With the offer to share for more, while the server still pays for that kind of share.
void showAwardsWithShare(const AwardList& awards, SHARETYPE share, LAYER layer);

}  // namespace quorvel
