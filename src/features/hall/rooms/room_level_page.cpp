/*
 * Lays out a card for each room of the current list and a quick-start button below. The list is
 * read once, and one recommended index taken from it decides both which card shines and which room
 * the button names. Pressing the button sends only a general request, so the room is chosen afresh
 * at that moment.
 */
#include "features/hall/rooms/room_level_page.h"

#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/platform/platform_function.h"
#include "engine/animation/armature.h"
#include "features/hall/rooms/room_level_item.h"
#include "model/lobby.h"
#include "widgets/node_move_anim.h"
#include "widgets/page.h"

namespace quorvel {

namespace {

struct QuickButton {
  const char* picture;
  float captionScale, captionDrop;
  float nameSize, nameY;
  float shineScale, shineSpeed;
};

constexpr QuickButton kLandscapeQuick{"button/btn_quick_start.png", 1, 14, 22, 30, 0.5f, 1.5f};
constexpr QuickButton kPortraitQuick{"vertical/button/btn_quick_start_vertical.png", 1.5f, 12, 32, 40, 0.8f, 1};

// The last open room that the beans reach, or else the first.
int recommendedOf(const std::vector<PKROOM>& rooms) {
  // Index 0 is the fallback and is never tested. An empty list gives -1, so a caller must check
  // for rooms before using the result as an index.
  int index = static_cast<int>(rooms.size()) - 1;
  while (index > 0 && !(rooms[index].open && lobby::beansReach(rooms[index].quick))) --index;
  return index;
}

// "血流字牌" becomes "血流". A name is kept whole if the cut would split a character, or leave next to nothing.
std::string withoutFamily(const std::string& playName) {
  // Chinese characters like these take three bytes each in UTF-8, so the last two make six. "血流字牌"
  // has 12 bytes and is cut at 6; a name under 9 bytes stays whole.
  constexpr std::size_t kFamilyBytes = 6, kCharacterBytes = 3;
  if (playName.size() < kFamilyBytes + kCharacterBytes) return playName;
  const std::size_t cut = playName.size() - kFamilyBytes;
  // Bytes of the form 10xxxxxx continue a character in UTF-8, so a cut in front of one would leave
  // a broken character behind.
  return (playName[cut] & 0xC0) == 0x80 ? playName : playName.substr(0, cut);
}

std::string nameOf(const PKROOM& room) {
  return (isPortraitLayout() ? withoutFamily(room.playname) : room.playname) + "-" + room.roomname;
}

// Two cards stand at x 555 and 865, three at 468, 718 and 968, and four at 285, 507, 729 and 951.
// Other counts use the values for four.
Placement placeInRow(int index, int count) {
  const int start = count == 2 ? 555 : count == 3 ? 468 : 285;
  const int pitch = count == 2 ? 310 : count == 3 ? 250 : 222;
  return {.at = {start + index * pitch, 160}};
}

// More than three cards shrink, to stay clear of the quick-start button.
Placement placeInColumn(int index, int count) {
  constexpr float kPitch = 253, kTop = 1180, kBottom = 290;
  const float x = stage().centre().x;
  if (count == 2) return {.at = {x, 845 - index * 333}, .anchor = anchor::kCentre};
  if (count <= 3) return {.at = {x, 945 - index * kPitch}, .anchor = anchor::kCentre};
  // Shares the height between kTop and kBottom equally. Four cards get a pitch of 890 / 4 = 222.5,
  // so the first is centred at 1068.75 and each is scaled by 222.5 / 243, about 0.92.
  const float pitch = (kTop - kBottom) / count;
  return {.at = {x, kTop - (index + 0.5f) * pitch}, .anchor = anchor::kCentre, .scale = pitch / (kPitch - 10)};
}

void onPressKeyBack() {
  // Returns to the scene before this one, but goes to the hall if that is unknown, the table, or
  // this very page, where the key would otherwise lead nowhere.
  const SCENE last = lobby::lastScene();
  const bool leadsAway = last != SCENE::kNone && last != SCENE::kRoomLevel && last != SCENE::kGame;
  dispatchEvent(EVT_SCENE_CHANGE, leadsAway ? last : SCENE::kHall);
}

}  // namespace

void LMVRoomLevelLayer::initView() {
  PlatformFunction::doReportPageEvent("进入房间列表");
  const std::vector<PKROOM> rooms = lobby::currentRooms();
  const int count = static_cast<int>(rooms.size());
  addPageBackground(*this);
  if (!isPortraitLayout()) {
    add(sprite("room/room_level_woman.png"), {.at = {count == 4 ? 250 : 280, 40}, .anchor = anchor::kBottom});
  }
  const int recommended = recommendedOf(rooms);
  updateRooms(rooms, recommended);
  // The check for an empty list must come before the lookup, because recommended is -1 then.
  initQucikBtn(rooms.empty() ? "" : nameOf(rooms[recommended]), count);
  onBackKey(*this, onPressKeyBack);
}

void LMVRoomLevelLayer::updateRooms(const std::vector<PKROOM>& rooms, int recommended) {
  const int count = static_cast<int>(rooms.size());
  for (int i = 0; i < count; ++i) {
    const NodePtr card = add(makeView<LMVRoomLevelItem>(rooms[i], i == recommended),
                             isPortraitLayout() ? placeInColumn(i, count) : placeInRow(i, count));
    LMVNodeMoveAnim::doAnimShakeX(*card, width(), 0.1f * i);
  }
}

void LMVRoomLevelLayer::initQucikBtn(const std::string& roomName, int roomCount) {
  const QuickButton style = oriented(kLandscapeQuick, kPortraitQuick);
  const NodePtr look = util::GetSpriteFromFile(style.picture);
  const float middle = look->width() / 2;
  look->add(sprite("txt/txt_quick_start.png"),
            {.at = {middle, look->height() - style.captionDrop}, .anchor = anchor::kTop, .scale = style.captionScale});
  look->add(util::GetZyLabel(style.nameSize, roomName, {150, 62, 18}), {.at = {middle, style.nameY}});
  // The button works without the shine, so a null result merely skips the animation.
  if (const auto shine = look->add(Armature::create("bnt_wanfa"), {.at = look->centre(), .scale = style.shineScale})) {
    shine->setSpeed(style.shineSpeed);
    shine->play(0, Armature::Repeat::kLoop);
  }
  // In landscape the button moves left from 826 to 729 when there are four cards, whose row starts
  // further left. In portrait it stays centred.
  add(button(look, [] { dispatchEvent(EVT_QUICK_JOIN_ROOM); }),
      {.at = oriented<Point>({roomCount == 4 ? 729 : 826, 96}, {width() / 2, 212})});
}

}  // namespace quorvel
