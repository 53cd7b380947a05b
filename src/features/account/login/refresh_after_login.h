#pragma once

namespace quorvel {

// Opens the connection to the game server, and has every feature fetch what it needs to know of the player who has
// just logged in.
void refreshAfterLogin();

}  // namespace quorvel
