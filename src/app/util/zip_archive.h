#pragma once

#include <string>

namespace quorvel {

// Unpacks an archive into `folder`, which ends in a separator; `password` may be null. It fails, with a log line, at
// the first entry that is damaged, cannot be written or would land outside the folder. Any thread.
bool extractZip(const std::string& zipPath, const std::string& folder, const char* password);

}  // namespace quorvel
