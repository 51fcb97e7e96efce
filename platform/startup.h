#pragma once
// The program's main function. The platform's start-up (the process's real `main`) calls it
// with the process's arguments before any toolkit object exists; its result is the exit code.
int OwlMain(int argc, char* argv[]);
