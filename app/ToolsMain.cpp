// The authoring program: train-puzzle-tools translate TABLE | language-ids TABLE | sheet DOC SHEET.
#include <iostream>

#include "ToolsProgram.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return ToolsProgram::Run(args, std::cout, std::cerr);
}
