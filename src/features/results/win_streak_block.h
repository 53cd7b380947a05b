#pragma once

#include "engine/scene/node.h"
#include "model/records/game_result.h"

// What a result shows of the player's weekly win streak.
namespace quorvel {

struct StreakLayout {
  Point button;
  Point bubble;  // Its bottom right corner, on the button.
  Point costLine;
  float costSize;
};

// 0 in a room where streaks do not count.
int currentStreak();
// The streak has just been broken, and can be bought back.
bool canRecoverStreak();
// Opens the offer to buy the streak back, or else the streak's tasks.
void onContinueWinClick();
void offerStreakRecovery();

// "5连胜", in large letters.
NodePtr streakTitle();
// The streak's button with its next reward, and what protecting the streak has cost.
NodePtr winStreakBlock(const StreakLayout& layout, const KKCONTINUEWINRESULTINFO& protection);

}  // namespace quorvel
