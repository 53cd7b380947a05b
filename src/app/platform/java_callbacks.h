#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the Java part calls. Any thread may: whatever raises an event or stores state is handed to the engine thread.
namespace quorvel::java {

// Platform functions.
void onAuthFinish(std::string accessToken, std::string refreshToken, std::string openId, bool failed);
void onShareResult(bool success, int taskId);
void screenShotComplete();
void onSaveSchemesData(std::string path, std::string data);
// Answers one of the getters of build settings ("getWechatAppId" and its kin) at once; nothing for another name.
std::optional<std::string> buildSetting(std::string_view getter);

// The activity.
int getSceneDirectionKey();
void onScreenChangeEnd(bool nowPortrait);
void onPromptChange();
void onX5OpenShop();

// The update check.
void onCheckVersionUpdateResult(std::string versionName, std::string updateLog);

// The channel SDK; the WeChat SDK ends its payments the same way.
void onPayComplete();
void onLoginComplete(std::string token, std::string ssoid);
void onLoginError(std::string message);
void onVerifiedResult(int state);

// Permissions.
void onShowPermissTip(std::string description, int type);

// The web view: a page calls the command `name` with a JSON text.
void onPageCall(std::string name, std::string data, std::string callId);

}  // namespace quorvel::java
