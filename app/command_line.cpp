/*
 * Wraps CLI11 so that each command declares its options with plain calls and gets back filled
 * variables. Add creates a subcommand and an Entry, and the Command it returns binds options to
 * the caller's variables through Declare. Run then parses the arguments, sets the log threshold
 * and calls the function of the chosen command. The bound variables must therefore stay alive
 * until Run has finished. Parse errors and exceptions from a command each become one line on
 * stderr and an exit code.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <fmt/format.h>
#include <iostream>

#include "engine/base/log.h"

namespace rw {
namespace {

constexpr int kBadOption = 2;

// CLI11 takes an empty string from a validator as success and any other text as the error message.
CLI::Validator SecondsUpTo(double most) {
  return CLI::Validator(
      [most](std::string& text) -> std::string {
        double v = 0;
        try {
          size_t used = 0;
          v = std::stod(text, &used);
          // std::stod stops at the first character it cannot use, so "5s" would read as 5.
          // Comparing the used length with the whole text refuses it.
          if (used != text.size()) return "expected seconds, got " + text;
        } catch (const std::exception&) {
          return "expected seconds, got " + text;
        }
        // std::stod accepts "nan" and "inf". NaN also fails every comparison, so the range test
        // alone would let it through.
        if (!std::isfinite(v) || v < 0 || v > most) return fmt::format("expected 0 to {:g} seconds, got {}", most, text);
        return "";
      },
      "SECONDS");
}

}  // namespace

// The CLI::App belongs to the top-level app; the pointer here only refers to it.
struct CommandLine::Entry {
  std::string name;
  std::function<int()> run;
  Command options;
  CLI::App* app = nullptr;
};

// Runs `add` once per app in apps_, so an option of the default command exists twice, under its
// name and at the top level, with both writing to the same variable. last_ holds just the options
// of the latest call.
template <class F>
Command& Command::Declare(F&& add) {
  last_.clear();
  for (CLI::App* app : apps_) last_.push_back(add(*app));
  return *this;
}

Command& Command::Text(const std::string& name, std::string& into, const std::string& help) {
  return Declare([&](CLI::App& app) { return app.add_option(name, into, help); });
}

Command& Command::Path(const std::string& name, std::filesystem::path& into, const std::string& help) {
  return Declare([&](CLI::App& app) { return app.add_option(name, into, help); });
}

Command& Command::Choice(const std::string& name, std::string& into, std::vector<std::string> choices,
                         const std::string& help) {
  return Declare([&](CLI::App& app) { return app.add_option(name, into, help)->check(CLI::IsMember(choices)); });
}

Command& Command::Seconds(const std::string& name, double& into, double most, const std::string& help) {
  return Declare([&](CLI::App& app) { return app.add_option(name, into, help)->check(SecondsUpTo(most)); });
}

Command& Command::Whole(const std::string& name, int& into, int least, int most, const std::string& help) {
  return Declare([&](CLI::App& app) { return app.add_option(name, into, help)->check(CLI::Range(least, most)); });
}

Command& Command::Wholes(const std::string& name, std::vector<int>& into, int least, int most,
                         const std::string& help) {
  return Declare([&](CLI::App& app) { return app.add_option(name, into, help)->check(CLI::Range(least, most)); });
}

Command& Command::Seed(const std::string& name, uint64_t& into, const std::string& help) {
  return Declare([&](CLI::App& app) { return app.add_option(name, into, help); });
}

Command& Command::Files(const std::string& name, std::vector<std::filesystem::path>& into, const std::string& help) {
  return Declare([&](CLI::App& app) { return app.add_option(name, into, help); });
}

Command& Command::Flag(const std::string& name, bool& into, const std::string& help) {
  return Declare([&](CLI::App& app) { return app.add_flag(name, into, help); });
}

Command& Command::Required() {
  // The default command's options are optional at the top level, where another command may run.
  if (!last_.empty()) last_.back()->required();
  return *this;
}

// Each app has its own option objects, so the pair is looked up and linked in each one. get_option
// throws if a name has not been declared yet.
Command& Command::Excludes(const std::string& a, const std::string& b) {
  for (CLI::App* app : apps_) app->get_option(a)->excludes(app->get_option(b));
  return *this;
}

CommandLine::CommandLine(const std::string& description) : app_(std::make_unique<CLI::App>(description)) {
  app_->add_flag("--verbose", verbose_, "also print debug lines (gameplay traces)");
}

// Defined here because the header only declares Entry and CLI::App, and the unique_ptr members
// need the full types to delete them.
CommandLine::~CommandLine() = default;

Command& CommandLine::Add(const std::string& name, const std::string& help, std::function<int()> run) {
  auto entry = std::make_unique<Entry>();
  entry->name = name;
  entry->run = std::move(run);
  entry->app = app_->add_subcommand(name, help);
  // The same flag as at the top level, so that --verbose works both before and after the command's
  // name.
  entry->app->add_flag("--verbose", verbose_, "also print debug lines (gameplay traces)");
  entry->options.apps_ = {entry->app};
  // Entries are held by pointer, so the returned Command reference stays valid when later commands
  // make the vector grow.
  entries_.push_back(std::move(entry));
  return entries_.back()->options;
}

Command& CommandLine::AddDefault(const std::string& name, const std::string& help, std::function<int()> run) {
  Command& options = Add(name, help, std::move(run));
  default_ = entries_.back().get();
  options.apps_.push_back(app_.get());
  return options;
}

int CommandLine::Run(int argc, char** argv) {
  try {
    app_->parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app_->exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app_->exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "ropewalk: " << e.what() << " (see --help)\n";
    return kBadOption;
  }
  // Only known after parsing, and set before the command runs so that its own log lines follow it.
  Log::SetThreshold(verbose_ ? LogLevel::Debug : LogLevel::Info);
  // A command named on the command line replaces the default. With neither, the run ends with the
  // bad-option code.
  Entry* chosen = default_;
  for (auto& entry : entries_)
    if (entry->app->parsed()) chosen = entry.get();
  if (!chosen) return kBadOption;
  try {
    return chosen->run();
  } catch (const std::exception& e) {
    std::cerr << chosen->name << ": " << e.what() << "\n";
    return 1;
  }
}

}  // namespace rw
