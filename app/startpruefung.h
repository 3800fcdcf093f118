// The check before any window opens: the program folder and the data the build makes in it,
// above all the GUI library's pictures, without which every text is drawn as a block.
#pragma once
#include <filesystem>
#include <string>

namespace startpruefung {

// The program folder holds data/: the current folder, else the folder above the program's own
// (the build folder beside the data).
std::filesystem::path programmOrdner(const char* argv0);
// What keeps the program in `ordner` from starting, for the terminal (UTF-8): data/ or
// data/pavlune missing or empty, or pictures of the library missing, each named with the way to
// make it again; "" when everything is there.
std::string datenFehlen(const std::filesystem::path& ordner);

}  // namespace startpruefung
