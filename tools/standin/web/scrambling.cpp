/*
 * Converts whole strings between plain, scrambled and Base64 form, leaving the Base64 arithmetic
 * to OpenSSL's block functions.
 */
#include "standin/web/scrambling.h"

#include <openssl/evp.h>

#include <algorithm>

namespace quorvel::standin {

namespace {

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string rot47(std::string text) {
  for (char& c : text) {
    if (c >= '!' && c <= '~') c = static_cast<char>(c < 'P' ? c + 47 : c - 47);
  }
  return text;
}

std::string xorWith(std::string_view key, std::string bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

std::string toBase64(std::string_view bytes) {
  std::string input(bytes);
  std::string text(bytes.size() * 2 + 4, '\0');
  // EVP_EncodeBlock also writes a closing zero byte, for which the buffer has room; the length
  // that it returns leaves that byte out.
  text.resize(EVP_EncodeBlock(bytesOf(text), bytesOf(input), static_cast<int>(input.size())));
  return text;
}

// The length is taken before padding, as the decoder counts padding as zero bytes: "QUI" becomes
// "QUI=", decodes to three bytes and is cut to "AB".
std::string fromBase64Url(std::string text) {
  const std::size_t length = text.size() * 3 / 4;
  std::ranges::replace(text, '-', '+');
  std::ranges::replace(text, '_', '/');
  text.resize((text.size() + 3) / 4 * 4, '=');
  std::string bytes(text.size(), '\0');
  const bool valid = EVP_DecodeBlock(bytesOf(bytes), bytesOf(text), static_cast<int>(text.size())) >= 0;
  return bytes.substr(0, valid ? length : 0);
}

}  // namespace quorvel::standin
