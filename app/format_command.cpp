/*
 * Rewrites JSON data files in one canonical style, or with --check only lists those that differ.
 * Format finds the data folder, builds a World for the assets the formatter needs, and compares
 * each file's text with its formatted form. Files named on the command line replace the full list
 * that DataFiles collects. A file that fails is reported and counted, and the others are still
 * handled.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "app/commands.h"
#include "app/data_folder.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_formatter.h"
#include "engine/core/world.h"

namespace {

namespace fs = std::filesystem;

struct FormatOptions {
  fs::path data;
  bool check = false;
  std::vector<fs::path> files;  // none: every JSON file of the data folder
};

// Searches subfolders too, so the scripts in solutions are included. Sorting gives a fixed order
// of output.
std::vector<fs::path> DataFiles(const fs::path& data) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(data))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Binary mode keeps line endings as they are, so the comparison in Format sees the exact bytes.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot read the file");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int Format(const FormatOptions& o) {
  const fs::path data = rw::FindDataFolder(o.data);
  rw::World world(rw::WorldOptions{data});
  const rw::DataFormatter formatter(rw::Assets::Of(world));
  const std::vector<fs::path> files = o.files.empty() ? DataFiles(data) : o.files;
  int unformatted = 0, failed = 0;
  for (const fs::path& file : files) {
    try {
      const std::string text = ReadText(file);
      const std::string canonical = formatter.Format(text, file.string());
      // A file already in the style is not written, so its modification time stays as it was.
      if (canonical == text) continue;
      ++unformatted;
      if (o.check) {
        std::cout << file.string() << "\n";
        continue;
      }
      std::ofstream(file, std::ios::binary) << canonical;
      std::cout << "formatted " << file.string() << "\n";
    } catch (const std::exception& e) {
      std::cerr << "format: " << e.what() << "\n";
      ++failed;
    }
  }
  if (o.check && unformatted)
    std::cerr << "format: " << unformatted << " of " << files.size()
              << " files are not in the canonical style; run `ropewalk format` on them\n";
  // Without --check, files that needed formatting do not fail the run: 3 rewritten and 0 failed
  // gives 0, while the same 3 under --check give 1.
  return failed || (o.check && unformatted) ? 1 : 0;
}

}  // namespace

void rw::AddFormatCommand(rw::CommandLine& commands) {
  // Shared with the lambda, because parsing fills the options after this function has returned.
  auto options = std::make_shared<FormatOptions>();
  commands
      .Add("format", "Rewrite data files in the canonical style (default: all of data/)",
           [options] { return Format(*options); })
      .Flag("--check", options->check, "change nothing; list the files not in the style and fail")
      .Path("--data", options->data, "the data folder")
      .Files("files", options->files, "JSON files to format");
}
