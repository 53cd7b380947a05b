/*
 * Shows the loading page, starts the preload and passes its progress on to the page. Registering
 * sets off two waits, a timer and the unpacking of the resources, and both end in preloadIfReady.
 * The preload controller takes over from EVT_PRELOAD.
 */
#include "boot/splash_mediator.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/platform/platform_function.h"
#include "boot/splash_layer.h"
#include "model/local_storage_model.h"
#include "model/preload_model.h"
#include "widgets/page.h"
#include "widgets/prompts/error_dialogs.h"

namespace quorvel {
namespace {

constexpr float kDelayBeforePreload = 1;

}  // namespace

void LMVSplashMediator::listEventNames() {
  on(NTF_PRELOAD_UPDATE, &LMVSplashMediator::showProgress);
  // The page reports itself gone, which lets the next screen in.
  on(NTF_SCENE_EXIT, [this] { page_->exitScene(); });
  on(EVT_RES_ERROR_DIALOG, &LMVSplashMediator::showResourceError);
  on(EVT_RES_UNZIP_OVER, &LMVSplashMediator::preloadIfReady);
  on(NTF_SWITCH_LOGIN, [this] { dispatchEvent(EVT_SHOW_SPLASH_ACCOUNT_BAR, {accountBar_}); });
  on(NTF_GUESTLOGIN_TIP, [] { dispatchEvent(EVT_OPEN_SPLASH_GUEST_TIP); });
}

void LMVSplashMediator::onRegister() {
  PlatformFunction::doReportPageEvent("进入进度条页面");
  // The page comes before the timer and the event below, since showProgress and the exit handler
  // use page_ without a test.
  page_.show(LAYER::kPage, makePage<LMVSplashLayer>());
  tickOnce(&LMVSplashMediator::onDelayElapsed, kDelayBeforePreload);
  dispatchEvent(EVT_RESZIP_LOAD);
}

void LMVSplashMediator::onRemove() {
  page_.reset();
  accountBar_.reset();
}

void LMVSplashMediator::onDelayElapsed() {
  delayElapsed_ = true;
  preloadIfReady();
}

void LMVSplashMediator::preloadIfReady() {
  // Whichever wait ends second gets past this line; the first to end returns here. A repeated
  // EVT_PRELOAD does no harm during loading, as the preload controller ignores it then.
  if (!delayElapsed_ || !getModel<LMVLocalStorageModel>().getUnZipRes()) return;
  app->initWebDeviceId();
  dispatchEvent(EVT_PRELOAD);
}

// The event carries no figure, so the percentage is read from the model.
void LMVSplashMediator::showProgress() { page_->updateProcess(getModel<LMVPreloadModel>().getLoadPercent()); }

void LMVSplashMediator::showResourceError() { openView<LMVResErrorDialog>(LAYER::kControllerDialog); }

}  // namespace quorvel
