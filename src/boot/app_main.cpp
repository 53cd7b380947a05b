/*
 * Builds the application, starts it, carries it through background and foreground, and takes it
 * down. The constructor only installs hooks; launch calls initialize, which creates the models,
 * views, services and controllers in the order they depend on each other. The destructor undoes
 * this in its own fixed order. The two background methods work as a pair through
 * backgroundMoment_, from which the time away is counted.
 */
#include "app/core/app_main.h"

#include <cstdlib>
#include <utility>

#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/core/controller_manager.h"
#include "app/core/work_queue.h"
#include "app/events/app.h"
#include "app/platform/check_update.h"
#include "app/platform/java_part.h"
#include "app/platform/platform_function.h"
#include "app/platform/sys_util.h"
#include "app/util/game_words.h"
#include "app/util/music.h"
#include "app/util/reader_writer.h"
#include "app/util/settings.h"
#include "app/util/window_util.h"
#include "boot/profile_facts.h"
#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/http/http_client.h"
#include "engine/scene/stage.h"
#include "engine/storage/key_value_store.h"
#include "engine/text/text_layout.h"
#include "minigames/script/lua_helper.h"
#include "model/online_model.h"
#include "model/remote_model.h"
#include "net/game/attached_service.h"
#include "net/game/game_service.h"
#include "net/game/global_channel.h"
#include "net/socket/connect_proxy.h"
#include "net/web/image_loader.h"
#include "net/web/online_params.h"
#include "net/web/web_coin_shop.h"
#include "net/web/web_manager.h"
#include "net/web/web_view.h"
#include "table/views/table_positions.h"

namespace quorvel {
namespace {

constexpr const char* kDeviceIdKey = "DeviceID";
// A web view survives an absence no longer than this.
constexpr int64_t kGlanceAwaySeconds = 2;

}  // namespace

AppMain::AppMain(LaunchOptions options) : options_(options) {
  app = this;
  profile::useFacts(&profileFacts());
  // The web manager is made later, in initialize, so a question before that gets an empty id.
  PlatformFunction::setReportsDeviceId([this] { return webManager_ ? webManager_->getDeviceId() : std::string(); });
  addEventListener(NTF_WEB_INIT_ERROR, [this] { webManager_->initWeb(); });
  addEventListener(NTF_X5_PAGE_CALL, [](const PageCall& call) { X5Command{call.name, call.data, call.callId}.exe(); });
}

// Views and controllers go before the model and the services. The HTTP client is shut down a
// second time after the services, to cover what the teardown itself may have started. The device
// id hook captures this object, so it is replaced before the object is gone. The bus is opened
// again at the end, ready for another AppMain.
AppMain::~AppMain() {
  bus::setOpen(false);
  HttpClient::getInstance().shutdown();
  ImageLoader::getInstance()->clear();
  luahelper::LuaHelper::destroyInstance();
  AppView::destroyInstance();
  X5WebViewUtil::destroyInstance();
  controllerManager_.reset();
  stage().reset();
  AppModel::destroyInstance();
  destroyServices();
  HttpClient::getInstance().shutdown();
  scheduler().clear();
  audio().reset();
  closeKeyValueStore();
  PlatformFunction::setReportsDeviceId({});
  profile::useFacts(nullptr);
  app = nullptr;
  bus::setOpen(true);
}

// Apart from the work queue, this runs against the order of creation: the proxy is released before
// the services registered with it, and the web manager last.
void AppMain::destroyServices() {
  workQueue_.reset();
  onlineParams_.reset();
  globalChannel_.reset();
  connectProxy_.reset();
  attachedService_.reset();
  globalService_.reset();
  gameService_.reset();
  webManager_.reset();
}

bool AppMain::launch() {
  if (JavaPart* part = java::attached()) part->startCrashReports(CLIENT_VERSION, CHANNEL_TYPE, BUGLY_APP_ID);
  files::addSearchPath(files::writableFolder() + "upd/", true);
  initialize();
  // Needs onlineParams_, which exists only once initialize has run.
  LMVAppOnlineVars::getInstance()->doInit(KESTU_GAME_ID, CHANNEL_TYPE, onlineParams_.get());
  LMVAppOnlineVars::getInstance()->doCheckVars(true);
  dispatchEvent(NTF_GET_IP);
  luahelper::LuaHelper::getInstance();
  getModel<LMVRemoteModel>().setAppStartTime(theClock().wallMilliseconds());
  PlatformFunction::doReportPageEvent("启动游戏");
  return true;
}

void AppMain::initialize() {
  keepWordsWhole(util::gameWords());
  AppModel::getInstance()->initialize();
  // From here on the code uses the appModel and appView globals, so both singletons are set up
  // first.
  AppView::getInstance()->initialize();

  std::string versionName;
  CSysUtil::GetVersionName(versionName);
  CSysUtil::CrashHandlerSetup();
  // Sets the stage's design size, which fitToStage on the next line depends on.
  util::LMVWindowUtil::initialize();
  appView->fitToStage();
  util::LMVMusicUtil::initialize();
  util::LMVPostionUtil::initialize();

  workQueue_ = std::make_shared<CWorkQueue>();
  webManager_ = std::make_shared<LMVWebManager>();
  webManager_->initialize(getDeviceId(), versionName);
  initConnect();
  controllerManager_ = std::make_shared<LMVControllerManager>();
  controllerManager_->initialize();
  onlineParams_ = std::make_shared<LMVOnlineParams>();
  onlineParams_->initialize();
  checkUpdate_ = std::make_shared<LMVCheckUpdate>();
  checkUpdate_->doManualCheckUpdate();

  appModel->setAppActive(true);
  PlatformFunction::addScreenshotNotification();
}

void AppMain::initConnect() {
  connectProxy_ = std::make_shared<LMVConnectProxy>();
  // The assignment inside the call keeps a reference in the member and registers the same object
  // with the proxy. Configure comes last, when all three services are registered.
  connectProxy_->Register(gameService_ = std::make_shared<LMVGameService>());
  connectProxy_->Register(globalService_ = std::make_shared<LMVGlobalGameService>());
  globalChannel_ = LMVGlobalChannel::create();
  globalService_->ClearSeq();
  globalService_->setDelegate(globalChannel_);
  connectProxy_->Register(attachedService_ = std::make_shared<LMVAttachedService>());
  getModel<LMVOnlineModel>().createAttachedChannel();
  connectProxy_->Configure();
}

// A guest logs in with nothing but this id, so it is stored as a credential.
std::string AppMain::getDeviceId() {
  std::string id = util::LMVReaderWriter::LoadCredential(kDeviceIdKey);
  // The platform is asked only when no id is stored. If it has none to give, nothing is saved and
  // the next call asks again.
  if (id.empty() && CSysUtil::GetMobileID(id)) util::LMVReaderWriter::SaveCredential(kDeviceIdKey, id);
  return id;
}

void AppMain::initWebDeviceId() { webManager_->setDeviceId(getDeviceId()); }

void AppMain::enterBackground() {
  stage().setPaused(true);
  audio().pauseMusic();
  audio().pauseEffects();
  LMVAppOnlineVars::getInstance()->doCheckVars(false);
  if (auto* host = luahelper::LuaHelper::existingInstance()) host->receiveOnEnterBackGround();
  appModel->setAppActive(false);
  backgroundMoment_ = theClock().wallMilliseconds();
}

void AppMain::enterForeground() {
  const int64_t now = theClock().wallMilliseconds();
  // Taking the moment out clears it, so a return without a departure before it counts as no
  // absence at all.
  const int64_t since = std::exchange(backgroundMoment_, {}).value_or(now);
  stage().setPaused(false);
  util::LMVMusicUtil::ResumeBackgroundMusic();
  util::LMVMusicUtil::ResumeEffect();
  dispatchEvent(NTF_CLOSE_HALL_DIALOG);
  dispatchEvent(EVT_CHECK_SCHEMES);
  // Whole seconds are compared, not the exact span: from 10.9 s to 13.1 s is 3 and closes the web
  // view, from 10.1 s to 12.9 s is 2 and does not. The absolute value covers a wall clock that was
  // set back.
  if (std::abs(now / 1000 - since / 1000) > kGlanceAwaySeconds) dispatchEvent(NTF_CLOSE_WEBVIEW);
  if (auto* host = luahelper::LuaHelper::existingInstance()) host->receiveOnEnterForeGround();
  appModel->setAppActive(true);
  auto& remote = getModel<LMVRemoteModel>();
  // A clock set back while away adds nothing, so the total cannot shrink.
  if (now > since) remote.setPauseTotalTime(remote.getPauseTotalTime() + now - since);
}

}  // namespace quorvel
