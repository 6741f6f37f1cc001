#pragma once

// The two ways the program runs; main() picks one by the first argument.
int runHeadless(int argc, char* argv[]); // tillor --headless [INSTANCE] [options]
int runDesktop(int argc, char* argv[]);  // tillor [INSTANCE] [autorun]
