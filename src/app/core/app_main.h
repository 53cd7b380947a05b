#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/core/event_wrapper.h"
#include "rules/play_type.h"

namespace quorvel {

class CWorkQueue;
class LMVAttachedService;
class LMVCheckUpdate;
class LMVConnectProxy;
class LMVControllerManager;
class LMVGameService;
class LMVGlobalChannel;
class LMVGlobalGameService;
class LMVOnlineParams;
class LMVWebManager;

// What the host knows about this run.
struct LaunchOptions {
  bool staysUpright = false;             // the stored orientation never turns the screen
  std::optional<PLAYTYPE> offlineTable;  // where the loading screen leads, in place of the hall
};

// The application: builds the system in a fixed order, owns the global services and takes everything down again.
// While one exists, `app` points to it.
class AppMain : public LMVEventWrapper {
 public:
  explicit AppMain(LaunchOptions options = {});
  ~AppMain() override;

  // The host has set the folders and the stage, and attached the Java part.
  bool launch();
  void enterBackground();
  void enterForeground();

  // The part of launch() that builds the system. It shows no screen and asks no server.
  void initialize();
  void initConnect();
  std::string getDeviceId();
  void initWebDeviceId();

  const LaunchOptions& options() const { return options_; }
  CWorkQueue& workQueue() const { return *workQueue_; }
  LMVWebManager& webManager() const { return *webManager_; }
  LMVConnectProxy& connectProxy() const { return *connectProxy_; }
  LMVGameService& gameService() const { return *gameService_; }
  LMVGlobalGameService& globalService() const { return *globalService_; }
  LMVGlobalChannel& globalChannel() const { return *globalChannel_; }
  LMVAttachedService& attachedService() const { return *attachedService_; }
  LMVControllerManager& controllerManager() const { return *controllerManager_; }
  LMVCheckUpdate& checkUpdate() const { return *checkUpdate_; }
  LMVOnlineParams& onlineParams() const { return *onlineParams_; }

 private:
  void destroyServices();

  LaunchOptions options_;
  std::shared_ptr<CWorkQueue> workQueue_;
  std::shared_ptr<LMVWebManager> webManager_;
  std::shared_ptr<LMVConnectProxy> connectProxy_;
  std::shared_ptr<LMVGameService> gameService_;
  std::shared_ptr<LMVGlobalGameService> globalService_;
  std::shared_ptr<LMVGlobalChannel> globalChannel_;
  std::shared_ptr<LMVAttachedService> attachedService_;
  std::shared_ptr<LMVCheckUpdate> checkUpdate_;
  std::shared_ptr<LMVControllerManager> controllerManager_;
  std::shared_ptr<LMVOnlineParams> onlineParams_;
  std::optional<std::int64_t> backgroundMoment_;  // Wall milliseconds; set while in the background.
};

inline AppMain* app = nullptr;

}  // namespace quorvel
