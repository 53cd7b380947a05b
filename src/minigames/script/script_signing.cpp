#include "minigames/script/script_signing.h"

#include <array>
#include <cstdint>
#include <vector>

#include "app/util/settings.h"

namespace quorvel::luahelper {
namespace {

constexpr uint32_t kDelta = 0x9e3779b9;
constexpr size_t kWord = 4;
using Key = std::array<uint32_t, 4>;

Key keyOf(std::string_view text) {
  Key key{};
  for (size_t i = 0; i < text.size() && i < 16; ++i) {
    key[i / kWord] |= static_cast<uint32_t>(static_cast<unsigned char>(text[i])) << (8 * (i % kWord));
  }
  return key;
}

uint32_t mix(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const Key& key) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

void encrypt(std::vector<uint32_t>& v, const Key& key) {
  const size_t n = v.size();
  uint32_t sum = 0, z = v[n - 1];
  for (size_t rounds = 6 + 52 / n; rounds > 0; --rounds) {
    sum += kDelta;
    const uint32_t e = (sum >> 2) & 3;
    for (size_t p = 0; p < n; ++p) {
      const uint32_t y = v[(p + 1) % n];
      z = v[p] += mix(sum, y, z, p, e, key);
    }
  }
}

void decrypt(std::vector<uint32_t>& v, const Key& key) {
  const size_t n = v.size();
  const size_t rounds = 6 + 52 / n;
  uint32_t sum = static_cast<uint32_t>(rounds * kDelta), y = v[0];
  for (size_t round = 0; round < rounds; ++round) {
    const uint32_t e = (sum >> 2) & 3;
    for (size_t p = n; p-- > 0;) {
      const uint32_t z = v[(p + n - 1) % n];
      y = v[p] -= mix(sum, y, z, p, e, key);
    }
    sum -= kDelta;
  }
}

std::vector<uint32_t> wordsOf(std::string_view bytes) {
  std::vector<uint32_t> words(bytes.size() / kWord);
  for (size_t i = 0; i < words.size() * kWord; ++i) {
    words[i / kWord] |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * (i % kWord));
  }
  return words;
}

std::string bytesOf(const std::vector<uint32_t>& words) {
  std::string bytes(words.size() * kWord, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(words[i / kWord] >> (8 * (i % kWord)));
  return bytes;
}

}  // namespace

std::string signScript(std::string_view text, std::string_view key, std::string_view signature) {
  std::string padded(text);
  padded.resize(std::max<size_t>((text.size() + kWord - 1) / kWord * kWord, kWord));
  std::vector<uint32_t> words = wordsOf(padded);
  words.push_back(static_cast<uint32_t>(text.size()));
  encrypt(words, keyOf(key));
  return std::string(signature) + bytesOf(words);
}

std::optional<std::string> openScript(std::string_view bytes, std::string_view key, std::string_view signature) {
  if (!bytes.starts_with(signature)) return std::string(bytes);
  bytes.remove_prefix(signature.size());
  if (bytes.size() % kWord != 0 || bytes.size() < 2 * kWord) return std::nullopt;
  std::vector<uint32_t> words = wordsOf(bytes);
  decrypt(words, keyOf(key));
  const uint32_t length = words.back();
  words.pop_back();
  if (words.size() != std::max<size_t>((size_t{length} + kWord - 1) / kWord, 1)) return std::nullopt;
  std::string text = bytesOf(words);
  if (text.find_first_not_of('\0', length) != std::string::npos) return std::nullopt;
  text.resize(length);
  return text;
}

std::optional<std::string> openScript(std::string_view bytes) {
  return openScript(bytes, SCRIPT_KEY, SCRIPT_SIGNATURE);
}

}  // namespace quorvel::luahelper
