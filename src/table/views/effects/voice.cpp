/*
 * Plays a voice file from the folder for a gender, where anything but kMale means the women's;
 * speakAt takes the gender from the user in the seat.
 */
#include "table/views/effects/voice.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/util/music.h"
#include "model/seat_model.h"

namespace quorvel {

void speak(GENDER gender, std::string_view file) {
  const char* folder = gender == GENDER::kMale ? "music/boysound/" : "music/girlsound/";
  util::LMVMusicUtil::PlayEffectMusic(fmt::format("{}{}", folder, file));
}

void speakAt(SEAT seat, std::string_view file) { speak(getModel<LMVSeatModel>().getSeatUserGender(seat), file); }

}  // namespace quorvel
