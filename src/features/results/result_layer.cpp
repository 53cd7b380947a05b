/*
 * Supplies what result dialogs share: a scaled container, the row of buttons and the steps around
 * a shared picture. A dialog calls initContainer first, then addMainButton, and addShareButton
 * after that, since the share button takes its place from the main one. For a picture, onShareShot
 * puts a backdrop behind the dialog and hides the buttons, and afterwards undoes both.
 */
#include "features/results/result_layer.h"

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/social.h"
#include "app/util/profile.h"
#include "model/local_storage_model.h"
#include "widgets/hall_buttons.h"
#include "widgets/share_picture.h"

namespace quorvel {
namespace {

constexpr int kBehindAll = -999, kAboveAll = 100;

// The cloth of the table, so that the shared picture does not show what else is on the screen.
NodePtr tableBackdrop() {
  const std::string picture = getModel<LMVLocalStorageModel>().getGameBackSpriteName();
  const auto backdrop = ColourLayer::create(kBlack);
  const auto cloth = backdrop->add(util::GetSpriteFromFile(picture), {.at = backdrop->centre()});
  // Pictures from these two folders are stretched over the whole layer; others keep their size,
  // with black around them where they are smaller.
  const bool builtIn = picture.starts_with("bg/") || picture.starts_with("vertical/");
  if (builtIn) cloth->setSize(backdrop->size());
  return backdrop;
}

}  // namespace

ResultLayer::ResultLayer() : Listening(kBlack.withAlpha(198)) {
  addEventListener(NTF_RESULT_SHARE_BTN_UNSHOW, [this] { setShown({shareButton_}, false); });
}

void ResultLayer::initContainer(Size design) {
  removeAllChildren();
  // These two are optional, so a rebuilt dialog may not make them again and must not hold on to
  // the removed ones.
  shareButton_ = attachedGames_ = nullptr;
  // A design 1280 wide on a width of 720 gets the scale 0.5625; a wider screen never enlarges it.
  container_ = add(Node::create(design),
                   {.at = centre(), .anchor = anchor::kCentre, .scale = std::min(width() / design.width, 1.f)});
}

void ResultLayer::addMainButton(std::string_view caption, Click click, float y) {
  mainButton_ = container_->add(button(kYellowButton, caption, std::move(click)), {.at = {container_->width() / 2, y}});
}

void ResultLayer::addShareButton(Click click, float spread) {
  if (!profile::isShareEnabled()) return;
  // Placed before the main button moves: with the main button at 640 and a spread of 134, this one
  // goes to 506 and the main one to 774.
  shareButton_ = container_->add(button(kBlueButton, "分 享", std::move(click)),
                                 {.at = mainButton_->position() - Point{spread, 0}});
  mainButton_->setX(mainButton_->x() + spread);
}

void ResultLayer::addAttachedGamesEntrance(Point at) {
  if (appModel->getRoomType() != ROOMTYPE::kMatched || !profile::isAttachedGameEnabled()) return;
  attachedGames_ = container_->add(LMVSkeletonAttach::create(), {.at = at, .anchor = anchor::kCentre, .scale = 0.8f});
}

void ResultLayer::sharePicture() {
  // shared_from_this() needs an owning shared pointer, so this must not run in the constructor.
  LMVShareImageLayer::getInstance().show(
      shared_from_this(), weak_from_this(),
      [this](int moment) { onShareShot(moment == kShotBegins ? Shot::kBefore : Shot::kAfter); }, true);
}

void ResultLayer::onShareShot(Shot moment) {
  // Removing the old backdrop first means that two kBefore calls in a row leave just one.
  if (backdrop_) backdrop_->removeFromParent();
  backdrop_ = moment == Shot::kBefore ? add(tableBackdrop(), {.z = kBehindAll}) : nullptr;
  poseForPicture(moment == Shot::kBefore);
}

void ResultLayer::poseForPicture(bool posing) { setShown({mainButton_, shareButton_, attachedGames_}, !posing); }

void ResultLayer::celebrateRestoredStreak() {
  // The toast comes after the one-second fade, and its call captures nothing from the dialog.
  add(ColourLayer::create(kWhite), {.z = kAboveAll})->run(sequence(fadeOut(1), removeSelf(), call([] {
                                                                     toast("延续连胜成功，连胜未中断");
                                                                   })));
}

void ResultLayer::setShown(std::initializer_list<NodePtr> nodes, bool shown) {
  for (const NodePtr& node : nodes) {
    if (node) node->setVisible(shown);
  }
}

}  // namespace quorvel
