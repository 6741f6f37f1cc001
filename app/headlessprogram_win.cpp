#include "app/headlessprogram.h"

namespace HeadlessProgram {

// Windows has no exec that keeps the process: the service runs in the program itself.
void exec(char*[]) {}

} // namespace HeadlessProgram
