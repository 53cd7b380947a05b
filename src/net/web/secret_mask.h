#pragma once

#include <string>
#include <string_view>

namespace quorvel {

class LMVWebVariables;

// What may be logged of the traffic with the server function at `path`: everything but passwords, codes, tokens,
// receipts and the player's identity.
std::string maskedForm(std::string_view path, const LMVWebVariables& form);
std::string maskedReply(std::string_view path, std::string_view reply);
std::string_view withoutQuery(std::string_view url);

}  // namespace quorvel
