/*
 * Maps the sign-in notifications to what the player sees. Opening takes two steps: a request to
 * show the page only asks for the month's data, and the page itself is created when that data has
 * arrived. A begin shows the spinner, and each finish or failure hides it again. The page hangs in
 * a container made at registration, and at most one page is held at a time.
 */
#include "features/activities/sign_in/sign_mediator.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/hall.h"
#include "app/platform/platform_function.h"
#include "app/util/props.h"
#include "model/auto_pop_model.h"
#include "model/sign_model.h"
#include "net/web/online_params.h"
#include "widgets/awards_popup.h"
#include "widgets/toast.h"
#include "widgets/waiting_layer.h"

namespace quorvel {

namespace {

void nextPopUp() { getModel<LMVAutoPopModel>().doNextAutoPopPanel(); }

void tellFailure(const Failure& failure) {
  hideWaiting();
  // A failure may come without a text, as a re-sign passes on the server's reason as it is; then
  // the spinner just goes.
  if (!failure.message.empty()) toast(failure.message);
}

}  // namespace

void LMVSignMadiator::listEventNames() {
  for (const auto begin : {NTF_GET_SIGNINFO_BEGIN, NTF_SIGN_BEGIN, NTF_RESIGN_BEGIN}) on(begin, [] { showWaiting(); });
  for (const auto failed : {NTF_GET_SIGNINFO_FAILED, NTF_SIGN_FAILED, NTF_RESIGN_FAILED}) on(failed, &tellFailure);
  on(NTF_GET_SIGNINFO_FINISH, [this] {
    PlatformFunction::doReportPageEvent("签到弹窗");
    hideWaiting();
    showView(kSignMonth);
  });
  on(NTF_SIGN_FINISH, [this] { onSigned(false); });
  on(NTF_RESIGN_FINISH, [this] { onSigned(true); });
  on(NTF_SHOW_SIGN, [] { dispatchEvent(EVT_GET_SIGNINFO); });
  on(NTF_AUTOSHOW_SIGN, &LMVSignMadiator::autoShowView);
  on(NTF_CLOSE_SIGN, &LMVSignMadiator::onRemove);
  on(NTF_UPDATE_SIGNLAYER, &LMVSignMadiator::refresh);
  // While the page is held the tip is dropped; otherwise it is passed on to the hall.
  on(NTF_SIGN_CLOSEOPENTIP, [this](const TipRequest& tip) {
    if (!layer_) dispatchEvent(NTF_HALL_TIPDIALOG, tip);
  });
}

void LMVSignMadiator::onRegister() {
  onRemove();
  container_.show(LAYER::kDialog, Node::create());
}

void LMVSignMadiator::onRemove() { layer_.reset(); }

// The old page is let go first, so a repeated fetch replaces it. Without a container nothing is
// shown.
void LMVSignMadiator::showView(SIGN_TYPE type) {
  onRemove();
  if (container_) layer_.show(*container_, std::make_shared<LMVSignLayer>(type));
}

void LMVSignMadiator::autoShowView() {
  auto& signIn = getModel<LMVSignModel>();
  // When the page is not to open by itself, the chain of pop-ups has to be moved on here, since no
  // page will be closed to do it.
  if (signIn.getIsAutoShow() || signIn.getSigned() || app->onlineParams().inReview()) return nextPopUp();
  dispatchEvent(EVT_GET_SIGNINFO, 0);
  signIn.setIsAutoShow(true);
}

// A re-sign never offers the share; a sign-in does while the server pays for it.
void LMVSignMadiator::onSigned(bool resigned) {
  hideWaiting();
  auto& signIn = getModel<LMVSignModel>();
  // With no beans paid there is no reward pop-up and the gift flag stays untouched, but the page
  // is still refreshed below.
  if (const std::int64_t beans = signIn.getSignBackMoney(); beans != 0) {
    signIn.setIsShowGift(true);
    const AwardList awards{{.propId = kPropBean, .count = static_cast<int>(beans)}};
    resigned ? showAwards(awards, LAYER::kDialog) : showAwardsWithShare(awards, kShareSignIn, LAYER::kDialog);
  }
  refresh();
}

void LMVSignMadiator::refresh() {
  if (layer_) layer_->resetSign();
}

}  // namespace quorvel
