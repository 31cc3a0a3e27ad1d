#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace rw {

// The options of one command, declared by its command file. Values are checked as they are read:
// a bad one ends the run with exit code 2 and one line on stderr.
class Command {
 public:
  Command& Text(const std::string& name, std::string& into, const std::string& help);
  Command& Path(const std::string& name, std::filesystem::path& into, const std::string& help);
  Command& Choice(const std::string& name, std::string& into, std::vector<std::string> choices, const std::string& help);
  // Finite, from 0 to `most` seconds ("nan", "inf" and negative values are refused).
  Command& Seconds(const std::string& name, double& into, double most, const std::string& help);
  Command& Whole(const std::string& name, int& into, int least, int most, const std::string& help);
  // Given once or more, or as a list ("--fps 30 60 144").
  Command& Wholes(const std::string& name, std::vector<int>& into, int least, int most, const std::string& help);
  Command& Seed(const std::string& name, uint64_t& into, const std::string& help);
  // Arguments without an option name ("name" without dashes).
  Command& Files(const std::string& name, std::vector<std::filesystem::path>& into, const std::string& help);
  Command& Flag(const std::string& name, bool& into, const std::string& help);
  // The option declared last must be given.
  Command& Required();
  // Two options declared before that may not be given together.
  Command& Excludes(const std::string& a, const std::string& b);

 private:
  friend class CommandLine;
  template <class F>
  Command& Declare(F&& add);
  std::vector<CLI::App*> apps_;  // the subcommand, and the top level for the default command
  std::vector<CLI::Option*> last_;
};

// The ropewalk executable's commands. CLI11 is compiled in command_line.cpp only.
class CommandLine {
 public:
  explicit CommandLine(const std::string& description);
  ~CommandLine();

  // `run` returns the exit code; an exception it throws is one line "<name>: <what>" and exit 1.
  Command& Add(const std::string& name, const std::string& help, std::function<int()> run);
  // The command that runs when none is named; its options also work without the name.
  Command& AddDefault(const std::string& name, const std::string& help, std::function<int()> run);
  int Run(int argc, char** argv);

 private:
  struct Entry;
  std::unique_ptr<CLI::App> app_;
  std::vector<std::unique_ptr<Entry>> entries_;
  Entry* default_ = nullptr;
  bool verbose_ = false;
};

}  // namespace rw
