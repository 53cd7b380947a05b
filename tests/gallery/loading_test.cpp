/*
 * Puts the splash page, its progress at 62, and a web panel with an empty callback straight onto
 * the app's layers.
 */
#include "boot/splash_layer.h"
#include "gallery/gallery.h"
#include "widgets/web_panel.h"

namespace quorvel {

GALLERY(loading_screen) {
  const auto page = LMVSceneLayer::create<LMVSplashLayer>({});
  page->updateProcess(62);
  appView->addTo(LAYER::kPage, page);
}

GALLERY(desktop_web_panel) {
  appView->addTo(LAYER::kDialog, createWebPanel("https://games.example.org/play?k=1", [] {}));
}

}  // namespace quorvel
