#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace quorvel::standin {

// Writes JSON with RapidJSON's writer, members and elements in the order in which they are given:
//   jsonObject([&](JsonOut& out) {
//     out("code", 0)("title", title);
//     out.array("list", [&] {
//       for (const Item& item : items) out.object([&] { out("id", item.id); });
//     });
//   });
class JsonOut {
 public:
  // A member of the object being written.
  template <class Value>
  JsonOut& operator()(std::string_view name, const Value& value) {
    key(name);
    return element(value);
  }
  // An element of the array being written.
  template <class Value>
  JsonOut& element(const Value& value) {
    write(value);
    return *this;
  }
  // An object or an array, whose content `content` writes.
  template <class Content>
  JsonOut& object(Content content) {
    writer_.StartObject();
    content();
    writer_.EndObject();
    return *this;
  }
  template <class Content>
  JsonOut& object(std::string_view name, Content content) {
    key(name);
    return object(content);
  }
  template <class Content>
  JsonOut& array(Content content) {
    writer_.StartArray();
    content();
    writer_.EndArray();
    return *this;
  }
  template <class Content>
  JsonOut& array(std::string_view name, Content content) {
    key(name);
    return array(content);
  }
  // An array of the numbers or texts in `items`.
  template <class Items>
  JsonOut& list(std::string_view name, const Items& items) {
    return array(name, [&] {
      for (const auto& item : items) element(item);
    });
  }
  // JSON that has been written before, as it stands.
  JsonOut& raw(std::string_view json) {
    writer_.RawValue(json.data(), json.size(), rapidjson::kObjectType);
    return *this;
  }
  JsonOut& raw(std::string_view name, std::string_view json) {
    key(name);
    return raw(json);
  }

  std::string text() const { return {buffer_.GetString(), buffer_.GetSize()}; }

 private:
  static const char* start(std::string_view text) { return text.empty() ? "" : text.data(); }
  static auto length(std::string_view text) { return static_cast<rapidjson::SizeType>(text.size()); }

  void key(std::string_view name) { writer_.Key(start(name), length(name)); }
  // A flag, a whole number (an enumerator as its number) or a text; nothing converts into a flag on the way.
  template <class Value>
  void write(const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
      writer_.Bool(value);
    } else if constexpr (std::is_enum_v<Value>) {
      write(static_cast<std::underlying_type_t<Value>>(value));
    } else if constexpr (std::signed_integral<Value>) {
      writer_.Int64(value);
    } else if constexpr (std::unsigned_integral<Value>) {
      writer_.Uint64(value);
    } else {
      const std::string_view text(value);
      writer_.String(start(text), length(text));
    }
  }

  rapidjson::StringBuffer buffer_;
  rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

// The object whose members `members` writes, and the array whose elements `elements` writes.
template <class Members>
std::string jsonObject(Members members) {
  JsonOut out;
  out.object([&] { members(out); });
  return out.text();
}
template <class Elements>
std::string jsonArray(Elements elements) {
  JsonOut out;
  out.array([&] { elements(out); });
  return out.text();
}

}  // namespace quorvel::standin
