/*
 * Reads the program's command line into ProgramOptions and applies these to the web server. One
 * table serves both parsing and help: readProgramOptions hands each argument to readOne, which
 * finds the row, settles its value and calls the row's apply, while programHelp prints the same
 * rows. Nothing touches the server until configure is called with the finished options. Some
 * fields, such as bigWin and hornPlayType, are not used there, because main passes them to the
 * game server. A new option therefore needs a row in the table and a place where its field is
 * used.
 */
#include "standin/program.h"

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <string_view>

#include "standin/web/features/accounts.h"
#include "standin/web/features/activities.h"
#include "standin/web/features/chest.h"
#include "standin/web/features/gifts.h"
#include "standin/web/features/red_packet.h"
#include "standin/web/features/week_card.h"
#include "standin/web/service.h"
#include "standin/web_server.h"

namespace quorvel::standin {
namespace {

constexpr int kUnregistered = 0;
constexpr int kGrantsAllowance = 0;
constexpr std::int64_t kMostBeans = 1'000'000'000'000;

// The two texts value and fallback make three kinds of option: "--come-back" has neither,
// "--beans=N" has only a value and must be given one, and "--real-name-guide[=N]" has both and may
// stand bare.
struct Option {
  std::string_view name;
  std::string_view value;     // what it takes, as the help names it; empty takes nothing
  std::string_view fallback;  // what a value that may be left out is when it is; empty: it must be given
  std::string_view help;
  // It may have changed some fields before it gives false; readProgramOptions then drops the whole
  // set.
  std::function<bool(ProgramOptions&, std::string_view)> apply;  // false if the value is wrong
};

std::optional<std::int64_t> numberIn(std::string_view text, std::int64_t lowest, std::int64_t highest) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the text: "12x", " 12", "+12" and an empty text all fail, as does a
  // number too large for 64 bits. A minus sign is read, so "-1" is refused by the range instead.
  if (error != std::errc() || end != text.data() + text.size() || number < lowest || number > highest) return {};
  return number;
}

// Sets a field from a number in that range.
template <class Field>
auto number(Field field, std::int64_t lowest, std::int64_t highest) {
  // Captured by copy, since the function is kept in the table long after number() has returned.
  return [=](ProgramOptions& options, std::string_view text) {
    const auto value = numberIn(text, lowest, highest);
    // The field function must return a reference, hence the "-> auto&" of the lambdas in the
    // table. The field stays as it was when the text is refused, and the range given must fit its
    // type, because the cast does not check.
    if (value) field(options) = static_cast<std::remove_reference_t<decltype(field(options))>>(*value);
    return value.has_value();
  };
}

// Sets a field to the rule set of that number.
template <class Field>
auto ruleSet(Field field) {
  return [=](ProgramOptions& options, std::string_view text) {
    const auto playType = numberIn(text, 0, kPlayTypeCount - 1);
    // The range checked above keeps the cast within the known rule sets.
    if (playType) field(options) = static_cast<PLAYTYPE>(*playType);
    return playType.has_value();
  };
}

const std::vector<Option>& table() {
  // Built at the first call and kept from then on. The order of the rows is the order of the help.
  static const std::vector<Option> options{
      {"accounts", "FILE", "", "Keeps the accounts in that file, so that they outlive the program",
       [](ProgramOptions& options, std::string_view file) {
         options.accountsFile = file;
         // Refuses "--accounts=", since an empty file name means that nothing is kept.
         return !file.empty();
       }},
      {"beans", "N", "",
       "A new account's beans in the hall, which its welcome red packet leaves as they are: under 3000 the "
       "earn-bean room is open, and near 1000 a matched table soon makes its bankrupt offers",
       [](ProgramOptions& options, std::string_view text) {
         // Noted apart from the number, as configure must know that beans were asked for even when
         // they equal the default.
         options.beansGiven = true;
         return number(
             [](ProgramOptions & options) -> auto& { return options.newcomer.beans; }, 0, kMostBeans)(options, text);
       }},
      {"chest-hands", "N", "", "The hands at matched tables that earn a draw from the chest (10)",
       number(
           [](ProgramOptions & options) -> auto& { return options.chestHands; }, 1, 1000)},
      {"real-name-guide", "N", "2",
       "The real-name guide may follow a hand's result N times (the game needs --switch isOpenRealNameApi=0)",
       number(
           [](ProgramOptions & options) -> auto& { return options.realNameReminders; }, 1, 1000)},
      {"auto-real-name", "LEVEL", "1",
       "The remote settings ask for a real name at that level, and new accounts have none, so that the login prompts "
       "for it (the game needs --switch isRealNameEnabled=0)",
       [](ProgramOptions& options, std::string_view text) {
         // A bare "--auto-real-name" arrives here as "1", its fallback. The 0 below is stored only
         // together with a refusal.
         const auto level = numberIn(text, 1, 4);
         options.appRealNameLevel = static_cast<int>(level.value_or(0));
         // A new account counts as registered by default, and would not be prompted. Options apply
         // from left to right, so a later --real-name-state replaces this.
         options.newcomer.realNameState = kUnregistered;
         return level.has_value();
       }},
      {"come-back", "", "", "Every player is a returning one, with the returning player's gifts",
       [](ProgramOptions& options, std::string_view) { return options.comeBack = true; }},
      {"big-win", "", "",
       "In blood flow the player is dealt a hand that wins as dealt, many times over the cap of a room, and the "
       "computers win nothing back; won in a room without a cap (高手场, with --beans=600000) the match ends in the "
       "share poster",
       [](ProgramOptions& options, std::string_view) { return options.bigWin = true; }},
      {"red-packet-exchange", "", "", "The red packets' balance is exchanged for beans",
       [](ProgramOptions& options, std::string_view) { return options.redPacketExchange = true; }},
      {"real-name-level", "N", "", "A new account's own real-name level",
       number(
           [](ProgramOptions & options) -> auto& { return options.newcomer.realNameLevel; }, 0, 4)},
      {"real-name-state", "N", "", "A new account's real-name record: 0 none, 1 under review, 2 registered, 3 failed",
       number(
           [](ProgramOptions & options) -> auto& { return options.newcomer.realNameState; }, 0, 3)},
      {"plays", "N,N,N", "",
       "The hall recommends these rule sets, in this order (0,7,2): upright, the second is the hall's middle door",
       [](ProgramOptions& options, std::string_view text) {
         // A repeated option replaces the earlier list instead of adding to it.
         options.recommended.clear();
         // With "0,7,2" the rounds read "0", "7" and "2", leaving "7,2", then "2", then nothing.
         // Without a comma, find gives npos and substr takes all that is left. An empty item, as
         // in "0,,2", is refused because it is no number.
         for (std::string_view rest = text; !rest.empty();) {
           const std::size_t comma = rest.find(',');
           const auto playType = numberIn(rest.substr(0, comma), 0, kPlayTypeCount - 1);
           if (!playType) return false;
           options.recommended.push_back(static_cast<PLAYTYPE>(*playType));
           rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
         }
         // Only an empty text gets here without a rule set.
         return !options.recommended.empty();
       }},
      {"horn-play", "N", "",
       "The system horn, every 40 seconds, joins the matched rooms of rule set N (7) by its button (the game needs "
       "--switch isChatAndBroadCastEnable=0)",
       ruleSet([](ProgramOptions & options) -> auto& { return options.hornPlayType; })},
      {"open-room", "N", "",
       "The friends' room 123456, which is always open, plays rule set N (7) at its seats; lying down a room of four "
       "seats is joined by its invitation on the clipboard, as the README says",
       ruleSet([](ProgramOptions & options) -> auto& { return options.openRoomPlayType; })},
      {"allowance", "SECONDS", "", "A new account without a real name may play that long",
       [](ProgramOptions& options, std::string_view text) {
         const auto seconds = numberIn(text, 0, INT32_MAX);
         // The allowance counts only with this status, whose default is 1. The real-name state is
         // left to the options that set it.
         options.newcomer.experienceStatus = kGrantsAllowance;
         options.newcomer.experienceSeconds = static_cast<int>(seconds.value_or(0));
         return seconds.has_value();
       }},
  };
  return options;
}

// The option and its value, from "--name" or "--name=value".
std::optional<std::string> readOne(ProgramOptions& options, std::string_view argument) {
  // Whatever lacks the two dashes is taken for the port. 0 is refused here; leaving the port out
  // is the way to let the system choose.
  if (!argument.starts_with("--")) {
    const auto port = numberIn(argument, 1, UINT16_MAX);
    if (port) options.port = static_cast<std::uint16_t>(*port);
    return port ? std::nullopt : std::optional(fmt::format("{} is no port", argument));
  }
  argument.remove_prefix(2);
  // Only the first "=" divides, so a value such as a file name may contain others. Without one,
  // the substr below takes the whole argument as the name.
  const std::size_t equals = argument.find('=');
  const std::string_view name = argument.substr(0, equals);
  for (const Option& option : table()) {
    if (option.name != name) continue;
    // Only a missing value can fall back. "--real-name-guide" becomes 2, but "--real-name-guide="
    // passes on an empty text, which its apply refuses.
    if (equals == std::string_view::npos && !option.value.empty() && option.fallback.empty())
      return fmt::format("--{} needs {}", name, option.value);
    if (equals != std::string_view::npos && option.value.empty()) return fmt::format("--{} takes nothing", name);
    const std::string_view value = equals == std::string_view::npos ? option.fallback : argument.substr(equals + 1);
    if (!option.apply(options, value)) return fmt::format("--{} cannot be {}", name, value);
    return std::nullopt;
  }
  return fmt::format("there is no option --{}", name);
}

}  // namespace

std::variant<ProgramOptions, std::string> readProgramOptions(const std::vector<std::string>& arguments) {
  ProgramOptions options;
  for (const std::string& argument : arguments) {
    // The first wrong argument ends the reading, and the caller gets its message in place of the
    // options.
    if (std::optional<std::string> wrong = readOne(options, argument)) return *wrong;
  }
  return options;
}

std::string programHelp() {
  std::string help;
  for (const Option& option : table()) {
    // Brackets mark a value that may be left out, as in "real-name-guide[=N]" against
    // "chest-hands=N".
    const std::string value = option.value.empty()      ? ""
                              : option.fallback.empty() ? fmt::format("={}", option.value)
                                                        : fmt::format("[={}]", option.value);
    // Name and value are joined first, so that the padding to 24 columns covers both and the help
    // texts line up.
    help += fmt::format("  --{:<24} {}\n", fmt::format("{}{}", option.name, value), option.help);
  }
  return help;
}

void configure(WebServer& web, const ProgramOptions& options) {
  if (!options.accountsFile.empty()) web.keepAccountsIn(options.accountsFile);
  web.setNewAccount(options.newcomer);
  web.edit([&options](WebService& service) {
    // A player of the program meets the offers that the tests leave out.
    service.feature<GiftReplies>()->offerDailyCard(true);
    service.feature<RedPacketReplies>()->offered = true;
    service.feature<WeekCardReplies>()->open = true;
    service.feature<ActivityReplies>()->noticeShown = true;

    // Unlike the switches above, these follow the command line; the defaults of ProgramOptions
    // apply where nothing was asked for.
    service.feature<AccountReplies>()->setReminders(options.realNameReminders, 0);
    service.appRealNameLevel = options.appRealNameLevel;
    service.feature<ActivityReplies>()->comeBackOffered = options.comeBack;
    service.feature<RedPacketReplies>()->judgeExchange = options.redPacketExchange;
    // With --beans=2500 the welcome packet must add nothing, or the hall would show more than the
    // 2500 asked for.
    service.feature<RedPacketReplies>()->paysBeans = !options.beansGiven;
    service.feature<ChestReplies>()->target = options.chestHands;
    service.recommended = options.recommended;
  });
}

}  // namespace quorvel::standin
