/*
 * Rebuilds its children for each address: the page's panel first, then a back button over it, both
 * tied to the same back callback.
 */
#include "features/hall/links/web_page.h"

#include "widgets/label_button.h"
#include "widgets/web_panel.h"

namespace quorvel {

WebPage::WebPage(std::string scriptScheme, std::string backPicture, Callbacks callbacks)
    : scriptScheme_(std::move(scriptScheme)), backPicture_(std::move(backPicture)), callbacks_(std::move(callbacks)) {}

void WebPage::loadUrl(const std::string& url) {
  removeAllChildren();
  if (url.empty()) return;
  add(createWebPanel(url, callbacks_.back));
  add(button(backPicture_, [this] { callbacks_.back(); }), {.at = {60, height() - 60}});
}

void WebPage::navigate(const std::string& url) {
  // The colon is part of the test: with the scheme "kestu", "kestu:x" goes to the script callback,
  // while "kestux:" is loaded.
  url.starts_with(scriptScheme_ + ":") ? callbacks_.script(url) : loadUrl(url);
}

}  // namespace quorvel
