#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "standin/game_server.h"

namespace quorvel::standin {

// The JSON files of a folder, each an object that maps names to replies. In a reply,
//  - the text "$name" stands for a value that the server supplies, or else for the entry of that name;
//  - ${name} inside a text stands for a supplied text or number;
//  - {"$message": "NTFGameResult", "fields": [lines of protobuf text]} stands for that message in Base64.
class ReplyBook {
 public:
  // Gives the JSON for a name, if it knows it.
  using Values = std::function<std::optional<std::string>(const std::string& name)>;

  // Throws if a file is not a JSON object.
  explicit ReplyBook(const std::string& folder);

  bool has(const std::string& name) const { return entries_.contains(name); }
  std::string render(const std::string& name, const Values& values) const;
  // Looks in the entry "rooms".
  std::optional<GameRoom> findRoom(std::int64_t roomId) const;

 private:
  class Renderer;

  std::map<std::string, std::string> entries_;
};

std::string jsonText(std::string_view text);
// A refusal as the web servers send one: its code and its reason.
std::string refusal(int code, std::string_view reason);
// The bare answer that a request went through.
std::string succeeded();
// The server's own time: the app's clock, which a test steps, and the system's under the stand-in program. Its local
// time is the clock's too.
constexpr std::int64_t kSecondsADay = 24 * 60 * 60;
std::int64_t nowSeconds();
// The local day of that moment, counted from 1970-01-01.
std::int64_t localDay(std::int64_t seconds);
// The local time as "2024-03-09 18:30:00", the way the servers write their times; the date alone as "2024-03-09".
std::string localTime(std::int64_t seconds);
std::string localDate(std::int64_t seconds);
// "2024-03-09" of a local day counted from 1970-01-01.
std::string dateOfDay(std::int64_t day);
std::string localNow();
// Lays the members of one JSON object over another's.
std::string overlaid(const std::string& object, const std::string& members);

}  // namespace quorvel::standin
