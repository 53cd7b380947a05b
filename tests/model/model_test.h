/*
 * Gives model tests a started AppModel with its storage, a recording device in place of the
 * platform, and helpers to log in, set switches and collect events. The constructor attaches the
 * device before it starts the models, and the destructor undoes this in reverse order.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/core/app_model.h"
#include "app/core/event_wrapper.h"
#include "app/util/profile.h"
#include "engine/storage/key_value_store.h"
#include "model/local_storage_model.h"
#include "model/user_model.h"
#include "support/recording_java_part.h"
#include "support/stage_test.h"

namespace quorvel {

// All models and nothing else of the app, on a device that can be turned and restarted.
class ModelTest : public StageTest {
 protected:
  using Names = std::vector<std::string>;

  // Wider than 32 bits, and equal in the lower ones.
  static constexpr UserId kMe = 0x1'0000'0007;
  static constexpr UserId kOther = 0x2'0000'0007;

  ModelTest() {
    device.answer("getSaveSpritePath", dataFolder + "pictures");
    java::attach(&device);
    AppModel::getInstance()->initialize();
  }

  ~ModelTest() override {
    // The models end while the device is still attached. Overrides are cleared because they are
    // global and would carry over into the next test.
    stop();
    profile::clearOverrides();
    java::attach(nullptr);
  }

  // References from getModel die here, while the device, switches, listener and recorded events
  // stay.
  void restart() {
    stop();
    AppModel::getInstance()->initialize();
  }

  static LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }
  static LMVUserModel& users() { return getModel<LMVUserModel>(); }

  static void logIn(UserId user = kMe, std::int64_t money = 0) {
    users().setMyUserInfo({.userId = user, .nickname = "me"});
    users().setMygameInfo({.userId = user, .money = money});
  }

  static void setSwitch(std::string_view name, bool on) {
    // A false result, as for a name that is not accepted, fails the test here, though ASSERT
    // leaves only this function.
    ASSERT_TRUE(profile::overrideLevel(name, on ? ProfileLevel::kAlways : ProfileLevel::kNever));
  }

  // The callbacks keep the event's name and drop its data.
  template <class... Events>
  void listenTo(Events... events) {
    (listener.addEventListener(events, [this, name = std::string(events.name)] { heard_.push_back(name); }), ...);
  }

  // The events since the last call.
  Names heard() { return std::exchange(heard_, {}); }

  LMVEventWrapper listener;
  RecordingJavaPart device;

 private:
  static void stop() {
    AppModel::destroyInstance();
    // Closing the store makes the next start read from disk; it comes last because the models may
    // use it until they are gone.
    closeKeyValueStore();
  }

  Names heard_;
};

// One field of each record.
template <class Record, class Field>
std::vector<Field> each(const std::vector<Record>& records, Field Record::*field) {
  std::vector<Field> values;
  for (const Record& record : records) values.push_back(record.*field);
  return values;
}

}  // namespace quorvel
