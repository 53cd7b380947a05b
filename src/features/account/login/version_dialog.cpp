/*
 * Builds the update pop-up from two layout tables, one for each screen orientation. initSize picks
 * the dialog's size and frame, and initContent then fills container_ with the panel, the scrolling
 * log, the two version names and the update button. The log and the new version's name are read
 * from the app's update check once, as the content is built. Leaving the dialog hands control to
 * the pop-up model, which shows whatever is queued next.
 */
#include "features/account/login/version_dialog.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/platform/check_update.h"
#include "app/platform/platform_function.h"
#include "app/util/settings.h"
#include "engine/controls/scroll_view.h"
#include "model/auto_pop_model.h"

namespace quorvel {
namespace {

using util::GetZyLabel;

constexpr Colour kHeadingColour{207, 105, 62};

// Points are measured from the container's bottom left, except panelAt's x. Lying down, the panel
// is 220 high around 342, so it spans 232 to 452, and the log's window spans 244 to 444 inside it.
// Move one and the other has to follow.
struct Layout {
  Size size;
  Size panel;
  Point panelAt;  // from the middle
  Point heading;
  float logSize, logWidth;
  Size logWindow;
  Point logAt;
  float versionSize;
  Point current, next;
  float buttonY;
};
// Upright the log is 26, not 28: at 28 a line of it left a character alone on the next. The panel holds the log's
// window, 8 past its top and 12 past its foot, under the heading: where the log stood, it ran across the panel's top.
constexpr Layout kLandscape{{907, 633}, {773, 220}, {0, 342}, {90, 455},  30,         718,
                            {720, 200}, {90, 244},  35,       {200, 160}, {543, 160}, 90};
constexpr Layout kPortrait{{620, 674}, {544, 296}, {-4, 366}, {46, 522}, 26,         516,
                           {544, 276}, {46, 230},  30,        {76, 170}, {394, 170}, 98};

}  // namespace

void LMVVersionDialog::onExit() {
  LMVBaseDialog::onExit();
  // Whether or not the player updated, the next pop-up follows.
  if (!stage().isQuitting()) getModel<LMVAutoPopModel>().doNextAutoPopPanel();
}

void LMVVersionDialog::initSize() {
  const Layout& layout = oriented(kLandscape, kPortrait);
  style_ = {.size = layout.size,
            .frame = isPortraitLayout() ? DialogFrame::kLeaf : DialogFrame::kCommon,
            .title = "版本升级",
            .name = "LMVVersionDialog"};
}

void LMVVersionDialog::initContent() {
  const Layout& layout = oriented(kLandscape, kPortrait);
  const LMVCheckUpdate& update = app->checkUpdate();
  container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", layout.panel),
                  {.at = midX(layout.panelAt.y, layout.panelAt.x)});
  container_->add(GetZyLabel(oriented(32.f, 30.f), "更新内容：", kHeadingColour),
                  {.at = layout.heading, .anchor = anchor::kBottomLeft});

  const auto log = paragraph(update.getNewUpdateLog(), layout.logSize, layout.logWidth);
  const auto window =
      container_->add(ScrollView::create(layout.logWindow), {.at = layout.logAt, .anchor = anchor::kBottomLeft});
  window->setClipping(true);
  // The content is never lower than the window, so a short log still hangs from the top: lying
  // down, a log 80 high gets content of 200 and starts at 200, while one of 500 gets 500 and
  // scrolls.
  window->setContentSize({layout.logWindow.width, std::max(layout.logWindow.height, log->height())});
  window->content()->add(log, {.at = Point{0, window->content()->height()}, .anchor = anchor::kTopLeft});
  window->scrollToStart();

  // The value starts 5 inside the caption's right edge: a caption 100 wide at x 200 puts its value
  // at 295.
  const auto addPair = [&](std::string_view caption, std::string_view value, Point at, Colour colour) {
    const auto label =
        container_->add(GetZyLabel(layout.versionSize, caption, colour), {.at = at, .anchor = anchor::kLeft});
    container_->add(GetZyLabel(layout.versionSize, value, colour),
                    {.at = at + Point{label->width() - 5, 0}, .anchor = anchor::kLeft});
  };
  addPair("当前：", CLIENT_VERSION, layout.current, kDialogBrown);
  addPair("更新：", update.getNewVersionName(), layout.next, kDialogOrange);
  container_->add(button(kYellowButton, "更 新", [] { PlatformFunction::doManualUpdate(); }),
                  {.at = midX(layout.buttonY)});
}

}  // namespace quorvel
