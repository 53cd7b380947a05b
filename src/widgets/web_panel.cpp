/*
 * Builds a modal panel that names a page and leads back through a button or the back key.
 */
#include "widgets/web_panel.h"

#include "app/util/modal_layer.h"
#include "net/web/secret_mask.h"
#include "widgets/view.h"

namespace quorvel {

NodePtr createWebPanel(const std::string& url, const std::function<void()>& onClose) {
  const auto panel = std::make_shared<util::LMVModalLayer>(rgb(0xfffdf4));
  const Point centre = panel->centre();
  panel->add(dialogText("此网页需要在手机上打开", 36), {.at = centre + Point{0, 110}});
  panel->add(dialogText(withoutQuery(url), 24), {.at = centre + Point{0, 30}})->setMaxLineWidth(panel->width() - 120);
  // Both ways out only call onClose, which therefore has to take the panel away.
  panel->add(button(kYellowButton, "返 回", [onClose] { onClose(); }), {.at = centre - Point{0, 100}});
  onBackKey(*panel, onClose);
  return panel;
}

}  // namespace quorvel
