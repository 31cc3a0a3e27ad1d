/*
 * Checks that a LangugaeView fills the Text or Image beside it from the language manager when its
 * object becomes active, and that the font can draw the characters of both tables. Views fixes the
 * language and loads the manager, and Make then builds an object around one key. The glyph test
 * needs no world: it reads the tables straight into the manager's static table and decodes the
 * texts itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/localization/language_manager.h"
#include "game/localization/langugae_view.h"

namespace rw {
namespace {

struct Views {
  World world{{RW_DATA_DIR}};
  // The world member is already built when this body runs. The override still has to come before
  // `_instance`, which loads the language.
  explicit Views(const char* language) {
    LanguageManager::SetOverride(language);
    LanguageManager::_instance(world);
  }
  ~Views() { LanguageManager::SetOverride(""); }
  // An object that gets its view fields before it first wakes.
  template <class Widget>
  GameObject& Make(const char* key, bool isImage) {
    GameObject& go = world.CreateObject(key);
    // The view looks its key up when the object becomes active. Were the object active from the
    // start, that would happen before the key and isImage are set.
    go.SetActive(false);
    go.AddComponent<Widget>();
    auto& view = go.AddComponent<LangugaeView>();
    view.key = key;
    view.isImage = isImage;
    go.SetActive(true);
    return go;
  }
};

TEST(LangugaeView, ShowsTheTextOfItsKeyInTheLanguageInUse) {
  struct Case {
    const char* language;
    const char* key;
    const char* shown;
  } cases[] = {{"zh", "txtStage", "关卡"}, {"en", "txtStage", "Stage"}, {"zh", "txtNoThanks", "不用了"},
               {"en", "noSuchKey", ""}};
  for (const Case& c : cases) {
    Views v(c.language);
    GameObject& go = v.Make<Text>(c.key, false);
    EXPECT_EQ(go.GetComponent<Text>()->text(), c.shown) << c.language << " " << c.key;
  }
}

TEST(LangugaeView, RefreshesWhenShownAgainButNotOnALanguageChange) {
  Views v("en");
  GameObject& go = v.Make<Text>("txtPlay", false);
  Text& text = *go.GetComponent<Text>();
  EXPECT_EQ(text.text(), "Play");
  // Switches to Chinese although the override still says "en", so the override does not bind an
  // explicit change.
  LanguageManager::_instance(v.world).ChangeLanguage(LanguageManager::KEY_CN);
  EXPECT_EQ(text.text(), "Play") << "views do not follow the change event";
  // Turning the object off and on makes the view look its key up again, now in the Chinese table.
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_EQ(text.text(), "开始");
}

TEST(LangugaeView, APictureViewShowsTheLanguagesPictureAtItsNaturalSize) {
  for (const char* language : {"en", "zh"}) {
    Views v(language);
    GameObject& go = v.Make<Image>("title", true);
    Image& image = *go.GetComponent<Image>();
    // Stops here when there is no sprite, since the size check below dereferences it.
    ASSERT_TRUE(image.sprite) << language;
    EXPECT_EQ(image.sprite, LanguageManager::_instance(v.world).GetSpriteByKey("title"));
    EXPECT_EQ(image.rectTransform().sizeDelta(), image.sprite->naturalSize()) << language;
    GameObject& missing = v.Make<Image>("noSuchPicture", true);
    EXPECT_FALSE(missing.GetComponent<Image>()->sprite);
  }
}

// Decodes UTF-8; a bad sequence is reported as U+FFFD.
std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The leading bits of the first byte give the length. 0xE5 shifted right by four is 14, so
    // three bytes; a continuation byte in first place gives 0.
    const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // A bad first byte or a sequence cut off by the end of the string stops the decoding. The mark
    // added here makes the glyph check fail.
    if (n == 0 || i + n > s.size()) return out + U'\uFFFD';
    // Keeps the payload bits of the first byte, then takes six from each further byte. E5 85 B3
    // gives 5, then 0x145, then 0x5173.
    char32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += cp;
    i += n;
  }
  return out;
}

TEST(LanguageTables, EveryCharacterHasAGlyphInTheGamesFont) {
  auto font = Font::Default();
  ASSERT_TRUE(font) << "no system font";
  for (const char* language : {LanguageManager::KEY_EN, LanguageManager::KEY_CN}) {
    std::ifstream in(std::filesystem::path(RW_DATA_DIR) / "Language" / (std::string(language) + ".txt"));
    std::stringstream text;
    text << in.rdbuf();
    LanguageManager::languageDataDic.clear();
    LanguageManager::ReadTable(text.str());
    for (const auto& [key, value] : LanguageManager::languageDataDic)
      for (char32_t cp : Decode(value))
        EXPECT_TRUE(cp != U'\uFFFD' && font->HasGlyph(cp))
            << language << " \"" << key << "\": no glyph for U+" << std::hex << static_cast<uint32_t>(cp);
  }
}

}  // namespace
}  // namespace rw
