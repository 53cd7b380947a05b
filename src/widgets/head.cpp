/*
 * Draws a player's picture and name. LMVHead stacks a frame, a clipping mask, a default face and,
 * on top, a container for the current face, so the default shows through while that container is
 * empty. For a URL it puts an LMVAvatar there, which has a background of its own and fetches the
 * picture into a child node. LMVNickname cuts a name to a width and takes on the size of the
 * resulting label.
 */
#include "widgets/head.h"

#include <algorithm>

#include "app/util/faces.h"
#include "app/util/node_factories.h"
#include "engine/scene/shapes.h"
#include "net/web/image_loader.h"

namespace quorvel {
namespace {

constexpr float kBorder = 7;
constexpr float kMaskThreshold = 0.35f;

NodePtr stretched(std::string_view picture, Size size) {
  const NodePtr node = util::GetSpriteFromFile(picture);
  node->setSize(size);
  return node;
}

NodePtr makeFrame(const HeadStyle& style, Size size) {
  if (style.circle) return stretched("bg/bg_hall_head.png", size);
  // A custom shape serves as its own frame; the default shape has a separate frame picture.
  return util::GetScale9Sprite(style.shape == kDefaultHead ? "bg/bg_head_frame.png" : style.shape, size, {});
}

NodePtr makeMask(const HeadStyle& style, Size size) {
  if (style.circle) return stretched("bg/bg_head_stencil.png", size);
  return util::GetScale9Sprite(style.shape, size, {});
}

}  // namespace

std::shared_ptr<LMVHead> LMVHead::create(int faceId, const std::string& url, Size faceSize, const HeadStyle& style) {
  const auto head = std::make_shared<LMVHead>(faceSize, style);
  head->updateFaceId(faceId, url);
  return head;
}

LMVHead::LMVHead(Size faceSize, const HeadStyle& style) : faceSize_(faceSize) {
  // Comes first because centre() depends on the size: a face of 100 by 100 makes a head of 114 by
  // 114.
  setSize({faceSize.width + 2 * kBorder, faceSize.height + 2 * kBorder});
  if (!style.noFrame) add(makeFrame(style, size()), {.at = centre()});

  const auto clip =
      add(Clip::create(makeMask(style, faceSize), kMaskThreshold), {.at = centre() + Point{0, style.circle ? 1 : 0}});
  const auto defaultFace = util::GetSpriteFromFile(style.circle ? kDefaultHead : style.shape);
  clip->add(defaultFace, {.scale = getFitScale(defaultFace->size())});
  // Kept apart from the default face, so that updateFaceId() can empty it without removing the
  // default.
  faces_ = clip->add(Node::create());
  setCascading(true);
}

void LMVHead::updateFaceId(int faceId, const std::string& url) {
  faces_->removeAllChildren();
  if (!url.empty()) {
    // The avatar has the size of its background from the start, so addFace() can scale it before
    // the picture has arrived.
    addFace(LMVAvatar::create(url));
  } else if (faceId != kNoFace) {
    // Only this branch sets builtInFace_. After a change to a URL, getHeadFace() still returns the
    // earlier sprite, though it is no longer in the head.
    builtInFace_ = util::GetSpriteFromFile(config::getFaceFilename(faceId));
    addFace(builtInFace_);
  }
}

void LMVHead::addFace(const NodePtr& face) { faces_->add(face, {.scale = getFitScale(face->size())}); }

float LMVHead::getFitScale(Size picture) const {
  // Prevents a division by zero; such a picture keeps its own scale.
  if (faceSize_.empty() || picture.empty()) return 1;
  // The larger ratio covers the face area and the mask cuts off the rest. For a face of 100 by 100
  // and a picture of 200 by 100 the ratios are 0.535 and 1.07, so it is drawn 214 by 107.
  return std::max((faceSize_.width + kBorder) / picture.width, (faceSize_.height + kBorder) / picture.height);
}

std::shared_ptr<LMVAvatar> LMVAvatar::create(const std::string& url) {
  const auto avatar = std::make_shared<LMVAvatar>();
  avatar->updateImgUrl(url);
  return avatar;
}

LMVAvatar::LMVAvatar() {
  const auto background = util::GetSpriteFromFile("bg/bg_avatar.png");
  setSize(background->size());
  setAnchor(anchor::kCentre);
  add(background, {.at = centre()});
  picture_ = add(Node::create(), {.at = centre()});
  setCascading(true);
}

void LMVAvatar::updateImgUrl(const std::string& url) {
  // An empty URL keeps the picture that is there.
  if (url.empty()) return;
  // An earlier picture that is still on its way must not land on top of this one.
  ImageLoader::getInstance()->cancel(picture_.get());
  picture_->removeAllChildren();
  ImageLoader::getInstance()->loadImage(picture_, url, {.size = {300, 300}, .fallback = true});
}

std::shared_ptr<LMVNickname> LMVNickname::create(std::string_view name, float fontSize, Colour colour) {
  const auto nickname = std::make_shared<LMVNickname>(fontSize);
  nickname->setNickColor(colour);
  nickname->update(name);
  return nickname;
}

LMVNickname::LMVNickname(float fontSize) {
  label_ = add(util::GetZyLabel(fontSize, ""), {.anchor = anchor::kBottomLeft});
  setCascading(true);
}

void LMVNickname::update(std::string_view name, int characters) {
  const float fontSize = label_->style().size;
  // The limit is a width, not a count: at font size 30 and 5 characters it is 150 units, so narrow
  // letters fit in greater number.
  label_->setText(util::getCutStringByLength(name, fontSize, fontSize * static_cast<float>(characters)));
  // The node has no size of its own, so it must follow the label after each change of text.
  setSize(label_->size());
}

}  // namespace quorvel
