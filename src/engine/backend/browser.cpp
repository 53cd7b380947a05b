/*
 * Checks the scheme, in lower case only, before SDL gets the address; a refusal and an SDL failure
 * both log a warning and give false.
 */
#include "engine/backend/browser.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace quorvel {

bool openInBrowser(const std::string& url) {
  const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
  if (isWeb && SDL_OpenURL(url.c_str()) == 0) return true;
  logWarning("Cannot open a link: {}", isWeb ? SDL_GetError() : "it is not a web address");
  return false;
}

}  // namespace quorvel
