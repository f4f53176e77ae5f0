/*
 * Turns the command line into run options and hands them to the driver. A request for help exits
 * with 0, a bad argument with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto opts = hm::parse_args(args, error);
  if (!opts) {
    if (error != "usage") std::fprintf(stderr, "hollowmere: %s\n", error.c_str());
    std::fprintf(stderr,
                 "usage: hollowmere [--headless] [--frames N] [--seed S] [--script FILE] [--dump FILE] "
                 "[--config FILE] [--save-folder DIR] [--size WxH]\n");
    return error == "usage" ? 0 : 2;
  }
  return hm::run(*opts);
}
