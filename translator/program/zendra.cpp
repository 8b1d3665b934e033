// The program Zendra.
#include "translator/startup.h"

int main(int argc, char** argv) { return zendra::RunProgram(argc, argv); }
