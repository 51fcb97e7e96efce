// Compiled with the system's headers' warnings shown and made errors (CMakeLists.txt): a
// constant of the API's windef.h that windows.h defines with other tokens fails the build.
#include "platform/win32/win32.h"
