/*
 * Turns a secret into printable text and back. The constructor reads the key from its file, or
 * makes one, and keeps it for the life of the vault. Sealing encrypts under a fresh nonce and
 * writes the pieces as hexadecimal behind the marker; unsealing cuts them apart again by their
 * fixed lengths. Without a usable key the vault still constructs, but runCipher refuses the empty
 * key, so sealing gives an empty text and unsealing gives nothing.
 */
#include "engine/storage/credential_vault.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/storage/private_file.h"

namespace quorvel {
namespace {

// A sealed text is the marker and, in hexadecimal, nonce, cipher text and tag. Nobody can type the marker.
constexpr std::string_view kMarker = "\001sealed1:";
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

unsigned char* bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Empty on failure. A nonce that could not be made is then caught by the length check in
// runCipher.
std::string randomBytes(int count) {
  std::string result(static_cast<std::size_t>(count), '\0');
  return RAND_bytes(bytes(result), count) == 1 ? result : std::string();
}

std::string toHex(std::string_view data) {
  std::string hex;
  for (const unsigned char byte : data) hex += fmt::format("{:02x}", byte);
  return hex;
}

// An odd number of digits or a character that is no digit gives an empty string, which unseal
// rejects as too short.
std::string fromHex(const std::string& hex) {
  std::string data(hex.size() / 2, '\0');
  std::size_t size = 0;
  data.resize(OPENSSL_hexstr2buf_ex(bytes(data), data.size(), &size, hex.c_str(), '\0') == 1 ? size : 0);
  return data;
}

std::optional<std::string> readKeyFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string key(kKeySize + 1, '\0');  // One byte more shows a file that is too long.
  // A short read fails the stream, but gcount still tells what arrived: a file of 10 bytes gives
  // 10 and one of 40 gives 33, and neither passes for a key.
  key.resize(static_cast<std::size_t>(file.read(key.data(), std::ssize(key)).gcount()));
  return key;
}

std::string loadOrMakeKey(const std::string& path) {
  if (const auto key = readKeyFile(path)) {
    if (key->size() == kKeySize) return *key;
    // createPrivateFile leaves an existing file alone, so one of the wrong length has to move
    // before a new key can take its place.
    setAside(path);
  }
  if (const std::string fresh = randomBytes(kKeySize); !fresh.empty()) createPrivateFile(path, fresh);
  // The key comes from the file and not from the fresh bytes: one that was not saved would seal
  // texts that the next start could not open.
  if (const auto key = readKeyFile(path); key && key->size() == kKeySize) return *key;
  logError("Logins will not be remembered: {} cannot be used", path);
  return {};
}

enum class Direction { kDecrypt, kEncrypt };

// Encrypting fills in the tag; decrypting checks it.
std::optional<std::string> runCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view input, std::string& tag) {
  // OpenSSL takes bare pointers and reads as many bytes as the cipher needs, so a shorter key or
  // nonce would be read past its end.
  if (key.size() != kKeySize || nonce.size() != kNonceSize) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  const bool encrypting = direction == Direction::kEncrypt;
  std::string output(input.size(), '\0');
  int size = 0;
  // The order matters: decrypting needs the tag before the final call, which checks it, and
  // encrypting has it only afterwards. GCM adds no padding, so the output is as long as the input.
  const bool done = cipher &&
                    EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce), encrypting) == 1 &&
                    EVP_CipherUpdate(cipher, bytes(output), &size, bytes(input), static_cast<int>(input.size())) == 1 &&
                    (encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
                    EVP_CipherFinal_ex(cipher, bytes(output) + size, &size) == 1 &&
                    (!encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
  return done ? std::optional(output) : std::nullopt;
}

}  // namespace

CredentialVault::CredentialVault() : CredentialVault(files::writableFolder() + "credentials.key") {}

CredentialVault::CredentialVault(const std::string& keyPath) : key_(loadOrMakeKey(keyPath)) {}

std::string CredentialVault::seal(std::string_view secret) const {
  if (secret.empty()) return {};
  const std::string nonce = randomBytes(kNonceSize);
  std::string tag(kTagSize, '\0');
  const auto cipherText = runCipher(Direction::kEncrypt, key_, nonce, secret, tag);
  // A secret of 8 bytes gives 12 + 8 + 16 = 36 bytes, so 72 digits after the 9 characters of the
  // marker.
  return cipherText ? std::string(kMarker) + toHex(nonce + *cipherText + tag) : std::string();
}

std::optional<std::string> CredentialVault::unseal(std::string_view sealed) const {
  if (!isSealed(sealed)) return std::nullopt;
  const std::string data = fromHex(std::string(sealed.substr(kMarker.size())));
  // No secret is sealed empty, so 28 bytes or fewer cannot be a sealed text. This also keeps the
  // subtractions below from wrapping round.
  if (data.size() <= kNonceSize + kTagSize) return std::nullopt;
  std::string tag = data.substr(data.size() - kTagSize);
  const std::string cipherText = data.substr(kNonceSize, data.size() - kNonceSize - kTagSize);
  return runCipher(Direction::kDecrypt, key_, data.substr(0, kNonceSize), cipherText, tag);
}

// Looks at the marker alone; a text that passes may still fail to unseal.
bool CredentialVault::isSealed(std::string_view text) { return text.starts_with(kMarker); }

}  // namespace quorvel
