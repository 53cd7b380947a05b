#pragma once

#include "app/util/profile.h"

namespace quorvel {

// The switches' facts, read afresh at each question from the server's parameters and the models.
const profile::Facts& profileFacts();

}  // namespace quorvel
