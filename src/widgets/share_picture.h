#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/core/event.h"
#include "app/platform/platform_function.h"
#include "rules/play_type.h"
#include "widgets/view.h"

namespace quorvel {

class Texture;

// What a share picture is for: a view of the game, a picture that a web page shared, or the blood-flow poster.
enum ShareImageMode : int { kShareView = 0, kShareLinkPicture = 1, kShareBloodFlow = 2 };

// The moments of a capture that its caller is told of.
enum ShareShot : int { kShotBegins = 0, kShotTaken = 1 };
using ShareShotCallback = std::function<void(int)>;

namespace share {

inline constexpr const char* kPictureFile = "screenshot.jpg";
inline constexpr float kNicknameWidth = 150;

// The rule set's slogan, in one line or in two.
std::string slogan(PLAYTYPE playType, bool twoLines);
// As much of the nickname as fits into the frame, with "..." when some was left out.
std::string frameNickname(std::string_view nickname);
// The strip along the bottom of a share picture: the player, the date, a slogan and the logo. The screenshot's frame
// has a slogan of its own and no head.
NodePtr shareFrame(Size size, bool screenshot);
// Draws the node into a picture file in the writable folder; the path, or nothing.
std::optional<std::string> saveAsJpeg(Node& node, Size size, const std::string& file);

}  // namespace share

// A finished share picture on a card, with its buttons.
class LMVShareImageContent : public Layer {
 public:
  static std::shared_ptr<LMVShareImageContent> create(const std::string& path, ShareImageMode mode);
  LMVShareImageContent(const std::string& path, ShareImageMode mode);

  const NodePtr& getShareBg() const { return frame_; }

 private:
  void addBloodFlowCard(const std::string& path);
  void addCard(const std::string& path, ShareImageMode mode);

  NodePtr frame_;
};

// Turns a view, or the whole screen, into a share picture: it draws it, frames it, saves it as "screenshot.jpg",
// flashes the screen, and then shows the picture on a card or shares it at once.
class LMVShareImageLayer : public Listening<Layer> {
 public:
  static LMVShareImageLayer& getInstance();

  // Ignored while a picture is under way. The node and the caller are held weakly: one that has gone ends the capture.
  void show(const NodePtr& node, std::weak_ptr<Node> caller, ShareShotCallback callback, bool framed,
            std::optional<Event<>> event = {}, ShareImageMode mode = kShareView);
  // An existing picture on the card.
  void showCreateView(const std::string& path, std::weak_ptr<Node> caller, ShareShotCallback callback,
                      std::optional<Event<>> event = {});
  void hide();

  bool isShowing() const { return showing_; }
  const std::string& picturePath() const { return path_; }
  const std::shared_ptr<LMVShareImageContent>& card() const { return card_; }

 private:
  bool begin(std::weak_ptr<Node> caller, ShareShotCallback callback, std::optional<Event<>> event, ShareImageMode mode);
  void enterStage();
  void onRender(Node* node, bool framed);
  void onRenderByPath();
  void onRenderAllComplete(std::optional<std::string> path);
  void onDisplayEnd();
  void onCaptureScreenshot();
  void flash(std::function<void()> then);
  bool tellCaller(int moment);
  void addShareMenu();
  void onMenu(int tag);

  bool showing_ = false, saved_ = false, flashEnded_ = false, showCard_ = false;
  std::string path_;
  std::optional<Event<>> event_;
  std::shared_ptr<LMVShareImageContent> card_;
  std::weak_ptr<Node> caller_, node_;
  bool hasNode_ = false;
  ShareShotCallback callback_;
  ShareImageMode mode_ = kShareView;
};

// The panel of share targets that slides up from the bottom.
class LMVSharePanel : public Node {
 public:
  static std::shared_ptr<LMVSharePanel> create(const std::vector<PlatformFunction::SocialPlatform>& targets);
  explicit LMVSharePanel(const std::vector<PlatformFunction::SocialPlatform>& targets);

  const NodePtr& container() const { return container_; }

 private:
  void onPlatformSelected(PlatformFunction::SocialPlatform target) const;

  NodePtr container_;
};

// Shares a link, or a picture of a view, to the target that the player picks on the panel.
class LMVShareLayer : public Listening<Layer> {
 public:
  enum ShareType : int { kNoShare = 0, kContentShare = 1, kCaptureShare = 2 };

  static LMVShareLayer& getInstance();

  void showContentShare(const std::vector<PlatformFunction::SocialPlatform>& targets, std::string event,
                        std::string link = {}, std::string title = {}, std::string text = {});
  // Ignored without a view.
  void showCaptureViewShare(const std::vector<PlatformFunction::SocialPlatform>& targets, const NodePtr& view,
                            std::weak_ptr<Node> caller, ShareShotCallback callback, std::string event);
  // The whole screen, framed, on the card.
  void showScreenshotShare(ShareShotCallback callback, std::string event);
  void hide();
  void clear();
  void onSelectPlatform(PlatformFunction::SocialPlatform target);
  // Hands the saved picture to the platform.
  void onCaptureScreenshot(const std::string& path, PlatformFunction::SocialPlatform target) const;
  void onCaptureScreenshot(const std::string& path);

  std::string getShareUrl() const;
  std::string getShareTitle() const;
  std::string getShareText() const;
  void setContentType(int type) { contentType_ = type; }
  int getContentType() const { return contentType_; }
  bool isShown() const { return shown_; }
  const std::shared_ptr<LMVSharePanel>& panel() const { return panel_; }

 private:
  void doShowShare(ShareType type, const std::vector<PlatformFunction::SocialPlatform>& targets, std::string event,
                   std::string link, std::string title, std::string text);

  ShareType type_ = kNoShare;
  std::string event_, link_, title_, text_;
  PlatformFunction::SocialPlatform target_ = PlatformFunction::kWeChatFriends;
  bool shown_ = false;
  std::shared_ptr<LMVSharePanel> panel_;
  std::weak_ptr<Node> view_, caller_;
  ShareShotCallback callback_;
  int contentType_ = 0;
};

}  // namespace quorvel
