/*
 * Builds full-window layers that catch touches and paint a translucent colour over what lies
 * below.
 */
#include "app/util/modal_layer.h"

#include "engine/draw/canvas.h"
#include "engine/scene/stage.h"

namespace quorvel::util {

LMVBaseLayerUtil::LMVBaseLayerUtil() {
  setSize({});
  // The lambdas call the virtual handlers at touch time, so a subclass's overrides take effect
  // although the listener is set up in this constructor.
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                   .swallow = true});
}

LMVModalLayer::LMVModalLayer(Colour colour) { initWithColor(colour); }

// Takes the stage's size once, at this call.
void LMVModalLayer::initWithColor(Colour colour) { initWithColor(colour, stage().size()); }

void LMVModalLayer::initWithColor(Colour colour, Size size) {
  setColour(colour);
  setOpacity(colour.a);
  setSize(size);
}

void LMVModalLayer::draw(Canvas& canvas, const Paint& paint) { canvas.drawQuad(paint, {{}, size()}); }

}  // namespace quorvel::util
