#include "widgets/waiting_layer.h"

#include <limits>

#include "app/events/app.h"
#include "app/util/modal_layer.h"
#include "net/web/web_result.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

constexpr float kTextSize = 26;
// The palette's gold, edged in dark wood so that it reads on the cloth and on the pale sky alike.
constexpr Colour kWaitingTextColour{255, 222, 140}, kWaitingTextEdge{74, 36, 16};

class Spinner : public util::LMVBaseLayerUtil {
 public:
  Spinner(float seconds, std::string_view text) {
    setName("waiting");
    setPosition(stage().centre());
    const auto wheel = add(util::GetSpriteFromFile("bg/bg_loading.png"));
    wheel->run(forever(rotateBy(1, 360)));
    add(util::GetZyLabel(kTextSize, text, kWaitingTextColour),
        {.at = Point{0, wheel->height() / 2 + 6}, .anchor = anchor::kBottom})
        ->setOutline(kWaitingTextEdge, 2);
    onBackKey(*this, [] {});
    if (seconds > 0) after("timeOut", seconds, [this] { timeOut(); });
  }

 private:
  // Only this spinner goes: a listener may have tried again behind a new one.
  void timeOut() {
    dispatchEvent(EVT_COMMON_ERROR, kWebNetworkError);
    removeFromParent();
  }
};

void takeDown(std::weak_ptr<Node>& shown) {
  if (const NodePtr layer = std::exchange(shown, {}).lock()) layer->removeFromParent();
}

}  // namespace

LMVWaitingLayer* LMVWaitingLayer::sharedInstance() {
  static LMVWaitingLayer instance;
  return &instance;
}

void LMVWaitingLayer::show(float seconds, std::string_view text) {
  hide();
  if (const NodePtr& scene = stage().scene()) {
    shown_ = scene->add(makeView<Spinner>(seconds, text), {.z = std::numeric_limits<int>::max()});
  }
}

void LMVWaitingLayer::hide() { takeDown(shown_); }

bool LMVWaitingLayer::isShown() const {
  const NodePtr layer = shown_.lock();
  return layer && layer->isOnStage();
}

LMVConnectingLayer* LMVConnectingLayer::getInstance() {
  static LMVConnectingLayer instance;
  return &instance;
}

void LMVConnectingLayer::show(std::string_view text, float seconds) {
  hide();
  const auto layer = makeView<util::LMVModalLayer>();
  // The line stands on the toast's dark bar, so that it reads over any screen that the dim lets through.
  const Point at{layer->width() / 2, 300};
  const auto words = util::GetZyLabel(kTextSize, text);
  layer->add(util::GetScale9Sprite("bg/bg_tip.png", {words->width() + 80, words->height() + 30}, {}), {.at = at})
      ->setOpacity(200);
  layer->add(words, {.at = at});
  if (seconds > 0) layer->run(sequence(delay(seconds), removeSelf()));
  addAboveLayers(layer);
  shown_ = layer;
}

void LMVConnectingLayer::hide() { takeDown(shown_); }

}  // namespace quorvel
