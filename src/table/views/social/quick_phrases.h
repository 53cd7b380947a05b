#pragma once

#include <array>

namespace quorvel {

// What a player can say with one tap. A phrase travels as its index.
inline constexpr std::array kQuickPhrases{
    "快一点，别像个老太太",   "牌桌小霸王登场啦",  "和你打牌真是太愉快了", "幸福来得太突然了",   "和我斗你们还嫩点",
    "安静点，别给自己加戏了", "别走，再战300回合", "有时间再一起玩吧",     "不好意思，有点事情", "断线了，网络好差啊",
};

constexpr const char* quickPhrase(int index) {
  return index >= 0 && index < static_cast<int>(kQuickPhrases.size()) ? kQuickPhrases[index] : "";
}

}  // namespace quorvel
