/*
 * Draws one room as a card that can be pressed. The constructor chooses the pictures by the room's
 * level and hangs every part on face_, which finally becomes the look of a button. The face and
 * the node's size must be set before the parts are added, since these attach to the one and
 * measure by the other. Positions come from a landscape or a portrait layout. A press enters an
 * open room or says that it is closed, and is reported either way.
 */
#include "features/hall/rooms/room_level_item.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/util/number_text.h"
#include "engine/animation/armature.h"
#include "engine/scene/shapes.h"
#include "features/hall/rooms/room_controller.h"

namespace quorvel {

namespace {

struct Level {
  const char* name;
  Colour onlineColour;
};

// Indexed by level minus one. The length also sets the highest level that gets a card, so a new
// entry needs pictures for its level too.
constexpr Level kLevels[] = {
    {"新手场", {21, 115, 142}}, {"初级场", {173, 126, 37}}, {"进阶场", {20, 110, 14}}, {"高手场", {173, 126, 37}}};

// Each {} in a name is the level.
struct Layout {
  const char *picture, *title, *limitsIcon, *onlineIcon;
  Point titleAt, limitsAt, onlineAt, capAt, closedAt, shineAt;
  float textSize, limitsWidth, shineSpeed;
};

constexpr Layout kLandscape{.picture = "room/room_level_bg{}.png",
                            .title = "room/room_level_title{}.png",
                            .limitsIcon = "room/room_level_icon{}.png",
                            .onlineIcon = "room/room_level_person{}.png",
                            .titleAt = {108, 327},
                            .limitsAt = {46, 96},
                            .onlineAt = {108, 48},
                            .capAt = {9, 378},
                            .closedAt = {170, 393},
                            .shineAt = {108, -30},
                            .textSize = 24,
                            .limitsWidth = 126,
                            .shineSpeed = 1.5f};
constexpr Layout kPortrait{.picture = "vertical/room/room_level_bg{}_vertiacl.png",
                           .title = "vertical/room/room_level_title{}_vertical.png",
                           .limitsIcon = "vertical/room/room_level_icon_vertical.png",
                           .onlineIcon = "vertical/room/room_level_person_vertical.png",
                           .titleAt = {417, 150},
                           .limitsAt = {280, 54},
                           .onlineAt = {530, 54},
                           .capAt = {9, 210},
                           .closedAt = {566, 226},
                           .shineAt = {110, -30},
                           .textSize = 28,
                           .limitsWidth = 160,
                           .shineSpeed = 1};
const Layout& layout() { return isPortraitLayout() ? kPortrait : kLandscape; }

constexpr Colour kClosedTint{166, 166, 166};
constexpr float kShinePause = 4;

// A pattern without {} comes back unchanged, because fmt ignores surplus arguments. The portrait
// icons, which are the same for every level, rely on that.
std::string ofLevel(const char* pattern, int level) { return fmt::format(fmt::runtime(pattern), level); }

// If the amounts read 1000 and 5000, the result is "1000-5000", or "1000准入" for a room without a
// maximum.
std::string entryLimits(const PKROOM& room) {
  const std::string least = config::getCalculateBasicScore(room.money_min);
  return room.money_max == PKROOM::kNoMaximum ? least + "准入"
                                              : least + "-" + config::getCalculateBasicScore(room.money_max);
}

}  // namespace

LMVRoomLevelItem::LMVRoomLevelItem(PKROOM room, bool recommended) : room_(std::move(room)) {
  // Leaves face_ null and adds no button, so neither the parts nor onClick can index kLevels out
  // of range. With four entries, levels 0 and 5 both stop here.
  if (room_.level < 1 || room_.level > std::ssize(kLevels)) return;
  const std::string picture = ofLevel(layout().picture, room_.level);
  face_ = util::GetSpriteFromFile(picture);
  setSize(face_->size());
  face_->add(sprite(ofLevel(layout().title, room_.level)), {.at = layout().titleAt});
  addStake();
  addEntryLimits();
  addOnlineCount();
  if (recommended) addShine(picture);
  if (room_.max_mult > 0) addStakeCap();
  addButton();
}

void LMVRoomLevelItem::addStakeCap() {
  const auto words = util::GetZyLabel(20, fmt::format("封顶：{}倍", config::getCalculateMoney(room_.max_mult)));
  // The plate stretches with its words, leaving 28 units over: words 80 wide get a plate of 108.
  const NodePtr mark = face_->add(util::GetScale9Sprite(ofLevel("room/room_maxmult_mark{}.png", room_.level),
                                                        {words->width() + 28, 34}, {16, 16, 1, 1}),
                                  {.at = layout().capAt, .anchor = anchor::kLeft, .scale = oriented(0.9f, 1.f)});
  mark->add(words, {.at = mark->centre()});
}

void LMVRoomLevelItem::addStake() {
  const std::string stake = std::to_string(room_.base);
  if (isPortraitLayout()) {
    // The level is shifted by 3 to pick the font: level 1 takes fnt_lmv_34 and level 4 takes
    // fnt_lmv_37.
    const std::string font = ofLevel("fonts/fnt_lmv_3{}.fnt", room_.level + 3);
    face_->add(styledLabel(font, "底分"), {.at = {137, 138}, .scale = 0.75f});
    face_->add(styledLabel(font, stake), {.at = {137, 90}});
  } else {
    face_->add(sprite("room/room_level_score_txt.png"), {.at = {width() / 2, 241}});
    face_->add(styledLabel("fonts/fnt_lmv_6.fnt", stake), {.at = {width() / 2, 195}});
  }
}

void LMVRoomLevelItem::addEntryLimits() {
  const Layout& at = layout();
  const NodePtr icon = face_->add(util::GetSpriteFromFile(ofLevel(at.limitsIcon, room_.level)), {.at = at.limitsAt});
  const NodePtr words = face_->add(util::GetZyLabel(at.textSize, entryLimits(room_)),
                                   {.at = at.limitsAt + Point{icon->width() / 2 + 3, 0}, .anchor = anchor::kLeft});
  // Squeezes long limits into the space and never stretches short ones. In landscape, words 168
  // wide get a scale of 126 / 168 = 0.75. The left anchor keeps them next to the icon.
  words->setScaleX(std::min(1.f, at.limitsWidth / words->width()));
}

void LMVRoomLevelItem::addOnlineCount() {
  const Layout& at = layout();
  const NodePtr icon = util::GetSpriteFromFile(ofLevel(at.onlineIcon, room_.level));
  const NodePtr count = util::GetZyLabel(at.textSize, config::getCalculateBasicScore(room_.onlinenum),
                                         oriented(kLevels[room_.level - 1].onlineColour, kWhite));
  // Centres icon and count as one group with a gap of 5. An icon of 20 and a count of 55 make 80,
  // so in landscape the group runs from 68 to 148 around 108.
  const Point half{(icon->width() + 5 + count->width()) / 2, 0};
  face_->add(icon, {.at = at.onlineAt - half, .anchor = anchor::kLeft});
  face_->add(count, {.at = at.onlineAt + half, .anchor = anchor::kRight});
}

void LMVRoomLevelItem::addShine(const std::string& picture) {
  const auto shine = Armature::create("action/roomSelect/Ani_hall_shine.ExportJson");
  // The shine is only decoration, so the card does without it if the animation cannot be created.
  if (!shine) return;
  // A second copy of the card's picture serves as the stencil, which keeps the light inside the
  // card's outline.
  const NodePtr clip = face_->add(Clip::create(util::GetSpriteFromFile(picture), 0.35f), {.at = centre()});
  // shineAt is measured from the card's corner but the clip sits at its centre, so the centre is
  // taken off again.
  clip->add(shine, {.at = layout().shineAt - centre()});
  shine->setSpeed(layout().shineSpeed);
  // Holds a plain pointer because the action runs on the shine itself; a shared one would make the
  // shine keep itself alive.
  const auto onLightShow = [armature = shine.get()] { armature->play(0, Armature::Repeat::kOnce); };
  // The call returns at once, so the pause counts from the start of a sweep, not from its end.
  shine->run(forever(sequence(call(onLightShow), delay(kShinePause))));
}

void LMVRoomLevelItem::addButton() {
  const ButtonPtr card = add(button(face_, [this] { onClick(); }), {.at = centre()});
  if (room_.open) return card->setPressedScale(0.95f);
  face_->add(sprite("room/room_level_close.png"), {.at = layout().closedAt, .anchor = anchor::kTop});
  // A closed card stays pressable so that it can explain itself, but it uses the same look for
  // both states.
  card->setLooks({.normal = face_, .pressed = face_});
  face_->setColour(kClosedTint);
}

void LMVRoomLevelItem::onClick() const {
  room_.open ? enterRoom(room_.roomid) : toast("本场次暂未开放", 1);
  reportClick(
      fmt::format("场次选择界面-点击{}{}", PlayTypeName[appModel->getPlayType()], kLevels[room_.level - 1].name));
}

}  // namespace quorvel
