#pragma once

// The headless service runs as a program of its own, which links none of the window's
// libraries (Qt Widgets and Gui and what they bring), so that a service without a window
// does not carry them in memory. `tillor --headless` hands itself over to it.
namespace HeadlessProgram {

// The program's name, beside tillor in the build folder and in lib/tillor/ of an
// installation.
constexpr char Name[] = "tillor-headless";

// Replaces this process by the headless program with the same arguments, when it is
// found; returns only when it is not (the caller then runs the service itself).
void exec(char* argv[]);

} // namespace HeadlessProgram
