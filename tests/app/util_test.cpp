/*
 * Pins down the app's small helpers with tables of inputs and exact results: text checks and
 * cutting, codecs, number and time texts, catalogues, random numbers and the desktop program's
 * options. Most of them are plain functions that need no running app. The calendar and line width
 * tests use the stage fixture, where the clock can be set. Seeds and option overrides outlast a
 * single test, so the tests that touch them set or clear them themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/util/codecs.h"
#include "app/util/faces.h"
#include "app/util/levels.h"
#include "app/util/number_text.h"
#include "app/util/pay_types.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "app/util/random.h"
#include "app/util/rule_set_texts.h"
#include "app/util/text.h"
#include "app/util/time_util.h"
#include "desktop/options.h"
#include "engine/base/clock.h"
#include "support/stage_test.h"

namespace quorvel {
namespace {

using Texts = std::vector<std::string>;
using Time = util::LMVTimeUtil;

// Each check has to look at the whole text, so the refused inputs are mostly good ones with one
// flaw, such as a trailing line break. The Chinese cases sit on the edges of the accepted range
// and include a character cut off in the middle. The id numbers differ in their final check
// character, where a small x is refused too.
TEST(Text, ChecksJudgeTheWholeInput) {
  const struct {
    bool (*check)(std::string_view);
    Texts accepted, refused;
  } cases[] = {
      {HasSpecialChars, {"a b", "a\t", "\x7f"}, {"", "张三", "a_b"}},
      {IsNumberAndChars, {"aZ09"}, {"", "a_", "a\n", "字"}},
      {IsNumbers, {"007"}, {"", "1.0", "-1"}},
      {IsInChinese, {"一", "龥", "张三"}, {"", "张a", "。", "龦", "\xe5\xbc", "\xe5zz"}},
      {IsValidEmail,
       {"ab@c.de", "a.b-c_d@x1.y2.org"},
       {"a@c.de", "ab.@c.de", "ab@c", "ab@c..de", "ab@c.d1", "ab@@c.de"}},
      {IsValidId, {"11010519491231002X"}, {"11010519491231002x", "110105194912310021", "1101051949123100A4", "1101"}},
  };
  for (const auto& [check, accepted, refused] : cases) {
    for (const std::string& text : accepted) EXPECT_TRUE(check(text)) << text;
    for (const std::string& text : refused) EXPECT_FALSE(check(text)) << text;
  }
}

TEST(Text, IsCutByCharacters) {
  // The incomplete character at the end is kept as one piece, so no bytes are lost.
  EXPECT_EQ(LMVCharsetUtil::getUTF8CharVector("a字😀\xe5\xad"), (Texts{"a", "字", "😀", "\xe5\xad"}));
  // The Chinese character counts as two, which makes 1 + 1 + 2 = 4.
  EXPECT_EQ(GetStringLength("ab字"), 4);
  // The emoji is dropped and does not count, so three characters remain of the limit: a, 字 and b.
  EXPECT_EQ(LMVCharsetUtil::getBlockedUniversalUTF8Text("a😀字bc", 3), "a字b");
  EXPECT_EQ(split("a,,b,", ","), (Texts{"a", "", "b", ""}));
  EXPECT_EQ(split("", ","), Texts{""});
  EXPECT_EQ(util::str_format("%s=%03d", "字", 7), "字=007");
  // Very long results are cut to one less than 100 KiB, that is 102,400 - 1.
  EXPECT_EQ(util::str_format("%200000d", 1).size(), 102'399u);
}

TEST(Codecs, MatchKnownAnswers) {
  EXPECT_EQ(MD5("").toString(), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(CBase64::UrlEncode("ab"), "YWI");
  EXPECT_EQ(CBase64::UrlEncode("\xff"), "_w");
  EXPECT_EQ(CBase64::UrlDecode("YWI="), "ab");
  // The URL decoder stops at the first character outside its alphabet: the two letters before the
  // space hold 12 bits, enough for one byte. A plus sign stops it as well, since the URL alphabet
  // has a minus in its place.
  EXPECT_EQ(CBase64::UrlDecode("YW I"), "a");
  EXPECT_EQ(CBase64::UrlDecode("YWJj+w"), "abc");
  // The ordinary decoder skips line breaks and reads the standard alphabet with its slash.
  EXPECT_EQ(util::getBase64Decode("YWJj\n/w==\n"), "abc\xff");
  EXPECT_EQ(util::getBase64Decode("!!"), "");
  // Just the visible ASCII characters from ! to ~ rotate. The space, the delete character and the
  // bytes of Chinese characters pass through.
  EXPECT_EQ(util::getRot47Encode("abc ~\x7f字"), "234 O\x7f字");
  // The key repeats: a and c meet the space, which flips their case, and b meets the 1, which
  // makes it c.
  EXPECT_EQ(util::getXorEncode("abc", " \x01"), "AcC");
  EXPECT_EQ(util::getXorEncode("abc", ""), "abc");
  // The query alone is encoded and moves into the parameter k. An address without a query stays as
  // it is.
  EXPECT_EQ(util::getCustomEncodedUrl("/a/b?x=1&y=2"), "/a/b?k=eD0xJnk9Mg");
  EXPECT_EQ(util::getCustomEncodedUrl("/a/b"), "/a/b");
}

TEST(Codecs, CarryEveryByteAtEveryLength) {
  std::string bytes;
  // The text grows from 1 to 256 bytes, so every byte value occurs and the length leaves each
  // possible remainder when divided by three, which decides the padding.
  for (int byte = 255; byte >= 0; --byte) {
    bytes += static_cast<char>(byte);
    ASSERT_EQ(CBase64::UrlDecode(CBase64::UrlEncode(bytes)), bytes);
    ASSERT_EQ(util::getBase64Decode(util::getBase64Encode(bytes)), bytes);
  }
}

// Digits are cut and not rounded, so an amount is never shown larger than it is: 999,999 is
// 99.9999万 and becomes 99.9万, where rounding would give 100万. From 1亿 on, four decimals are kept,
// and two from 100亿 on, before trailing zeros go.
TEST(NumberText, CutsDecimalsAndDropsTheirZeros) {
  const std::pair<int64_t, const char*> money[] = {
      {0, "0"},
      {99'999, "99999"},
      {100'000, "10万"},
      {999'999, "99.9万"},
      {99'999'999, "9999.9万"},
      {100'000'000, "1亿"},
      {100'100'000, "1.001亿"},
      {123'456'789, "1.2345亿"},
      {10'000'000'000, "100亿"},
      {12'345'678'901, "123.45亿"},
      {-123'456, "-12.3万"},
  };
  for (const auto& [amount, text] : money) EXPECT_EQ(config::getCalculateMoney(amount), text);
  EXPECT_EQ(config::getHuanSuanMoney(12'345'678'901), "123.4567");
  EXPECT_EQ(config::getCalculateBasicScore(9'999), "9999");
  EXPECT_EQ(config::getCalculateBasicScore(10'000), "1万");
  EXPECT_EQ(config::getCalculatePropNum(100), "99+");
}

TEST(Catalogues, BearWhatLiesOutsideThem) {
  // Scores below zero still have the first level, and a level begins exactly at its limit: 49,999
  // is level 17 and 50,000 is level 18.
  const std::pair<int64_t, int> levels[] = {{-5, 1}, {9, 1}, {10, 2}, {49'999, 17}, {50'000, 18}};
  for (const auto& [score, level] : levels) EXPECT_EQ(config::getDegreeLevel(score), level) << score;
  EXPECT_EQ(config::getDegreeName(99), "牌神之巅");
  EXPECT_EQ(config::getFaceFilename(703), "face/face_lmv_2.png");
  EXPECT_EQ(config::getFaceFilename(24), "face/face_lmv_0.png");
  // A face's avatar name leads back to its number, but the bare number is not a valid name.
  EXPECT_EQ(config::getValidFace(config::getFaceAvatarName(14)), 14);
  EXPECT_EQ(config::getValidFace("14"), -1);
  EXPECT_EQ(config::getPropName(9999), "神秘道具");
  EXPECT_EQ(config::getPropType(9999), config::getPropType(kPropHorn));
  // The unknown type 7 is left out, and the others come back in ascending order.
  EXPECT_EQ(payconfig::getPaymentVec({13, 7, 2}), (std::vector{2, 13}));
  EXPECT_TRUE(config::getRoomInfo(PLAYTYPE::kNone).empty());
  for (int number = 0; number < kPlayTypeCount; ++number) {
    const auto lines = config::getRoomInfo(static_cast<PLAYTYPE>(number));
    // A rule text begins with the name of its play type, except for numbers 9 and 11, which give
    // nothing here.
    EXPECT_STREQ(lines.empty() ? "" : lines[0], number == 9 || number == 11 ? "" : PlayTypeName[PLAYTYPE(number)]);
  }
}

using UtilTest = StageTest;

TEST_F(UtilTest, CalendarKnowsWeekdaysAndWeeks) {
  EXPECT_EQ(Time::GetDatetimeFromFormatString("2000-03-01 00:00:00").tm_wday, 3);
  // A text that is no date gives day 0, which no real date has, so callers can recognise it.
  EXPECT_EQ(Time::GetDatetimeFromFormatString("nonsense").tm_mday, 0);
  // Years divisible by 100 are leap years just when 400 divides them too, hence 2000 but not 1900.
  // A month outside the year gets 31 days.
  EXPECT_EQ(Time::GetDaysByYearAndMonth(2000, 2), 29);
  EXPECT_EQ(Time::GetDaysByYearAndMonth(1900, 2), 28);
  EXPECT_EQ(Time::GetDaysByYearAndMonth(2024, 13), 31);

  const std::tm later = Time::GetDatetimeStepDay("2024-02-28 07:00:00", 2);
  EXPECT_EQ(std::tuple(later.tm_mon + 1, later.tm_mday, later.tm_hour), std::tuple(2, 29, 23));

  // 2023 began on a Sunday.
  for (const auto& [day, week] :
       {std::pair{"2023-01-01", 1}, {"2023-01-02", 2}, {"2023-01-08", 2}, {"2024-01-07", 1}}) {
    clock->setWallSeconds(clock->fromLocalTime(Time::GetDatetimeFromFormatString(day + std::string(" 12:00:00"))));
    EXPECT_EQ(Time::GetYYYYMMDDStr(), day);
    EXPECT_EQ(Time::GetWeeksOfYear(), week) << day;
  }
  // Seconds are cut off, and a full hour has a longer unit than an hour with minutes. 90,000
  // seconds are 86,400 + 3,600, a day and an hour.
  for (const auto& [seconds, text] : {std::pair{59, "0分"}, {3600, "1小时"}, {3660, "1时1分"}, {90'000, "1天1小时"}}) {
    EXPECT_EQ(Time::SecondsConvertoStrtimeGame(seconds), text);
  }
}

TEST_F(UtilTest, LineEndsWithTheCharacterThatMadeItTooWide) {
  // At size 20, two characters take 40 and fit into 50. The third reaches 60 and still belongs to
  // the line, which then ends. Size 0 leaves the text in one line.
  EXPECT_EQ(getCertainWidthTexts("一二三四五六七", 50, 20), (Texts{"一二三", "四五六", "七"}));
  EXPECT_EQ(getCertainWidthTexts("一二三四", 50, 0), Texts{"一二三四"});
}

// The gallery runs many rows in one process: each must see the same numbers as when it runs alone.
TEST(RandomNumber, FollowsTheSeedSourceWhenItIsFixedAnew) {
  const auto draws = [] {
    // Fixing the seed inside the lambda gives each run of eight draws the same starting point.
    fixSeeds(7);
    std::vector<int> numbers;
    for (int i = 0; i < 8; ++i) numbers.push_back(util::LMVRandomUtil::RandomNumber(10, 1));
    return numbers;
  };
  const std::vector<int> first = draws();
  EXPECT_EQ(draws(), first);
  EXPECT_TRUE(std::ranges::all_of(first, [](int number) { return number >= 1 && number <= 10; }));
  // A generator that returns one constant would pass both checks above, so at least two different
  // numbers are required.
  EXPECT_GT(std::set(first.begin(), first.end()).size(), 1u);
}

auto parse(std::vector<const char*> arguments) {
  // The first argument of a program is its own name, so parseOptions() gets one here as it would
  // from main().
  arguments.insert(arguments.begin(), "quorvel");
  return parseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(DesktopOptions, AreRead) {
  const auto options =
      std::get<DesktopOptions>(parse({"--size", "1920x1080", "--portrait", "--seed", "5", "--offline-table", "8",
                                      "--server", "http://a:1", "--switch", "isChatAndBroadCastEnable=0", "--switch",
                                      "isPayEnabeld=1", "--shares-succeed", "7", "--update-version", "2.0.1"}));
  EXPECT_EQ(std::tuple(options.width, options.height, options.seed, options.server),
            std::tuple(1920, 1080, 5u, "http://a:1"));
  EXPECT_TRUE(options.launch.staysUpright);
  EXPECT_EQ(options.launch.offlineTable, PLAYTYPE::kQidong);
  // The number after a switch reads the other way round from what one might expect: 0 turns the
  // feature on and 1 turns it off.
  EXPECT_TRUE(profile::isChatAndBroadCastEnable());
  EXPECT_FALSE(profile::isPayEnabeld());
  EXPECT_EQ(std::tuple(options.trials.sharesSucceedAfter, options.trials.updateVersion), std::tuple(7.f, "2.0.1"));
  // The switches were stored as overrides outside the options object and would carry over into
  // later tests.
  profile::clearOverrides();
}

TEST(DesktopOptions, NonsenseEndsTheProgramWithAFailure) {
  const std::vector<const char*> cases[] = {
      {"--size", "1280"},        {"--size", "0x0"},           {"--switch", "isNone=0"},  {"--switch", "isPayEnabeld"},
      {"--offline-table", "13"}, {"--server", "file:///etc"}, {"--shares-succeed", "-1"}};
  // A failed parse yields an int, the exit code, in place of the options. std::get throws if the
  // nonsense was accepted after all.
  for (const auto& arguments : cases) EXPECT_NE(std::get<int>(parse(arguments)), 0) << arguments[1];
}

}  // namespace
}  // namespace quorvel
