#pragma once
// The program's main function. The platform's start-up (the process's real `main`) makes the
// QApplication and then calls it with the process's arguments; its result is the exit code.
int OwlMain(int argc, char* argv[]);
