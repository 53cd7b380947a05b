#pragma once

#include <string>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace quorvel {

inline constexpr const char* kDefaultHead = "icon/icon_head_default.png";

struct HeadStyle {
  bool circle = false;
  std::string_view shape = kDefaultHead;  // of a head that is no circle; any other picture is its frame too
  bool noFrame = false;
};

// A player's picture in a frame, which makes it 14 units larger than the face. Anchored at its bottom left corner.
class LMVHead : public Node {
 public:
  static constexpr int kNoFace = -0xFFFF;

  static std::shared_ptr<LMVHead> create(int faceId, const std::string& url, Size faceSize,
                                         const HeadStyle& style = {});
  LMVHead(Size faceSize, const HeadStyle& style);

  // A URL wins over the built-in face.
  void updateFaceId(int faceId, const std::string& url = {});
  void addFace(const NodePtr& face);
  // The scale at which a picture of that size covers the face area.
  float getFitScale(Size picture) const;
  // The last built-in face, or null.
  const std::shared_ptr<Sprite>& getHeadFace() const { return builtInFace_; }

 private:
  Size faceSize_;
  NodePtr faces_;
  std::shared_ptr<Sprite> builtInFace_;
};

// A player's own picture, which shows once it has been fetched. Anchored at its centre.
class LMVAvatar : public Node {
 public:
  static std::shared_ptr<LMVAvatar> create(const std::string& url);
  LMVAvatar();

  void updateImgUrl(const std::string& url);

 private:
  NodePtr picture_;
};

// A name that is cut short with "...". Anchored at its bottom left corner.
class LMVNickname : public Node {
 public:
  static constexpr int kUsualLength = 5;

  static std::shared_ptr<LMVNickname> create(std::string_view name, float fontSize, Colour colour = kWhite);
  explicit LMVNickname(float fontSize);

  // The name may be as wide as that many Chinese characters.
  void update(std::string_view name, int characters = kUsualLength);
  void setNickColor(Colour colour) { label_->setTextColour(colour); }
  const std::string& text() const { return label_->text(); }

 private:
  using Node::update;

  std::shared_ptr<Label> label_;
};

}  // namespace quorvel
