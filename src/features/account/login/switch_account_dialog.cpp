#include "features/account/login/switch_account_dialog.h"

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"

namespace quorvel {

namespace {

struct Layout {
  float height;
  int buttonsPerLine;
  float buttonsDepth;  // below the bar's top, like the next
  float consentDepth;
  Size highlight;
};
constexpr Layout kLandscape{250, 4, 80, 190, {980, 60}};
constexpr Layout kPortrait{500, 2, 220, 380, {680, 100}};
Layout layout() { return oriented(kLandscape, kPortrait); }

constexpr Point kButtonPitch{320, 120};
constexpr Size kBubble{120, 48};
constexpr Size kBoxTouchMargin{140, 20};
constexpr float kConsentTextSize = 22;
constexpr float kConsentPadding = 20;
constexpr float kConsentLineHeight = 30;
constexpr Colour kLinkBlue{104, 230, 249};
constexpr float kTipSeconds = 2;
constexpr float kFlashSeconds = 0.7f;

struct LoginButton {
  const char* picture;
  LOGIN_TYPE type;
};

LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }

std::vector<LoginButton> initBtnsData() {
  if (profile::isCustomizedVersion()) return {{"button/btn_login_now.png", kLoginChannel}};
  std::vector<LoginButton> buttons{{"button/btn_login_kestu.png", kLoginAccount}};
  if (PlatformFunction::isInstallWeChat()) buttons.push_back({"button/btn_login_wechat.png", kLoginWeChat});
  if (profile::isShowAppleLogin()) buttons.push_back({"button/btn_login_apple.png", kLoginToken});
  if (profile::isShowVisitor()) buttons.push_back({"button/btn_login_visitor.png", kLoginGuest});
  return buttons;
}

// From the middle of the block of buttons; every line is centred.
Point offsetOfButton(int index, int count) {
  const int perLine = layout().buttonsPerLine;
  const int line = index / perLine;
  const int inThisLine = std::min(perLine, count - line * perLine);
  const int lastLine = (count - 1) / perLine;
  return {(index % perLine - (inThisLine - 1) / 2.f) * kButtonPitch.x, (lastLine / 2.f - line) * kButtonPitch.y};
}

void addBubble(Node& button, std::string_view text) {
  const auto bubble = button.add(util::GetScale9Sprite("bg/bg_bulbble.png", kBubble, {20, 20, 1, 1}),
                                 {.at = button.size().at(0.5f, 1), .anchor = anchor::kBottom});
  bubble->add(sprite("bg/bg_bubble_head.png"), {.at = Point{kBubble.width / 2, 2}, .anchor = anchor::kTop});
  bubble->add(util::GetZyLabel(26, text), {.at = kBubble.centre()});
}

NodePtr consentText(std::string_view text) { return util::GetZyLabel(kConsentTextSize, text); }

NodePtr consentLink(std::string_view text, void (*open)()) {
  return LMVLabelButton::createLabelButton(text, open, kLinkBlue, kConsentTextSize, {});
}

// Returns where the line ends.
float addInLine(Node& row, Point start, std::initializer_list<NodePtr> pieces) {
  for (const NodePtr& piece : pieces) start.x += row.add(piece, {.at = start, .anchor = anchor::kLeft})->width();
  return start.x;
}

void closeBar() { dispatchEvent(NTF_SWITCH_LOGIN_FINISH); }

}  // namespace

void logInWithOwnAccount() {
  profile::isSDKSwitchEnabled() ? PlatformFunction::channelSdkSwitchAccount() : dispatchEvent(NTF_ACCOUNT_LOGIN);
}

LMVSwitchAccountDialog::LMVSwitchAccountDialog() {
  bar_ = add(ColourLayer::create(kBlack.withAlpha(165), Size{stage().size().width, layout().height}));
  addLoginButtons();
  addConsentRow();
  resetPrivacyNode();
  listenToBackKey([this] { return onPressKeyBack(); });
  addEventListener(NTF_PERMISSIONS_COMPLETE, [this] {
    tick_->setVisible(true);
    dispatchEvent(EVT_AGREE_PRIVACY, {.agreed = true});
  });
}

void LMVSwitchAccountDialog::addLoginButtons() {
  const std::vector<LoginButton> buttons = initBtnsData();
  const Point middle{bar_->width() / 2, bar_->height() - layout().buttonsDepth};
  for (int index = 0; const LoginButton& entry : buttons) {
    const Point at = middle + offsetOfButton(index++, static_cast<int>(buttons.size()));
    const auto login = bar_->add(button(entry.picture, [this, entry] { onLogin(entry.type); }), {.at = at});
    if (entry.type == storage().getLoginType()) {
      addBubble(*login, "上次登录");
    } else if (entry.type == kLoginAccount) {
      addBubble(*login, "推荐登录");
    }
  }
}

void LMVSwitchAccountDialog::addConsentRow() {
  const Point middle{bar_->width() / 2, bar_->height() - layout().consentDepth};
  highlight_ = bar_->add(util::GetScale9Sprite("bg/bg_privacy_light.png", layout().highlight, {}), {.at = middle});
  highlight_->setOpacity(0);
  consentRow_ = bar_->add(Node::create());

  const auto box = util::GetSpriteFromFile("bg/bg_privacy_kuang.png");
  tick_ = box->add(util::GetSpriteFromFile("icon/icon_privacy_duihao.png"),
                   {.at = box->centre(), .visible = storage().getAgreePrivacy()});
  const NodePtr touchArea =
      Node::create({box->width() + kBoxTouchMargin.width, box->height() + kBoxTouchMargin.height});
  touchArea->add(box, {.at = Point{kConsentPadding, touchArea->height() / 2}, .anchor = anchor::kLeft});
  consentRow_->add(button(touchArea, [this] { toggleConsent(); }),
                   {.at = Point{-kConsentPadding, 0}, .anchor = anchor::kLeft});

  const Point start{box->width() + 8, 0};
  const float firstEnd = addInLine(
      *consentRow_, start,
      {consentText("我已阅读并同意"), consentLink("Kestu游戏用户服务协议", PlatformFunction::showPrivacyAgreement),
       consentText("和"), consentLink("Kestu游戏隐私保护指引", PlatformFunction::showPrivacyGuide)});
  const Point next = oriented<Point>({firstEnd, 0}, {start.x, -kConsentLineHeight});
  const float secondEnd = addInLine(
      *consentRow_, next,
      {consentText("和"), consentLink("Kestu游戏未成年隐私保护指引", PlatformFunction::showPrivacyGuideChildren)});
  const Point extent{std::max(firstEnd, secondEnd), next.y};
  consentRow_->setScale(std::min(1.f, (highlight_->width() - 2 * kConsentPadding) / extent.x));
  consentRow_->setPosition(middle - extent * consentRow_->scale() / 2);
}

// A channel that keeps the accounts has asked for the consent itself.
void LMVSwitchAccountDialog::resetPrivacyNode() {
  if (profile::isSDKAccountEnabled() && !profile::isSDKSwitchEnabled()) {
    dispatchEvent(EVT_AGREE_PRIVACY, {.agreed = true});
  }
  consentRow_->setVisible(!storage().getAgreePrivacy());
  if (!storage().getAgreePrivacy()) PlatformFunction::setPrivacyFlag(false);
}

void LMVSwitchAccountDialog::toggleConsent() {
  const bool agreed = !tick_->isVisible();
  tick_->setVisible(agreed);
  dispatchEvent(EVT_AGREE_PRIVACY, {.agreed = agreed});
  if (storage().isLoggedIn && getModel<LMVRemoteModel>().getIsOnline()) PlatformFunction::setPrivacyFlag(agreed);
  if (!agreed) return;
  highlight_->stopAllActions();
  highlight_->setOpacity(0);
}

void LMVSwitchAccountDialog::showPricacyTip() {
  toast("请先勾选用户协议和隐私保护指引", kTipSeconds);
  highlight_->stopAllActions();
  highlight_->setOpacity(0);
  highlight_->run(repeat(sequence(fadeIn(kFlashSeconds), fadeOut(kFlashSeconds)), 3));
}

void LMVSwitchAccountDialog::onLogin(LOGIN_TYPE type) {
  if (!storage().getAgreePrivacy()) return showPricacyTip();
  switch (type) {
    case kLoginGuest:
      return storage().isLoggedIn && storage().getLoginType() == kLoginGuest ? closeBar()
                                                                             : dispatchEvent(NTF_GUESTLOGIN_TIP);
    case kLoginAccount:
      logInWithOwnAccount();
      return closeBar();
    case kLoginWeChat:
      return dispatchEvent(EVT_WECHAT_LOGIN_AUTH);
    case kLoginToken:
      return dispatchEvent(EVT_APPLE_LOGIN);
    default:
      return dispatchEvent(EVT_AUTO_LOGIN);
  }
}

bool LMVSwitchAccountDialog::onPressKeyBack() {
  if (!storage().getAgreePrivacy()) return false;
  if (getModel<LMVRemoteModel>().checkOnline()) closeBar();
  return true;
}

void LMVSwitchAccountDialog::onTouchEnded(const Touch& touch) {
  if (bar_->contains(touch.position) || currentScene() == SCENE::kSplash) return;
  playClickSound();
  if (!getModel<LMVRemoteModel>().checkOnline()) return toast("请先登录！", kTipSeconds);
  storage().getAgreePrivacy() ? closeBar() : showPricacyTip();
}

}  // namespace quorvel
