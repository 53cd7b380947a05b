#include "app/util/codecs.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace quorvel {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrlAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

const unsigned char* asBytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* asBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Decodes the leading run of `alphabet` characters; bits that fill no byte are dropped.
std::string decodePrefix(std::string_view text, std::string_view alphabet) {
  std::string digits(text.substr(0, text.find_first_not_of(alphabet)));
  for (char& digit : digits) digit = kAlphabet[alphabet.find(digit)];
  const size_t length = digits.size() * 6 / 8;
  digits.resize((digits.size() + 3) / 4 * 4, 'A');
  std::string bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(asBytes(bytes), asBytes(digits), static_cast<int>(digits.size()));
  bytes.resize(length);
  return bytes;
}

}  // namespace

MD5::MD5(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  hex_ = fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string CBase64::UrlEncode(std::string_view bytes) {
  std::string text = util::getBase64Encode(bytes);
  std::erase(text, '=');
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  return text;
}

std::string CBase64::UrlDecode(std::string_view text) { return decodePrefix(text, kUrlAlphabet); }

namespace util {

std::string getBase64Encode(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(static_cast<size_t>(EVP_EncodeBlock(asBytes(text), asBytes(bytes), static_cast<int>(bytes.size()))));
  return text;
}

std::string getBase64Decode(std::string_view text) {
  std::string joined(text);
  std::erase_if(joined, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  return decodePrefix(joined, kAlphabet);
}

std::string getBase64UrlEncode(std::string_view bytes) { return CBase64::UrlEncode(bytes); }

std::string getXorEncode(std::string_view bytes, std::string_view key) {
  std::string result(bytes);
  if (key.empty()) return result;
  for (size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
  return result;
}

std::string getRot47Encode(std::string_view bytes) {
  std::string result(bytes);
  for (char& c : result) {
    if (c >= '!' && c <= '~') c = static_cast<char>('!' + (c + 14) % 94);
  }
  return result;
}

std::string getCustomEncodedUrl(std::string_view url) {
  const size_t mark = url.find('?');
  if (mark == std::string_view::npos) return std::string(url);
  return fmt::format("{}?k={}", url.substr(0, mark), getBase64UrlEncode(url.substr(mark + 1)));
}

}  // namespace util
}  // namespace quorvel
