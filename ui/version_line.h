#pragma once
// The About box's version line, which --version prints too: the product name, the template's
// own text ("Version") and the product version, with room for 255 bytes, cut there on a whole
// character.

#include <string>

std::string VersionLine(const char* productName, const char* templateText,
                        const char* productVersion);
