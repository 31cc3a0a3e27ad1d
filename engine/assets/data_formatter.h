#pragma once
#include <string>

namespace rw {

class Assets;

// The one written style of authored JSON, so that files read and diff alike whoever saved them:
// two-space indentation, a container on one line when it fits in kWidth columns (vectors, colours,
// references, short components), numbers as an author types them (4.2, not 4.199999999999999) and
// enumerations of declared fields by name. Key order stays as authored.
class DataFormatter {
 public:
  static constexpr int kWidth = 110;

  // `assets` gives the project's layer names; components are found through the type registry.
  explicit DataFormatter(Assets& assets) : assets_(assets) {}

  // The canonical text of `text`, the contents of data file `file` (named in errors).
  // Throws AssetError when the text is not valid JSON.
  std::string Format(const std::string& text, const std::string& file) const;

 private:
  Assets& assets_;
};

}  // namespace rw
