#include "gallery/look.h"

#include <gtest/gtest.h>

#include "app/util/modal_layer.h"
#include "app/util/node_factories.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/shapes.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "model/records/seat.h"
#include "model/user_model.h"
#include "support/app_test.h"
#include "table/views/cards/card.h"
#include "table/views/cards/touch_card.h"
#include "table/views/table/game_layer.h"
#include "table/views/table/game_tips.h"
#include "table/views/table/role.h"
#include "widgets/label_button.h"
#include "widgets/scroll_notice.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

constexpr Colour kCream = rgb(0xfff3d6), kInk = rgb(0x5e3016);

class LookCheck : public AppTest {
 protected:
  // A cream sheet over the whole screen, with `arrange` putting text on it.
  std::vector<look::Finding> findingsOf(const std::function<void(Node&)>& arrange,
                                        std::set<std::string>* items = nullptr) {
    if (!started_) start();
    started_ = true;
    const auto sheet = stage().scene()->add(Shapes::create(), {.z = 100});
    sheet->fillRect({{}, stage().size()}, kCream);
    arrange(*sheet);
    player.wait(0.1f);
    std::vector<look::Finding> findings = look::inspect({}, items);
    sheet->removeFromParent();
    return findings;
  }

 private:
  bool started_ = false;
};

TEST_F(LookCheck, findsEachFault) {
  struct Case {
    const char* fault;
    std::function<void(Node&)> arrange;
    look::Kind kind;
  };
  const Case cases[] = {
      {"small glyphs",
       [](Node& sheet) {
         sheet.add(label("价值18元", 12, kInk), {.at = {640, 360}});
       },
       look::Kind::kSmall},
      {"pale text",
       [](Node& sheet) {
         sheet.add(label("每日签到", 30, rgb(0xf1d9a8)), {.at = {640, 360}});
       },
       look::Kind::kContrast},
      {"text over text",
       [](Node& sheet) {
         sheet.add(label("小试牛刀", 30, kInk), {.at = {640, 360}});
         sheet.add(label("完成对局", 30, kInk), {.at = {660, 370}});
       },
       look::Kind::kOverlap},
      {"a unit alone on a line",
       [](Node& sheet) {
         // A label keeps a number with its unit; text of pieces may still part them where the pieces meet.
         const auto words = RichText::create(textWidth("共10", label("共10", 30)->style()) + 1);
         words->append("共10", 30, kInk).append("元", 30, kInk);
         sheet.add(words, {.at = {640, 360}});
       },
       look::Kind::kWrap},
      {"off the screen",
       [](Node& sheet) {
         sheet.add(label("快速开始", 30, kInk), {.at = {10, 360}});
       },
       look::Kind::kOutside},
      {"a button laid over text of its own view",
       [](Node& sheet) {
         sheet.add(label("衡阳六胡抢", 40, kInk), {.at = {640, 380}});
         sheet.add(button(kYellowButton, "过", [] {}), {.at = {640, 340}});
       },
       look::Kind::kOverlap},
      {"text faded by what holds it",
       [](Node& sheet) {
         const auto faded = sheet.add(Node::create());
         faded->add(label("每日签到", 30, kInk), {.at = {640, 360}});
         faded->setCascading(true);
         faded->setOpacity(50);
       },
       look::Kind::kContrast},
      {"cut by a clip",
       [](Node& sheet) {
         const auto clip = sheet.add(Clip::create({600, 300, 200, 60}));
         clip->add(label("邮件附件", 30, kInk), {.at = {700, 300}});
       },
       look::Kind::kClipped},
      {"a caption painted small into a button's picture",
       [](Node& sheet) {
         sheet.add(button("button/btn_txt_join.png", [] {}), {.at = {640, 360}})->setScale(0.5f);
       },
       look::Kind::kSmall},
      {"a line broken inside one of the game's words",
       [](Node& sheet) {
         const auto words = sheet.add(label("请继续游戏吧", 30, kInk), {.at = {640, 360}});
         words->setBox({textWidth("请继续游", words->style()) + 1, 0});
       },
       look::Kind::kWrap},
      {"text across the edge of the panel that it lies on",
       [](Node& sheet) {
         sheet.add(util::GetRoundRect({600, 160}, 12, rgb(0xe8c890)), {.at = {640, 360}, .anchor = anchor::kCentre});
         sheet.add(label("（预计3月10日后完成）", 26, kInk), {.at = {640, 285}});
       },
       look::Kind::kOutside},
      {"text under a picture drawn over it",
       [](Node& sheet) {
         sheet.add(label("雪花银票礼盒", 26, kInk), {.at = {640, 380}});
         sheet.add(sprite("icon/icon_no_prop.png"), {.at = {640, 330}});
       },
       look::Kind::kCovered},
      {"words painted into a picture, under a tag hung over them",
       [](Node& sheet) {
         const auto disc = sheet.add(sprite("dizir/bh_btn_dizir_auto.png"), {.at = {640, 360}});
         disc->add(sprite("dizir/bh_icon_dizir_auto.png"), {.at = disc->centre() + Point{-2, -5}});
       },
       look::Kind::kCovered},
      {"a card of the own hand covered at the table",
       [](Node& sheet) {
         const auto hand = sheet.add(Node::create(), {.at = {640, 300}});
         hand->add(LMVTouchCard::create(103, CardLook::kHand));
         sheet.add(util::GetRoundRect({160, 200}, 12, rgb(0xe8c890)), {.at = {660, 320}, .anchor = anchor::kCentre});
       },
       look::Kind::kCovered},
  };
  for (const Case& fault : cases) {
    SCOPED_TRACE(fault.fault);
    const std::vector<look::Finding> findings = findingsOf(fault.arrange);
    EXPECT_TRUE(std::ranges::any_of(findings, [&](const look::Finding& f) { return f.kind == fault.kind; }))
        << "expected " << look::nameOf(fault.kind);
  }
}

TEST_F(LookCheck, passesPlainTextOnCream) {
  const auto findings = findingsOf([](Node& sheet) {
    sheet.add(label("连续签到七天，奖励翻倍", 26, kInk), {.at = {640, 400}});
    sheet.add(label("2000豆", 24, kInk), {.at = {640, 340}});
    // A long letter runs on below its window, where a button stands.
    const auto window = sheet.add(ScrollView::create({400, 80}), {.at = {440, 200}, .anchor = anchor::kBottomLeft});
    window->setContentSize({400, 400});
    window->content()->add(paragraph("第一行：感谢您的支持。\n第二行：新的玩法正在上线。\n第三行：感谢您的支持。\n"
                                     "第四行：新的玩法正在上线。\n第五行：感谢您的支持。",
                                     26, 400, 0, kInk),
                           {.at = {0, 400}, .anchor = anchor::kTopLeft});
    sheet.add(button(kYellowButton, "立即前往", [] {}), {.at = {640, 120}});
    // A record scrolled out of its window, where a clock on a dark plate shows below the window.
    const auto records = sheet.add(ScrollView::create({200, 40}), {.at = {400, 560}, .anchor = anchor::kBottomLeft});
    records->setContentSize({200, 120});
    records->content()->add(label("消耗50银票", 24, kInk), {.at = {100, 100}});
    records->content()->add(label("21:45:00", 24, kInk), {.at = {100, 40}});
    const auto plate = sheet.add(util::GetRoundRect({90, 36}, 8, kInk), {.at = {500, 520}, .anchor = anchor::kCentre});
    plate->add(label("62:03", 20, kWhite), {.at = plate->centre()});
    // A panel folded out over a button, with its own text.
    sheet.add(button(kYellowButton, "购 买", [] {}), {.at = {1050, 250}});
    sheet.add(sprite("bg/bg_weekcard_item_1.png"), {.at = {1050, 250}});
    sheet.add(label("未激活", 24, kInk), {.at = {1150, 250}});
    // A day's number set into the room that its caption leaves.
    sheet.add(label("第　天", 30, kInk), {.at = {1000, 600}});
    sheet.add(label("5", 30, kInk), {.at = {1000, 600}});
    // A room that is closed: its card and the card's words are greyed together, the words darker for it.
    const auto closed = sheet.add(Node::create());
    closed->add(util::GetRoundRect({140, 44}, 12, kWhite), {.at = {800, 600}, .anchor = anchor::kCentre});
    closed->add(label("317", 28, {20, 110, 14}), {.at = {800, 600}});
    closed->setCascading(true);
    closed->setColour({166, 166, 166});
    // A tag hung on a disc's foot, under its painted word.
    const auto disc = sheet.add(sprite("dizir/bh_btn_dizir_auto.png"), {.at = {400, 450}});
    disc->add(sprite("dizir/bh_icon_dizir_auto.png"), {.at = disc->centre() + Point{-2, -23}});
    // A choice that cannot be taken, under a grey shade.
    sheet.add(label("7天", 24, kInk), {.at = {200, 600}});
    sheet.add(sprite("bg/bg_weekcard_gray.png"), {.at = {200, 600}});
  });
  for (const look::Finding& finding : findings) ADD_FAILURE() << look::nameOf(finding.kind) << ": " << finding.text;
}

// What a pop-up covers lies under it: a tip opened over a caption hides most of it, and the tip's own words are not
// the caption's ink; a notice on its bar over a countdown; the choices of a move rising in their own layer over the
// cloth's caption.
TEST_F(LookCheck, passesTextUnderAPopUp) {
  const auto findings = findingsOf([](Node& sheet) {
    const auto plate =
        sheet.add(util::GetRoundRect({400, 120}, 8, kInk), {.at = {640, 360}, .anchor = anchor::kCentre});
    plate->add(label("总囤数：6", 30, rgb(0xffd24a)), {.at = plate->centre()});
    const auto tip =
        sheet.add(util::GetRoundRect({220, 110}, 12, kCream), {.at = {690, 360}, .anchor = anchor::kCentre});
    tip->add(paragraph("三提五坎：\n起手三门提牌\n直接胡牌", 24, 210, 0, kInk), {.at = tip->centre()});

    sheet.add(label("04:58", 26, kInk), {.at = {300, 150}});
    const auto bar = sheet.add(sprite("bg/bg_weekcard_item_1.png"), {.at = {300, 150}});
    bar->setOpacity(150);
    bar->add(label("自动胡牌中", 30, kInk), {.at = bar->centre()});

    // A bubble with words of its own opened over a button's painted caption, and a light swept over another's.
    sheet.add(sprite("button/btn_txt_join.png"), {.at = {1000, 360}});
    const auto bubble = sheet.add(sprite("dizir/bh_icon_dizir_auto.png"), {.at = {1000, 352}});
    bubble->add(label("领", 20, kWhite), {.at = bubble->centre()});
    sheet.add(sprite("button/btn_txt_join.png"), {.at = {1000, 560}});
    const auto light = sheet.add(sprite("action/shared/glow.png"), {.at = {1000, 552}, .scale = 0.12f});
    std::dynamic_pointer_cast<Sprite>(light)->setAdditive(true);

    sheet.add(label("衡阳六胡抢", 40, kInk), {.at = {640, 600}});
    const auto choices = sheet.add(Layer::create());
    choices->add(button(kYellowButton, "过", [] {}), {.at = {640, 560}});
  });
  for (const look::Finding& finding : findings) ADD_FAILURE() << look::nameOf(finding.kind) << ": " << finding.text;
}

// A ticker's line on its way up through its one-line window, half in it: the window cuts it where it moves.
TEST_F(LookCheck, passesALineRisingThroughItsWindow) {
  const auto findings = findingsOf([](Node& sheet) {
    const auto window = sheet.add(Clip::create({400, 345, 480, 30}));
    const auto line = window->add(label("新赛季开启，快来和好友一起打牌吧", 26, kInk), {.at = {640, 345}});
    line->run(moveBy(1, {0, 30}));
  });
  for (const look::Finding& finding : findings) ADD_FAILURE() << look::nameOf(finding.kind) << ": " << finding.text;
}

// The streak's rewards: lying down the window shows five of the six, upright all six.
TEST_F(LookCheck, findsWhatOnlyOneOrientationShows) {
  const auto rewards = [&](float window) {
    std::set<std::string> items;
    findingsOf(
        [&](Node& sheet) {
          const auto clip = sheet.add(Clip::create({100, 300, window, 60}));
          for (int i = 0; i < 6; ++i) {
            clip->add(label(fmt::format("奖励{}", i + 1), 26, kInk), {.at = {160 + 120.f * i, 330}});
          }
        },
        &items);
    return items;
  };
  const std::vector<look::Finding> findings = look::compareOrientations(rewards(600), rewards(720));
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].kind, look::Kind::kOrientation);
  EXPECT_EQ(findings[0].text, "奖励6");
  EXPECT_TRUE(look::compareOrientations(rewards(720), rewards(720)).empty());
}

// What the two layouts write differently on purpose is the same item: brackets and colons of either width, and the
// words for the seats that only the upright result has.
TEST_F(LookCheck, takesWhatTheLayoutsWriteDifferentlyForTheSameItem) {
  EXPECT_TRUE(look::compareOrientations({"（累计:15）", "囤数：4"}, {"(累计:15)", "囤数:4", "本家", "上家"}).empty());
  const std::vector<look::Finding> findings = look::compareOrientations({"本家"}, {"(累计:16)"});
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].text, "本家");
  EXPECT_EQ(findings[1].text, "(累计:16)");
  // The record's detail sums a hand up in other words in each layout.
  EXPECT_TRUE(look::compareOrientations({"共计", "倍"}, {"本局分数"}, "friends_record_detail").empty());
  EXPECT_EQ(look::compareOrientations({"共计", "倍"}, {"本局分数"}, "friends_records").size(), 3u);
  // The hall's footer holds the tasks only lying down.
  EXPECT_TRUE(look::compareOrientations({"任务"}, {}, "hall").empty());
  EXPECT_EQ(look::compareOrientations({"任务"}, {}, "friends_records").size(), 1u);
}

// The card in play lies on the table's name and rules in the middle of the cloth, where the table puts it; over any
// other text it is a picture that hides it.
TEST_F(LookCheck, letsTheCardInPlayLieOnTheClothsWriting) {
  const auto coveredUnderTheCard = [&](bool cloth) {
    const std::vector<look::Finding> findings = findingsOf([&](Node& sheet) {
      if (cloth) {
        sheet.add(LMVGameLayer::create({}));
      } else {
        sheet.add(label("衡阳六胡抢", 40, kInk), {.at = {640, 468}});
      }
      sheet.add(LMVCard::create(105, CardLook::kPlayed), {.at = {640, 468}, .anchor = anchor::kCentre, .scale = 0.8f});
      // A back of the deal, on its way to a seat.
      sheet.add(sprite("card/card_play_black.png"), {.at = {560, 468}, .scale = 0.5f});
    });
    return std::ranges::count(findings, look::Kind::kCovered, &look::Finding::kind);
  };
  EXPECT_EQ(coveredUnderTheCard(true), 0);
  EXPECT_EQ(coveredUnderTheCard(false), 1);
}

// The panel of rewards that the player opens from the table's menu may lie over a seat's head and name, where the
// menu puts it, but not over his own cards; the bar of his automatic win lies over both. Any other panel over a seat
// hides it.
TEST_F(LookCheck, letsTheMenusPanelsLieOverTheSeatsOnly) {
  const auto covered = [&](const char* panel, bool seat) {
    const std::vector<look::Finding> findings = findingsOf([&](Node& sheet) {
      if (seat) {
        getModel<LMVUserModel>().updateUserInfo({.userId = 101, .nickname = "小满", .faceId = 2});
        const auto role = sheet.add(std::make_shared<LMVRole>(LMVRole::Side::kRight, true, false), {.at = {640, 360}});
        role->updateSeat({.userId = 101, .seat = 1});
      } else {
        sheet.add(Node::create(), {.at = {640, 360}})->add(LMVTouchCard::create(103, CardLook::kHand));
      }
      const auto over =
          sheet.add(util::GetScale9Sprite(panel, {300, 300}), {.at = {640, 360}, .anchor = anchor::kCentre});
      over->add(label("任务", 24, kInk), {.at = {40, 20}});
    });
    return std::ranges::count(findings, look::Kind::kCovered, &look::Finding::kind) > 0;
  };
  EXPECT_FALSE(covered("bg/bg_more_award.png", true));
  EXPECT_TRUE(covered("bg/bg_more_award.png", false));
  EXPECT_FALSE(covered("bg/bg_gray.png", false));
  EXPECT_TRUE(covered("bg/bg_huxi.png", true));
}

// A card in play flies to its place shrinking, so its painted face is small on the way; at rest it would be too small.
TEST_F(LookCheck, letsACardInFlightBeSmall) {
  const auto small = [&](bool flying) {
    const std::vector<look::Finding> findings = findingsOf([&](Node& sheet) {
      const auto card = sheet.add(LMVCard::create(102, CardLook::kPlayed), {.at = {640, 360}, .scale = 0.25f});
      if (flying) card->run(moveBy(0.3f, {-300, 100}));
    });
    return std::ranges::count(findings, look::Kind::kSmall, &look::Finding::kind) > 0;
  };
  EXPECT_TRUE(small(false));
  EXPECT_FALSE(small(true));
}

// The hint painted beside the sort button, which only the table lying down shows, is no item of the screen either.
TEST_F(LookCheck, leavesTheSortHintOutOfTheItems) {
  std::set<std::string> items;
  findingsOf([](Node& sheet) { sheet.add(sprite("txt/txt_sort.png"), {.at = {640, 360}}); }, &items);
  EXPECT_FALSE(items.contains("点击理牌"));
  findingsOf([](Node& sheet) { sheet.add(sprite("txt/txt_continuous.png"), {.at = {640, 360}}); }, &items);
  EXPECT_TRUE(items.contains("下一局即将开始"));
}

// The table's idle tip lies only on the table lying down, so it is no item of the screen; a given text is.
TEST_F(LookCheck, leavesTheIdleTipOutOfTheItems) {
  const auto itemsOf = [&](bool idle) {
    std::set<std::string> items;
    findingsOf(
        [&](Node& sheet) {
          const auto tips = sheet.add(LMVGameTips::create());
          if (idle) {
            tips->onTips();
          } else {
            tips->onRunTips("胡息不足，不能胡牌");
          }
        },
        &items);
    return items;
  };
  EXPECT_TRUE(itemsOf(true).empty());
  EXPECT_TRUE(itemsOf(false).contains("胡息不足，不能胡牌"));
}

// A number on its own badge lies on the badge, though the badge sits across the corner of a larger panel.
TEST_F(LookCheck, passesANumberOnItsBadgeAtAPanelsCorner) {
  const auto findings = findingsOf([](Node& sheet) {
    const auto row = sheet.add(Node::create(), {.at = {400, 300}});
    row->add(sprite("bg/bg_sharelight.png"), {.at = {72, 64}});
    row->add(sprite("bg/bg_sharelightpoint.png"), {.at = {72, 64}});
    const auto badge = row->add(sprite("bg/bg_record_index.png"), {.at = {0, 134}, .anchor = anchor::kTopLeft});
    badge->add(label("1", 26, kInk), {.at = badge->centre()});
  });
  for (const look::Finding& finding : findings) ADD_FAILURE() << look::nameOf(finding.kind) << ": " << finding.text;
}

// A list that shows five rows lying down and all six upright holds the sixth a scroll away; and a ticker's broadcast
// passes through whichever screen it finds, so it is none of the screen's items.
TEST_F(LookCheck, passesWhatAScrollAwayOrATickerShows) {
  const auto rows = [&](float window, bool ticker) {
    std::set<std::string> items;
    findingsOf(
        [&](Node& sheet) {
          const auto list = sheet.add(ScrollView::create({window, 60}, ScrollAxis::kHorizontal), {.at = {100, 300}});
          list->setContentSize({720, 60});
          for (int i = 0; i < 6; ++i) {
            list->content()->add(label(fmt::format("奖励{}", i + 1), 26, kInk), {.at = {60 + 120.f * i, 30}});
          }
          if (!ticker) return;
          sheet.add(LMVScrollNotice::create(kNoticeInLobby));
          player.wait(1.5f);  // its own line rises into the bar
        },
        &items);
    return items;
  };
  for (const look::Finding& finding : look::compareOrientations(rows(600, false), rows(720, true))) {
    ADD_FAILURE() << finding.text << " " << finding.detail;
  }
}

TEST_F(LookCheck, passesAMessageOnTheDimmedScreen) {
  const auto findings = findingsOf([](Node& sheet) {
    const auto layer = sheet.add(std::make_shared<util::LMVModalLayer>());
    layer->add(label("客官稍等，精彩内容马上就来...", 26, kWhite), {.at = layer->centre()});
  });
  for (const look::Finding& finding : findings) ADD_FAILURE() << look::nameOf(finding.kind) << ": " << finding.text;
}

// A card that shades the whole screen under it, as the share card over a poster, hides what it covers; a shade over
// everything, as the night's, hides nothing.
TEST_F(LookCheck, passesTextUnderALayerThatShadesTheScreen) {
  const auto covered = [&](bool card) {
    return findingsOf([card](Node& sheet) {
      sheet.add(label("雪花银票礼盒", 26, kInk), {.at = {640, 380}});
      sheet.add(sprite("icon/icon_no_prop.png"), {.at = {640, 330}});
      const auto layer = sheet.add(Layer::create());
      layer->add(ColourLayer::create(kBlack.withAlpha(127)));
      if (card) layer->add(sprite("icon/icon_no_prop.png"), {.at = {640, 330}});
    });
  };
  for (const look::Finding& finding : covered(true)) {
    ADD_FAILURE() << look::nameOf(finding.kind) << ": " << finding.text;
  }
  const auto night = covered(false);
  EXPECT_TRUE(std::ranges::any_of(night, [](const look::Finding& f) { return f.kind == look::Kind::kCovered; }));
}

// The night's shade darkens the letters as much as the paper under them: dark ink on cream stays dark on grey.
TEST_F(LookCheck, measuresTextThroughTheShadeOverTheScreen) {
  const auto findings = findingsOf([](Node& sheet) {
    sheet.add(label("夜间模式", 26, kInk), {.at = {640, 380}});
    sheet.add(Layer::create())->add(ColourLayer::create(kBlack.withAlpha(127)));
  });
  for (const look::Finding& finding : findings) ADD_FAILURE() << look::nameOf(finding.kind) << ": " << finding.text;
}

}  // namespace
}  // namespace quorvel
