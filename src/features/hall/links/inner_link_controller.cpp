/*
 * Brings links from the saved URL scheme data, the clipboard and EVT_INNER_LINK to one handler,
 * which joins a friends' room, and also shows web pages. A text's data parameter is decoded from
 * Base64 into InnerLinkData, whose extra field holds a second message with the room's id. Whatever
 * does not parse is dropped without a word to the player.
 */
#include "features/hall/links/inner_link_controller.h"

#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/platform/platform_function.h"
#include "app/util/codecs.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "engine/base/log.h"
#include "features/hall/links/web_view_panel.h"
#include "model/lobby.h"
#include "net/proto/lumvarProtocol.pb.h"

namespace quorvel {

namespace {

constexpr int kJoinFriendRoom = 29;
constexpr int kTurnForWebPage = 0;
constexpr std::size_t kLongestLink = 8192;

// The first value of a data parameter that is not empty.
std::string_view getUrlData(std::string_view link) {
  constexpr std::string_view kKey = "data=";
  // An empty value moves the search on: in "data=&data=abc" the match at 0 yields nothing and the
  // one at 6 yields "abc".
  for (auto at = link.find(kKey); at != link.npos; at = link.find(kKey, at + 1)) {
    const std::string_view rest = link.substr(at + kKey.size());
    if (const std::string_view value = rest.substr(0, rest.find_first_of("&#")); !value.empty()) return value;
  }
  return {};
}

// A dot in the scheme's name stands for any character.
bool isValidClipBoard(std::string_view text) {
  const std::string& scheme = IOS_URL_SCHEMES;
  // A text shorter than the scheme gives a shorter range, and ranges::equal then returns false.
  return std::ranges::equal(scheme, text.substr(0, scheme.size()),
                            [](char wanted, char found) { return wanted == '.' || wanted == found; });
}

void onLinkPrivyJoin(const std::string& data) {
  PrivyShareConfig invitation;
  // A partial parse succeeds even if required fields are missing, so the room's id is checked for
  // separately.
  if (!profile::isFriendEnabled() || !invitation.ParsePartialFromString(data) || !invitation.has_roomid()) return;
  dispatchEvent(EVT_JOIN_FRIEND_ROOM, invitation.roomid());
}

void onInnerLink(const KKINNERLINK& link) {
  if (link.type == kJoinFriendRoom && lobby::remote().getIsOnline()) onLinkPrivyJoin(link.data);
}

void doInnerLink(const std::string& bytes) {
  InnerLinkData link;
  if (link.ParsePartialFromString(bytes)) onInnerLink({link.type(), link.fstlevel(), link.sndlevel(), link.extra()});
}

// False if the text carries no link.
bool follow(std::string_view text) {
  const std::string_view data = text.size() <= kLongestLink ? getUrlData(text) : std::string_view();
  if (data.empty()) return false;
  doInnerLink(CBase64::UrlDecode(data));
  // Emptying the clipboard keeps a later check from following the same link again. It happens even
  // if the link led nowhere.
  PlatformFunction::copyText("");
  return true;
}

void doCheckClipBoard() {
  if (const std::string text = PlatformFunction::getCopyText(); isValidClipBoard(text)) follow(text);
}

// Offline, the link waits for the next check.
void doCheckScheme() {
  if (!lobby::remote().getIsOnline()) return;
  const std::string path = PlatformFunction::getSchemePath();
  const std::string data = PlatformFunction::getSchemeData();
  logInfo("doCheckScheme sPath = {:.200} sData = {:.200}", path, data);
  const bool followed = path == "/innerlink" && follow(data);
  // Cleared whether or not the link was followed, so the next check does not meet it again. The
  // offline return above comes before this, which is what lets the link wait.
  PlatformFunction::onSaveSchemesData("", "");
  if (!followed) doCheckClipBoard();
}

// An upright screen turns first, and then asks again.
void showWebPage(const std::string& url) {
  if (PlatformFunction::getScreenDir() != SCREENDIR::kLandscape && lobby::remote().getWebChangeScreen()) {
    lobby::remote().setWebUrl(url);
    dispatchEvent(NTF_SCREEN_DIR_CHANGE_TO_LANDSCAPE, kTurnForWebPage);
  } else {
    openView<LMVWebViewPanel>(LAYER::kDialog, url);
  }
  // Staying unturned holds for one page: EVT_SHOW_WEBVIEW_UNTURNED clears the flag just before it
  // asks for the page, and this sets it again.
  lobby::remote().setWebChangeScreen(true);
}

}  // namespace

void LMVInnerLinkController::listEventNames() {
  on(EVT_INNER_LINK, [](const KKINNERLINK& link) { onInnerLink(link); });
  on(EVT_CHECK_SCHEMES, [] { doCheckScheme(); });
  on(NTF_CHECK_CLIPBOARD, [] { doCheckClipBoard(); });
  on(NTF_SHOW_WEBVIEW, [](const std::string& url) { showWebPage(url); });
  on(EVT_SHOW_WEBVIEW_UNTURNED, [](const std::string& url) {
    lobby::remote().setWebChangeScreen(false);
    dispatchEvent(NTF_SHOW_WEBVIEW, url);
  });
}

}  // namespace quorvel
