#pragma once

namespace CLI {
class App;
}

// Subcommands of the ropewalk executable.
void AddScreenshotCommand(CLI::App& app);
