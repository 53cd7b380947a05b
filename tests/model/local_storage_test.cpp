/*
 * Checks what the local storage model and the reader and writer below it put on disk and get back.
 * Most tests save through storage() or LMVReaderWriter, then restart() or move the clock, and read
 * again, so a value that lived only in memory would be missed. The rest look at the stored form
 * itself: the encoding of keys and values, credentials kept out of plain sight, damaged entries, a
 * full disk, and counters bound to a day, a week or a user.
 */
#include <signal.h>
#include <sys/resource.h>

#include <climits>
#include <filesystem>

#include "app/events/app.h"
#include "app/events/table.h"
#include "app/util/reader_writer.h"
#include "engine/base/files.h"
#include "model/model_test.h"
#include "model/scene_model.h"

namespace quorvel {
namespace {

using util::LMVReaderWriter;

constexpr int kDay = 24 * 60 * 60;

class LocalStorage : public ModelTest {
 protected:
  // Looks for the text as it is and as Base64, at each of the three offsets that it can have inside a longer value.
  bool isOnDiskOrInLog(const std::string& secret) const {
    std::string everything = log();
    // The walk does not enter subfolders. An entry that cannot be read adds nothing to the search.
    for (const auto& file : std::filesystem::directory_iterator(dataFolder)) {
      everything += files::read(file.path().string()).value_or("");
    }
    const auto holds = [&](const std::string& text) { return everything.find(text) != std::string::npos; };
    // Base64 turns 3 bytes into 4 characters, so 9 bytes encode without padding and look the same
    // inside a longer value, provided they start on a multiple of 3. One of the offsets 0, 1 and 2
    // does: for a secret at byte 4 it is offset 2. A secret needs 11 characters or more for three
    // full pieces.
    const auto encodedFrom = [&](int offset) { return LMVReaderWriter::Encode(secret.substr(offset, 9)); };
    return holds(secret) || holds(encodedFrom(0)) || holds(encodedFrom(1)) || holds(encodedFrom(2));
  }
};

TEST_F(LocalStorage, EncodesKeysAndValuesAsStoredFilesHaveThem) {
  LMVReaderWriter::SaveIntegerToXML("KEY_SCENE_DIRECTION", -1);
  LMVReaderWriter::SaveBooleanToXML("UserName", true);
  // The raw store is read here on purpose. A save followed by a load would still agree if the
  // encoding changed on both sides, while files already on a device could no longer be read.
  EXPECT_EQ(keyValueStore()->getString("S0VZX1NDRU5FX0RJUkVDVElPTg__"), "LTE_");
  EXPECT_EQ(keyValueStore()->getString("VXNlck5hbWU_"), "MQ__");

  // Decoding stops at the first character outside the alphabet and keeps what it has so far. A
  // single character left over at the end is dropped, and a bad first byte gives an empty text.
  for (const auto& [stored, text] : {std::pair{"MQ_MTI", "1"}, {"MTIzM", "123"}, {"MTI MTI", "12"}, {"\xe4MQ", ""}}) {
    EXPECT_EQ(LMVReaderWriter::Decode(stored), text) << stored;
  }
}

TEST_F(LocalStorage, ReadsNumbersLeniently) {
  struct Case {
    const char* text;
    int integer;
    float real;
  };
  // The default of 9 is for an absent key; a stored text without a number, even an empty one,
  // gives 0. Reading stops at the first character that does not fit, so " +12.5x" gives 12 or
  // 12.5. None of these texts is a true flag, not even 2.
  for (const auto& [text, integer, real] :
       {Case{"", 0, 0}, {" +12.5x", 12, 12.5f}, {"inf", 0, 0}, {"2", 2, 2}, {"-2147483648", INT_MIN, -2147483648.f}}) {
    LMVReaderWriter::SaveStringToXML("key", text);
    EXPECT_EQ(LMVReaderWriter::LoadIntegerFromXML("key", 9), integer) << text;
    EXPECT_EQ(LMVReaderWriter::LoadFloatFromXML("key", 9), real) << text;
    EXPECT_FALSE(LMVReaderWriter::LoadBooleanFromXML("key", true)) << text;
  }
  // An absent key gives the default, but rounded to one decimal.
  EXPECT_EQ(LMVReaderWriter::LoadFloatFromXML("absent", 0.27f), 0.3f);
}

TEST_F(LocalStorage, SettingsAndListsSurviveARestart) {
  const __FRIENDSELECTCONFIG__ preset{
      .playType = PLAYTYPE::kQidong, .games = 8, .limitType = 1, .limitValue = -1, .winType = 2, .winTypes = {9, 3}};
  const std::vector<KKRECOMMEND> recommended{{2, PLAYTYPE::kQuorvel}, {1, PLAYTYPE::kChangde}};
  EXPECT_FALSE(storage().getChangeDirection());
  // The default is true, so the false saved next tells a value that survived from one that was
  // lost.
  EXPECT_TRUE(storage().getIsTenSend());
  storage().setIsTenSend(false);
  storage().setCardTxtType(1);
  storage().setSceneDirection(SCREENDIR::kPortrait);
  storage().setLastPlayType(PLAYTYPE::kShaoyang);
  storage().saveFriendConfig({.playType = PLAYTYPE::kQidong, .games = 4});
  storage().saveFriendConfig({.playType = PLAYTYPE::kShaoyang});
  // kShaoyang was saved last but is not handed back; kQuorvel stands in for it. The last play type
  // set above likewise reads kBloodFlow after the restart.
  EXPECT_EQ(storage().getPreFriendConfig(), PLAYTYPE::kQuorvel);
  // This replaces the kQidong entry saved with 4 games; there is one preset for each play type.
  storage().saveFriendConfig(preset);
  storage().saveRecommendTypeConfig(recommended);
  // The count stops at 101, so the last four of the 105 calls change nothing.
  for (int game = 0; game < 105; ++game) storage().setLocalPlayGameNum();

  // Three and a half days count as 3, since the setup day is in whole days.
  clock->advance(3.5 * kDay);
  restart();
  EXPECT_FALSE(storage().getIsTenSend());
  EXPECT_EQ(storage().getCardTxtType(), 1);
  EXPECT_EQ(storage().getSceneDirection(), SCREENDIR::kPortrait);
  EXPECT_TRUE(storage().getChangeDirection());
  EXPECT_EQ(storage().getLastPlayType(), PLAYTYPE::kBloodFlow);
  EXPECT_EQ(storage().getUseRecommendType(), recommended);
  EXPECT_EQ(storage().getLocalGameNum(), 101);
  EXPECT_EQ(storage().getSetupDay(), 3);
  EXPECT_EQ(storage().getFriendConfig(PLAYTYPE::kQidong), preset);
  EXPECT_FALSE(storage().hasFriendConfig(PLAYTYPE::kChangde));
  EXPECT_EQ(storage().getPreFriendConfig(), PLAYTYPE::kQidong);
  device.portrait = true;
  // In portrait the preset saved last is not used, and kChangde comes back even though it has no
  // saved preset.
  EXPECT_EQ(storage().getPreFriendConfig(), PLAYTYPE::kChangde);
}

TEST_F(LocalStorage, CredentialsSurviveARestartAndCannotBeReadFromTheDisk) {
  // Without a password the login is not recorded as an account login, so the type stays guest.
  storage().setRecordLogin("not-so-secret-name", "");
  EXPECT_EQ(storage().getLastLoginType(), kLoginGuest);
  storage().setRecordLogin("not-so-secret-name", "the-account-password");
  storage().setVerifyToken("the-login-token", "42");
  storage().setWeChatVerifyToken("the-wechat-token");
  storage().saveRecordAccountInfo({.password = "the-listed-password", .userId = kMe});

  // The name is stored readably and must be found. This proves that the search works; without it
  // the checks below would also pass if nothing had been saved or searched.
  EXPECT_TRUE(isOnDiskOrInLog("not-so-secret-name"));
  for (const char* secret : {"the-account-password", "the-login-token", "the-wechat-token", "the-listed-password"}) {
    EXPECT_FALSE(isOnDiskOrInLog(secret)) << secret;
  }

  // The values must now come from the disk, which shows that hiding them has not made them
  // unreadable to the app itself.
  restart();
  EXPECT_TRUE(storage().hasRecordLogin());
  EXPECT_EQ(storage().getLastLoginType(), kLoginAccount);
  EXPECT_EQ(storage().getRecordPassword(), "the-account-password");
  EXPECT_EQ(storage().getVerifyToken(), "the-login-token");
  EXPECT_EQ(storage().getVerifyTokenUserId(), "42");
  EXPECT_EQ(storage().getWeChatVerifyToken(), "the-wechat-token");
}

// While it lives no file in the folder may grow by more than a little, as on a disk that is full.
class FullDisk {
 public:
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored the write fails with an error instead, and the code under test can react to it.
  explicit FullDisk(const std::string& folder) : ignoredBefore_(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    std::uintmax_t largest = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      if (file.is_regular_file()) largest = std::max(largest, file.file_size());
    }
    // The limit is on the size of each file, so it must lie above the largest one present or
    // rewriting that would fail too. Just the soft limit is lowered, since an ordinary process
    // could not raise the hard one again. It holds for the whole process while the object lives.
    const rlimit limit{.rlim_cur = largest + 1000, .rlim_max = before_.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  // The limit goes first, so that no write can meet it once the signal has its earlier action
  // back.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, ignoredBefore_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_{};
  sighandler_t ignoredBefore_;
};

TEST_F(LocalStorage, ASaveThatFindsTheDiskFullIsToldAndMadeWithTheNextOne) {
  LMVReaderWriter::SaveStringToXML("earlier", "kept");
  std::vector<std::string> tips;
  listener.addEventListener(NTF_SHOW_COMMON_TIP, [&tips](const std::string& tip) { tips.push_back(tip); });
  {
    const FullDisk full(dataFolder);
    // 300,000 characters are far beyond the 1000 bytes of room, so this save cannot reach the
    // disk. The value stays in memory.
    LMVReaderWriter::SaveStringToXML("during", std::string(300'000, 'x'));
  }
  // The tip is looked for after a frame, and the limit is already lifted by then, as the block has
  // ended.
  player.frame();
  EXPECT_EQ(tips, std::vector<std::string>{"手机存储空间不足，设置未能保存，请清理后再试"});
  // The next save writes the store with the value that failed before, and no second tip follows.
  LMVReaderWriter::SaveStringToXML("after", "saved");
  player.frame();
  EXPECT_EQ(tips.size(), 1u);

  restart();
  EXPECT_EQ(LMVReaderWriter::LoadStringFromXML("earlier"), "kept");
  EXPECT_EQ(LMVReaderWriter::LoadStringFromXML("during").size(), 300'000u);
  EXPECT_EQ(LMVReaderWriter::LoadStringFromXML("after"), "saved");
}

TEST_F(LocalStorage, SealsACredentialFoundInTheClearAndDropsOneWhoseKeyIsLost) {
  storage().setRecordLogin("name", "unused");
  // Writing straight to the key goes round the sealing in setRecordLogin and leaves a clear
  // password such as an older file may hold.
  LMVReaderWriter::SaveStringToXML("Password", "an-old-clear-password");
  restart();
  EXPECT_EQ(storage().getRecordPassword(), "an-old-clear-password");
  EXPECT_FALSE(isOnDiskOrInLog("an-old-clear-password"));

  // Without its key the sealed password cannot be opened. The recorded login then counts as
  // absent, instead of coming back with a wrong password. If the file were not removed, the check
  // below would mean nothing.
  ASSERT_TRUE(files::remove(dataFolder + "credentials.key"));
  restart();
  EXPECT_FALSE(storage().hasRecordLogin());
}

TEST_F(LocalStorage, DamagedListsStartEmptyAndLeaveTheRestAlone) {
  storage().setCardTxtType(1);
  storage().saveFriendConfig({.playType = PLAYTYPE::kQidong, .winTypes = {1}});
  const std::string whole = LMVReaderWriter::LoadStringFromXML("KEY_FRIEND_CONFIG");
  // The length is given because the text contains a zero byte, at which the plain constructor
  // would stop.
  const std::string withoutRequiredFields("\x0a\x00", 2);
  for (const std::string& damaged :
       {whole.substr(0, whole.size() - 1), std::string("\xff\xff"), withoutRequiredFields}) {
    // Both lists get the same damaged text. Each must start empty, while the card text type,
    // stored under its own key, keeps its value.
    LMVReaderWriter::SaveStringToXML("KEY_FRIEND_CONFIG", damaged);
    LMVReaderWriter::SaveStringToXML("RecommendType", damaged);
    restart();
    EXPECT_EQ(storage().getPreFriendConfig(), PLAYTYPE::kChangde);
    EXPECT_TRUE(storage().getUseRecommendType().empty());
    EXPECT_EQ(storage().getCardTxtType(), 1);
  }
  EXPECT_NE(log().find("KEY_FRIEND_CONFIG is damaged"), std::string::npos);
}

TEST_F(LocalStorage, RemembersTheLastThreeAccounts) {
  // Saving 2 again moves it to the end instead of adding it twice: 1, 2, 3 becomes 1, 3, 2, and 4
  // then pushes out 1, the oldest.
  for (const UserId user : {1, 2, 3, 2, 4}) storage().saveRecordAccountInfo({.userId = user});
  EXPECT_EQ(each(storage().getRecordAccountInfo(), &KKACCOUNTINFO::userId), (std::vector<UserId>{3, 2, 4}));
  EXPECT_FALSE(storage().hasAccountInfo(1));
}

TEST_F(LocalStorage, CountersEndWithTheirDayWeekOrUser) {
  logIn();
  clock->advance(kDay / 2 - 60);  // A minute before Monday ends.
  storage().addTodaySuperGiftPop(2);
  storage().addTodaySuperGiftPop(2);
  storage().setRecoverInUseProtectPoped();
  storage().setUseContinueWinProtect(true);
  // The date and the gift's number are part of the key. A new day or another gift therefore reads
  // a different key and starts at 0, with nothing to clear at midnight.
  EXPECT_EQ(LMVReaderWriter::LoadIntegerFromXML("KEY_SUPERGIFT_POP_COUNT_2024-06-03_2", 0), 2);
  EXPECT_EQ(storage().getTodaySuperGiftPop(1), 0);

  // Two minutes from 23:59 on Monday lead to 00:01 on Tuesday.
  clock->advance(120);
  EXPECT_EQ(storage().getTodaySuperGiftPop(2), 0);
  // Five days later it is early Sunday, still the same week. Another day and a half lead to Monday
  // noon, where the weekly mark has ended.
  clock->advance(5 * kDay);
  EXPECT_TRUE(storage().getRecoverInUseProtectPoped());
  clock->advance(1.5 * kDay);
  EXPECT_FALSE(storage().getRecoverInUseProtectPoped());

  EXPECT_TRUE(storage().getUseContinueWinProtect());
  // The two ids share their lower 32 bits, so a key built from a shortened id would still find the
  // first user's mark.
  logIn(kOther);
  EXPECT_FALSE(storage().getUseContinueWinProtect());
}

TEST_F(LocalStorage, TheTableBackgroundFollowsTheLayoutAndFallsBackWhenItsPictureIsGone) {
  listenTo(NTF_UPDATE_GAMEBACK_CARDTXT);
  storage().setGameBackSpriteName("bg/bg_bule_gameback.jpg");
  // An empty name is announced like any other, hence two events.
  storage().setGameBackSpriteName("");
  EXPECT_EQ(heard().size(), 2u);
  device.portrait = true;
  EXPECT_TRUE(storage().isClothTable());
  // The portrait picture is derived from the name: vertical/ goes in front and _vertical before
  // the extension.
  EXPECT_EQ(storage().getGameBackSpriteName(), "vertical/bg/bg_bule_gameback_vertical.jpg");
  appModel->setPlayType(PLAYTYPE::kQidong);
  getModel<LMVSceneModel>().setCurrentScene(SCENE::kGame);
  // The device is still in portrait, but at a kQidong table the landscape picture is used.
  EXPECT_EQ(storage().getGameBackSpriteName(), "bg/bg_bule_gameback.jpg");
  EXPECT_TRUE(storage().isClothTable());

  // This is in the folder that the test device names for saved pictures. A player's own picture is
  // returned by its full path, without a portrait variant.
  const std::string own = dataFolder + "pictures/avatartmp.jpg";
  files::write(own, "picture");
  storage().setGameBackSpriteName(own);
  restart();
  EXPECT_FALSE(storage().isClothTable());
  EXPECT_EQ(storage().getGameBackSpriteName(), own);
  // With the file gone the name falls back to a built-in picture for the current layout. The check
  // is made on reading, as no restart or new setting comes between.
  files::remove(own);
  EXPECT_FALSE(storage().isClothTable());
  EXPECT_EQ(storage().getGameBackSpriteName(), "vertical/bg/bg_blue_gradient_vertical.jpg");
}

}  // namespace
}  // namespace quorvel
