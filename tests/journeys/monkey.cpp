/*
 * Drives the app with random but seeded gestures, one for each call of step(), which draws from a
 * weighted table whose weights depend on the mood. Gestures pick their targets among the nodes
 * that no modal layer covers and act through the player, the card player, the mishaps or the
 * stage's input. A held finger is the state that carries over from one gesture to the next:
 * fingerIsDown_ records it, and gestures that need a free finger call liftFinger() first.
 */
#include "journeys/monkey.h"

#include <algorithm>
#include <array>

#include "app/util/modal_layer.h"
#include "engine/base/log.h"
#include "engine/controls/button.h"
#include "engine/controls/edit_box.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"

namespace quorvel {
namespace {

const std::vector<std::string> kTurnButtons{"button/btn_hall_screen_change.png",
                                            "vertical/button/btn_screen_change.png",
                                            "vertical/button/btn_screen_change_vertical.png"};
// "查看战绩" ends a series, whose totals then lead on.
const std::vector<std::string> kWaysOn{"开始游戏",
                                       "准 备",
                                       "继续游戏",
                                       "查看战绩",
                                       "打 坨",
                                       "不打坨",
                                       "换三张",
                                       "取消托管",
                                       "同 意",
                                       "继 续",
                                       "button/btn_close_auto_hupai.png"};
// Compared whole with nameOf(), so the spaces inside the words count. "同 意" stands in kWaysOn too,
// so both play() and seekTheExit() may tap it.
const std::vector<std::string> kWaysOut{"back",
                                        "close",
                                        "离开房间",
                                        "离开",
                                        "继续退出",
                                        "逃跑离开",
                                        "确  认",
                                        "解 散",
                                        "同 意",
                                        "返 回",
                                        "button/btn_txt_out.png",
                                        "button/btn_txt_dissolve.png"};
// A dialog that was opened over the table, in front of its ways on, is closed once nothing else is left to play.
const std::vector<std::string> kDialogCloses{"close"};
const std::vector<std::string> kFoldHandles{"button/btn_shrink.png", "vertical/button/btn_shrink_vertical.png"};

// Awkward input on purpose: format specifiers, markup and quotes, a line break, a UTF-8 sequence
// cut off after two of its three bytes, and a text of 300 letters.
const std::string kTexts[]{"7", "123456", "胡了", " ", "%s{}%n", "<b>'\"\\", "🀄\n", "\xE8\x83", std::string(300, 'w')};
constexpr EditKey kKeys[]{EditKey::kBackspace, EditKey::kDelete, EditKey::kLeft,  EditKey::kRight,
                          EditKey::kHome,      EditKey::kEnd,    EditKey::kReturn};
// Repeated entries weigh the draw: 0.1 and 0.3 fill two of the seven places each.
constexpr float kPauses[]{0.1f, 0.1f, 0.3f, 0.3f, 0.5f, 1, 2};
constexpr float kAbsences[]{0.1f, 1, 5, 25, 90};

// A button that takes no touches at the moment doesn't count, while an edit box does in any state.
bool isControl(const NodePtr& node) {
  const auto* button = dynamic_cast<const Button*>(node.get());
  return button ? button->takesTouches() : dynamic_cast<const EditBox*>(node.get()) != nullptr;
}

// Only the centre matters, since that is where taps land; a node may stick out over the edge.
bool isOnScreen(const NodePtr& node) { return Rect({}, stage().size()).contains(centreOf(*node)); }

// Lets one list of names mix label texts, picture paths and plain node names.
std::string_view nameOf(const Node& node) {
  if (const auto* words = dynamic_cast<const Label*>(&node)) return words->text();
  if (const auto* picture = dynamic_cast<const Sprite*>(&node)) return picture->picture();
  return node.name();
}

// Tells a control from the others, also after its view has been built anew.
std::string signatureOf(const Node& node) {
  // Built from what is shown, not from the node's address, so lookalike controls share one
  // signature, and a control whose text changes counts as a new one.
  std::string signature(nameOf(node));
  for (const NodePtr& child : node.children()) signature += signatureOf(*child);
  return signature;
}

}  // namespace

struct Monkey::Gesture {
  const char* name;
  void (Monkey::*make)();
  // Each column must add up to 1000, or the draw in step() could run past the end of the table. A
  // new gesture has to take its share from others in the same column.
  std::array<int, 3> perMille;  // by mood
};

// clang-format off
const Monkey::Gesture Monkey::kGestures[]{
    {"tap a control",       &Monkey::tapControl,     {440,   4, 200}},
    {"tap twice",           &Monkey::tapTwice,       { 50,   0,   0}},
    {"tap a picture",       &Monkey::tapPicture,     { 80,   2,  20}},
    {"tap anywhere",        &Monkey::tapAnywhere,    { 40,   5,  20}},
    {"drag",                &Monkey::drag,           { 60,   0,   0}},
    {"hold down",           &Monkey::holdDown,       { 30,  20,   0}},
    {"turn the wheel",      &Monkey::turnWheel,      { 10,   0,   0}},
    {"type",                &Monkey::type,           { 20,   0,   0}},
    {"back",                &Monkey::back,           { 40,   1, 150}},
    {"rotate",              &Monkey::rotate,         { 15,  10,   0}},
    {"leave for a while",   &Monkey::leaveForAWhile, { 12,   4,   0}},
    {"lose the connection", &Monkey::loseConnection, {  3,   1,   0}},
    {"idle",                &Monkey::idle,           {120, 100, 150}},
    {"play",                &Monkey::play,           { 80, 703, 160}},
    {"fidget",              &Monkey::fidget,         {  0, 150,   0}},
    {"seek the exit",       &Monkey::seekTheExit,    {  0,   0, 300}},
};
// clang-format on

Monkey::Monkey(Player& player, unsigned seed, Mishaps mishaps)
    : player_(player), mishaps_(std::move(mishaps)), random_(seed) {
  // The card player draws its own random numbers, so it needs the seed as well for a run to be
  // repeatable.
  cardPlayer_.setSeed(seed);
}

void Monkey::step(Mood mood) {
  const Gesture* gesture = kGestures;
  // Takes each weight off the lot until it drops below zero. In the first mood a lot of 460 leaves
  // 20 after "tap a control" (440), then -30 after "tap twice" (50), so that one is made. A weight
  // of 0 can never be chosen, as it leaves the lot unchanged.
  for (int lot = below(1000); (lot -= gesture->perMille[static_cast<int>(mood)]) >= 0;) ++gesture;
  logInfo("Monkey, step {}: {}", ++steps_, gesture->name);
  (this->*gesture->make)();
}

void Monkey::tapControl() { tapAt(anyControl()); }
void Monkey::tapPicture() { tapAt(anyPicture()); }
void Monkey::tapAnywhere() { tapAt(anywhere()); }

// Both within one frame, before a reply or a closing animation has had any time.
void Monkey::tapTwice() {
  // The first tap goes straight to the input, past tapAt(), so a held finger has to be lifted
  // here.
  liftFinger();
  const Point first = anyControl(), second = oneIn(2) ? first : anyControl();
  stage().input().touchBegan(first);
  stage().input().touchEnded(first);
  tapAt(second);
}

void Monkey::drag() {
  holdDown();
  player_.moveTo(anywhere(), anyOf(kPauses));
  liftFinger();
}

// The finger stays down through whatever comes next, until it is needed again.
void Monkey::holdDown() {
  liftFinger();
  const CardIds cards = cardPlayer_.cards();
  // Prefers a card in two of three cases, if there are any.
  player_.press(!cards.empty() && !oneIn(3) ? cardPlayer_.placeOf(anyOf(cards)) : anyPicture());
  fingerIsDown_ = true;
  if (oneIn(2)) player_.moveTo(anywhere());
}

void Monkey::turnWheel() {
  const Point at = anyPicture();
  // Subtracts before the cast, giving whole turns from -10 to 10, zero included.
  stage().input().wheel(at, static_cast<float>(below(21) - 10));
}

void Monkey::type() {
  // The tap need not bring the focus, for instance when a dialog covers the box, so the focus is
  // asked for again before typing.
  if (const auto box = player_.find<EditBox>(); box && !stage().input().focus()) tapAt(centreOf(*box));
  if (stage().input().focus()) player_.type(anyOf(kTexts));
  while (stage().input().focus() && !oneIn(3)) stage().input().focus()->pressKey(anyOf(kKeys));
}

void Monkey::back() { player_.back(); }
void Monkey::rotate() { tapOneOf(kTurnButtons); }
void Monkey::leaveForAWhile() { mishaps_.background(anyOf(kAbsences)); }
void Monkey::loseConnection() { mishaps_.lostConnection(); }
void Monkey::idle() { player_.wait(anyOf(kPauses)); }

void Monkey::play() {
  liftFinger();
  // Stops at the first thing that works: a way on, a move at the table, a dialog's close button,
  // and otherwise just a wait.
  if (tapOneOf(kWaysOn)) return idle();
  if (cardPlayer_.move(oneIn(2) ? TablePlayer::Style::kEager : TablePlayer::Style::kRandom)) return;
  if (!tapOneOf(kDialogCloses)) player_.wait(1);
}

void Monkey::fidget() {
  liftFinger();
  cardPlayer_.fidget(kWaysOut);
}

void Monkey::seekTheExit() {
  // The handles are tried only when no way out can be tapped.
  if (tapOneOf(kWaysOut) || tapOneOf(kFoldHandles)) idle();
}

void Monkey::tapAt(Point position) {
  liftFinger();
  logInfo("Monkey taps {:.0f}, {:.0f}", position.x, position.y);
  player_.tapAt(position);
}

// Returns whether anything was tapped, which lets callers chain lists by preference. Several
// matches are drawn from at random.
bool Monkey::tapOneOf(std::span<const std::string> names) {
  std::vector<Point> places;
  for (const NodePtr& node : inFront()) {
    if (std::ranges::count(names, nameOf(*node)) > 0 && isOnScreen(node)) places.push_back(centreOf(*node));
  }
  if (!places.empty()) tapAt(anyOf(places));
  return !places.empty();
}

void Monkey::liftFinger() {
  // Clears the flag as it reads it, so a second call releases nothing and callers needn't check
  // first.
  if (std::exchange(fingerIsDown_, false)) player_.release();
}

// What no dialog covers.
std::vector<NodePtr> Monkey::inFront() const {
  std::vector<NodePtr> nodes = player_.shownNodes();
  const auto isModal = [](const NodePtr& node) { return dynamic_cast<util::LMVModalLayer*>(node.get()) != nullptr; };
  // Relies on nodes in front coming first in the list. The modal layer itself is kept: label,
  // button, modal layer, card becomes label, button, modal layer.
  if (const auto modal = std::ranges::find_if(nodes, isModal); modal != nodes.end())
    nodes.erase(modal + 1, nodes.end());
  return nodes;
}

Point Monkey::anyControl() {
  std::vector<NodePtr> controls = inFront();
  std::erase_if(controls, [](const NodePtr& node) { return !isControl(node) || !isOnScreen(node); });
  if (controls.empty()) return anyPicture();
  // Of two random controls the less touched one wins, which leads towards rarely used ones without
  // ruling out the rest. Both draws may hit the same control, which is then counted once.
  const NodePtr one = anyOf(controls), other = anyOf(controls);
  // The second lookup may insert while the first reference is held, so timesTouched_ must be a
  // container whose references survive insertion.
  int &timesOne = timesTouched_[signatureOf(*one)], &timesOther = timesTouched_[signatureOf(*other)];
  const bool takesOne = timesOne <= timesOther;
  ++(takesOne ? timesOne : timesOther);
  logInfo("Monkey aims at {}", signatureOf(takesOne ? *one : *other));
  return centreOf(takesOne ? *one : *other);
}

// Cards, heads and the rows of lists listen to touches without being buttons.
Point Monkey::anyPicture() {
  const NodePtr node = anyOf(inFront());
  return isOnScreen(node) ? centreOf(*node) : anywhere();
}

// A window reports touches on its black bars too.
Point Monkey::anywhere() {
  // Ranges from -0.05 to 1.049 of the stage, so some points fall just outside it.
  const auto share = [this] { return static_cast<float>(below(1100) - 50) / 1000; };
  // Separate initialisers fix the order of the two draws; as arguments of one call their order
  // would be up to the compiler, and a seed could give other points.
  const float across = share(), up = share();
  return stage().size().at(across, up);
}

}  // namespace quorvel
