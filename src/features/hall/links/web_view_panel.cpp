/*
 * Slides in from the right, loads the page once it has arrived, and slides out when the back key,
 * the page's button, a script call or NTF_CLOSE_WEBVIEW asks for it. A script call's query is read
 * as Base64 JSON into link_, which is sent on only after the slide out and the request to turn the
 * screen back.
 */
#include "features/hall/links/web_view_panel.h"

#include "app/events/shop.h"
#include "app/util/codecs.h"
#include "app/util/json.h"
#include "app/util/text.h"
#include "engine/base/log.h"
#include "features/hall/links/web_page.h"
#include "widgets/waiting_layer.h"

namespace quorvel {

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kLinkDelay = 0.5f;
constexpr int kNoLink = -1;

std::string decodeQuery(std::string_view url) {
  const auto mark = url.find('?');
  if (mark == url.npos) return {};
  // Without a '#', find returns npos and the count becomes huge, which substr cuts to the end of
  // the text.
  std::string query(url.substr(mark + 1, url.find('#', mark) - mark - 1));
  std::erase_if(query, [](char c) { return !IsInAlphabet(c) && !IsNumeric(c) && c != '+' && c != '/'; });
  // The filter above also removed any padding, so it is made anew: 6 characters get two signs, 8
  // get none.
  query.append((4 - query.size() % 4) % 4, '=');
  return util::getBase64Decode(query);
}

}  // namespace

LMVWebViewPanel::LMVWebViewPanel(std::string url) : Listening(kTransparent), url_(std::move(url)) {
  add(util::GetScale9Sprite("bg/bg_webview.png", size()), {.at = centre()});
  waiting_ = add(util::GetZyLabel(26, "客官稍等，精彩内容马上就来...", {63, 159, 228}), {.at = centre()});
  onBackKey(*this, [this] { doBackToScene(); });
  setX(width());
  run(sequence(moveTo(kSlideSeconds, {}), call([this] { displayContent(); })));
}

void LMVWebViewPanel::onEnter() { addEventListener(NTF_CLOSE_WEBVIEW, &LMVWebViewPanel::doBackToScene); }

void LMVWebViewPanel::onExit() {
  hideWaiting();
  Listening::onExit();
}

void LMVWebViewPanel::displayContent() {
  WebPage::Callbacks callbacks{.failed = [this] { waiting_->setVisible(false); },
                               .back = [this] { doBackToScene(); },
                               .script = [this](const std::string& url) { onCallBack(url); }};
  page_ = add(std::make_shared<WebPage>("kestu", "button/btn_x_back.png", std::move(callbacks)));
  page_->loadUrl(url_);
}

void LMVWebViewPanel::onCallBack(const std::string& url) {
  const std::string text = decodeQuery(url);
  logInfo("sData = {}", text);
  const JsonDocument document(text);
  const Json link = document.root();
  link_ = {link["type"].toInt32(), link["fst_level"].toInt32(), link["snd_level"].toInt32(), link["extra"].toString()};
  doBackToScene();
}

void LMVWebViewPanel::doBackToScene() {
  // Several requests to close may come in turn. Only the first counts, or the link could be sent
  // twice.
  if (std::exchange(closing_, true)) return;
  // Closing during the slide in also cancels displayContent, so page_ can still be null when the
  // slide out ends.
  stopAllActions();
  run(sequence(moveTo(kSlideSeconds, {width(), 0}), call([this] { onBackToSceneComplete(); })));
}

void LMVWebViewPanel::onBackToSceneComplete() {
  if (page_) page_->loadUrl("");
  dispatchEvent(NTF_SCREEN_DIR_CHANGE_BACK);
  dispatchEvent(NTF_REFRESH_EXCHANGE_RECODE);
  after("link", kLinkDelay, [this] {
    if (link_ && link_->type != kNoLink) dispatchEvent(EVT_WEBVIEW_TOUCHED, *link_);
    removeFromParent();
  });
}

}  // namespace quorvel
