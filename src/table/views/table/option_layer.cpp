/*
 * Lays out a button for each option on offer and turns a press into the matching request event.
 * The list given to update() is kept, because positions are worked out from its size and a screen
 * change builds the buttons again from it. The hu button also asks the rules what the card in play
 * would win, from the room's rules, the hand and the state of the stock. A press is handled
 * without touching the list.
 */
#include "table/views/table/option_layer.h"

#include "app/core/app_model.h"
#include "app/core/menu_id.h"
#include "app/events/app.h"
#include "app/events/table.h"
#include "model/friend_model.h"
#include "model/game_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/user_model.h"
#include "rules/ting.h"
#include "widgets/label_button.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

struct OptionButton {
  OPTION option;
  const char* landscape;
  const char* portrait;
  Event<> request;
};
// One row ties an option to both pictures and to the event that its button sends. An option
// without a row has no picture, and a press on it sends no request.
constexpr OptionButton kButtons[]{
    {OPTION::kPass, "button/btn_pass.png", "vertical/button/btn_pass_vertical.png", EVT_OPTION_PASS},
    {OPTION::kEat, "button/btn_eat.png", "vertical/button/btn_eat_vertical.png", EVT_OPTION_EAT},
    {OPTION::kPeng, "button/btn_peng.png", "vertical/button/btn_peng_vertical.png", EVT_OPTION_PENG},
    {OPTION::kHu, "button/btn_hu.png", "vertical/button/btn_hu_vertical.png", EVT_OPTION_HU},
    {OPTION::kSleek, "button/btn_liu.png", "vertical/button/btn_liu_vertical.png", EVT_OPTION_SLEEK},
};

const OptionButton* find(OPTION option) {
  const auto found = std::ranges::find(kButtons, option, &OptionButton::option);
  return found == std::end(kButtons) ? nullptr : found;
}

// A friend room replaces the play type's own settings with the patterns held in the friend model,
// and Chenzhou adds the self-draw pattern to them. Other rooms keep what RuleInfo yields for the
// play type.
KKRULECONFIGE tableRules() {
  RuleInfo rules(appModel->getPlayType());
  if (appModel->getRoomType() == ROOMTYPE::kFriend) {
    KKRULECONFIGE chosen{.configValue = 1, .configValue3 = -1, .patterns = getModel<LMVFriendModel>().getMTInfo()};
    if (appModel->getPlayType() == PLAYTYPE::kChenzhou) chosen.patterns.push_back({65, 2, "自摸", kPatternMultiple});
    rules.setRuleInfo(chosen);
  }
  return rules.getRuleInfo();
}

// Describes how the card came into play. If 19 cards were left after the deal and 19 are left now,
// the stock is whole: the player's own draw counts as kHeavenly and anything else as kEarthly.
// With 18 left the result is kOrdinary, and with 0 seaBottom is set. A card drawn by another
// player sets neither selfDraw nor byDiscard.
KKATTACHTINGINFO situation() {
  const auto& game = getModel<LMVGameModel>();
  const bool drawnByMe = game.getTurnMe() && game.getCurIsDraw();
  const bool stockIsWhole = game.getLeftCardNum() == getModel<LMVRoomModel>().getCurrentRoomStockAfterDeal();
  const KKResultType atOnce = drawnByMe ? KKResultType::kHeavenly : KKResultType::kEarthly;
  return {.detailed = true,
          .seaBottom = game.getLeftCardNum() == 0,
          .resultType = stockIsWhole ? atOnce : KKResultType::kOrdinary,
          .selfDraw = drawnByMe,
          .byDiscard = !game.getTurnMe() && !game.getCurIsDraw(),
          .tiAtDeal = game.getBrightTi(),
          .firstDraw = stockIsWhole,
          .userId = static_cast<std::int64_t>(game.getFirstUserId()),
          .otherUserId = static_cast<std::int64_t>(getModel<LMVUserModel>().getMyUserId())};
}

// What the card in play would win.
TingMap getTingData() {
  const auto& game = getModel<LMVGameModel>();
  // An id of -1 means that no card is in play, so there is nothing to judge.
  if (game.getCurCardId() == -1) return {};
  // After a ti or a wei the card is in the hand already, so the hand from before it is judged.
  const ACTIONTYPE last = game.getActionType();
  const bool taken = last == ACTIONTYPE::kTi || last == ACTIONTYPE::kWei || last == ACTIONTYPE::kChouWei;
  const KKATTACHTINGINFO info = situation();
  CardIds nearWins;
  return TingUtil::getAllTingCards({game.getCurCardId()}, taken ? game.getTingPreHandCards() : game.getTingHandCards(),
                                   taken ? game.getTingPreEnterCards() : game.getTingEnterCards(), tableRules(),
                                   nearWins, appModel->getPlayType(), info, info.selfDraw, true);
}

int winningMultiple() {
  const int multiple = getTingData()[getModel<LMVGameModel>().getCurCardId()].multiple;
  const int most = getModel<LMVRoomModel>().getCurrentRoomInfo().max_mult;
  // A limit of 0 or less means no limit. A multiple of 12 becomes 10 under a limit of 10 and stays
  // 12 under a limit of 0.
  return most > 0 ? std::min(multiple, most) : multiple;
}

}  // namespace

std::string LMVOptionLayer::getOptionResBg(OPTION option) {
  const OptionButton* row = find(option);
  return row ? oriented(row->landscape, row->portrait) : "";
}

void LMVOptionLayer::clear() {
  removeAllChildren();
  options_.clear();
}

bool LMVOptionLayer::offers(OPTION option) const { return std::ranges::count(options_, option) > 0; }

// The list is taken by value because screenChangeUpdate() passes options_ itself, which clear()
// empties before the new list is stored.
void LMVOptionLayer::update(std::vector<OPTION> options) {
  clear();
  options_ = std::move(options);
  // The hint says that passing lets the wild card go into the hand, so it needs both choices on
  // offer and that card in play.
  if (offers(OPTION::kHu) && offers(OPTION::kPass) && getModel<LMVGameModel>().getCurCardId() == kWildCard) {
    dispatchEvent(NTF_SHOW_GAMETIPS, std::string("点击过，王霸可以进手里哦"));
  }
  for (int index = 0; index < std::ssize(options_); ++index) {
    const OPTION option = options_[index];
    add(option == OPTION::kHu ? huButton()
                              : button(getOptionResBg(option), Click::silent([option] { onOptionClick(option); })),
        {.at = positionOf(index), .tag = static_cast<int>(option)});
  }
}

Point LMVOptionLayer::positionOf(int index) const {
  const int count = static_cast<int>(options_.size());
  if (isPortraitLayout()) return {stage().size().width - 95 - 128 * (count - 1 - index), 580};
  // The row is centred. Three buttons lie at -140, 0 and 140 from the centre, four at -180, -60,
  // 60 and 180, and two at -80 and 80. In portrait the row is counted from the right instead, with
  // the last button 95 from the edge.
  const int step = count == 3 ? 140 : count == 4 ? 120 : 160;
  return stage().centre() + Point{step * index - step * (count - 1) / 2, 30};
}

NodePtr LMVOptionLayer::huButton() const {
  const Click click = Click::silent([] { onOptionClick(OPTION::kHu); });
  const int multiple = winningMultiple();
  // With no multiple to show, the button gets another picture and no label.
  if (multiple < 1) {
    return button(oriented("button/btn_old_hu.png", "vertical/button/btn_old_hu_vertical.png"), click, kTouchMargin);
  }
  const ButtonPtr hu = button(getOptionResBg(OPTION::kHu), click);
  const bool countsHuXi = appModel->getPlayType() == PLAYTYPE::kXiangxiang;
  const std::string worth = countsHuXi ? fmt::format("{}息", multiple) : fmt::format("{}倍", multiple);
  hu->add(util::GetZyLabel(oriented(22, 25), worth), {.at = {hu->width() / 2, oriented(30, 33)}});
  return hu;
}

void LMVOptionLayer::onOptionClick(OPTION option) {
  // While the table plays by itself, a press does not send the option's request. It notes the
  // option and asks for automatic play to end.
  if (getModel<LMVGameModel>().getAuto()) {
    dispatchEvent(EVT_NOTE_PRESSED_OPTION, KKNOAUTOBYOPTION{true, static_cast<int>(option)});
    playClickSound();
    return dispatchEvent(NTF_MENU_CLICK, MENU::kCancelTrusteeship);
  }
  dispatchEvent(EVT_NOTE_PRESSED_OPTION, KKNOAUTOBYOPTION{});
  // The click sound comes after this check, so a press that is dropped offline stays silent. That
  // is why the buttons are made with silent clicks.
  if (appModel->getRoomType() == ROOMTYPE::kMatched && !getModel<LMVRemoteModel>().checkOnline()) return;
  playClickSound();
  if (const OptionButton* row = find(option)) dispatchEvent(row->request);
  dispatchEvent(NTF_MENUSHRINDHIDE);
}

}  // namespace quorvel
