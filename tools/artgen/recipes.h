#pragma once

#include "manifest.h"

namespace quorvel::artgen {

// The files that one manifest line stands for: an animation or a sprite sheet brings its pictures along.
std::vector<Resource> splitIntoFiles(const Resource& resource);

// The content of the resource's file. Drawings and copied files are looked for under `assets`.
std::string produce(const Resource& resource, const Path& assets);

// The file from which the engine learns where the animation of each name is.
Resource indexOfAnimations(const std::vector<Resource>& files, std::vector<std::string>& duplicates);

// By subject:
bool isPictureKey(const std::string& key);
std::string paintPicture(const Resource& resource, const Path& assets);
std::string synthesiseSound(const Resource& resource);
std::string speakWords(const Resource& resource);
std::vector<Resource> splitAnimation(const Resource& resource);

}  // namespace quorvel::artgen
