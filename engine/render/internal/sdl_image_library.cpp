/*
 * Fills a table of SDL_image functions on first use; its entries follow the struct's field order,
 * and a throw leaves the next call to retry.
 */
#include "engine/render/internal/sdl_image_library.h"

#include "engine/base/shared_library.h"

namespace rw {

const SdlImageLibrary& SdlImage() {
  static const SdlImageLibrary table = [] {
    const SharedLibrary lib("libSDL2_image-2.0.so.0");
    return SdlImageLibrary{
        RW_LIBRARY_FUNCTION(lib, IMG_Load_RW),
        RW_LIBRARY_FUNCTION(lib, IMG_LoadSizedSVG_RW),
        RW_LIBRARY_FUNCTION(lib, IMG_SavePNG),
    };
  }();
  return table;
}

}  // namespace rw
