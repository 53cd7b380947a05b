/*
 * Exercises the event bus, the lifetime of objects inside their callbacks, timers, controllers,
 * models and the work queue without launching the app. Time passes only when a test steps the
 * scheduler through runFrames, so timings are exact numbers of frames. The bus and the scheduler
 * are reached through global functions and outlast a single test, so each test has to take back
 * its listeners and timers, mostly by letting their owners go out of scope. Many tests append to a
 * string, which records both who was called and in what order.
 */
#include <gtest/gtest.h>

#include <thread>

#include "app/core/app_model.h"
#include "app/core/controller_manager.h"
#include "app/core/mediator.h"
#include "app/core/model.h"
#include "app/core/unheard_events.h"
#include "app/core/work_queue.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/bingo.h"
#include "app/events/hall.h"
#include "app/events/minigames.h"
#include "app/events/offline.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "model/records/table.h"
#include "model/records/ting.h"

namespace quorvel {
namespace {

// The seconds are simulated, not waited for: runFrames(7, 0.5f) passes 3.5 s to the timers.
void runFrames(int frames, float seconds = 0.01f) {
  for (int frame = 0; frame < frames; ++frame) scheduler().update(seconds);
}

TEST(Bus, KeepsOneListenerPerEventAndObjectAndNoneAfterTheObject) {
  std::string heard;
  {
    LMVEventWrapper listener;
    listener.addEventListener(NTF_DEAL_CARD, [&] { heard += "replaced"; });
    // A second registration by the same object for the same event replaces the first, so
    // "replaced" never appears. The card 101 is sent after the scope has destroyed the listener.
    listener.addEventListener(NTF_DEAL_CARD, [&](const KKPLAYCARDS& card) { heard += std::to_string(card.cardId); });
    dispatchEvent(NTF_DEAL_CARD, {.cardId = 207});
  }
  dispatchEvent(NTF_DEAL_CARD, {.cardId = 101});
  EXPECT_EQ(heard, "207");
}

TEST(Bus, SkipsARemovedListenerAndLetsAnAddedOneHearOnlyNestedEvents) {
  std::string heard;
  LMVEventWrapper first, removed, last, added;
  // Changes the listener list while it is being delivered. The nested event runs to its end before
  // this callback goes on, hence "nested" before "first"; the removed listener is skipped although
  // its turn had not come, and the added one misses the event in progress.
  first.addEventListener(NTF_SCENE_EXIT, [&] {
    removed.removeEventListener(NTF_SCENE_EXIT);
    added.addEventListener(NTF_SCENE_EXIT, [&] { heard += "added "; });
    added.addEventListener(EVT_SCENE_ENTER, [&] { heard += "nested "; });
    dispatchEvent(EVT_SCENE_ENTER);
    heard += "first ";
  });
  removed.addEventListener(NTF_SCENE_EXIT, [&] { heard += "removed "; });
  last.addEventListener(NTF_SCENE_EXIT, [&] { heard += "last"; });
  dispatchEvent(NTF_SCENE_EXIT);
  EXPECT_EQ(heard, "nested first last");
}

TEST(Bus, DeliversNothingWhileClosed) {
  LMVEventWrapper listener;
  listener.addEventListener(NTF_SCENE_EXIT, [] { ADD_FAILURE(); });
  bus::setOpen(false);
  dispatchEvent(NTF_SCENE_EXIT);
  // Reopening is needed for the tests that follow. The listener still exists here, so an event
  // held back and delivered on opening would fail the test too.
  bus::setOpen(true);
}

TEST(Bus, NamesEachEventThatNobodyHeardOnce) {
  // Clears what earlier tests may have left in the shared record.
  bus::forgetUnheardEvents();
  {
    LMVEventWrapper listener;
    listener.addEventListener(NTF_SCENE_EXIT, [] {});
    dispatchEvent(NTF_SCENE_EXIT);
  }
  dispatchEvent(EVT_SCENE_ENTER);
  // The same event was heard inside the scope above; it is listed because of this second sending,
  // after its listener has gone.
  dispatchEvent(NTF_SCENE_EXIT);
  dispatchEvent(EVT_SCENE_ENTER);
  EXPECT_EQ(bus::unheardEvents(), (std::vector<std::string>{"EVT_SCENE_ENTER", "NTF_SCENE_EXIT"}));
  bus::forgetUnheardEvents();
  EXPECT_TRUE(bus::unheardEvents().empty());
}

TEST(Bus, ChecksThePayloadOfARunTimeName) {
  LMVEventWrapper listener;
  SCENE scene = SCENE::kNone;
  std::vector<std::optional<int>> starts;
  listener.addEventListener(EVT_SCENE_CHANGE, [&](SCENE requested) { scene = requested; });
  listener.addEventListener(NTF_QUICK_START_GAME, [&](std::optional<int> ruleSet) { starts.push_back(ruleSet); });
  listener.addEventListener(NTF_DEAL_CARD, [] { ADD_FAILURE(); });

  // The number 8 is converted to SCENE::kStore. A missing payload or the text "2" is refused
  // without calling the listener, so scene keeps that value.
  EXPECT_TRUE(dispatchEventByName(std::string("EVT_SCENE_CHANGE"), 8));
  EXPECT_FALSE(dispatchEventByName("EVT_SCENE_CHANGE"));
  EXPECT_FALSE(dispatchEventByName("EVT_SCENE_CHANGE", "2"));
  EXPECT_EQ(scene, SCENE::kStore);

  // With an optional payload, none at all arrives as nullopt and 0 arrives as 0, so the two stay
  // distinct. The text is refused, which leaves two entries.
  dispatchEventByName("NTF_QUICK_START_GAME");
  dispatchEventByName("NTF_QUICK_START_GAME", 0);
  dispatchEventByName("NTF_QUICK_START_GAME", "seven");
  EXPECT_EQ(starts, (std::vector<std::optional<int>>{std::nullopt, 0}));

  // The event carries a KKPLAYCARDS, so a bare number is refused even though this listener takes
  // no argument.
  EXPECT_FALSE(dispatchEventByName("NTF_DEAL_CARD", 101));
  EXPECT_FALSE(dispatchEventByName("NTF_NO_SUCH_EVENT"));
}

TEST(Bus, KeepsTheOrderOfThoseLeftWhenManyLeave) {
  // Other listeners may exist on the shared bus, so the final count is compared with this one.
  const std::size_t before = bus::listenerCount();
  std::vector<std::unique_ptr<LMVEventWrapper>> listeners;
  std::string heard;
  for (int i = 0; i < 9; ++i) {
    listeners.push_back(std::make_unique<LMVEventWrapper>());
    listeners.back()->addEventListener(EVT_SCENE_CHANGE, [&, i](SCENE) { heard += std::to_string(i); });
  }
  listeners[0].reset();
  EXPECT_TRUE(dispatchEventByName("EVT_SCENE_CHANGE", 8));
  EXPECT_EQ(heard, "12345678");

  // Leaves 3, 5 and 6. Registering 3 again moves it behind the others, and the new 9 follows,
  // which gives "5639" and four listeners.
  for (const int leaving : {4, 2, 7, 1, 8}) listeners[leaving].reset();
  listeners[3]->addEventListener(EVT_SCENE_CHANGE, [&](SCENE) { heard += "3"; });
  listeners.push_back(std::make_unique<LMVEventWrapper>());
  listeners.back()->addEventListener(EVT_SCENE_CHANGE, [&](SCENE) { heard += "9"; });
  heard.clear();
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall);
  EXPECT_EQ(heard, "5639");
  EXPECT_EQ(bus::listenerCount(), before + 4);
}

TEST(Bus, ListenersThatLeaveInTheMiddleOfADeliveryLeaveTheRestInPlace) {
  std::vector<std::unique_ptr<LMVEventWrapper>> listeners;
  std::string heard;
  for (int i = 0; i < 8; ++i) listeners.push_back(std::make_unique<LMVEventWrapper>());
  for (int i = 0; i < 8; ++i) {
    listeners[i]->addEventListener(EVT_SCENE_CHANGE, [&, i](SCENE) {
      heard += std::to_string(i);
      // reset() empties entries without shrinking the vector, so the size is still 8 at the first
      // event. The push_back below makes it 9, and the second event then changes nothing.
      if (i != 1 || listeners.size() > 8) return;
      // Most of the channel goes at once, and one comes that hears only the next event.
      for (int leaving = 2; leaving < 7; ++leaving) listeners[leaving].reset();
      listeners.push_back(std::make_unique<LMVEventWrapper>());
      listeners.back()->addEventListener(EVT_SCENE_CHANGE, [&](SCENE) { heard += "+"; });
    });
  }
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall);
  EXPECT_EQ(heard, "017");
  heard.clear();
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall);
  EXPECT_EQ(heard, "017+");
}

// Lets go of itself inside its own callbacks, and then touches its members, which must still be there.
struct Leaver : LMVMediator {
  ~Leaver() override { *gone = true; }
  void listEventNames() override { on(NTF_SCENE_EXIT, &Leaver::leave); }
  void onRegister() override {}
  void onRemove() override {}
  // With callsBeforeLeaving at 1 the first call only counts down and the second one leaves. Any
  // later call would set *left again, which is how the test detects a callback that came too late.
  void leave() {
    if (callsBeforeLeaving-- > 0) return;
    // Copied to a local so that the check after the reset does not itself need the object.
    const bool* const wentAway = gone;
    self.reset();
    EXPECT_FALSE(*wentAway);
    *left = true;
  }
  // Yields a callback that may outlast the object and then does nothing when called.
  std::function<void()> reply() { return whileAlive(&Leaver::leave); }

  // The object owns itself through this pointer, so it lives until leave() resets it.
  std::shared_ptr<Leaver> self;
  bool* left = nullptr;
  bool* gone = nullptr;
  int callsBeforeLeaving = 0;
};

// A callback after the first finds the owner as the first found it.
TEST(Participant, LivesToTheEndOfItsOwnCallbackAndHearsNothingAfterwards) {
  for (const int earlierCalls : {0, 1}) {
    for (const std::string_view way : {"event", "timer", "reply"}) {
      bool left = false, gone = false;
      auto owned = std::make_shared<Leaver>();
      Leaver& leaver = *owned;
      // The move empties owned, leaving the object as its own sole owner. After it has left, the
      // reference leaver must not be used.
      leaver.self = std::move(owned);
      leaver.left = &left;
      leaver.gone = &gone;
      leaver.callsBeforeLeaving = earlierCalls;
      // All three ways are armed in each run, though only one triggers the leaving, so that the
      // other two can be shown to fall silent as well.
      leaver.addObserver();
      leaver.tick(&Leaver::leave, 1);
      const auto reply = leaver.reply();

      for (int call = 0; call <= earlierCalls; ++call) {
        if (way == "event") dispatchEvent(NTF_SCENE_EXIT);
        if (way == "reply") reply();
      }
      for (int frame = 0; way == "timer" && frame < 5 && !left; ++frame) runFrames(1, 1);
      // Reads the flag and clears it in one step, so that a stray call in the lines below would
      // show.
      EXPECT_TRUE(std::exchange(left, false)) << way << " after " << earlierCalls;

      dispatchEvent(NTF_SCENE_EXIT);
      runFrames(2, 1);
      reply();
      EXPECT_FALSE(left) << way << " after " << earlierCalls;
      EXPECT_TRUE(gone) << way << " after " << earlierCalls;
    }
  }
}

TEST(TimeTick, RepeatsRunsOnceAndStops) {
  struct Counter : LMVTimeTick {
    void onSecond() { ++seconds; }
    void onLate(float) { ++late; }
    int seconds = 0, late = 0;
  } counter;
  counter.tick(&Counter::onSecond, 1);
  counter.tickOnce(&Counter::onLate, 1);
  counter.tickOnce(
      "stopped", [] { ADD_FAILURE(); }, 1);
  counter.unTick("stopped");
  // Seven frames of 0.5 s make 3.5 s: the repeating timer fires at 1, 2 and 3 s and the single one
  // once. After unTick the next 3.5 s add nothing.
  runFrames(7, 0.5f);
  counter.unTick(&Counter::onSecond);
  runFrames(7, 0.5f);
  EXPECT_EQ(counter.seconds, 3);
  EXPECT_EQ(counter.late, 1);
}

// Timers that end in a frame leave the others in the order of their arming, and let go of what their callbacks hold.
TEST(Scheduler, KeepsTheOrderOfTheTimersLeftAndLetsGoOfTheEndedOnes) {
  std::string heard;
  const auto held = std::make_shared<int>(0);
  // Only the addresses count, as the identities under which timers are armed and stopped.
  const int owners[6] = {};
  for (int i = 0; i < 5; ++i) {
    // An interval of 0 means every frame. Each callback holds its own copy of held, so the use
    // count reveals callbacks that are still kept.
    scheduler().every(&owners[i], "each frame", 0, [&, i, held](float) {
      heard += std::to_string(i);
      if (i == 3) scheduler().stop(&owners[1], "each frame");
      // The length is 5 here only in the first frame, after "01234", so the late timer is armed
      // once. It first runs in the second frame, behind the older timers.
      if (i == 4 && heard.size() == 5) scheduler().once(&owners[5], "armed late", 0, [&](float) { heard += "+"; });
    });
  }
  // The owner already has a timer called "each frame"; a different name lets both exist side by
  // side.
  scheduler().once(&owners[0], "once", 0, [&, held](float) { heard += "o"; });
  runFrames(1);
  EXPECT_EQ(heard, "01234o");
  heard.clear();
  runFrames(2);
  EXPECT_EQ(heard, "0234+0234");
  for (int i = 0; i < 5; ++i) scheduler().stopAll(&owners[i]);
  runFrames(1);
  EXPECT_EQ(held.use_count(), 1);
  // Counts the timers of the whole scheduler, so one left running by an earlier test would fail
  // here.
  EXPECT_EQ(scheduler().timerCount(), 0u);
}

TEST(ControllerManager, HandsAnEventToItsControllersInOrder) {
  struct Recorder : LMVController {
    Recorder(std::string_view name, std::string& record) : LMVController(name), heard(record) {}
    void listEventNames() override {
      on(NTF_MODIFY_INFO, [this](int kind) { heard += getName() + std::to_string(kind); });
    }
    std::string& heard;
  };
  // Declared before the manager and therefore destroyed after it, since the recorders keep a
  // reference to this string.
  std::string heard;
  LMVControllerManager manager;
  manager.registerController(std::make_shared<Recorder>("room", heard));
  // A null controller is ignored and does not disturb the order of the others.
  manager.registerController(nullptr);
  manager.registerController(std::make_shared<Recorder>("pay", heard));
  dispatchEvent(NTF_MODIFY_INFO, 2);
  dispatchEventByName("NTF_MODIFY_INFO", 4);
  EXPECT_EQ(heard, "room2pay2room4pay4");
}

TEST(AppModel, InitialisesAModelAndForgetsItWithTheRoot) {
  struct Sample : LMVModel {
    Sample() : LMVModel("Sample") {}
    // Holds only if the model can already be looked up while its own init() runs.
    void init() override { ready = &getModel<Sample>() == this; }
    bool ready = false;
  };
  AppModel::getInstance()->add<Sample>();
  EXPECT_TRUE(getModel<Sample>().ready);
  AppModel::destroyInstance();
  EXPECT_EQ(AppModel::find<Sample>(), nullptr);
}

TEST(WorkQueue, RunsOneCallPerFrameFromAnyThreadAndDropsClearedOnes) {
  CWorkQueue queue;
  const auto calls = std::make_shared<std::string>();
  // An item without an owner is refused.
  EXPECT_FALSE(queue.PushItem(nullptr, [] {}));
  std::thread([&] {
    for (const char letter : {'a', 'b', 'c'}) queue.PushItem(calls, [&, letter] { *calls += letter; });
  }).join();
  // Two frames run two items, so "c" is still waiting when Clear() drops it. The use count of 1
  // then shows that the queue no longer holds the owner.
  runFrames(2);
  EXPECT_EQ(*calls, "ab");
  queue.Clear();
  runFrames(2);
  EXPECT_EQ(*calls, "ab");
  EXPECT_EQ(calls.use_count(), 1);
}

TEST(WorkQueue, PacesABacklogTheFasterTheLongerItIs) {
  CWorkQueue queue;
  const auto frames = std::make_shared<std::vector<int>>();
  int frame = 0;
  for (int item = 0; item < 11; ++item)
    queue.PushItem(
        frames, [&] { frames->push_back(frame); }, true);
  for (; frame < 400; ++frame) runFrames(1);

  // The gaps in frames follow the number of items left: about 20 with ten left, 30 with nine to
  // five, 40 with four to two, and the last item comes almost at once. They add up to 291, well
  // within the 400 frames run.
  const int gaps[] = {20, 30, 30, 30, 30, 30, 40, 40, 40, 1};
  ASSERT_EQ(frames->size(), 11u);
  for (std::size_t i = 0; i < std::size(gaps); ++i) EXPECT_NEAR((*frames)[i + 1] - (*frames)[i], gaps[i], 2) << i;
}

}  // namespace
}  // namespace quorvel
