/*
 * Runs ContentVocabulary::Main on the standard output streams and returns its result as the exit
 * code.
 */
#include <iostream>

#include "content/tools/ContentVocabulary.h"

int main(int argc, char** argv) { return Vesko::ContentBuild::ContentVocabulary::Main(argc, argv, std::cout, std::cerr); }
