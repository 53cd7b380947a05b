/*
 * Translates between face ids, picture files and avatar names through one fixed table. A face id
 * is a position in that table, and lookups by index pass through getValidIndex, so a bad index
 * yields the first face. The search by name runs the other way and reports a miss as -1.
 */
#include "app/util/faces.h"

#include <fmt/format.h>

#include <array>

namespace quorvel::config {
namespace {

constexpr int kFirstComputerFace = 701;

// The order is the face id, so moving an entry changes the face behind a name. From 15 on, each
// name is its own index in digits.
constexpr std::array<std::string_view, kFaceCount> kAvatarNames{
    // clang-format off
    "4547a50342b90292e397352e2691c504", "95d0340b2abbc3f2acc7bc72dd9f3c21", "9e027332b6e86d6df59c43a1bee4c1ab",
    "002e86b47a906943dec286d26fe05891", "f59eccbb350d4eac69add21513b9dd48", "d704489ef5f2e38265cdceff188c56a5",
    "b8ea4ceccff8cf1ed98ce1dfb62fa496", "0b2d93d4f7e6761ac8d37332e105e413", "9ebfee7bde08c5b199cc8826f2407e42",
    "34585c8710c49d0078d883c7d7388d10", "996023c5fd72e3f17b8179a95eaecec7", "3565d33c45d988fc5f7d539dc09488fb",
    "c62a6d873ee6530df4999c3db943438e", "6059f0f4901482ed51a367d68d67d2f7", "a804c3343783e5f417610988a2790f32",
    "15", "16", "17", "18", "19", "20", "21", "22", "23",
    // clang-format on
};

}  // namespace

int getValidIndex(int index) { return index >= 0 && index < kFaceCount ? index : 0; }

std::string getCommonFaceName(int index) { return fmt::format("face/face_lmv_{}.png", getValidIndex(index)); }

std::string getCommonAvatarName(int index) {
  return std::string(kAvatarNames[static_cast<size_t>(getValidIndex(index))]);
}

std::string getFaceAvatarName(int index) { return getCommonAvatarName(index); }

std::string getFaceFilename(int faceId) {
  // 703 gives face 2; 725 gives 24, which is past the table and so falls back to face 0.
  return getCommonFaceName(faceId >= kFirstComputerFace ? faceId - kFirstComputerFace : faceId);
}

FaceInfo getFaceInfoByAvatarName(std::string_view name) {
  for (int id = 0; id < kFaceCount; ++id) {
    if (kAvatarNames[static_cast<size_t>(id)] == name) return {id, getCommonFaceName(id), std::string(name)};
  }
  return {};
}

int getValidFace(std::string_view name) { return getFaceInfoByAvatarName(name).faceId; }

}  // namespace quorvel::config
