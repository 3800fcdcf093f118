// The background music: eighteen short pieces, nine calm ("Chill", style 1) and nine lively
// ("Action", style 2), and the credits piece, each composed from its own key, mode, tempo, chord
// progression, instruments, bass line, groove and seeded melody, and synthesised here.
#pragma once
#include <cstdint>
#include <string>

namespace musik {

// One piece: `datei` is the file stem in data/music ("11".."19", "21".."29", "credits").
struct Stueck {
    const char* datei;
    int stil;        // 1 calm, 2 lively
    double bpm;      // beats per minute
    int grund;       // key note as a MIDI number
    int tonleiter;   // mode, index into the scale table
    int folge;       // chord progression, index into the progression table
    int melodie;     // lead instrument
    int begleitung;  // accompaniment instrument
    int begleitArt;  // accompaniment figure
    int bass;        // bass figure
    int groove;      // drum pattern, 0 none
    int takte;       // bars
    uint32_t saat;   // the melody's seed
};

// Every piece the build makes, in the order of the music chooser, then the credits.
extern const Stueck kStuecke[19];

constexpr int kRate = 22050;

// The piece as 16-bit mono samples at kRate.
std::string pcm(const Stueck& s);

}  // namespace musik
