/*
 * Turns relative asset paths into real files below the root, and files into shared objects. A load
 * picks an extension, looks in the cache, and on a miss runs the loader registered for the type,
 * then records the result both by type and path and by address. Path questions end in Resolve,
 * which follows links, refuses what lands outside the root and remembers its answer. Folder
 * listings are kept as well, so repeated probes stay off the disk until Forget clears them.
 */
#include "engine/assets/assets.h"

#include <dirent.h>

#include <algorithm>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/base/asset_error.h"
#include "engine/base/json_reader.h"
#include "engine/assets/object_builder.h"
#include "engine/core/world.h"

namespace rw {
namespace {

struct LoaderEntry {
  std::vector<std::string> extensions;
  Assets::Loader loader;
};

// A function-local static, so RW_REGISTER_ASSET can add loaders during static initialisation
// before anything else here has run.
std::map<std::type_index, LoaderEntry>& Loaders() {
  static std::map<std::type_index, LoaderEntry> loaders;
  return loaders;
}

// Names below the root with nothing to normalise: no empty, "." or ".." parts, no leading slash.
bool IsPlainRelative(std::string_view path) {
  if (path.empty() || path.find('\\') != std::string_view::npos) return false;
  // Runs while start <= size so that a trailing slash is seen as one last empty part: for "a/" the
  // second pass starts at 2, finds nothing and refuses the path.
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

Assets::Assets(World& world) : world_(world), root_(world.dataDir()) {
  // Resolve compares paths as text, so the root must have its links followed and its dots removed
  // first.
  if (!root_.empty()) root_ = std::filesystem::weakly_canonical(root_);
}

Assets& Assets::Of(World& world) { return world.system<Assets>(); }

Assets::~Assets() = default;

void Assets::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
  Loaders()[type] = {std::move(extensions), std::move(loader)};
}

const Assets::Listing& Assets::ListingOf(std::string_view folder) const {
  if (auto it = listings_.find(folder); it != listings_.end()) return it->second;
  // The entry is made before the folder is opened, so a folder that can't be opened is remembered
  // as empty. The reference stays valid while other folders are added, since std::map does not
  // move its nodes.
  Listing& listing = listings_[std::string(folder)];
  // The system's own listing: the standard library's makes a path of every entry.
  DIR* dir = ::opendir(std::string(folder).c_str());
  if (!dir) return listing;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::error_code error;
    // Some file systems do not report an entry's type; only then is the disk asked about the
    // single name, and an error there counts as not a link.
    const bool link = entry->d_type == DT_UNKNOWN
                          ? std::filesystem::is_symlink(std::filesystem::path(folder) / name, error)
                          : entry->d_type == DT_LNK;  // from the listing itself
    listing.emplace(name, link);
  }
  ::closedir(dir);
  return listing;
}

Assets::Entry Assets::EntryOf(const std::filesystem::path& file) const {
  const std::string& text = file.native();
  const size_t slash = text.rfind('/');
  if (slash == std::string::npos) return Entry::Missing;
  // Keeps at least one character, so that the folder of "/a" is "/" and not an empty name.
  const Listing& listing = ListingOf(std::string_view(text).substr(0, std::max<size_t>(slash, 1)));
  const auto it = listing.find(std::string_view(text).substr(slash + 1));
  return it == listing.end() ? Entry::Missing : it->second ? Entry::Link : Entry::Present;
}

const std::filesystem::path& Assets::RealFolder(std::string_view relative) const {
  if (auto it = resolvedFolders_.find(relative); it != resolvedFolders_.end()) return it->second;
  const size_t slash = relative.rfind('/');
  const std::string_view parent = slash == std::string_view::npos ? std::string_view() : relative.substr(0, slash);
  // Recurses up to the root: "a/b" becomes RealFolder("a") / "b". With no slash, npos + 1 wraps to
  // 0 and the whole name is appended.
  std::filesystem::path real = relative.empty() ? root_ : RealFolder(parent) / relative.substr(slash + 1);
  // Only a part that is a link needs asking where it leads.
  if (!relative.empty() && EntryOf(real) == Entry::Link) real = std::filesystem::weakly_canonical(real);
  return resolvedFolders_.emplace(std::string(relative), std::move(real)).first->second;
}

bool HasExtension(std::string_view path) {
  const size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  // A dot at the start of the name does not count, so ".hidden" has no extension; ".." needs its
  // own test because its last dot is at index 1.
  return dot != std::string_view::npos && dot > 0 && name != "..";
}

const std::filesystem::path& Assets::Resolve(std::string_view path) const {
  // Resolving asks the file system about the parts of the path: once per path is enough.
  if (auto it = resolved_.find(path); it != resolved_.end()) return it->second;
  std::filesystem::path full;
  if (const std::filesystem::path* folder = PlainFolderOf(path)) {
    // Links are followed: each folder's once, a file's own only when it is one.
    full = *folder / path.substr(path.rfind('/') + 1);
  } else {
    const std::filesystem::path relative(path);
    if (relative.is_absolute())
      throw AssetError(std::string(path), "", "refused: an absolute path is outside the data folder");
    const std::filesystem::path joined = (root_ / relative).lexically_normal();
    // Only the parent's links are followed here. The file name is kept as written so that the
    // listing can tell below whether it is itself a link.
    full = std::filesystem::weakly_canonical(joined.parent_path()) / joined.filename();
  }
  if (EntryOf(full) == Entry::Link) full = std::filesystem::weakly_canonical(full);
  // Both are normal and absolute: inside is the root's text and a separator (or the root itself).
  const std::string& root = root_.native();
  const std::string& text = full.native();
  // The prefix alone is not enough: with root "/data", the text "/database/x" starts with it too,
  // but the character at index 5 is 'b' and not a separator.
  const bool inside = root.empty() || (text.starts_with(root) && (text.size() == root.size() ||
                                                                  text[root.size()] == '/' || root.ends_with('/')));
  if (!inside) throw AssetError(std::string(path), "", "refused: the path leads outside the data folder");
  return resolved_.emplace(std::string(path), std::move(full)).first->second;
}

const std::filesystem::path* Assets::PlainFolderOf(std::string_view path) const {
  // Null sends Resolve down its general route, which normalises the path and refuses an absolute
  // one.
  if (root_.empty() || root_ == root_.root_path() || !IsPlainRelative(path)) return nullptr;
  const size_t slash = path.rfind('/');
  return &RealFolder(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash));
}

bool Assets::Exists(std::string_view path) const {
  // A name its folder does not list is missing: nothing to resolve or keep (most probes).
  if (const std::filesystem::path* folder = PlainFolderOf(path))
    if (!ListingOf(folder->native()).contains(path.substr(path.rfind('/') + 1))) return false;
  try {
    const std::filesystem::path& full = Resolve(path);
    // A link was resolved to its target above; a link to a link is asked about directly.
    const Entry entry = EntryOf(full);
    return entry == Entry::Link ? std::filesystem::exists(full) : entry == Entry::Present;
  } catch (const AssetError&) {
    // A refused path counts as absent, so callers can probe with any text.
    return false;
  }
}

const nlohmann::json& Assets::ReadJson(std::string_view path) {
  std::string key(path);
  // The extension is added before the lookup, so "a" and "a.json" share one entry.
  if (!HasExtension(key)) key += ".json";
  if (auto it = json_.find(key); it != json_.end()) return *it->second;
  // Parsed before the map is touched, so a file that fails leaves no entry behind. The pointer
  // keeps the returned reference valid until Forget drops the path.
  auto parsed = std::make_unique<nlohmann::json>(ReadJsonFile(Resolve(key), key));
  return *(json_[key] = std::move(parsed));
}

std::string Assets::WithExtension(std::type_index type, const std::string& path) const {
  if (HasExtension(path)) return path;
  auto it = Loaders().find(type);
  if (it == Loaders().end()) return path;
  for (const auto& ext : it->second.extensions)
    if (cache_.contains({type, path + ext}) || Exists(path + ext)) return path + ext;
  // When no candidate exists the first extension is still added, so the later "file not found"
  // names a full file. With {".a", ".b"}, "hero" gives "hero.b" if only that exists and "hero.a"
  // if neither does.
  return it->second.extensions.empty() ? path : path + it->second.extensions.front();
}

std::shared_ptr<void> Assets::LoadErased(std::type_index type, std::string path) {
  path = WithExtension(type, path);
  const auto key = std::make_pair(type, path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto loader = Loaders().find(type);
  if (loader == Loaders().end())
    throw AssetError(path, "", std::string("no loader for asset type ") + type.name());
  if (!Exists(path)) throw AssetError(path, "", "file not found");
  // The loader may load other assets through this object. Nothing is recorded until it returns, so
  // if it throws, the next call tries again.
  auto asset = loader->second.loader(*this, path);
  paths_[asset.get()] = path;
  cache_[key] = asset;
  return asset;
}

std::vector<std::string> Assets::ListFolder(std::type_index type, std::string_view folder) const {
  std::vector<std::string> out;
  const auto dir = Resolve(folder);
  if (!std::filesystem::is_directory(dir)) return out;
  auto loader = Loaders().find(type);
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    // A type with no loader, or with one that lists no extensions, gets every regular file.
    if (loader != Loaders().end() && !loader->second.extensions.empty() &&
        std::find(loader->second.extensions.begin(), loader->second.extensions.end(), ext) ==
            loader->second.extensions.end())
      continue;
    out.push_back((std::filesystem::path(folder) / entry.path().filename()).generic_string());
  }
  // Directory order is unspecified; sorting makes LoadAll's order repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

std::string Assets::PathOf(const void* asset) const {
  auto it = paths_.find(asset);
  return it == paths_.end() ? std::string{} : it->second;
}

std::vector<std::string> Assets::LoadedFiles() const {
  // A JSON asset is in both maps, once as parsed text and once as an object; the set lists its
  // path once.
  std::set<std::string> files;
  for (const auto& [path, json] : json_) files.insert(path);
  for (const auto& [asset, path] : paths_) files.insert(path);
  return {files.begin(), files.end()};
}

void Assets::Forget(std::string_view path) {
  listings_.clear();  // what changed on disk may have come with new files
  // Entries are matched by their stored text, so the path must include the extension that was
  // added on loading.
  json_.erase(std::string(path));
  std::erase_if(cache_, [&](const auto& entry) { return entry.first.second == path; });
  std::erase_if(paths_, [&](const auto& entry) { return entry.second == path; });
}

GameObject& Assets::Instantiate(std::string_view templatePath, Transform* parent) {
  world_.BeginLoad();
  ObjectBuilder builder(*this);
  try {
    GameObject& made = builder.BuildTemplate(std::string(templatePath), parent);
    // References are resolved after the whole template is built, so one can point to an object
    // that comes later in it.
    builder.ResolveRefs({});
    world_.EndLoad();
    return made;
  } catch (...) {
    // What was built is destroyed while the load is still open, and EndLoad runs on this route
    // too, so each BeginLoad has its match.
    builder.DestroyBuilt();
    world_.EndLoad();
    throw;
  }
}

}  // namespace rw
