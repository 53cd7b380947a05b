/*
 * Fills the prompts around the earn room: the introduction, the guides that lead there, the offer
 * to share, the daily limit and the move up to another room. Each initContent lays out two lines
 * of text and its buttons, with figures read from the models at that moment. The buttons send
 * events and leave the work to the controllers. The upgrade dialog also works out which room to
 * offer, and its button shows and enters that same offer.
 */
#include "features/activities/earn/earn_dialogs.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/rooms.h"
#include "app/util/node_factories.h"
#include "model/earn_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/share_model.h"
#include "model/user_model.h"
#include "widgets/click.h"
#include "widgets/label_button.h"
#include "widgets/share_request.h"

namespace quorvel {
namespace {

constexpr Colour kStressed{231, 44, 14};
constexpr Colour kRuleSetCaption{120, 55, 15};  // (182, 88, 35) stood at 2.3:1 on the gold button
constexpr float kTextSize = 32;
constexpr float kFirstLine = 283, kSecondLine = 227;
constexpr std::int64_t kUsualEarnLimit = 3000;
constexpr const char* kGame = "Quorvel";

// The most beans the first earn room in the list allows, or the usual limit while the list is
// empty.
std::int64_t earnRoomLimit() {
  const auto rooms = getModel<LMVRoomModel>().getListRoomInfo(PLAYTYPE::kQuorvel, ROOMTYPE::kEarnBean);
  return rooms.empty() ? kUsualEarnLimit : rooms.front().money_max;
}

KKEARNDATA allowance() { return getModel<LMVEarnModel>().getEarnData(); }

}  // namespace

void EarnDialog::initSize() { style_ = promptStyle(447); }

// Sets the parts of a line one after another: each label is anchored on its left, and its width
// moves the start of the next. A stressed part can thus stand in mid-line in its own colour.
void EarnDialog::addLine(std::initializer_list<Part> parts, Point start) {
  for (const Part& part : parts) {
    const auto label = container_->add(dialogText(part.text, kTextSize), {.at = start, .anchor = anchor::kLeft});
    if (part.stressed) label->setTextColour(kStressed);
    start.x += label->width();
  }
}

void LMVEarnIntroduceDialog::initContent() {
  const float x = oriented(90, 61);
  addLine({{"这里是赚豆场，玩的是"}, {kGame, true}}, {x, kFirstLine});
  addLine({{"如果没豆了随时可以来这玩哦！"}}, {x, kSecondLine});
  addButton(kYellowButton, "开始游戏", midX(100), thenClose([] { dispatchEvent(EVT_TABLE_READY); }));
}

void LMVEarnGuideDialog::goToEarnRoom(PromptDialog& dialog) {
  // Without a login the check itself leads there, and the dialog stays.
  if (!getModel<LMVRemoteModel>().checkOnline()) return;
  dispatchEvent(EVT_JOIN_EARN_ROOM);
  // The qualified call runs the base class's close directly and passes over any override in the
  // dialog.
  dialog.LMVBaseDialog::onClose();
}

void LMVEarnGuideDialog::initContent() {
  const float x = oriented(98, 69);
  addLine({{"今日的救济金已经都领完了，前往"}}, {x, kFirstLine});
  addLine({{"赚豆场玩"}, {kGame}, {"，打牌赢豆！"}}, {x, kSecondLine});
  addButton(kYellowButton, "去赚豆场", midX(113), [this] { goToEarnRoom(*this); });
}

void LMVEarnOrShareGuideDialog::initContent() {
  const AwardList reward = getModel<LMVShareModel>().getShareCfgByType(kShareEarnBeans).award;
  const float x = oriented(70, 41);
  // An empty reward list shows as 0 beans, since front() must not be called on it.
  addLine({{fmt::format("您的豆子不足啦，分享一次得{}豆，", reward.empty() ? 0 : reward.front().count)}},
          {x, kFirstLine});
  addLine({{"或去赚豆场玩"}, {kGame}, {"，免费得豆！"}}, {x, kSecondLine});
  addButton(kBlueButton, "去赚豆场", midX(100, -140),
            {"豆不足引导去赚豆场-点击赚豆场", [this] { goToEarnRoom(*this); }})
      ->setTag(1);
  // Sharing leaves the dialog open; NTF_CLOSE_EARNORSHARE_DIALOG closes it.
  addButton(
      kYellowButton, "分享领豆", midX(100, 140),
      {"豆不足引导去赚豆场-点击分享", [] { shareForReward({.type = kShareEarnBeans, .addbean = 0, .awardid = -1}); }})
      ->setTag(2);
}

void LMVEarnOrShareGuideDialog::onEnter() {
  LMVEarnGuideDialog::onEnter();
  addEventListener(NTF_CLOSE_EARNORSHARE_DIALOG, [this] { LMVBaseDialog::onClose(); });
}

void LMVEarnShareDialog::initSize() {
  EarnDialog::initSize();
  // The controller compares this name when a dialog closes, to forget its pointer. The base call
  // comes first because it assigns the whole style and would wipe the name.
  style_.name = kName;
}

void LMVEarnShareDialog::initContent() {
  const KKEARNDATA earn = allowance();
  // Games gained by the next share, taken from the first entry; 3 if the list is empty.
  const int more = earn.list.empty() ? 3 : earn.list.front().games;
  addLine({{fmt::format("您在赚豆场已经玩了{}局，分享一", earn.curGames)}}, {69, kFirstLine});
  addLine({{fmt::format("次，可再玩{}局！", more)}}, {69, kSecondLine});
  // The outcome comes back as EVT_REPORT_EARN_INFO. The controller closes this dialog once the
  // report has gone through, so the button does not.
  addButton(kYellowButton, "分 享", midX(113), [] { shareAppLink(EVT_REPORT_EARN_INFO); });
}

void LMVEarnMaxDialog::initContent() {
  const float x = oriented(98, 69);
  addLine({{fmt::format("您今天在赚豆场进行了{}局游戏，", allowance().curGames)}}, {x, kFirstLine});
  addLine({{"达到今日上限，明天再来吧！"}}, {x, kSecondLine});
  addButton(kYellowButton, "知道了", midX(113), thenClose());
}

// Picks the rule set, then a room in it. At a table it is the rule set being played; elsewhere it
// is the default if nothing is stored, or the second of three or more stored entries. With one or
// two stored there is no rule set, and the offer stays empty.
LMVEarnUpgradeDialog::Offer LMVEarnUpgradeDialog::offer(bool atTable) {
  const std::vector<KKRECOMMEND> stored = getModel<LMVLocalStorageModel>().getUseRecommendType();
  Offer offer;
  if (atTable) {
    offer.playType = appModel->getPlayType();
  } else if (stored.empty()) {
    offer.playType = PLAYTYPE::kQuorvel;
  } else if (stored.size() >= 3) {
    offer.playType = stored[1].playType;
  }
  if (!offer.playType) return offer;
  const auto rooms = getModel<LMVRoomModel>().getListRoomInfo(*offer.playType, ROOMTYPE::kMatched);
  // Without a room of that rule set the button only closes the dialog.
  if (rooms.empty()) return offer;
  const std::int64_t beans = getModel<LMVUserModel>().getMygameInfo().money;
  // Goes from the back and takes the first room whose quick value the player's beans reach. With
  // 1000, 5000 and 20000 in list order, 6000 beans give the 5000 room. Rooms with a quick value of
  // 0 are skipped.
  for (auto room = rooms.rbegin(); room != rooms.rend(); ++room) {
    if (room->quick > 0 && beans >= room->quick) {
      offer.room = *room;
      offer.named = true;
      return offer;
    }
  }
  // With too few beans for all of them, the first room is offered without its name: named stays
  // false, so the button shows only the rule set but still leads there.
  offer.room = rooms.front();
  return offer;
}

// Outside a game it only explains who the earn room is for. At a table it tells the player to
// leave and offers the next room.
void LMVEarnUpgradeDialog::initContent() {
  const std::int64_t limit = earnRoomLimit();
  if (currentScene() != SCENE::kGame) {
    const float x = oriented(76, 47);
    addLine({{fmt::format("赚豆场是给少于{}豆的玩家继续游", limit)}}, {x, kFirstLine});
    addLine({{"戏的地方，玩"}, {kGame, true}, {"打牌赢豆！"}}, {x, kSecondLine});
    addButton(kYellowButton, "知道了", midX(100), thenClose());
    return;
  }
  const float x = oriented(91, 62);
  // "赚豆场" is one word, so it starts the second line whole.
  addLine({{fmt::format("您的豆子超过了{}，不能待在", limit)}}, {x, 282});
  addLine({{"赚豆场", true}, {"了，去其它的场次游戏吧！"}}, {x, kSecondLine});

  const Offer offered = offer(true);
  // Called once for each state of the button, so both carry the same captions and differ only in
  // the grey.
  const auto look = [&](bool pressed) {
    const NodePtr picture = util::GetSpriteFromFile(kYellowButton.picture);
    picture->setGrey(pressed);
    if (offered.room && offered.named) {
      picture->add(styledLabel(kYellowButton.font, offered.room->roomname),
                   {.at = picture->centre() + Point{0, 9}, .scale = 0.82f});
    }
    if (offered.playType) {
      picture->add(util::GetLabel(20, PlayTypeName[*offered.playType], kRuleSetCaption),
                   {.at = picture->centre() - Point{0, 20}});
    }
    return picture;
  };
  // The offer is captured by value because the click comes long after this function has returned.
  const ButtonPtr enter = Button::create({.normal = look(false), .pressed = look(true)}, [this, offered] {
    playClickSound();
    this->enter(offered);
  });
  container_->add(enter, {.at = midX(113), .tag = 1});
}

void LMVEarnUpgradeDialog::enter(const Offer& offer) {
  if (offer.room && offer.playType) dispatchEvent(EVT_ENTER_OFFERED_ROOM, {offer.room->roomid, *offer.playType});
  LMVBaseDialog::onClose();
}

}  // namespace quorvel
