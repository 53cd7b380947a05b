#include "standin/web/reply_book.h"

#include <fmt/format.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/base/clock.h"
#include "standin/web/json_out.h"
#include "standin/web/scrambling.h"

namespace quorvel::standin {

namespace {

using rapidjson::Document;
using rapidjson::Value;

Document parse(const std::string& json, Document::AllocatorType* allocator = nullptr) {
  Document document(allocator);
  if (document.Parse(json.c_str()).HasParseError()) throw std::runtime_error("not JSON: " + json.substr(0, 80));
  return document;
}

std::string print(const Value& value) {
  rapidjson::StringBuffer text;
  rapidjson::Writer writer(text);
  value.Accept(writer);
  return text.GetString();
}

std::string encodeMessage(const Value& description) {
  namespace pb = google::protobuf;
  const std::string name = description["$message"].GetString();
  std::string fields;
  for (const Value& line : description["fields"].GetArray()) fields += std::string(line.GetString()) + '\n';

  const pb::Descriptor* type = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(name);
  if (!type) throw std::runtime_error("no such message: " + name);
  const std::unique_ptr<pb::Message> message(pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
  pb::TextFormat::Parser parser;
  parser.AllowPartialMessage(true);
  if (!parser.ParseFromString(fields, message.get())) throw std::runtime_error("bad fields for " + name);
  return toBase64(message->SerializePartialAsString());
}

void overlay(Value& target, Value& members, Document::AllocatorType& allocator) {
  if (!target.IsObject() || !members.IsObject()) return void(target.Swap(members));
  for (auto& member : members.GetObject()) {
    if (target.HasMember(member.name)) {
      overlay(target[member.name], member.value, allocator);
    } else {
      target.AddMember(member.name, member.value, allocator);
    }
  }
}

}  // namespace

class ReplyBook::Renderer {
 public:
  Renderer(const ReplyBook& book, const Values& values) : book_(book), values_(values) {}

  std::string render(const std::string& name) {
    Document entry = parse(book_.entries_.at(name), &allocator_);
    fill(entry);
    return print(entry);
  }

 private:
  void fill(Value& value) {
    if (value.IsString()) return fillText(value);
    if (value.IsArray()) {
      for (Value& element : value.GetArray()) fill(element);
    } else if (value.IsObject()) {
      for (auto& member : value.GetObject()) fill(member.value);
      if (value.HasMember("$message")) value.SetString(encodeMessage(value).c_str(), allocator_);
    }
  }

  void fillText(Value& value) {
    std::string text = value.GetString();
    if (text.starts_with('$') && !text.starts_with("${"))
      return void(value.CopyFrom(lookUp(text.substr(1)), allocator_));
    for (std::size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
      const std::size_t length = text.find('}', start) + 1 - start;
      const Document piece = lookUp(text.substr(start + 2, length - 3));
      const std::string plain = piece.IsString() ? piece.GetString() : print(piece);
      text.replace(start, length, plain);
      start += plain.size();
    }
    value.SetString(text.c_str(), allocator_);
  }

  Document lookUp(const std::string& name) {
    const std::optional<std::string> supplied = values_(name);
    return parse(supplied ? *supplied : book_.has(name) ? render(name) : "null", &allocator_);
  }

  const ReplyBook& book_;
  const Values& values_;
  Document::AllocatorType allocator_;
};

ReplyBook::ReplyBook(const std::string& folder) {
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    std::ifstream stream(file.path());
    const Document entries = parse({std::istreambuf_iterator<char>(stream), {}});
    if (!entries.IsObject()) throw std::runtime_error("not an object: " + file.path().string());
    for (const auto& entry : entries.GetObject()) entries_.emplace(entry.name.GetString(), print(entry.value));
  }
}

std::string ReplyBook::render(const std::string& name, const Values& values) const {
  return Renderer(*this, values).render(name);
}

std::optional<GameRoom> ReplyBook::findRoom(std::int64_t roomId) const {
  const Document rooms = parse(entries_.at("rooms"));
  for (const Value& room : rooms.GetArray()) {
    if (room["roomid"].GetInt64() != roomId) continue;
    return GameRoom{.playType = static_cast<PLAYTYPE>(room["playtype"].GetInt()),
                    .kind = room["roomtype"].GetInt(),
                    .base = room["base"].GetInt(),
                    .cost = room["cost"].GetInt(),
                    .minBeans = room["money_min"].GetInt64(),
                    .maxBeans = room["money_max"].GetInt64(),
                    .maxMultiple = room["max_mult"].GetInt(),
                    .wildCards = room["wangbanum"].GetInt()};
  }
  return std::nullopt;
}

std::string jsonText(std::string_view text) {
  return print(Value(rapidjson::StringRef(text.empty() ? "" : text.data(), text.size())));
}

std::string refusal(int code, std::string_view reason) {
  return jsonObject([&](JsonOut& out) { out("code", code)("reason", reason); });
}

std::string succeeded() {
  return jsonObject([](JsonOut& out) { out("code", 0); });
}

std::int64_t nowSeconds() { return theClock().wallSeconds(); }

std::int64_t localDay(std::int64_t seconds) {
  const std::int64_t local = seconds + theClock().utcOffset(seconds);
  return local / kSecondsADay - (local % kSecondsADay < 0 ? 1 : 0);
}

std::string localDate(std::int64_t seconds) { return localTime(seconds).substr(0, 10); }

std::string dateOfDay(std::int64_t day) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

std::string localTime(std::int64_t seconds) {
  const std::tm local = theClock().localTime(seconds);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::string localNow() { return localTime(nowSeconds()); }

std::string overlaid(const std::string& object, const std::string& members) {
  Document target = parse(object);
  Document changes = parse(members, &target.GetAllocator());
  overlay(target, changes, target.GetAllocator());
  return print(target);
}

}  // namespace quorvel::standin
