#pragma once

#include "app/core/scene_layer.h"

namespace quorvel {

// Lets the screen that was asked for come in.
void enterNextScreen();

// Makes the page of a screen, which gives way to the next screen once it has left.
template <class Page>
std::shared_ptr<Page> makePage() {
  return LMVSceneLayer::create<Page>(enterNextScreen);
}

// The backdrop that the pages behind the hall have in common.
void addPageBackground(Node& page);

}  // namespace quorvel
