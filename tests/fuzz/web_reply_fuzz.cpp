// Gives one text to everything that reads what a web server sends.

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "model/user_model.h"
#include "net/web/online_params.h"
#include "net/web/results/account.h"
#include "net/web/results/activities.h"
#include "net/web/results/bingo.h"
#include "net/web/results/config.h"
#include "net/web/results/exchange.h"
#include "net/web/results/friend_rooms.h"
#include "net/web/results/hall.h"
#include "net/web/results/offers.h"
#include "net/web/results/shop.h"
#include "net/web/results/social.h"
#include "net/web/results/tasks.h"
#include "net/web/results/win_streak.h"
#include "net/web/secret_mask.h"
#include "net/web/web_command.h"

namespace quorvel {
namespace {

// Some readers ask the models and the feature switches.
struct Surroundings {
  // Members are built before this body runs, so AppMain already exists here; what must wait for
  // the silent log and the writable folder is initialize().
  Surroundings() {
    setLogSink([](LogLevel, std::string_view) {});
    // mkdtemp writes the name it chose into the buffer of folder itself, so the destructor later
    // removes the folder that was really made.
    files::setWritableFolder(std::string(mkdtemp(folder.data())) + '/');
    main->initialize();
  }
  ~Surroundings() {
    // Left to itself, the member would be destroyed after this body, when its writable folder was
    // already gone.
    main.reset();
    files::remove(folder);
  }

  std::string folder = "/tmp/quorvel-fuzz-XXXXXX";
  std::unique_ptr<AppMain> main = std::make_unique<AppMain>();
};

// The fold over the comma parses the one reply as each type in turn, left to right, and drops the
// results: what counts is that no reader crashes on it.
template <class... Results>
void readAs(Json reply) {
  (parseResult<Results>(reply), ...);
}

void readAsEveryResult(Json reply) {
  readAs<LMVLoginResult, LMVRegisterVerifyResult, LMVRealNameResult, LMVModifyFaceResult, LMVModifyGenderResult,
         LMVModifyNickResult, LMVExperienceInfoResult, LMVActivityInfoCommandResult, LMVSignInfoResult, LMVSignResult,
         LMVQuestionDataResult, LMVQuestionPostResult, LMVComeBackGiftsResult, LMVComeBackSevenGiftResult,
         LMVComeBackGiftsAwardResult, DizirCfgResult, DizirRewardResult, DizirBoxCfgResult, DizirBoxRewardResult,
         DizirRecordResult, LMVMyIpResult, LMVMyConfigResult, LMVGameConfigResult, LMVOnlineConfigResult,
         LMVGameInfoResult, LMVRealNamePopResult, LMVExchangeCfgResult, LMVExchangeResult, LMVExchangeRecordResult,
         LMVExchangeDetailResult, LMVRedPacketInfoResult, LMVRedPacketReceiveResult, LMVRedPacketDetailInfoResult,
         LMVRedPacketExchangeResult, LMVFriendConfigResult, LMVFriendRecordTotalResult, LMVFriendRecordDetailResult,
         LMVRoomResult, LMVRecommendTypeResult, LMVAttachedGameResult, LMVAttachedGameAccessResult, LMVPreferCfgResult,
         LMVAlmsInfoResult, LMVAlmsReceiveResult, LMVGiftsInfoResult, LMVSuperGiftResult, LMVMonthCardInfoResult,
         LMVMonthCardReceiveResult, LMVWeekCardInfoResult, LMVWeekCardRewardResult, LMVPaymentInfoResult,
         LMVOrderInfoResult, LMVDeliverResult, LMVDaojuInfoResult, LMVBuyPropsResult, LMVGetPropsResult,
         LMVResetGameInfoResult, LMVGetCharmResult, LMVInvitedInfoResult, LMVInvitedActivateResult,
         LMVInvitedGetRewardResult, LMVInvitedVerifyResult, LMVShareInfoResult, LMVShareAwardResult,
         LMVGetMailListResult, LMVGetMailDetailResult, LMVGetMailAttachResult, LMVTaskDataResult,
         LMVTaskQueryDatatResult, LMVTaskPostResult, LMVTaskRewardResult, LMVTaskRewardAllResult,
         LMVChestProgressResult, LMVChestRecordResult, LMVGetChestAwardResult, LMVEarnResult, LMVEarnReportResult,
         LMVContinueWinWeekInfoResult, LMVRecoverMaxContinueWinResult, LMVUseBeanContinueWinResult,
         LMVContinueRankInfoResult, LMVContinueWinRankAwardResult, LMVContinueWinTaskRewardResult,
         LMVGuestVerifyUpgradeResult, LMVExperienceReportResult, LMVResignResult, LMVComeBackSevenGiftAwardResult,
         LMVFreePlayCardInfoResult, LMVFreePlayCardReceiveResult, LMVComeBackTaskResult>(reply);
  // The models outlive a single input, so whatever the readers left in the user model is cleared
  // here. Otherwise a crash could depend on the inputs before it and not replay from its own input
  // alone.
  getModel<LMVUserModel>().reset();
}

// Takes the raw text, not parsed JSON, because settings that fail to parse are a case to try as
// well. The getters run after the reload and the finish callback, so they work on whatever the
// text has set.
void readAsRemoteSettings(std::string_view text) {
  LMVAppOnlineVars::getInstance()->doReloadVars(1, text);
  LMVOnlineParams params;
  params.onCheckVarsFinish(true, {});
  params.getDynamicRedirectLink();
  params.getMiniGameShareData();
}

// Every word that the readers' sources quote, which takes in every member name that they look for.
std::vector<std::string> quotedWords() {
  std::set<std::string> words;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(QUORVEL_PROJECT_DIR "/src/net/web")) {
    if (!entry.is_regular_file()) continue;
    // value() throws on a source that can't be read, which stops the run instead of quietly
    // leaving names out.
    const std::string source = files::read(entry.path().string()).value();
    // Each quote is tried as an opening one, and counts only if nothing but letters, digits and
    // underscores lies between it and the next quote. In "code", open is 0 and close is 5, so six
    // characters are kept, quotes included, ready to stand as a JSON name. A path with a slash or
    // a dot is passed over.
    for (auto open = source.find('"'); open != source.npos; open = source.find('"', open + 1)) {
      const auto close =
          source.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", open + 1);
      if (close != source.npos && source[close] == '"') words.insert(source.substr(open, close + 1 - open));
    }
  }
  // The set drops repeats and sorts, so the list doesn't depend on the order in which the folders
  // are walked, and a mutator seed picks the same names again.
  return {words.begin(), words.end()};
}

// A small NTFGameResult and NTFTotalResult, as the records of past rooms hold them.
constexpr char kStoredHand[] = R"("SAdSAhhlagIIAXICCAc=")", kStoredTotals[] = R"("IgQIBzAB")";

// Changing bytes hardly ever yields valid JSON with a name that is looked for. This adds members to one object.
std::string withMoreMembers(std::string json, std::minstd_rand& random) {
  // Static, so the source tree is read once, on the first mutation that adds members, and not for
  // every input.
  static const std::vector<std::string> kNames = quotedWords();
  // Each value is finished JSON text, strings with their own quotes. Empty, nested and mistyped
  // values stand beside the limits of 32-bit and 64-bit integers.
  static const std::vector<std::string> kValues = {
      "{}",    "[{}]",   "[{},{}]",       "[[1,2],[{}]]", "[0,7,-1,2147483647]", "0",     "1",    "2",
      "7",     "-1",     "2147483647",    "-2147483648",  "9223372036854775807", "1e308", "true", "null",
      R"("")", R"("1")", R"("好,1|2:3")", kStoredHand,    kStoredTotals};
  const auto anyOf = [&](const auto& list) { return list[random() % list.size()]; };

  // Text that isn't JSON, or has no brace, starts over as an empty object. This also keeps insides
  // from being empty, which anyOf needs, as it takes a remainder by the list's size.
  if (!JsonDocument(json).isValid() || json.find('{') == json.npos) json = "{}";
  std::vector<std::size_t> insides;
  for (auto at = json.find('{'); at != json.npos; at = json.find('{', at + 1)) insides.push_back(at + 1);
  const std::size_t at = anyOf(insides);
  // One to eight members go in at the same spot, each in front of the last. From {} come {"a":7}
  // and then {"b":{},"a":7}: the comma is left out only where the closing brace follows at once. A
  // name may occur twice.
  for (auto count = 1 + random() % 8; count > 0; --count) {
    json.insert(at, anyOf(kNames) + ':' + anyOf(kValues) + (json[at] == '}' ? "" : ","));
  }
  return json;
}

}  // namespace
}  // namespace quorvel

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  // All choices come from the given seed, so the same data and seed give the same mutation.
  std::minstd_rand random(seed);
  // One call in four goes to libFuzzer's own byte changes, which keep broken JSON among the
  // inputs.
  if (random() % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  // The input is copied into a string before its buffer is overwritten. copy() writes at most
  // maxSize bytes and returns how many it wrote, which is the new size; a longer text is cut off
  // there.
  return quorvel::withMoreMembers({data, data + size}, random).copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  // Built on the first input and kept until the process exits, since starting the app for each
  // input would be slow.
  static Surroundings surroundings;
  // The view carries its length, as the fuzzer's bytes don't end in a null.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  maskedReply("/realname/auth", text);
  readWebReply(text, readAsEveryResult);
  readAsRemoteSettings(text);
  return 0;
}
