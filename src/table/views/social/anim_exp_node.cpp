/*
 * Animates the props of one chat record and announces the charm they bring. The constructor throws
 * the first prop and announces the charm at once; a timer throws the rest, and the last throw
 * stops it and starts the wait before removal. NTF_EXEC_CHARM follows only then, with data
 * gathered at construction.
 */
#include "table/views/social/anim_exp_node.h"

#include <cstdlib>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "app/util/props.h"
#include "engine/scene/stage.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "table/views/social/thrown_props.h"
#include "table/views/table_positions.h"

namespace quorvel {
namespace {

using util::LMVPostionUtil;

constexpr int kSuperFactor = 20;
constexpr float kThrowInterval = 0.2f;
constexpr float kLongestThrow = 4;

SEAT seatOf(UserId user) { return getModel<LMVSeatModel>().getTopoSeat(user); }

// The charm of somebody who has left floats in the middle of the table.
Point charmPosition(SEAT seat) {
  return LMVPostionUtil::hasSeat(seat) ? LMVPostionUtil::getHeadPos(seat) : stage().centre();
}

}  // namespace

int charmOfThrow(const KKCHARMCHANGE& thrown) {
  // Three super props worth -2 each give -2 * 3 * 20 = -120.
  return config::getCharmConfigByPropId(thrown.propId) * thrown.num * (thrown.superExps ? kSuperFactor : 1);
}

std::shared_ptr<LMVAnimExpNode> LMVAnimExpNode::create(const KKCHATINFO& chat) {
  return std::make_shared<LMVAnimExpNode>(chat);
}

// The seats are declared before charmChange_ and so are set first; its positions are worked out
// from them.
LMVAnimExpNode::LMVAnimExpNode(const KKCHATINFO& chat)
    : chatInfo_(chat),
      fromSeat_(seatOf(chat.fromUser)),
      toSeat_(seatOf(chat.toUser)),
      charmChange_{chat.id, chat.num, chat.superExps, charmPosition(fromSeat_), charmPosition(toSeat_)} {
  // The timer must exist before the first throw, because with a single prop that throw already
  // stops it.
  every("throw", kThrowInterval, [this](float) { throwOne(); });
  throwOne();
  updateCharm();
}

void LMVAnimExpNode::throwOne() {
  if (LMVPostionUtil::hasSeat(fromSeat_) && LMVPostionUtil::hasSeat(toSeat_)) {
    add(thrownProp(chatInfo_.id,
                   {LMVPostionUtil::getHeadPos(fromSeat_), LMVPostionUtil::getHeadPos(toSeat_), chatInfo_.superExps}));
  }
  // A throw counts even if a seat is missing and nothing is drawn, so the node still finishes.
  // Three props leave at about 0, 0.2 and 0.4 seconds, and the node goes 4 seconds after the last.
  if (++thrown_ < chatInfo_.num) return;
  stopTimer("throw");
  run(sequence(delay(kLongestThrow), removeSelf(), call([this] { dispatchEvent(NTF_EXEC_CHARM, charmChange_); })));
}

void LMVAnimExpNode::updateCharm() const {
  const int charm = charmOfThrow(charmChange_);
  // At -120 the thrower gains 120 while the target loses 120.
  dispatchEvent(EVT_GAIN_CHARM, {.user = chatInfo_.fromUser, .change = std::abs(charm)});
  dispatchEvent(EVT_GAIN_CHARM, {.user = chatInfo_.toUser, .change = charm});
}

}  // namespace quorvel
