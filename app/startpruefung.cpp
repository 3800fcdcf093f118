#include "app/startpruefung.h"

#include <system_error>

#include "gui/gltex.h"
#include "platform/text.h"

namespace startpruefung {

namespace fs = std::filesystem;

fs::path programmOrdner(const char* argv0) {
    std::error_code ec;
    const fs::path hier = fs::current_path(ec);
    if (fs::is_directory(hier / "data" / "pavlune", ec)) return hier;
    const fs::path exe = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
    for (fs::path p = exe; !p.empty(); p = p.parent_path()) {
        if (fs::is_directory(p / "data" / "pavlune", ec)) return p;
        if (p == p.parent_path()) break;
    }
    // Data without the library's pictures is still the program's, and the check names what it
    // lacks. Only the near folders: a data/ further up belongs to something else.
    for (const fs::path& p : {hier, exe, exe.parent_path()})
        if (fs::is_directory(p / "data", ec)) return p;
    return hier;
}

std::string datenFehlen(const fs::path& ordner) {
    constexpr const char* kNeu = "Bitte ./run.sh aufrufen oder das Programm bauen.";
    std::error_code ec;
    const fs::path daten = ordner / "data", bilder = daten / "pavlune";
    if (!fs::is_directory(daten, ec))
        return "Der Ordner data fehlt (" + daten.string() + "). Der Build legt ihn an: " + kNeu;
    if (!fs::is_directory(bilder, ec))
        return "Der Ordner data/pavlune fehlt (" + bilder.string() +
               "). Der Build zeichnet die Bilder der Oberfläche hinein: " + kNeu;
    // The build's stamp and the library's settings file are no pictures.
    bool einBild = false;
    for (const char* f : gltex::kLibraryFiles) einBild = einBild || fs::is_regular_file(bilder / f, ec);
    if (!einBild)
        return "Der Ordner data/pavlune ist leer (" + bilder.string() +
               "). Der Build zeichnet die Bilder der Oberfläche hinein: " + kNeu;
    return text::toUtf8(gltex::missingLibraryFiles(bilder));
}

}  // namespace startpruefung
