#pragma once

#include <vector>

#include "model/records/user.h"

namespace quorvel {

// The player and a computer for every other seat, in seat order. No two computers share a face.
std::vector<KKUSERINFO> makeOfflineUsers();

}  // namespace quorvel
