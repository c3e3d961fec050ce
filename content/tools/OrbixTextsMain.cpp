/*
 * Runs the text class generator with the process's arguments and streams.
 */
#include <iostream>

#include "content/tools/OrbixTextClasses.h"

int main(int argc, char** argv) { return Vesko::ContentBuild::OrbixTextClasses::Main(argc, argv, std::cout, std::cerr); }
