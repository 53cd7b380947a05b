#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/clock.h"
#include "standin/web/service.h"

namespace quorvel::standin {

// The stand-in's web side asked as the app asks it, on a clock that the test steps.
class WebServiceTest : public testing::Test {
 protected:
  WebServiceTest() { setClock(clock_); }
  ~WebServiceTest() override { setClock(nullptr); }

  // Logs the device in and asks for the path as that user.
  std::int64_t logIn(WebService& service, const std::string& device) {
    return logInBy(service, "/guestlogin/v2", "deviceid=" + device);
  }
  // The user, or 0 when the login is refused.
  std::int64_t logInBy(WebService& service, const std::string& path, const std::string& form) {
    const auto reply = service.answer({.method = "POST", .path = path, .form = form}, {});
    if (reply->cookie.empty()) return 0;
    cookie_ = reply->cookie.substr(0, reply->cookie.find(';'));
    return service.userOf({.cookie = cookie_});
  }
  std::string ask(WebService& service, const std::string& path, const std::string& form = {}) {
    return service.answer({.method = "POST", .path = path, .form = form, .cookie = cookie_}, {})->body;
  }

  template <class... Features>
  void expectTheSame(WebService& first, WebService& again, std::int64_t user) {
    (
        [&] {
          auto* feature = first.feature<Features>();
          EXPECT_FALSE(feature->save(user).empty()) << feature->savedAs();
          EXPECT_EQ(again.feature<Features>()->save(user), feature->save(user)) << feature->savedAs();
        }(),
        ...);
  }

  const std::shared_ptr<SteppedClock> clock_ = std::make_shared<SteppedClock>();
  std::string cookie_;
};

}  // namespace quorvel::standin
