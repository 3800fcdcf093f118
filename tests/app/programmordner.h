// A program folder of its own for a test or benchmark that runs the shell: the data the build
// made (linked), but its own settings folder, empty (no option file, not even the defaults a
// first start finds: a test that needs them copies them in), and the card cache and
// configuration below it.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testordner {

inline std::filesystem::path programmOrdner(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data" / "settings");
    for (const auto& e : fs::directory_iterator(fs::path(KS_SOURCE_DIR) / "data"))
        if (e.path().filename() != "settings")
            fs::create_directory_symlink(e.path(), dir / "data" / e.path().filename());
    // The renderer's compiled shaders stay where they were: each test starting with an empty
    // cache would compile them all again.
    if (!std::getenv("MESA_SHADER_CACHE_DIR")) {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const char* home = std::getenv("HOME");
        if (cache && *cache)
            setenv("MESA_SHADER_CACHE_DIR", (fs::path(cache) / "mesa_shader_cache").c_str(), 1);
        else if (home && *home)
            setenv("MESA_SHADER_CACHE_DIR", (fs::path(home) / ".cache" / "mesa_shader_cache").c_str(), 1);
    }
    setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    return dir;
}

}  // namespace testordner
