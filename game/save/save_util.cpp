/*
 * Turns two kinds of map into short texts and back, and moves those texts to and from the
 * preferences. Both parsers share Pieces, which cuts at colons and commas alike, and then take the
 * pieces in pairs of name and value. They treat a repeated name differently: number maps add the
 * values up, list maps keep the first list.
 */
#include "game/save/save_util.h"

#include <charconv>
#include <climits>

#include "engine/base/log.h"
#include "engine/prefs/player_prefs.h"

namespace rw {
namespace {

std::vector<std::string> Pieces(const std::string& text) {
  std::vector<std::string> out;
  std::string piece;
  for (char c : text) {
    if (c == ':' || c == ',') {
      // Empty pieces are dropped, so the trailing comma of a list text adds nothing.
      if (!piece.empty()) out.push_back(std::move(piece));
      // A moved-from string has no specified content, so it is cleared before it is filled again.
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) out.push_back(std::move(piece));
  return out;
}

}  // namespace

std::string SaveUtil::ToText(const NumberMap& map) {
  std::string text;
  // The map is sorted by name, so marks for Skin and Collection give "Collection:1,Skin:1" once
  // the last comma is gone.
  for (const auto& [name, number] : map) text += name + ":" + std::to_string(number) + ",";
  while (!text.empty() && text.back() == ',') text.pop_back();
  return text;
}

std::string SaveUtil::ToText(const ListMap& map) {
  std::string text;
  for (const auto& [name, list] : map) {
    text += name + ":";
    // Digits are written without a separator, so each element must lie in 0 to 9: a 10 would come
    // back as 1 and 0. The list 0, 2, 5 of c1 becomes "c1:025,".
    for (int element : list) text += std::to_string(element);
    text += ",";
  }
  return text;
}

NumberMap SaveUtil::ParseNumberMap(const std::string& text) {
  NumberMap map;
  const auto pieces = Pieces(text);
  // A last name without a value forms no pair and is left out.
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
    int number = 0;
    const auto& digits = pieces[i + 1];
    // Also fails for a number too large for an int. The pair is skipped before the map is touched,
    // so no entry with 0 appears.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc()) {
      Log::Warning("number map: \"{}\" is not a number after {}; skipped", digits, pieces[i]);
      continue;
    }
    // A new name starts at 0, so "a:5,a:7" gives 12.
    int& total = map[pieces[i]];
    if (__builtin_add_overflow(total, number, &total)) {
      // The builtin has already stored the wrapped sum in total, so it is replaced by the limit on
      // the side the addition was heading for.
      total = number > 0 ? INT_MAX : INT_MIN;
      Log::Warning("number map: the total of {} does not fit a number; kept at {}", pieces[i], total);
    }
  }
  return map;
}

ListMap SaveUtil::ParseListMap(const std::string& text) {
  ListMap map;
  const auto pieces = Pieces(text);
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
    // The first list of a name wins; later ones are ignored.
    if (map.contains(pieces[i])) continue;
    std::vector<int> list;
    for (char c : pieces[i + 1])
      if (c >= '0' && c <= '9') list.push_back(c - '0');
    map[pieces[i]] = std::move(list);
  }
  return map;
}

void SaveUtil::SaveDict(const std::string& key, const NumberMap& map) { PlayerPrefs::SetString(key, ToText(map)); }

NumberMap SaveUtil::GetDict(const std::string& key) {
  const std::string text = PlayerPrefs::GetString(key, "");
  Log::Debug("get dict: {}", text);
  return ParseNumberMap(text);
}

void SaveUtil::SaveDict(const std::string& key, const ListMap& map) { PlayerPrefs::SetString(key, ToText(map)); }

ListMap SaveUtil::GetDict(const std::string& key, bool) { return ParseListMap(PlayerPrefs::GetString(key, "")); }

}  // namespace rw
