/*
 * Declares the conversion between the game's saved maps and their texts, with direct access to the
 * preferences by key. SaveDict picks the format from the map's type.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

namespace rw {

using NumberMap = std::map<std::string, int>;
using ListMap = std::map<std::string, std::vector<int>>;

// The two map texts of the save store: "Skin:1,Collection:1" and "c1:025,c2:1,".
struct SaveUtil {
  static std::string ToText(const NumberMap& map);
  static std::string ToText(const ListMap& map);
  static NumberMap ParseNumberMap(const std::string& text);
  static ListMap ParseListMap(const std::string& text);

  static void SaveDict(const std::string& key, const NumberMap& map);
  static NumberMap GetDict(const std::string& key);
  static void SaveDict(const std::string& key, const ListMap& map);
  // The flag's value is not read: it tells this overload from the number version, since a return
  // type alone cannot.
  static ListMap GetDict(const std::string& key, bool isNew);
};

}  // namespace rw
