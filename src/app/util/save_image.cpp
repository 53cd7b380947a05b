/*
 * Captures a node as a JPEG under one fixed name, so each successful save replaces the last
 * picture.
 */
#include "app/util/save_image.h"

#include "app/platform/platform_function.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/stage.h"

namespace quorvel {

bool LMVSaveImage::saveImage(Node* node, Size size) {
  const std::string path = files::writableFolder() + kFile;
  const std::optional<Image> picture = size.empty() ? std::nullopt : stage().capture(node, size);
  if (!picture || !picture->saveJpeg(path)) {
    logWarning("LMVSaveImage::saveImage >>> could not save {}", path);
    return false;
  }
  // Both names are evicted, as a texture may be cached under either, before the platform hears of
  // the new file.
  textures::evict(path);
  textures::evict(kFile);
  PlatformFunction::onSaveImage(kFile);
  return true;
}

}  // namespace quorvel
