#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace quorvel {

// A plain panel over the whole stage, where a phone shows its web view. It names the page and offers the way back.
NodePtr createWebPanel(const std::string& url, const std::function<void()>& onClose);

}  // namespace quorvel
