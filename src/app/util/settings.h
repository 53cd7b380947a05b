#pragma once

#include <cstdint>
#include <string>

// The build settings. Their values and meanings are in cmake/settings.cmake.
namespace quorvel {

// The product.
extern const int KESTU_GAME_ID;
extern const std::string CLIENT_VERSION;
extern const std::string LOGIC_VERSION;
extern const std::string CHANNEL_TYPE;
extern const std::string CHANNEL_TYPE_INFO;
extern const std::string PLATFORM_TYPE;
extern const std::string IOS_URL_SCHEMES;
extern const std::string ANDROID_CHANNEL_PACKAGE;
extern const std::string REPORT_EVENT_VERSION;
extern const std::string ATTACHED_GAME_ENV_VERSION;

// Base URLs, without a closing slash. They change only through useServer.
extern std::string SERVER_HOST;
extern std::string SERVER_HOST_SPARE;
extern std::string EVENT_SERVER_HOST;
extern std::string UPDATE_SERVER_HOST;
extern std::string IP_SERVICE_HOST;
extern std::string STATIC_WEB_HOST;  // of the help pages, policies and pictures

// Other addresses.
extern const std::string TEST_SERVER_HOST;
extern const std::string PRODUCTION_SERVER_HOST;
extern const std::string TEST_SERVER_SCRAMBLED_HOST;
// Addresses on the static web host: useServer moves those that lie on it along with it.
extern std::string HELP_TEXT_URL;
extern std::string REALNAME_POLICY_URL;
extern std::string TEMPLATE_DEFAULT_REDIRECT_LINK;
extern std::string DEFAULT_SHARE_PICTURE_URL;
extern std::string ATTACHED_ICONS_URL;

// Keys of our own formats.
extern const std::string ARCHIVE_PASSWORD;
extern const std::string REMOTE_VARS_KEY;
extern const std::string SCRIPT_KEY;
extern const std::string SCRIPT_SIGNATURE;

// What downloaded mini-games may take. Tests tighten them.
extern double SCRIPT_CALL_SECONDS;
extern std::int64_t SCRIPT_MEMORY_BYTES;
extern std::int64_t ARCHIVE_UNPACKED_BYTES;

// Outside services.
extern const std::string BUGLY_APP_ID;
extern const std::string UMENG_APP_KEY;
extern const std::string UMENG_CHANNEL_ID;
extern const std::string WECHAT_APP_ID;
extern const std::string WECHAT_APP_SECRETE;
extern const std::string QQ_APP_ID;
extern const std::string QQ_APP_SECRETE;
extern const std::string UDESK_DOMAIN;
extern const std::string UDESK_APP_ID;
extern const std::string UDESK_APP_KEY;
extern const std::string SERVICE_QQ_GROUP_KEY;
extern const std::string SERVICE_QQ_GROUP_NUMBER;
extern const std::string VANTOR_ID;

// Makes `baseUrl` the main and the spare host, and that of each service that lives on the main one, with the addresses
// on the static web host if that moves.
// Call it before the app starts.
void useServer(std::string baseUrl);

}  // namespace quorvel
