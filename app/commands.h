#pragma once

namespace CLI {
class App;
}

// Subcommands of the ropewalk executable.
void AddPlayCommand(CLI::App& app, bool& playRequested);
void AddSimCommand(CLI::App& app);
void AddScreenshotCommand(CLI::App& app);
void AddCheckLevelsCommand(CLI::App& app);
void AddFormatCommand(CLI::App& app);
