#include <CLI/CLI.hpp>

#include "app/commands.h"

int main(int argc, char** argv) {
  CLI::App app{"Ropewalk"};
  AddScreenshotCommand(app);
  CLI11_PARSE(app, argc, argv);
  return 0;
}
