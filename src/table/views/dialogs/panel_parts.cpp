/*
 * Builds the framed paper background of the table's panels, claims touches for a panel that is
 * shown, and reads the room's cap from the room model.
 */
#include "table/views/dialogs/panel_parts.h"

#include "app/core/app_model.h"
#include "app/util/node_factories.h"
#include "model/room_model.h"

namespace quorvel {

// The border counts both sides together: a frame of 732 by 262 with {16, 19} gets paper of 716 by
// 243.
NodePtr addPaper(Node& frame, Size border) {
  const Size size{frame.width() - border.width, frame.height() - border.height};
  // Off centre, because the frame's picture has its shadow at the right and below.
  return frame.add(util::GetScale9Sprite("baseRes/bg_dialog_bg1.png", size), {.at = frame.centre() + Point{-4, 5}});
}

NodePtr paperPanel(Size size, Size border) {
  const NodePtr frame = util::GetScale9Sprite("baseRes/bg_dialog_bg0.png", size);
  addPaper(*frame, border);
  return frame;
}

void swallowTouchesOn(Node& layer, const NodePtr& panel) {
  const auto isOnPanel = [panel](const Touch& touch) { return panel->isShown() && panel->contains(touch.position); };
  layer.listenToTouches({.began = isOnPanel, .swallow = true});
}

int roomMultipleCap() { return getModel<LMVRoomModel>().getCurrentRoomInfo().max_mult; }

}  // namespace quorvel
