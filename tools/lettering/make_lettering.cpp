// Draws the lettered pictures of each language's atlas (data/Language/Atlas/<language>/*.png):
// bold text with a dark outline and a soft shadow, in the font the game ships with.
//   c++ -std=c++20 make_lettering.cpp $(pkg-config --cflags --libs SDL2_ttf SDL2_image) -o make_lettering
//   ./make_lettering /usr/share/fonts/truetype/wqy/wqy-microhei.ttc data/Language/Atlas
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Picture {
  const char* language;
  const char* name;
  const char* text;
  int size;
  SDL_Color fill;
};

constexpr SDL_Color kGold{255, 204, 51, 255}, kGreen{120, 230, 80, 255}, kPink{255, 120, 200, 255};
// Each row becomes one file: "English" and "title" give English/title.png under the output folder.
// The text is UTF-8, as Render expects.
constexpr Picture kPictures[] = {
    {"English", "title", "ROPEWALK", 120, kGold},     {"Chinese", "title", "绳索大救援", 120, kGold},
    {"English", "win", "LEVEL COMPLETE!", 80, kGreen}, {"Chinese", "win", "过关啦！", 96, kGreen},
    {"English", "newSkin", "NEW SKIN!", 88, kPink},   {"Chinese", "newSkin", "新皮肤！", 96, kPink},
};

// Returns a new RGBA surface the caller frees, or null on failure. The outline setting stays on
// the font between calls, so it is set every time, even to 0.
SDL_Surface* Render(TTF_Font* font, const char* text, SDL_Color colour, int outline) {
  TTF_SetFontOutline(font, outline);
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, colour);
  return s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
}

bool Draw(const char* fontFile, const Picture& p, const std::filesystem::path& out) {
  TTF_Font* font = TTF_OpenFont(fontFile, p.size);
  if (!font) return false;
  // Both scale with the font size in whole pixels: size 120 gives outline 10 and shadow 8, size 80
  // gives 6 and 5.
  const int outline = p.size / 12, shadow = p.size / 14;
  SDL_Surface* border = Render(font, p.text, {60, 30, 20, 255}, outline);
  SDL_Surface* shade = Render(font, p.text, {0, 0, 0, 110}, outline);
  SDL_Surface* face = Render(font, p.text, p.fill, 0);
  TTF_CloseFont(font);
  if (!border || !shade || !face) return false;
  // The border already includes its outline, so only the shadow's shift needs extra room on the
  // right and bottom.
  SDL_Surface* canvas =
      SDL_CreateRGBSurfaceWithFormat(0, border->w + shadow, border->h + shadow, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_SetSurfaceBlendMode(shade, SDL_BLENDMODE_BLEND);
  // Layers go from bottom to top: shade, border, face. Each blit writes the clipped rectangle back
  // into `at`, so it is set afresh every time.
  SDL_Rect at{shadow, shadow, 0, 0};
  SDL_BlitSurface(shade, nullptr, canvas, &at);
  at = {0, 0, 0, 0};
  SDL_BlitSurface(border, nullptr, canvas, &at);
  // The outline widens the border text on every side, so the face moves in by that width to sit
  // centred.
  at = {outline, outline, 0, 0};
  SDL_BlitSurface(face, nullptr, canvas, &at);
  const bool ok = IMG_SavePNG(canvas, out.string().c_str()) == 0;
  for (SDL_Surface* s : {border, shade, face, canvas}) SDL_FreeSurface(s);
  return ok;
}

}  // namespace

// Returns 2 for wrong arguments and 1 at the first failure, leaving pictures already written in
// place.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_lettering FONT.ttc OUTPUT_FOLDER\n");
    return 2;
  }
  if (TTF_Init() != 0) return 1;
  for (const Picture& p : kPictures) {
    const auto folder = std::filesystem::path(argv[2]) / p.language;
    std::filesystem::create_directories(folder);
    const auto file = folder / (std::string(p.name) + ".png");
    if (!Draw(argv[1], p, file)) {
      std::fprintf(stderr, "%s: %s\n", file.string().c_str(), SDL_GetError());
      return 1;
    }
    std::printf("%s\n", file.string().c_str());
  }
  TTF_Quit();
  return 0;
}
