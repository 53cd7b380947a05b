#pragma once

#include <string>
#include <string_view>

namespace quorvel::util {

// Typed settings in the key-value store. Keys and values are stored as Base64 padded with '_', numbers as decimal
// text. Every save is flushed before it returns. Safe on any thread.
class LMVReaderWriter {
 public:
  static void SaveBooleanToXML(std::string_view key, bool value);
  static void SaveIntegerToXML(std::string_view key, int value);
  // Keeps one decimal.
  static void SaveFloatFromXML(std::string_view key, float value);
  static void SaveStringToXML(std::string_view key, std::string_view value);

  static bool LoadBooleanFromXML(std::string_view key, bool fallback);
  static int LoadIntegerFromXML(std::string_view key, int fallback);
  static float LoadFloatFromXML(std::string_view key, float fallback);
  static std::string LoadStringFromXML(std::string_view key, std::string_view fallback = {});

  // For passwords, tokens and the like, which are stored sealed.
  static void SaveCredential(std::string_view key, std::string_view secret);
  // Empty when there is none or it cannot be unsealed. One found in the clear is sealed on the spot.
  static std::string LoadCredential(std::string_view key);

  static void Flush();

  static std::string Encode(std::string_view text);
  // Reads up to the first character that is not Base64.
  static std::string Decode(std::string_view encoded);

 private:
  static bool IsBase64Char(char character);
  static std::string GetStringForKey(const std::string& storedKey, const std::string& storedFallback);
  static void SaveStringForKey(const std::string& storedKey, std::string storedValue);
};

}  // namespace quorvel::util
