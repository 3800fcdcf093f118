// Renders data/sound and data/music: the effects synthesised with sox, every sentence and word
// of saetze.txt in six voices with the espeak-ng library (trimmed, 8-bit mono at 11,025 Hz),
// the sentence tables codes.txt, and the music pieces of musik.cpp encoded with lame. The recordings are
// named as the game core names them when it speaks.
#include <espeak-ng/speak_lib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/gtool.h"
#include "gui/pvl.h"
#include "platform/fileio.h"
#include "platform/text.h"
#include "tools/sound/musik.h"
#include "tools/sound/saetze.h"

// The process environment, handed unchanged to every program started through posix_spawnp.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Runs args[0], looked up through PATH, with args as its argv, and blocks until it ends. It
// returns true only for a normal exit with status 0, and false if the program cannot start,
// waiting fails, or a signal ends it.
bool ausfuehren(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The pointers point into the strings of args, which outlive the call; the trailing null ends
    // argv as exec requires.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// u16 and u32 append little-endian integers, as RIFF headers store them; u32 writes its low 16
// bits first.
void u16(std::string& s, uint32_t v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
void u32(std::string& s, uint32_t v) {
    u16(s, v & 0xFFFF);
    u16(s, v >> 16);
}

// Builds a mono PCM WAV file in memory: a 44-byte header, then the samples. Example: 1001 bytes of
// 8-bit data at 11025 Hz give RIFF size 36 + 1001 + 1 = 1038, byte rate 11025, block align 1 and
// data size 1001, followed by one zero pad byte so the chunk ends on an even offset.
std::string wavDatei(const std::string& pcm, int rate, int bits) {
    std::string s = "RIFF";
    u32(s, static_cast<uint32_t>(36 + pcm.size() + (pcm.size() & 1)));
    s += "WAVEfmt ";
    u32(s, 16);
    // Format tag 1 is uncompressed PCM; the second 1 is the channel count.
    u16(s, 1);
    u16(s, 1);
    u32(s, static_cast<uint32_t>(rate));
    u32(s, static_cast<uint32_t>(rate * bits / 8));
    u16(s, static_cast<uint32_t>(bits / 8));
    u16(s, static_cast<uint32_t>(bits));
    s += "data";
    u32(s, static_cast<uint32_t>(pcm.size()));
    s += pcm;
    if (pcm.size() & 1) s += '\0';
    return s;
}

// ---- effects ----

struct Effekt {
    // Output name without extension; synth holds the sox effect arguments placed after the output
    // file.
    const char* datei;
    std::vector<std::string> synth;
};

// Each effect becomes one call of sox -n -r 22050 -c 1 -b 16 <name>.wav <args>; -n gives no input,
// so synth makes the sound. In fade 0 0.06 0.04 the numbers are fade-in length, end time and
// fade-out length. The first failing call stops the loop, so later effects are not written.
bool effekte(const fs::path& ordner) {
    const std::vector<Effekt> liste = {
        {"up", {"synth", "0.06", "sine", "880", "fade", "0", "0.06", "0.04", "vol", "0.4"}},
        {"down", {"synth", "0.06", "sine", "620", "fade", "0", "0.06", "0.04", "vol", "0.4"}},
        {"over", {"synth", "0.03", "sine", "1400", "fade", "0", "0.03", "0.02", "vol", "0.2"}},
        {"_leg",
         {"synth", "0.09", "pinknoise", "highpass", "1200", "fade", "0", "0.09", "0.08", "vol", "0.8"}},
        {"_leg2",
         {"synth", "0.08", "pinknoise", "highpass", "1600", "fade", "0", "0.08", "0.07", "vol", "0.8"}},
        {"_leg3",
         {"synth", "0.1", "pinknoise", "highpass", "1000", "fade", "0", "0.1", "0.09", "vol", "0.8"}},
        {"_sel",
         {"synth", "0.05", "whitenoise", "bandpass", "3000", "800", "fade", "0", "0.05", "0.04", "vol",
          "0.5"}},
        {"_sel2",
         {"synth", "0.05", "whitenoise", "bandpass", "3600", "800", "fade", "0", "0.05", "0.04", "vol",
          "0.5"}},
        {"_zieh",
         {"synth", "0.2", "brownnoise", "highpass", "700", "fade", "0.03", "0.2", "0.12", "vol", "0.7"}},
        {"_zieh2",
         {"synth", "0.18", "brownnoise", "highpass", "900", "fade", "0.03", "0.18", "0.1", "vol", "0.7"}},
        {"_zieh3",
         {"synth", "0.22", "brownnoise", "highpass", "600", "fade", "0.04", "0.22", "0.12", "vol", "0.7"}},
        {"_x", {"synth", "0.05", "square", "220", "fade", "0", "0.05", "0.045", "vol", "0.3"}},
        {"_x2", {"synth", "0.05", "square", "260", "fade", "0", "0.05", "0.045", "vol", "0.3"}},
        {"applaus",
         {"synth", "0.5", "pinknoise", "tremolo", "14", "70", "fade", "0.05", "0.5", "0.25", "vol", "0.6"}},
        {"_cleg", {"synth", "0.07", "triangle", "2500", "fade", "0", "0.07", "0.06", "vol", "0.4"}},
        {"_cleg2", {"synth", "0.07", "triangle", "2900", "fade", "0", "0.07", "0.06", "vol", "0.4"}},
        {"_eleg", {"synth", "0.12", "sine", "330", "fade", "0", "0.12", "0.1", "vol", "0.6"}},
        {"_eleg2", {"synth", "0.12", "sine", "290", "fade", "0", "0.12", "0.1", "vol", "0.6"}},
        {"poch", {"synth", "0.12", "sine", "110", "fade", "0", "0.12", "0.11", "vol", "0.9"}},
        {"poch2", {"synth", "0.12", "sine", "95", "fade", "0", "0.12", "0.11", "vol", "0.9"}},
    };
    for (const Effekt& e : liste) {
        std::vector<std::string> args = {"sox",   "-n", "-r",
                                         "22050", "-c", "1",
                                         "-b",    "16", (ordner / (std::string(e.datei) + ".wav")).string()};
        args.insert(args.end(), e.synth.begin(), e.synth.end());
        if (!ausfuehren(args)) {
            std::cerr << "sox failed for " << e.datei << "\n";
            return false;
        }
    }
    return true;
}

// ---- speech ----

struct Stimme {
    // variante is an espeak-ng voice name with a variant after the plus; tonhoehe and tempo go to
    // espeakPITCH and espeakRATE, the latter in words per minute.
    const char* variante;
    int tonhoehe, tempo;
};
// Voices 1..3 female, 4..6 male.
const Stimme kStimmen[6] = {{"de+f2", 60, 165}, {"de+f4", 48, 155}, {"de+f5", 70, 175},
                            {"de+m1", 35, 160}, {"de+m3", 50, 170}, {"de+m7", 25, 150}};

// Samples of the sentence being spoken: sammeln appends here, stimmeSprechen clears the buffer
// before each sentence and reads it after espeak_Synchronize; each forked voice process has its
// own copy.
std::vector<int16_t> g_puffer;

// Synth callback for espeak; wav is null when synthesis ends, and returning 0 lets synthesis go
// on.
int sammeln(short* wav, int n, espeak_EVENT*) {
    if (wav && n > 0) g_puffer.insert(g_puffer.end(), wav, wav + n);
    return 0;
}

// 16-bit mono -> trimmed of silence at both ends, 8-bit at half the rate (11,025 Hz).
std::string achtBit(const std::vector<int16_t>& s) {
    // Samples below 300 in magnitude count as silence; an all-quiet input leaves a == e and gives
    // empty PCM.
    size_t a = 0, e = s.size();
    while (a < e && std::abs(s[a]) < 300) ++a;
    while (e > a && std::abs(s[e - 1]) < 300) --e;
    std::string pcm;
    // Averaging pairs halves the rate, and an odd last sample is dropped. Dividing by 256 maps to
    // -128..127, and +128 gives the unsigned 8-bit form of WAV. Example: 1000 and 1200 average
    // 1100, 1100 / 256 = 4, stored as 132.
    for (size_t i = a; i + 2 <= e; i += 2) {
        const int v = (s[i] + s[i + 1]) / 2 / 256 + 128;
        pcm += static_cast<char>(std::clamp(v, 0, 255));
    }
    return pcm;
}

// One voice's recordings, in a process of its own (the speech library keeps global state).
bool stimmeSprechen(int v, const fs::path& ordner,
                    const std::vector<std::pair<std::string, std::string>>& liste) {
    // With synchronous output, espeak_Synth hands every sample to the callback instead of playing
    // it. The return value is the synthesis sample rate, halved when writing to match achtBit.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate <= 0) return false;
    espeak_SetSynthCallback(sammeln);
    const Stimme& st = kStimmen[v - 1];
    if (espeak_SetVoiceByName(st.variante) != EE_OK) return false;
    espeak_SetParameter(espeakPITCH, st.tonhoehe, 0);
    espeak_SetParameter(espeakRATE, st.tempo, 0);
    for (const auto& [stamm, gesprochen] : liste) {
        g_puffer.clear();
        // The length passed includes the terminating zero.
        if (espeak_Synth(gesprochen.c_str(), gesprochen.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                         nullptr, nullptr) != EE_OK)
            return false;
        espeak_Synchronize();
        if (!fileio::writeAll(ordner / (text::toUtf8(stamm) + ".wav"),
                              wavDatei(achtBit(g_puffer), rate / 2, 8)))
            return false;
    }
    espeak_Terminate();
    return true;
}

bool sprache(const fs::path& daten, const saetze::Quelle& q) {
    const std::string tabelle = saetze::codesTxt(q);
    const auto liste = saetze::aufnahmen(q);
    std::vector<pid_t> kinder;
    for (int v = 1; v <= 6; ++v) {
        const fs::path ordner = daten / "sound" / std::to_string(v);
        fs::create_directories(ordner);
        // The parent writes the same codes.txt into every voice folder before forking.
        if (!fileio::writeAll(ordner / "codes.txt", tabelle)) return false;
        const pid_t pid = fork();
        if (pid < 0) return false;
        // The child speaks one voice and leaves through _exit, skipping the parent's atexit
        // handlers and the stdio buffers it inherited; all six voices run at once.
        if (pid == 0) _exit(stimmeSprechen(v, ordner, liste) ? 0 : 1);
        kinder.push_back(pid);
    }
    bool ok = true;
    for (const pid_t pid : kinder) {
        int status = 0;
        // ok stands last in the chain so every child is still waited for after one fails.
        ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    if (!ok) std::cerr << "speech synthesis failed\n";
    return ok;
}

// ---- music ----

// One piece, rendered and encoded in a process of its own; the pieces are independent, so a few
// run side by side.
bool stueckMachen(const musik::Stueck& st, const fs::path& ordner) {
    const fs::path wav = ordner / ("tmp" + std::string(st.datei) + ".wav");
    const fs::path mp3 = ordner / (std::string(st.datei) + ".mp3");
    std::string titel = "Credits";
    // The piece's index comes from its address within kStuecke; the first 18 take their title from
    // pvl::MusicTitles, and the nineteenth, credits, keeps Credits.
    if (const int i = static_cast<int>(&st - musik::kStuecke); i < 18) titel = pvl::MusicTitles[i];
    const bool ok =
        fileio::writeAll(wav, wavDatei(musik::pcm(st), musik::kRate, 16)) &&
        ausfuehren({"lame", "--quiet", "-m", "m", "-b", "32", "-q", "7", "--tt", titel, wav.string(), mp3.string()});
    std::error_code ec;
    // The temporary WAV is removed whether or not encoding succeeded; the error_code overload
    // keeps a missing file from throwing.
    fs::remove(wav, ec);
    if (!ok) std::cerr << "lame failed for " << mp3 << "\n";
    return ok;
}

bool musikMachen(const fs::path& daten) {
    const fs::path ordner = daten / "music";
    fs::create_directories(ordner);
    // At most four pieces render at once. warten reaps any one child, folds its result into ok
    // with ok last so reaping goes on, and drops the child from laufend.
    constexpr size_t kZugleich = 4;
    std::vector<pid_t> laufend;
    bool ok = true;
    auto warten = [&] {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        ok = pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
        std::erase(laufend, pid);
    };
    for (const musik::Stueck& st : musik::kStuecke) {
        if (laufend.size() >= kZugleich) warten();
        const pid_t pid = fork();
        // If fork fails the loop stops, but the children already running are still awaited after
        // it.
        if (pid < 0) {
            ok = false;
            break;
        }
        if (pid == 0) _exit(stueckMachen(st, ordner) ? 0 : 1);
        laufend.push_back(pid);
    }
    while (!laufend.empty()) warten();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ks_soundgen <data folder>\n";
        return 2;
    }
    const fs::path daten = argv[1];
    std::string quelle;
    // saetze.txt is read from the folder named by KS_SOUND_TOOLS, not from the data folder given
    // on the command line.
    if (!fileio::readAll(fs::path(KS_SOUND_TOOLS) / "saetze.txt", quelle)) {
        std::cerr << "cannot read saetze.txt\n";
        return 1;
    }
    saetze::Quelle q;
    std::string fehler;
    if (!saetze::lesen(quelle, q, fehler)) {
        std::cerr << "saetze.txt: " << fehler << "\n";
        return 1;
    }
    fs::create_directories(daten / "sound");
    // The stages run in the order effects, speech, music, and the first that fails skips the rest;
    // any failure exits with 1, wrong usage with 2.
    if (!effekte(daten / "sound") || !sprache(daten, q) || !musikMachen(daten)) return 1;
    return 0;
}
