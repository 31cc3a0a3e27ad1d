#pragma once

namespace rw {

class CommandLine;

// The ropewalk executable's commands, one file each.
void AddPlayCommand(CommandLine& commands);
void AddSimCommand(CommandLine& commands);
void AddScreenshotCommand(CommandLine& commands);
void AddCheckLevelsCommand(CommandLine& commands);
void AddFormatCommand(CommandLine& commands);

// Game seconds a run may be asked for: far beyond any level, short of a run that never ends.
constexpr double kMostSeconds = 3600;
constexpr int kMostFps = 1000;

}  // namespace rw
