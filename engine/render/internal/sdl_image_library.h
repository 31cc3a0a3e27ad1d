#pragma once
#include <SDL_image.h>

namespace rw {

// The SDL_image functions the engine calls, from the library loaded when first needed.
struct SdlImageLibrary {
  decltype(&IMG_Load_RW) Load_RW;
  decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW;
  decltype(&IMG_SavePNG) SavePNG;
};

// Throws std::runtime_error naming the library when it cannot be loaded.
const SdlImageLibrary& SdlImage();

}  // namespace rw
