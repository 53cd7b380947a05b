#pragma once

#include <string>

#include "app/core/controller.h"
#include "app/core/gender.h"

namespace quorvel {

// Changes the player's nickname, built-in face and gender on the server, one request of each kind at a time; and opens
// the player's card and centre where a screen asks for them.
class LMVModifyController : public LMVController {
 public:
  LMVModifyController() : LMVController("LMVModifyController") {}

  void listEventNames() override;

  // Shows nothing; the message of the first check that fails, or nothing.
  static std::optional<std::string> validateModifyNick(std::string_view nickname);

 private:
  void doModifyNick(const std::string& nickname);
  void doModifyFace(const std::string& avatar);
  void doModifyGender(GENDER gender);
  static bool isCanModifyAccountInfo();

  bool modifyingNick_ = false;
  bool modifyingFace_ = false;
  bool modifyingGender_ = false;
};

}  // namespace quorvel
