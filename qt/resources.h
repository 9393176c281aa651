// What the programs carry as Qt resources: the seven pictures of their
// edition, under ":/pictures/<key>/<k>.wmf", and the built-in font files.
#pragma once

#include "editions.h"
#include "pictures.h"

#include <QString>

#include <string_view>

namespace nazwij {

QString PictureResourcePath(std::string_view key, int k);

// The pictures of an edition as the program carries them.
TPictureSource ResourcePictures(const TPictureAssets& assets);

} // namespace nazwij
