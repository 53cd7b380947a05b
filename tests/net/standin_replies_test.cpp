#include <gtest/gtest.h>

#include <string>

#include "app/util/json.h"
#include "net/standin_service_test.h"
#include "standin/web/service.h"

namespace quorvel::standin {
namespace {

// What a player names themselves comes back as they wrote it, in every reply that lists it.
TEST_F(WebServiceTest, ANameWithQuotesAndBackslashesStaysWholeInTheRanking) {
  WebService service;
  const std::int64_t user = logIn(service, "device-a");
  const std::string nick = R"(阿"宝\)";
  const JsonDocument renamed(ask(service, "/modify/nick", "nick=%E9%98%BF%22%E5%AE%9D%5C"));
  ASSERT_EQ(renamed.root()["nick"].toString(), nick);
  service.accounts.at(user).bestStreak = 30;

  const JsonDocument ranking(ask(service, "/rank/week/conwin/rankinfo"));
  ASSERT_TRUE(ranking.isValid());
  int rows = 0;
  for (const Json row : ranking.root()["userlist"].objects()) {
    if (row["userid"].toInt64() != user) continue;
    ++rows;
    EXPECT_EQ(row["nick"].toString(), nick);
    EXPECT_EQ(row["conwin"].toInt32(), 30);
  }
  EXPECT_EQ(rows, 1);
}

}  // namespace
}  // namespace quorvel::standin
