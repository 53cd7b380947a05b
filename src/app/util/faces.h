#pragma once

#include <string>
#include <string_view>

// The built-in faces. An index outside the table stands for the first face.
namespace quorvel::config {

inline constexpr int kFaceCount = 24;

struct FaceInfo {
  int faceId = -1;
  std::string picture;
  std::string avatarName;  // what the server calls it
};

int getValidIndex(int index);
std::string getCommonFaceName(int index);
std::string getCommonAvatarName(int index);
std::string getFaceAvatarName(int index);
// Also takes the face ids of computer players, which begin at 701.
std::string getFaceFilename(int faceId);

// The face id is -1 when the name is not that of a built-in face.
FaceInfo getFaceInfoByAvatarName(std::string_view name);
int getValidFace(std::string_view name);

}  // namespace quorvel::config
