/*
 * Stores typed settings as encoded text. Booleans, integers and floats are turned into text and
 * share the string path, which encodes key and value, writes them and flushes; loading runs the
 * same path backwards. Credentials take it too, with a sealing step before the write and an
 * unsealing step after the read.
 */
#include "app/util/reader_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "app/events/app.h"
#include "app/util/codecs.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "engine/storage/credential_vault.h"
#include "engine/storage/key_value_store.h"

namespace quorvel::util {
namespace {

constexpr char kPad = '_';
constexpr char kDiskFull[] = "手机存储空间不足，设置未能保存，请清理后再试";

// The number at the start of the text, or 0.
template <class Number>
Number leadingNumber(std::string_view text) {
  // For blank text the search returns npos; the minimum cuts that to the length, so the whole text
  // is removed and the result is 0.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  // std::from_chars does not accept a leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number = 0;
  // On failure number keeps its 0, so "abc" and an integer that overflows both give 0, while
  // "12abc" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), number);
  // The float form also parses "inf" and "nan", which are turned into 0 here.
  return std::isfinite(number) ? number : 0;
}

std::string withOneDecimal(float value) { return fmt::format("{:.1f}", value); }

}  // namespace

void LMVReaderWriter::SaveBooleanToXML(std::string_view key, bool value) { SaveIntegerToXML(key, value ? 1 : 0); }

void LMVReaderWriter::SaveIntegerToXML(std::string_view key, int value) { SaveStringToXML(key, std::to_string(value)); }

void LMVReaderWriter::SaveFloatFromXML(std::string_view key, float value) {
  SaveStringToXML(key, withOneDecimal(value));
}

void LMVReaderWriter::SaveStringToXML(std::string_view key, std::string_view value) {
  SaveStringForKey(Encode(key), Encode(value));
}

bool LMVReaderWriter::LoadBooleanFromXML(std::string_view key, bool fallback) {
  // Only a stored 1 is true; a 2 or text without a number is false, whatever the fallback.
  return LoadIntegerFromXML(key, fallback ? 1 : 0) == 1;
}

int LMVReaderWriter::LoadIntegerFromXML(std::string_view key, int fallback) {
  return leadingNumber<int>(LoadStringFromXML(key, std::to_string(fallback)));
}

float LMVReaderWriter::LoadFloatFromXML(std::string_view key, float fallback) {
  // The fallback is rounded like a saved value: 1.26 comes back as 1.3.
  return leadingNumber<float>(LoadStringFromXML(key, withOneDecimal(fallback)));
}

std::string LMVReaderWriter::LoadStringFromXML(std::string_view key, std::string_view fallback) {
  // The fallback is encoded as well, because whatever the store returns gets decoded.
  return Decode(GetStringForKey(Encode(key), Encode(fallback)));
}

void LMVReaderWriter::SaveCredential(std::string_view key, std::string_view secret) {
  SaveStringToXML(key, CredentialVault().seal(secret));
}

std::string LMVReaderWriter::LoadCredential(std::string_view key) {
  std::string stored = LoadStringFromXML(key);
  if (stored.empty()) return stored;
  if (!CredentialVault::isSealed(stored)) {
    // The sealed value is written under the same key before the store is told to forget its old
    // values.
    SaveCredential(key, stored);
    keyValueStore()->forgetOldValues();
    return stored;
  }
  const auto secret = CredentialVault().unseal(stored);
  if (!secret) logWarning("The stored {} cannot be unsealed and is ignored", key);
  return secret.value_or("");
}

// What could not be saved waits in memory for the next save; the player hears of it on the engine thread.
void LMVReaderWriter::Flush() {
  const auto store = keyValueStore();
  // A failure other than a full disk gets no tip.
  if (store->flush() || !store->diskFull()) return;
  runOnEngineThread([] { dispatchEvent(NTF_SHOW_COMMON_TIP, std::string(kDiskFull)); });
}

std::string LMVReaderWriter::Encode(std::string_view text) {
  std::string encoded = getBase64Encode(text);
  // "a" encodes to "YQ==" and is stored as "YQ__". Decode stops at the first '_' and hands on
  // "YQ", so the decoder gets its input without padding.
  std::ranges::replace(encoded, '=', kPad);
  return encoded;
}

std::string LMVReaderWriter::Decode(std::string_view encoded) {
  return getBase64Decode({encoded.begin(), std::ranges::find_if_not(encoded, IsBase64Char)});
}

bool LMVReaderWriter::IsBase64Char(char character) {
  const auto within = [character](char first, char last) { return first <= character && character <= last; };
  return within('A', 'Z') || within('a', 'z') || within('0', '9') || character == '+' || character == '/';
}

std::string LMVReaderWriter::GetStringForKey(const std::string& storedKey, const std::string& storedFallback) {
  return keyValueStore()->getString(storedKey, storedFallback);
}

void LMVReaderWriter::SaveStringForKey(const std::string& storedKey, std::string storedValue) {
  keyValueStore()->setString(storedKey, std::move(storedValue));
  Flush();
}

}  // namespace quorvel::util
