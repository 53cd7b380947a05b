/*
 * Helpers shared by dialogs and other views: placing them above the layers, making their text,
 * playing their opening, and handling touches and the back key. They keep no state of their own
 * and work on the node, stage or scene model they are given or look up.
 */
#include "widgets/view.h"

#include "app/core/app_model.h"
#include "app/core/time_tick.h"
#include "app/events/app.h"
#include "app/util/effects.h"
#include "model/scene_model.h"

namespace quorvel {

void addAboveLayers(const NodePtr& view) {
  // Without a scene the view is not added, and it lives only as long as the caller holds it.
  if (const NodePtr& scene = stage().scene()) scene->add(view, {.z = kLayerCount + 1});
}

void silenceView(LMVEventWrapper& view) {
  view.removeAllEventListeners();
  if (auto* timers = dynamic_cast<LMVTimeTick*>(&view)) timers->unTickAll();
}

std::shared_ptr<Label> dialogText(std::string_view text, float size) {
  return util::GetZyLabel(size, text, kDialogBrown);
}

std::shared_ptr<Label> paragraph(std::string_view text, float size, float width, float lineHeight, Colour colour) {
  const auto lines = util::GetZyLabel(size, text, colour);
  lines->setAlign(Align::kLeft);
  lines->setBox({width, 0});
  lines->setLineHeight(lineHeight);
  return lines;
}

void playOpening(Node& backdrop, Node& panel) {
  constexpr float kSeconds = 0.3f;
  LMVEffectUtil::doFadeInAndMoveAction(&backdrop, kSeconds, /*opacity=*/147, /*distance=*/0);
  LMVEffectUtil::doFadeInAndMoveAction(&panel, kSeconds, /*opacity=*/255, /*distance=*/20);
  // The cascade lets the panel's opacity reach what lies on it, so that labels and buttons fade in
  // with it.
  LMVEffectUtil::setEnableRecursiveCascading(&panel, true);
}

void onBackKey(Node& node, std::function<void()> handler) {
  node.listenToBackKey([handler = std::move(handler)] {
    handler();
    return true;
  });
}

SCENE currentScene() { return getModel<LMVSceneModel>().getCurrentScene(); }

void resetBackKeyCount() {
  if (currentScene() == SCENE::kHall) dispatchEvent(NTF_RESET_CLICK_PRESSKEYBACK_NUMS);
}

bool isBlankTouch(const Touch& touch, const Node& panel) {
  // Both ends must lie outside, so a drag that starts on the panel and slips off it does not
  // count.
  return !panel.contains(touch.start) && !panel.contains(touch.position);
}

}  // namespace quorvel
