#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/core/event_wrapper.h"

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

// The application: builds the system in a fixed order, owns the global services and takes everything down again.
// While one exists, `app` points to it.
class AppMain : public LMVEventWrapper {
 public:
  AppMain();
  ~AppMain() override;

  bool launch();
  void enterBackground();
  void enterForeground();

  void initialize();
  void initConnect();
  std::string getDeviceId();
  void initWebDeviceId();

  CWorkQueue& workQueue() const { return *workQueue_; }
  LMVWebManager& webManager() const { return *webManager_; }
  LMVConnectProxy& connectProxy() const { return *connectProxy_; }
  LMVGameService& gameService() const { return *gameService_; }
  LMVGlobalGameService& globalService() const { return *globalService_; }
  LMVGlobalChannel& globalChannel() const { return *globalChannel_; }
  LMVAttachedService& attachedService() const { return *attachedService_; }
  LMVCheckUpdate& checkUpdate() const { return *checkUpdate_; }
  LMVOnlineParams& onlineParams() const { return *onlineParams_; }

 private:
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
