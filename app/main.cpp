/*
 * Registers every subcommand on one CommandLine, then hands it the arguments; what Run returns
 * becomes the process's exit status.
 */
#include "app/command_line.h"
#include "app/commands.h"

int main(int argc, char** argv) {
  rw::CommandLine commands("Ropewalk: cut the ropes, save the hero");
  rw::AddPlayCommand(commands);
  rw::AddSimCommand(commands);
  rw::AddScreenshotCommand(commands);
  rw::AddCheckLevelsCommand(commands);
  rw::AddFormatCommand(commands);
  return commands.Run(argc, argv);
}
