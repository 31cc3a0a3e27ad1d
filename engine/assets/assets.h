#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/world_phases.h"

namespace rw {

class World;
class GameObject;
class Transform;

// The asset root (data/): JSON assets, pictures, sounds, templates and scenes by relative path.
// A path that would leave the root is refused.
class Assets : public WorldSystem {
 public:
  using Loader = std::function<std::shared_ptr<void>(Assets&, const std::string& path)>;

  // Rooted at the world's data folder.
  explicit Assets(World& world);
  ~Assets() override;
  static Assets& Of(World& world);

  World& world() const { return world_; }
  const std::filesystem::path& root() const { return root_; }
  // Throws AssetError for an absolute path or one that climbs out of the root.
  const std::filesystem::path& Resolve(std::string_view path) const;
  bool Exists(std::string_view path) const;
  // Parsed and cached; throws AssetError naming the file on a syntax error.
  const nlohmann::json& ReadJson(std::string_view path);

  // One asset, loaded once and shared. T must have a registered loader.
  template <class T>
  std::shared_ptr<T> Load(std::string_view path) {
    auto erased = LoadErased(typeid(T), std::string(path));
    return std::shared_ptr<T>(erased, static_cast<T*>(erased.get()));  // T may be incomplete here
  }
  // Every asset of type T in `folder`, in file-name order.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    for (const std::string& path : ListFolder(typeid(T), folder)) out.push_back(Load<T>(path));
    return out;
  }
  // The path an asset was loaded from, or empty.
  std::string PathOf(const void* asset) const;
  // Every file read so far (JSON and assets), as paths relative to the root.
  std::vector<std::string> LoadedFiles() const;
  // Drops what was read from `path`, so that the next use reads the file again; objects that
  // hold the old asset keep it.
  void Forget(std::string_view path);

  // Builds a copy of a template (a JSON object description) under `parent`.
  GameObject& Instantiate(std::string_view templatePath, Transform* parent = nullptr);

  // Extensions are tried in order when the path has none (".json" for JSON assets).
  static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);

 private:
  std::shared_ptr<void> LoadErased(std::type_index type, std::string path);
  std::vector<std::string> ListFolder(std::type_index type, std::string_view folder) const;
  std::string WithExtension(std::type_index type, const std::string& path) const;
  // Each folder is listed once (until Forget), so that probing its files asks the disk nothing.
  using Listing = std::map<std::string, bool, std::less<>>;  // name: whether it is a link
  enum class Entry { Missing, Present, Link };
  const Listing& ListingOf(std::string_view folder) const;
  Entry EntryOf(const std::filesystem::path& file) const;
  // A folder below the root (by its relative path, "" for the root) with its links followed.
  const std::filesystem::path& RealFolder(std::string_view relative) const;
  // The real folder of a path with nothing to normalise below a usable root, else null.
  const std::filesystem::path* PlainFolderOf(std::string_view path) const;

  World& world_;
  std::filesystem::path root_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
  std::map<const void*, std::string> paths_;
  mutable std::map<std::string, std::filesystem::path, std::less<>> resolved_;
  mutable std::map<std::string, std::filesystem::path, std::less<>> resolvedFolders_;
  mutable std::map<std::string, Listing, std::less<>> listings_;
  std::map<std::string, std::unique_ptr<nlohmann::json>> json_;
};

// Whether the last part of `path` has an extension, as std::filesystem::path::extension() says.
bool HasExtension(std::string_view path);

}  // namespace rw

// Registers a JSON asset type: its Fields() are read from "<path>.json".
#define RW_REGISTER_ASSET(T)                                                                              \
  static const bool kAssetRegistered##T [[maybe_unused]] = (::rw::Assets::RegisterLoader(               \
      typeid(T), {".json"},                                                                               \
      [](::rw::Assets& assets, const std::string& path) -> std::shared_ptr<void> {                        \
        auto asset = std::make_shared<T>();                                                               \
        ::rw::ReadAssetFields(assets, path, [&](::rw::FieldVisitor& v) { asset->Fields(v); });            \
        return asset;                                                                                     \
      }), true)
