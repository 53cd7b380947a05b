#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Seals passwords and tokens for storage, with AES-256-GCM under a random key that has a private file of its own.
class CredentialVault {
 public:
  // Uses the key file in the writable folder.
  CredentialVault();
  // The key file is made if it is missing.
  explicit CredentialVault(const std::string& keyPath);

  // An ASCII text, different at every call. Empty for an empty secret, and when there is no key to seal with.
  std::string seal(std::string_view secret) const;
  // Nothing if the text was altered or sealed under another key.
  std::optional<std::string> unseal(std::string_view sealed) const;

  static bool isSealed(std::string_view text);

 private:
  std::string key_;
};

}  // namespace quorvel
