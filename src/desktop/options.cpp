/*
 * Turns the command line into DesktopOptions with CLI11. describe registers the options and their
 * checks, and parseOptions runs the parser, during which the readers below fill the options or
 * throw. A complaint ends as a printed message and an exit status.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "app/util/profile.h"
#include "app/util/text.h"

namespace quorvel {
namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

std::optional<int> numberIn(const std::string& text, int lowest, int highest) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character that is no digit, so 1280px leaves end at the p and is
  // refused. When all the text was read, end points at the string's closing null, which may be
  // read.
  if (error != std::errc() || *end != '\0' || number < lowest || number > highest) return std::nullopt;
  return number;
}

void readSize(const std::string& text, DesktopOptions& options) {
  const std::vector<std::string> sides = split(text, "x");
  const auto width = numberIn(sides.front(), kSmallestSide, kLargestSide);
  const auto height = numberIn(sides.back(), kSmallestSide, kLargestSide);
  // The count matters because front and back are the same element when there is no x: 1280 alone
  // would otherwise pass as 1280x1280. The options are written only after every check, so a bad
  // size leaves them as they were.
  if (sides.size() != 2 || !width || !height) throw CLI::ValidationError("--size", text + " is not like 1280x720");
  options.width = *width;
  options.height = *height;
}

void readSwitch(const std::string& text) {
  const std::vector<std::string> sides = split(text, "=");
  const auto level = numberIn(sides.back(), 0, static_cast<int>(ProfileLevel::kAfterEnoughGames));
  if (sides.size() != 2 || !level) throw CLI::ValidationError("--switch", text + " has no level from 0 to 3");
  // Goes straight into the profile and not into DesktopOptions, so it holds as soon as the
  // argument is processed.
  if (!profile::overrideLevel(sides.front(), static_cast<ProfileLevel>(*level))) {
    throw CLI::ValidationError("--switch", "there is no switch " + sides.front());
  }
}

// A CLI11 check returns an empty string to accept a value and the complaint to refuse it.
std::string checkWebAddress(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://") ? "" : url + " is not an http or https address";
}

// The functions registered here keep a reference to options and run during parse, after this one
// has returned, so options must outlive the parsing.
void describe(CLI::App& parser, DesktopOptions& options) {
  parser.add_option("--server", options.server, "The web server, main and spare")
      ->option_text("URL")
      ->check(checkWebAddress);
  parser.add_option("--data-dir", options.dataFolder, "Where settings and unpacked resources are kept")
      ->option_text("DIR");
  parser.add_option("--seed", options.seed, "Makes the shuffles repeatable")->option_text("N");
  parser.add_option("--size", "The window's size (1280x720)")->option_text("WxH")->each([&](const std::string& text) {
    readSize(text, options);
  });
  parser.add_flag("--portrait", options.launch.staysUpright, "A device that is held upright");
  // Without take_all CLI11 refuses an option of one value that is given twice; with it, readSwitch
  // runs for each NAME=LEVEL.
  parser.add_option("--switch", "A feature's level: 0 on, 1 off, 2 outside review, 3 after enough games; repeatable")
      ->option_text("NAME=LEVEL")
      ->take_all()
      ->each(readSwitch);
  parser
      .add_option("--shares-succeed", options.trials.sharesSucceedAfter,
                  "Shares succeed that many seconds after they start, as if a social app had taken them")
      ->option_text("SECONDS")
      ->check(CLI::Range(0.f, 600.f));
  parser
      .add_option("--update-version", options.trials.updateVersion,
                  "The update check finds that version, if it is newer than the app's")
      ->option_text("VERSION");
  // The cast checks nothing itself; the range below admits only 0 to kPlayTypeCount - 1.
  const auto chooseTable = [&](int number) { options.launch.offlineTable = static_cast<PLAYTYPE>(number); };
  parser
      .add_option_function<int>("--offline-table", chooseTable, "Go straight to an offline table of rule set 0 to 12")
      ->option_text("N")
      ->check(CLI::Range(0, kPlayTypeCount - 1));
}

}  // namespace

std::variant<DesktopOptions, int> parseOptions(int argc, const char* const* argv) {
  DesktopOptions options;
  CLI::App parser("Quorvel, the word-card games of Hunan.", "quorvel");
  describe(parser, options);
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // The errors thrown by readSize and readSwitch arrive here too, as ValidationError is a
    // ParseError. For a request for help, exit prints the text and returns 0.
    return parser.exit(error);
  }
  return options;
}

}  // namespace quorvel
