#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/core/level_data.h"
#include "game/core/singleton.h"

namespace rw {

class Assets;

// The area catalogues and the player's place in them: which scene is level LastLevel.
class LevelManager : public Singleton<LevelManager> {
 public:
  std::vector<LevelData> levelDataList;
  std::map<std::string, LevelData*> levelDataDic;
  std::vector<LevelData> levelDataListResort;
  std::map<std::string, LevelData*> levelDataDicResort;

  // Builds both catalogues from the data folder and settles the current area. Throws
  // std::runtime_error "duplicate area id<id>"; the catalogue built so far stays.
  void Init(Assets& assets);

  // The re-sorted catalogue when the remote parameter asks for it, else the normal one.
  const std::vector<LevelData>& LevelDataList() const;
  const std::map<std::string, LevelData*>& LevelDataDic() const;

  std::string CurrentArea() const;
  void SetCurrentArea(const std::string& area);
  int LastLevel() const;
  void SetLastLevel(int level);
  // The scene of level LastLevel; past the authored levels a random scene of the last area.
  std::string LastScene() const;
  std::string NextLevel() const { return LastScene(); }
  void EnterNext();
  bool IsLastScene() const;
  std::string GetSceneNameByDebug(const std::string& areaId, int index) const;

 private:
  static void Build(Assets& assets, const std::string& folder, std::vector<LevelData>& list,
                    std::map<std::string, LevelData*>& dic);
};

}  // namespace rw
