#pragma once

#include <string>

namespace quorvel {

// Shows an http or https address in the user's browser. Any other address is refused, and no shell is involved.
bool openInBrowser(const std::string& url);

}  // namespace quorvel
