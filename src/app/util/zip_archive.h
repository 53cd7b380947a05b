#pragma once

#include <string>

namespace quorvel {

// Unpacks an archive into `folder`, which ends in a separator; `password` may be null. It fails, with a log line, at
// the first entry that is damaged, cannot be written or would land outside the folder, or outside `within` of it
// when that is given (a folder name that ends in "/"). An archive whose entries would unpack to more than
// ARCHIVE_UNPACKED_BYTES fails before anything is written. Any thread.
bool extractZip(const std::string& zipPath, const std::string& folder, const char* password,
                const std::string& within = {});

}  // namespace quorvel
