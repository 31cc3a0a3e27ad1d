#include <CLI/CLI.hpp>

#include "app/commands.h"

int main(int argc, char** argv) {
  CLI::App app{"Ropewalk: cut the ropes, save the hero"};
  bool playRequested = false;
  AddPlayCommand(app, playRequested);
  AddSimCommand(app);
  AddScreenshotCommand(app);
  AddCheckLevelsCommand(app);
  AddFormatCommand(app);
  CLI11_PARSE(app, argc, argv);
  return 0;
}
