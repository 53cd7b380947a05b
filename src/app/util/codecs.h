#pragma once

#include <string>
#include <string_view>

// Pure transforms of byte strings; any thread may call them.
namespace quorvel {

class MD5 {
 public:
  explicit MD5(std::string_view bytes);
  // 32 lower-case hexadecimal digits.
  std::string toString() const { return hex_; }

 private:
  std::string hex_;
};

// The URL-safe alphabet of RFC 4648, without padding.
struct CBase64 {
  static std::string UrlEncode(std::string_view bytes);
  // Stops at the first character outside the alphabet.
  static std::string UrlDecode(std::string_view text);
};

namespace util {

// The standard alphabet, padded with "=". Decoding skips white space and stops at any other stranger.
std::string getBase64Encode(std::string_view bytes);
std::string getBase64Decode(std::string_view text);
std::string getBase64UrlEncode(std::string_view bytes);

// Each of these two is its own inverse.
std::string getXorEncode(std::string_view bytes, std::string_view key);
std::string getRot47Encode(std::string_view bytes);

// "/a/b?x=1&y=2" becomes "/a/b?k=eD0xJnk9Mg"; a URL without a query stays as it is.
std::string getCustomEncodedUrl(std::string_view url);

}  // namespace util
}  // namespace quorvel
