#pragma once

#include <string_view>

#include "app/core/gender.h"
#include "model/records/table_enums.h"

namespace quorvel {

// Plays a file of the men's or the women's voice folder. One that has not been recorded is silence.
void speak(GENDER gender, std::string_view file);
// In the voice of whoever sits there.
void speakAt(SEAT seat, std::string_view file);

}  // namespace quorvel
