/*
 * Passes the command line to ContentTool::Main, whose result becomes the exit code.
 */
#include "content/tools/ContentTool.h"

int main(int argc, char** argv) { return Vesko::ContentBuild::ContentTool::Main(argc, argv); }
