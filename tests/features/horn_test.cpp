/*
 * Drives the horn broadcasts from the runs of text and buttons they are made of up to the views
 * that show them: the single scrolling line, the multi-line layout, the ticker and the notice
 * board. An NTF_NEW_HORN event reaches the ticker, which plays one message at a time on its line
 * and moves on when SINGLELINE_DISPLAYED reports the end. The board tests append runs to a panel
 * directly, or fill the shared horn model and then open the dialog. Time passes only as the
 * simulated player waits, and a Heard recorder has to be created before the action whose events it
 * counts.
 */
#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <map>
#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/bingo.h"
#include "app/events/social.h"
#include "app/util/profile.h"

#include "engine/controls/scroll_view.h"
#include "engine/scene/sprite.h"
#include "engine/text/rich_text.h"
#include "features/social/horn/notice_board.h"
#include "model/horn_model.h"
#include "model/remote_model.h"
#include "net/web/online_params.h"
#include "net/web/online_vars.h"
#include "support/app_test.h"
#include "widgets/horn_line.h"
#include "widgets/scroll_notice.h"
#include "widgets/toast.h"

namespace quorvel {
namespace {

// Link kinds used by the cases below; kNoLink still allows a button when the run carries a
// gotoType.
enum { kNoLink = -1, kBingoLink = 5 };

KKRICHTEXT textRun(std::string text) { return {.r = 255, .g = 255, .b = 255, .text = std::move(text)}; }

// Kind 2 makes the run a button: its action alone decides whether and how it is drawn, so the text
// stays empty.
KKRICHTEXT buttonRun(int linkKind, int gotoType, std::string target = {}) {
  return {.kind = 2, .action = {.linkKind = linkKind, .linkTarget = std::move(target), .gotoType = gotoType}};
}

// Builds a one-run broadcast without a link, so a message made here is plain text of known wording
// that the tests can look for on screen.
KKHORNINFO systemHorn(std::string text, int gotoType = -1) {
  return {.gotoType = gotoType, .hornType = 2, .linkKind = kNoLink, .runs = {textRun(std::move(text))}};
}

class HornTest : public AppTest {
 protected:
  HornTest() { start(); }

  // Puts the line on the stage, centred, because the player can only tap nodes that are part of
  // the scene. It returns the same pointer, so creation and placing fit in one expression.
  static std::shared_ptr<LMVMultipleLine> onPage(std::shared_ptr<LMVMultipleLine> line) {
    appView->getLayer(LAYER::kPage)->add(line, {.at = stage().centre(), .anchor = anchor::kCentre});
    return line;
  }
};

// Less than one full line counts as none, even 0.9; from one line on the ratio is rounded, with an
// exact half going down. At a line height of 30, a height of 75 is 2.5 lines and counts 2, while
// 78 is 2.6 lines and counts 3.
TEST_F(HornTest, AMessageCountsTheLinesItScrollsThrough) {
  constexpr float kLine = 30;
  const struct {
    float lines;
    int counted;
  } kCases[] = {{0.4f, 0}, {0.9f, 0}, {1, 1}, {1.5f, 1}, {1.6f, 2}, {2, 2}, {2.5f, 2}, {2.6f, 3}};
  for (const auto& test : kCases) {
    EXPECT_EQ(LMVSingleLine::lineCount(test.lines * kLine, kLine), test.counted) << test.lines;
  }
}

TEST_F(HornTest, AMessageRisesLineByLineAndThenSaysItIsDone) {
  const auto line = LMVSingleLine::create(300, 30);
  appView->getLayer(LAYER::kPage)->add(line, {.at = stage().centre()});
  Heard displayed(SINGLELINE_DISPLAYED);
  line->showText({textRun(std::string(60, 'W'))});
  const int lines = line->lineCount();
  // With a single line there would be no later step to measure, so the text has to wrap.
  ASSERT_GE(lines, 2);
  const float h = line->lineHeight();
  // The message starts one whole line below its first reading position. With two lines that is y =
  // -2.5h; the first step brings it to -1.5h, and the second, after a pause, to -0.5h + 1.
  EXPECT_FLOAT_EQ(line->message()->y(), h / 2 - static_cast<float>(lines + 1) * h);

  player.wait(LMVSingleLine::kStep);
  EXPECT_NEAR(line->message()->y(), h / 2 - static_cast<float>(lines) * h, 0.5f);
  // Each later line rises one unit more than a line height.
  player.wait(LMVSingleLine::kPause + LMVSingleLine::kStep);
  EXPECT_NEAR(line->message()->y(), h / 2 - static_cast<float>(lines - 1) * h + 1, 0.5f);
  EXPECT_EQ(displayed.count(), 0);

  // The waits add up to one step plus a pause and a step for each line, since the last line also
  // has to be read and scrolled out before the event is sent. The extra 0.1 s gets past the
  // boundary.
  player.wait(static_cast<float>(lines - 1) * (LMVSingleLine::kPause + LMVSingleLine::kStep) + 0.1f);
  EXPECT_EQ(displayed.count(), 1);
  EXPECT_FALSE(line->isPlaying());
}

// A button on the next line, taller than the text, would show a sliver of itself under the line being read.
TEST_F(HornTest, TheTickersButtonOnTheNextLineStaysOutOfTheWindow) {
  const auto line = LMVSingleLine::create(300, 30);
  appView->getLayer(LAYER::kPage)->add(line, {.at = stage().centre()});
  // Ten full-width characters fill the 300 wide line, which pushes the button onto line two; the
  // line count is asserted because the position check means nothing otherwise.
  line->showText({textRun("一二三四五六七八九十"), buttonRun(kNoLink, 7)});
  player.wait(LMVSingleLine::kStep + 0.1f);
  ASSERT_EQ(line->lineCount(), 2);
  const NodePtr button = line->message()->actionNode();
  ASSERT_TRUE(button);
  // The window reaches half a line height below the stage centre, so the button's top edge may
  // touch that border but not cross it.
  EXPECT_LE(button->worldBox().top(), stage().centre().y - line->lineHeight() / 2 + 0.01f);
}

// The filler reserves room in the text flow for something that is not text. It must be the longest
// run that still fits: never wider than asked, yet one more "i" reaches or passes the width.
TEST_F(HornTest, ApictureOrButtonTakesItsWidthInIs) {
  const TextStyle style{.size = 30};
  for (const float width : {1.f, 40.f, 76.f, 91.5f}) {
    const std::string filler = LMVMultipleLine::filler(width, 30);
    EXPECT_LE(textWidth(filler, style), width + 0.01f) << width;
    EXPECT_GE(textWidth(filler + "i", style), width) << width;
  }
}

// A run passes if its link kind is 0, 1, 2 or 5, or if it has a gotoType. Zero is a real gotoType:
// kind 4 with 0 is shown, whereas kind 3 with -1 is not. A run that is filtered out leaves no
// action node at all.
TEST_F(HornTest, OnlyButtonsThatLeadSomewhereAreShown) {
  const struct {
    int linkKind, gotoType;
    bool shown;
  } kCases[] = {{-1, -1, false}, {0, -1, true}, {1, -1, true}, {2, -1, true},
                {3, -1, false},  {5, -1, true}, {-1, 7, true}, {4, 0, true}};
  for (const auto& test : kCases) {
    EXPECT_EQ(LMVMultipleLine::passesActionFilter({.linkKind = test.linkKind, .gotoType = test.gotoType}), test.shown)
        << test.linkKind << " " << test.gotoType;
    const auto line =
        LMVMultipleLine::create(600, 26, {textRun("来玩"), buttonRun(test.linkKind, test.gotoType)}, kShowOnBoard);
    EXPECT_EQ(line->actionNode() != nullptr, test.shown) << test.linkKind << " " << test.gotoType;
  }
  // The ticker has no bingo button, and the board's button is the wider one.
  EXPECT_EQ(LMVMultipleLine::create(600, 26, {buttonRun(kBingoLink, -1)}, kShowInTicker)->actionNode()->width(), 0);
  EXPECT_EQ(LMVMultipleLine::create(600, 26, {buttonRun(kBingoLink, -1)}, kShowOnBoard)->actionNode()->width(),
            sprite("button/btn_dizir_link.png")->width() + 10);
}

// The display_bet variable is on in both passes, so the isBetEnabled level alone decides the
// outcome. A refused tap shows the toast and sends no EVT_DIZIR_CONFIG, but it closes the notice
// dialog just as an accepted one does.
TEST_F(HornTest, TheBingoButtonOpensTheGameOnlyUnderTheBetSwitch) {
  showScene(SCENE::kHall);
  LMVAppOnlineVars::getInstance()->doReloadVars(1, R"([{"name": "display_bet", "value": "1"}])");
  app->onlineParams().onCheckVarsFinish(true, {});
  for (const bool betEnabled : {false, true}) {
    profile::overrideLevel("isBetEnabled", betEnabled ? ProfileLevel::kAlways : ProfileLevel::kNever);
    // Replaces the refusal left by the first pass, which would otherwise still be on screen when
    // the second pass expects not to see it.
    toast("");
    Heard<int> opened(EVT_DIZIR_CONFIG);
    Heard closed(NTF_REMOVE_NOTICE_DIALOG);
    const auto line =
        onPage(LMVMultipleLine::create(600, 26, {textRun("大奖"), buttonRun(kBingoLink, -1)}, kShowOnBoard));
    player.tap(line->actionNode());
    EXPECT_EQ(opened.payloads, betEnabled ? std::vector{1} : std::vector<int>{});
    EXPECT_EQ(player.sees("客官，您的游戏局数不够10局，还不能打开喔"), !betEnabled);
    EXPECT_EQ(closed.count(), 1);
    line->removeFromParent();
  }
}

TEST_F(HornTest, TheTickerPlaysWhatArrivesInTurn) {
  getModel<LMVRemoteModel>().setIsOnline(true);
  const auto notice = LMVScrollNotice::create(kNoticeInLobby);
  appView->addTo(LAYER::kNotice, notice);
  Heard displayed(SINGLELINE_DISPLAYED);
  for (int index = 0; index < 10; ++index) dispatchEvent(NTF_NEW_HORN, systemHorn(fmt::format("第{}条", index)));
  // The first message goes straight to the line, so of ten only nine wait.
  EXPECT_EQ(notice->queued(), 9);
  for (int index = 0; index < 10; ++index) {
    ASSERT_TRUE(notice->isPlaying()) << index;
    EXPECT_TRUE(player.sees(fmt::format("第{}条", index)) || index > 0) << index;
    // The count rises by one per finished message, so waiting for more than index ends exactly
    // when message index has scrolled through.
    player.waitUntil([&] { return displayed.count() > index; }, 20);
  }
  EXPECT_FALSE(notice->isPlaying());

  Heard opened(NTF_SHOW_NOTICE_DIALOG);
  player.tap("horn ticker");
  EXPECT_EQ(opened.count(), 1);
}

// Away from the table the bar is never empty: before the first broadcast and after the last, it runs the line of our
// own that the board shows, over and over.
TEST_F(HornTest, TheTickerRunsALineOfItsOwnBetweenBroadcasts) {
  const auto notice = LMVScrollNotice::create(kNoticeInDialog);
  appView->addTo(LAYER::kNotice, notice);
  // The notice and its line differ here: the notice rests, having no broadcast to play, while its
  // line keeps moving with the built-in text.
  const auto runsItsOwnLine = [&] {
    return notice->isResting() && notice->line()->isPlaying() && player.seesTextWith("没有属于您的玩法");
  };
  EXPECT_TRUE(runsItsOwnLine());
  Heard displayed(SINGLELINE_DISPLAYED);
  ASSERT_TRUE(player.waitUntil([&] { return displayed.count() > 0; }, 30));
  EXPECT_TRUE(runsItsOwnLine());

  dispatchEvent(NTF_NEW_HORN, systemHorn("新的消息"));
  EXPECT_TRUE(notice->isPlaying());
  EXPECT_FALSE(runsItsOwnLine());
  EXPECT_TRUE(player.sees("新的消息"));
  ASSERT_TRUE(player.waitUntil([&] { return !notice->isPlaying(); }, 30));
  EXPECT_TRUE(runsItsOwnLine());
}

// The line that runs over and over is laid out once and moves as an idle loop does; a broadcast moves at every frame.
TEST_F(HornTest, TheTickersOwnLineIsLaidOutOnceAndStepsAtTheIdleRate) {
  const auto notice = LMVScrollNotice::create(kNoticeInDialog);
  appView->addTo(LAYER::kNotice, notice);
  // Holding this pointer keeps the node alive, so the address comparison further down cannot be
  // fooled by a new node placed in the same memory.
  const auto message = notice->line()->message();
  // Uses up the frame that lays out the new ticker, so that the next count covers movement alone.
  framesLaidOut(1);
  EXPECT_LE(framesLaidOut(60), 16) << "its first step";
  Heard displayed(SINGLELINE_DISPLAYED);
  ASSERT_TRUE(player.waitUntil([&] { return displayed.count() > 0; }, 30));
  EXPECT_EQ(notice->line()->message().get(), message.get()) << "it starts again as it was laid out";
  EXPECT_LE(framesLaidOut(59), 16);

  dispatchEvent(NTF_NEW_HORN, systemHorn("新的消息"));
  framesLaidOut(1);
  // A broadcast needs a layout in each of the 58 frames, against at most 16 in about as many for
  // the resting line.
  EXPECT_GE(framesLaidOut(58), 58);
}

// The ticker's own line steps up a clause or two at a time: no step ends inside a word, either way up.
TEST_F(HornTest, TheTickersOwnLineBreaksBetweenClauses) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    for (const SCROLLNOTICEPOSITION position : {kNoticeInLobby, kNoticeInDialog}) {
      const auto notice = LMVScrollNotice::create(position);
      appView->addTo(LAYER::kNotice, notice);
      const auto text = std::dynamic_pointer_cast<RichText>(notice->line()->message()->children().front());
      ASSERT_TRUE(text);
      std::map<float, std::string, std::greater<>> lines;  // by height, the top first
      for (const NodePtr& piece : text->children().front()->children()) {
        // Pieces at the same rounded height belong to one line and are joined in child order;
        // rounding keeps tiny differences in y from splitting a line.
        if (const auto label = std::dynamic_pointer_cast<Label>(piece)) lines[std::round(piece->y())] += label->text();
      }
      // A text on one line would end in punctuation anyway and prove nothing about where it
      // breaks.
      ASSERT_GE(lines.size(), 2u) << position;
      std::string whole;
      for (const auto& [y, line] : lines) {
        EXPECT_TRUE(line.ends_with("？") || line.ends_with("，") || line.ends_with("！")) << position << " " << line;
        whole += line;
      }
      // Joining the lines must give back the built-in text exactly, so breaking it neither drops
      // nor repeats a character.
      EXPECT_EQ(whole, LMVHornModel::getBuiltInHorn().text) << position;
      notice->removeFromParent();
    }
  }
}

TEST_F(HornTest, TheTableTickerRestsAsAHornThatFades) {
  const auto notice = LMVScrollNotice::create(kNoticeAtTable);
  appView->addTo(LAYER::kNotice, notice);
  const NodePtr idle = notice->childByName("idle horn");
  ASSERT_TRUE(idle);
  EXPECT_TRUE(idle->isShown());
  player.wait(4.1f);
  EXPECT_EQ(idle->opacity(), 100);
  dispatchEvent(NTF_NEW_HORN, systemHorn("桌上的消息"));
  EXPECT_FALSE(idle->isShown());
  EXPECT_TRUE(player.sees("桌上的消息"));
}

// Of messages 0 to 20 the oldest is dropped, leaving 1 to 20. Long and short texts are mixed so
// that the heights differ and the stacking is really tested: the oldest entry ends at the top, the
// newest at y = 0, with 19 gaps between 20 entries.
TEST_F(HornTest, TheBoardKeepsTheNewestTwentyWithGapsBetween) {
  const auto panel = LMVRichTextScrollPanel::create({870, 510}, 20);
  appView->getLayer(LAYER::kDialog)->add(panel, {.at = stage().centre()});
  // Neither an empty list of runs nor what a horn of type 4 yields may take up an entry; otherwise
  // the count below would be off.
  panel->append({});
  panel->append(LMVHornModel::getHornRichText({.hornType = 4}));
  EXPECT_TRUE(panel->entries().empty());
  for (int index = 0; index < 21; ++index) {
    panel->append({textRun(index % 3 ? "短" : std::string(120, 'W')), textRun(std::to_string(index))});
  }
  ASSERT_EQ(panel->entries().size(), 20);
  float heights = 0;
  for (const auto& entry : panel->entries()) heights += entry->height();
  EXPECT_FLOAT_EQ(panel->totalHeight(), heights + 19 * LMVRichTextScrollPanel::kGap);
  EXPECT_FLOAT_EQ(panel->entries().front()->y(), panel->totalHeight() - panel->entries().front()->height());
  EXPECT_EQ(panel->entries().back()->y(), 0);
}

// Fourteen messages stay under the limit of 20, so the first entry survives and its place on
// screen can be compared. Two arrivals raise one notice, not two, and after
// EVT_UPDATE_MESSAGE_SCROLL a further message raises none.
TEST_F(HornTest, ANewMessageKeepsAReaderWhoScrolledUpWhereHeWas) {
  const auto panel = LMVRichTextScrollPanel::create({870, 300}, 20);
  appView->getLayer(LAYER::kDialog)->add(panel, {.at = stage().centre()});
  for (int index = 0; index < 12; ++index) panel->append({textRun(fmt::format("消息{}", index))});
  Heard<bool> told(NTF_SHOW_NEW_MESSAGE);
  panel->view()->scrollToStart();
  const float firstY = panel->entries().front()->toWorld({}).y;
  panel->append({textRun("又一条")});
  panel->append({textRun("再一条")});
  EXPECT_NEAR(panel->entries().front()->toWorld({}).y, firstY, 0.5f);
  EXPECT_EQ(told.payloads, std::vector{true});
  dispatchEvent(EVT_UPDATE_MESSAGE_SCROLL);
  panel->append({textRun("最后一条")});
  EXPECT_EQ(told.payloads, std::vector{true});
}

TEST_F(HornTest, TheFirstTouchBringsTheWholeHistoryOnceEach) {
  for (const int count : {15, 20, 8}) {
    SCOPED_TRACE(count);
    auto& horns = getModel<LMVHornModel>();
    // The model is shared by the three passes, so the history of the previous one has to go first.
    horns.reset();
    for (int index = 0; index < count; ++index) horns.add(systemHorn(fmt::format("历史{}", index)));
    const auto board = openView<LMVNoticeDialog>(LAYER::kDialog);
    player.wait(0.5f);
    const auto texts = [&board] {
      std::vector<std::string> shown;
      for (const auto& entry : board->panel()->entries()) {
        const auto text = std::dynamic_pointer_cast<RichText>(entry->children().front());
        shown.push_back(text ? text->text() : "");
      }
      return shown;
    };
    // The dialog opens with the newest ten at most. With 15 stored it shows 5 to 14, and the first
    // touch adds 0 to 4 above them; with 8 it shows them all from the start.
    const int opening = std::min(count, 10);
    ASSERT_EQ(texts().size(), opening);
    EXPECT_EQ(texts().front(), fmt::format("历史{}", count - opening));
    player.tapAt(board->panel()->toWorld({0, 100}));
    // The second touch must change nothing, or the older messages would appear twice.
    player.tapAt(board->panel()->toWorld({0, 100}));
    std::vector<std::string> expected;
    for (int index = count > 10 ? 0 : count - opening; index < count; ++index) {
      expected.push_back(fmt::format("历史{}", index));
    }
    EXPECT_EQ(texts(), expected);
    board->removeFromParent();
  }
}

}  // namespace
}  // namespace quorvel
