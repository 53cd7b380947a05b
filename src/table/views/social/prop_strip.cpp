/*
 * Fills a horizontal strip with one button for each entry of the charm configuration. A button
 * copies the player's stock of its prop when it is built, and that copy decides both its corner
 * mark and what a tap does. A tap reads the two throw options from local storage and then raises
 * the throw, keeps it and offers sharing, or opens the shop.
 */
#include "table/views/social/prop_strip.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "model/local_storage_model.h"
#include "model/props_model.h"
#include "model/share_model.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

constexpr int kPropsPerSuperThrow = 20;

// A reward record of type kShareNone counts as still earnable; any other record needs something to
// spare.
bool canEarnBySharing() {
  const KKSHAREINFO rewards = getModel<LMVShareModel>().getShareCfgByType(kShareExpression);
  return profile::isShareEnabled() && (rewards.type == kShareNone || rewards.spare > 0);
}

// One prop, with how many the player owns and what it does to the target's charm.
class LMVFaceItem : public Button {
 public:
  explicit LMVFaceItem(const CharmConfig& prop) : owned_(getModel<LMVPropsModel>().getPropInfo(prop.propId)) {
    // The id is taken from the configuration, so the award lookup and the events name this prop
    // whatever id the stock record came with.
    owned_.propId = prop.propId;
    const NodePtr plate = util::GetSpriteFromFile("bg/bg_inter_prop.png");
    const float middle = plate->width() / 2;
    plate->add(sprite(config::getPropIcon(prop.propId)), {.at = plate->centre() + Point{0, 19}, .scale = 0.5f});
    plate->add(sprite("icon/icon_charm.png"), {.at = {middle - 3, 21}, .anchor = anchor::kRight, .scale = 0.7f});
    // The format prints the sign for gains too: 5 becomes "+5" and -5 stays "-5".
    plate->add(util::GetZyLabel(28, fmt::format("{:+}", prop.change), kDialogOrange),
               {.at = {middle + 5, 21}, .anchor = anchor::kLeft});
    addCount(*plate);
    plate->setCascading(true);
    setLooks({.normal = plate});
    setOnClick([this] { clickFace(); });
  }

 private:
  // The mark tells whether any are owned, not whether they suffice. With 3 owned and ten throws
  // chosen it shows 3, yet the tap goes on to sharing or the shop.
  void addCount(Node& plate) const {
    const Placement corner{.at = {5, 95}, .anchor = anchor::kLeft};
    if (owned_.count > 0 || canEarnBySharing()) {
      plate.add(styledLabel("fonts/fnt_lmv_27.fnt", owned_.count > 0 ? std::to_string(owned_.count) : "免费"), corner);
    } else {
      plate.add(sprite("icon/icon_buy.png"), corner);
    }
  }

  // What the server calls the prop among the rewards for sharing.
  int getAwardId() const {
    switch (owned_.propId) {
      case kPropBrick:
        return 2;
      case kPropEgg:
        return 3;
      case kPropArrow:
        return 4;
      default:
        return 1;
    }
  }

  void clickFace() const {
    playClickSound();
    auto& storage = getModel<LMVLocalStorageModel>();
    const bool ten = storage.getIsTenSend(), super = storage.getIsSuperExp();
    const int throws = ten ? 10 : 1;
    // The price is 1 for a plain throw, 10 for ten, 20 for a super one and 10 * 20 = 200 for ten
    // super ones.
    if (owned_.count >= throws * (super ? kPropsPerSuperThrow : 1)) {
      dispatchEvent(NTF_SEND_INTERACTION, Interaction{owned_.propId, throws, super});
    } else if (canEarnBySharing()) {
      // The item does not know whose card it is on, so the target comes from the share model and
      // is passed on with the chosen throw.
      const UserId target = getModel<LMVShareModel>().getExpChatInfo().toUser;
      dispatchEvent(EVT_KEEP_EXPRESSION_THROW, {target, owned_.propId, throws, super, ten, owned_});
      dispatchEvent(NTF_SHOW_SHARE_EXP_DIALOG, getAwardId());
    } else {
      dispatchEvent(EVT_QUICK_SHOP, owned_.propId);
    }
    // This stays last: the card that holds the strip removes itself on this event, so nothing of
    // this item should be used afterwards.
    dispatchEvent(NTF_EXP_CLOSE_USER_INFO);
  }

  KKPROPINFO owned_;
};

}  // namespace

LMVScrollInterActionDialog::LMVScrollInterActionDialog()
    : ScrollView({oriented(590, 436), 120}, ScrollAxis::kHorizontal) {
  constexpr float kGap = 15;
  float x = oriented(20.f, 0.f);
  for (const CharmConfig& prop : config::getCharmConfig()) {
    const auto item =
        content()->add(std::make_shared<LMVFaceItem>(prop), {.at = {x, height() / 2}, .anchor = anchor::kLeft});
    x += item->width() + kGap;
  }
  // The loop leaves one gap too many. Three items of 100 from x = 20 end with x = 365, so the
  // content is 350 wide.
  setContentSize({x - kGap, height()});
}

}  // namespace quorvel
