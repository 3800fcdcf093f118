/*
 * Synthesises the game's music pieces into 16-bit PCM from their table rows alone. pcm() seeds a
 * Zufall with the row's saat and draws two motifs and their endings. It then walks the bars,
 * letting each bar's chord drive the accompaniment, bass and melody through ton() and the groove's
 * drum pattern through trommel(), all into float buffers. The melody stays in its own buffer for
 * an echo before mixing, and the mix is then normalised to its peak, faded and packed
 * little-endian. Every random draw comes from that one generator in a fixed order, so the same row
 * gives the same samples, and adding or reordering draws changes the piece.
 */
#include "tools/sound/musik.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace musik {

// clang-format off
const Stueck kStuecke[19] = {
    // datei, stil, bpm, grund, tonleiter, folge, melodie, begleitung, begleitArt, bass, groove, takte, saat
    {"11", 1,  72, 57, 0,  0,  0,  7, 0, 0,  0, 16, 1101},
    {"12", 1,  66, 50, 4,  8,  3,  2, 1, 1,  0, 16, 1202},
    {"13", 1,  80, 55, 2,  3, 14,  0, 5, 4,  5, 16, 1303},
    {"14", 1,  88, 60, 0,  7,  9, 13, 1, 1,  1, 16, 1404},
    {"15", 1,  76, 53, 3,  5,  2,  6, 6, 5,  6, 16, 1505},
    {"16", 1,  62, 52, 1, 10,  8,  7, 0, 0,  0, 16, 1606},
    {"17", 1,  70, 56, 5,  6,  1, 13, 1, 1,  0, 16, 1707},
    {"18", 1,  84, 51, 2,  3,  3,  0, 5, 4,  1, 16, 1808},
    {"19", 1,  92, 58, 0,  9, 14,  2, 5, 6,  1, 16, 1909},
    {"21", 2, 128, 57, 1,  3,  4,  6, 2, 2,  2, 24, 2101},
    {"22", 2, 140, 55, 0,  0,  5,  2, 3, 3,  3, 24, 2202},
    {"23", 2, 152, 52, 6,  6,  4,  5, 2, 2,  4, 24, 2303},
    {"24", 2, 118, 53, 3,  5,  9,  6, 2, 6,  7, 24, 2404},
    {"25", 2, 132, 50, 2,  4,  6,  0, 2, 4,  5, 24, 2505},
    {"26", 2, 124, 60, 0,  9,  1,  8, 0, 5,  3, 24, 2606},
    {"27", 2, 146, 54, 5,  6,  8,  2, 3, 2,  4, 24, 2707},
    {"28", 2, 112, 58, 0,  2,  5, 14, 5, 4,  2, 24, 2808},
    {"29", 2, 136, 56, 1, 10,  4,  7, 0, 3,  3, 24, 2909},
    {"credits", 1, 96, 55, 0, 11, 0, 8, 0, 4, 1, 24, 9001},
};
// clang-format on

namespace {

constexpr double kPi = 3.14159265358979323846;

// Splitmix64: the same melody on every machine and library.
struct Zufall {
    uint64_t z;
    explicit Zufall(uint64_t s) : z(s * 0x9E3779B97F4A7C15ull + 1) {}
    // The state advances by a fixed constant each call and is then scrambled with shifts and
    // multiplies; only integer arithmetic is used, so results do not depend on platform or
    // library.
    uint64_t next() {
        uint64_t x = (z += 0x9E3779B97F4A7C15ull);
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }
    // bis returns 0..n-1 by modulo and needs n > 0; eins takes the top 53 bits and divides by
    // 2^53, giving a double in [0, 1).
    int bis(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
    double eins() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
};

// Each row holds the semitone offsets of the seven scale degrees above the key; Stueck::tonleiter
// picks the row.
const int kTonleitern[7][7] = {
    {0, 2, 4, 5, 7, 9, 11},  // major
    {0, 2, 3, 5, 7, 8, 10},  // minor
    {0, 2, 3, 5, 7, 9, 10},  // dorian
    {0, 2, 4, 5, 7, 9, 10},  // mixolydian
    {0, 2, 4, 6, 7, 9, 11},  // lydian
    {0, 2, 3, 5, 7, 8, 11},  // harmonic minor
    {0, 1, 3, 5, 7, 8, 10},  // phrygian
};

struct Folge {
    // Only the first n entries of stufe are used, and bar t takes stufe[t % n], so the eight-chord
    // progression spans eight bars before repeating.
    int n;
    int stufe[8];  // chord roots as scale degrees from 0
};
const Folge kFolgen[12] = {
    {4, {0, 4, 5, 3}}, {4, {5, 3, 0, 4}}, {4, {0, 5, 1, 4}}, {4, {0, 6, 5, 6}},
    {4, {1, 4, 0, 5}}, {4, {0, 3, 0, 4}}, {4, {0, 3, 4, 0}}, {4, {0, 2, 3, 4}},
    {4, {0, 1, 0, 1}}, {4, {0, 5, 3, 4}}, {4, {0, 5, 6, 4}}, {8, {0, 3, 4, 0, 5, 3, 1, 4}},
};

// An instrument: harmonic amplitudes, the envelope (attack and release in seconds, decay rate
// towards the sustain level), how much faster the upper harmonics die away, vibrato depth, an
// FM modulator (ratio, index) and a second, detuned voice.
struct Klang {
    // harm holds up to eight harmonic amplitudes, with unlisted ones zero. In ton, decay is the
    // per-second rate of e^(-decay·t), hell is an extra per-second damping per harmonic step, and
    // vibrato is a depth in steps of 0.5 % of the frequency. fmIndex 0 means no FM, and detune > 0
    // adds a second voice at (1 + detune) × the frequency.
    float harm[8];
    float attack, decay, sustain, release;
    float hell, vibrato, fmRatio, fmIndex, detune;
};
const Klang kKlaenge[15] = {
    {{1, 0.35f, 0.1f, 0.05f}, 0.004f, 1.8f, 0.0f, 0.15f, 1.5f, 0, 0, 0, 0},                   // e-piano
    {{1}, 0.002f, 1.2f, 0.0f, 0.3f, 0, 0, 3.5f, 2.2f, 0},                                     // bell
    {{1, 0.6f, 0.4f, 0.3f, 0.2f, 0.15f, 0.1f}, 0.002f, 3.5f, 0.0f, 0.08f, 4.0f, 0, 0, 0, 0},  // pluck
    {{1, 0.12f, 0.06f}, 0.06f, 0.8f, 0.8f, 0.12f, 0, 1, 0, 0, 0},                             // flute
    {{1, 0.5f, 0.33f, 0.25f, 0.2f, 0.16f, 0.14f, 0.12f}, 0.01f, 3, 0.55f, 0.08f, 0.5f, 0.5f, 0, 0, 0.004f},
    {{1, 0, 0.33f, 0, 0.2f, 0, 0.14f}, 0.005f, 4, 0.5f, 0.05f, 0.3f, 0, 0, 0, 0},             // square lead
    {{1, 0.8f, 0.5f, 0.3f, 0, 0.2f, 0, 0.15f}, 0.01f, 0.5f, 0.85f, 0.05f, 0, 0, 0, 0, 0},     // organ
    {{1, 0.5f, 0.33f, 0.25f, 0.2f}, 0.5f, 0.3f, 0.9f, 0.6f, 0.6f, 0, 0, 0, 0.006f},           // pad
    {{1, 0.5f, 0.33f, 0.25f, 0.2f, 0.16f}, 0.18f, 0.4f, 0.8f, 0.25f, 0.3f, 1, 0, 0, 0.003f},  // strings
    {{1, 0, 0, 0.35f, 0, 0, 0, 0.1f}, 0.001f, 7, 0.0f, 0.05f, 6.0f, 0, 0, 0, 0},              // marimba
    {{1, 0.3f, 0.1f}, 0.005f, 1.0f, 0.6f, 0.05f, 1.0f, 0, 0, 0, 0},                           // round bass
    {{1, 0.1f, 0.33f, 0.05f, 0.2f}, 0.004f, 2.5f, 0.5f, 0.04f, 1.5f, 0, 0, 0, 0},             // square bass
    {{1, 0.5f, 0.33f, 0.25f, 0.2f, 0.16f}, 0.003f, 5, 0.3f, 0.04f, 2.5f, 0, 0, 0, 0},         // saw bass
    {{1, 0.3f, 0.15f, 0.08f}, 0.002f, 2.2f, 0.0f, 0.3f, 2.0f, 0, 0, 0, 0},                    // harp
    {{1, 0, 0, 0.25f}, 0.003f, 0.9f, 0.0f, 0.4f, 0.8f, 0, 0, 0, 0},                           // vibraphone
};
// Bass instrument as an index into kKlaenge, chosen by row stil - 1 and column Stueck::bass: calm
// pieces always use 10, lively ones 11 or 12.
constexpr int kBassKlang[2][7] = {{10, 10, 10, 10, 10, 10, 10}, {12, 11, 12, 11, 11, 12, 11}};

// MIDI note number to Hz with 69 at 440 Hz; e.g. 57 gives 220 Hz and 60 about 261.6 Hz.
double hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Adds one note into b, summing with what is already there, from start for dauer seconds plus the
// release tail, clipped to the buffer's end; notes never interact, so their order does not matter.
void ton(std::vector<float>& b, double start, double dauer, double freq, float laut, const Klang& k) {
    const size_t n = b.size();
    const size_t a = static_cast<size_t>(std::max(0.0, start) * kRate);
    const size_t e = std::min(n, static_cast<size_t>((start + dauer + k.release) * kRate));
    // Counts harmonics whose detuned frequency stays below 10 kHz, at most 8; e.g. 2000 Hz without
    // detune keeps 4, since the fifth would be exactly 10000.
    int obertoene = 0;
    while (obertoene < 8 && freq * (obertoene + 1) * (1 + k.detune) < 10000) ++obertoene;
    // The exponential curves step by a constant factor per sample.
    const double abfall = std::exp(-k.decay / kRate), dunkler = std::exp(-k.hell / kRate),
                 fmAbfall = std::exp(-3.0 / kRate);
    // A detuned instrument plays two voices, each at 0.6 of the loudness; the second starts at
    // phase 1.3 so the two do not begin together.
    for (int stimme = 0; stimme < (k.detune > 0 ? 2 : 1); ++stimme) {
        const double f = freq * (stimme == 0 ? 1.0 : 1.0 + k.detune);
        const float l = k.detune > 0 ? laut * 0.6f : laut;
        double ph = stimme * 1.3, kurve = 1, daempf = 1, fm = k.fmIndex;
        // Without FM the phase turns by one rotation per sample instead of a sine and a cosine;
        // the vibrato changes the angle every 64 samples.
        const bool fest = k.fmIndex == 0;
        // cw and sw rotate (zc, zs) by one sample's angle; after i steps the vector's angle equals
        // the running phase.
        double cw = std::cos(2 * kPi * f / kRate), sw = std::sin(2 * kPi * f / kRate);
        double zc = std::cos(ph), zs = std::sin(ph);
        for (size_t i = a; i < e; ++i) {
            const double t = static_cast<double>(i - a) / kRate;
            double env = 1;
            // The envelope rises linearly during attack, then follows sustain + (1 -
            // sustain)·kurve with kurve shrinking by abfall each sample; past dauer it also ramps
            // linearly to zero over release.
            if (t < k.attack) {
                env = t / k.attack;
            } else {
                env = k.sustain + (1 - k.sustain) * kurve;
                kurve *= abfall;
            }
            if (t > dauer) env *= std::max(0.0, 1 - (t - dauer) / k.release);
            // With sustain > 0 the level can only fall this low once the release ramp runs, so the
            // test also waits for t > dauer.
            if (env < 1e-4 && t > k.attack && (k.sustain == 0 || t > dauer)) break;
            double sinus = 0, cosinus = 0;
            if (fest) {
                // Every 64 samples the step angle is recomputed for a 5.2 Hz vibrato of ±0.5 % ×
                // vibrato around f.
                if (k.vibrato > 0 && (i - a) % 64 == 0) {
                    const double dw =
                        2 * kPi * f * (1 + k.vibrato * 0.005 * std::sin(2 * kPi * 5.2 * t)) / kRate;
                    cw = std::cos(dw);
                    sw = std::sin(dw);
                }
                const double c = zc * cw - zs * sw;
                zs = zs * cw + zc * sw;
                zc = c;
                sinus = zs;
                cosinus = zc;
            } else {
                // With FM the phase is accumulated directly and the modulator, at fmRatio × the
                // carrier phase, adds fm·sin(...); fm decays as e^(-3t), so the tone starts bright
                // and settles towards a plain sine.
                ph += 2 * kPi * f / kRate;
                double basis = ph;
                if (k.fmIndex > 0) {
                    basis += fm * std::sin(k.fmRatio * ph);
                    fm *= fmAbfall;
                }
                sinus = std::sin(basis);
                cosinus = std::cos(basis);
            }
            // sin(h x) for every harmonic by the Chebyshev recurrence, from one sin and cos.
            const double c2 = 2 * cosinus;
            // Each harmonic follows from the previous two by sin((h+1)x) = 2cos x·sin(hx) -
            // sin((h-1)x); g = daempf^h damps harmonic h, with h = 0 being the fundamental, by
            // e^(-hell·h·t).
            double sPrev = 0, s = sinus, g = 1, sum = 0;
            for (int h = 0; h < obertoene; ++h) {
                sum += k.harm[h] * g * s;
                const double next = c2 * s - sPrev;
                sPrev = s;
                s = next;
                g *= daempf;
            }
            // daempf shrinks by dunkler each sample, so the upper harmonics fade faster as the
            // note goes on.
            daempf *= dunkler;
            b[i] += static_cast<float>(sum * env * l);
        }
    }
}

enum Trommel { Kick, Snare, Hat, OpenHat, Shaker, Rim };

// Adds one drum hit of at most 0.4 s at start. Every sample draws one number from the piece's
// Zufall, even for Kick and Rim, which ignore it, so each hit shifts all later draws.
void trommel(std::vector<float>& b, double start, Trommel art, float laut, Zufall& z) {
    const size_t a = static_cast<size_t>(start * kRate);
    const size_t e = std::min(b.size(), a + static_cast<size_t>(0.4 * kRate));
    double ph = 0, vorher = 0;
    for (size_t i = a; i < e; ++i) {
        const double t = static_cast<double>(i - a) / kRate;
        const double rausch = z.eins() * 2 - 1;
        double v = 0;
        switch (art) {
            case Kick:
                // The kick's pitch glides from 135 Hz towards 45 Hz as the sweep term decays at
                // rate 30, while its level decays at rate 9.
                ph += 2 * kPi * (45 + 90 * std::exp(-t * 30)) / kRate;
                v = std::sin(ph) * std::exp(-t * 9);
                break;
            case Snare:
                v = rausch * std::exp(-t * 18) * 0.6 + std::sin(2 * kPi * 185 * t) * std::exp(-t * 25) * 0.4;
                break;
            case Hat:
            case OpenHat:
                // Subtracting the previous noise sample forms a first difference, which favours
                // high frequencies; the open hat differs only by its slower decay, 12 instead of
                // 60.
                v = (rausch - vorher) * 0.5 * std::exp(-t * (art == Hat ? 60 : 12));
                break;
            case Shaker:
                // The shaker rises linearly over its first 5 ms, since t·200 reaches 1 at 0.005 s.
                v = (rausch - vorher) * 0.3 * std::min(1.0, t * 200) * std::exp(-t * 35);
                break;
            case Rim:
                v = std::sin(2 * kPi * 820 * t) * std::exp(-t * 70);
                break;
        }
        vorher = rausch;
        b[i] += static_cast<float>(v * laut);
    }
}

// Drum patterns over the sixteen steps of a bar: which steps each drum plays.
struct Muster {
    // Bit s set means the drum plays on sixteenth s of the bar; offen is the open hat.
    uint16_t kick, snare, hat, offen, shaker, rim;
};
constexpr uint16_t bits(std::initializer_list<int> steps) {
    uint16_t m = 0;
    for (int s : steps) m = static_cast<uint16_t>(m | (1u << s));
    return m;
}
// Row 0 is all zero and gives no drums; Stueck::groove indexes this table, and groove 5 also turns
// on swing in pcm.
const Muster kGrooves[8] = {
    {},
    {bits({0, 10}), 0, 0, 0, bits({0, 2, 4, 6, 8, 10, 12, 14}), bits({12})},        // soft
    {bits({0, 8, 10}), bits({4, 12}), bits({0, 2, 4, 6, 8, 10, 12, 14}), 0, 0, 0},  // rock
    {bits({0, 4, 8, 12}), bits({4, 12}), bits({1, 3, 5, 7, 9, 11, 13, 15}), bits({2, 6, 10, 14}), 0,
     0},                                                                                 // floor
    {bits({0, 6, 10}), bits({4, 12, 15}), 0xFFFF, 0, 0, 0},                              // break
    {bits({0, 8}), bits({4, 12}), bits({0, 2, 4, 6, 8, 10, 12, 14}), 0, 0, bits({14})},  // shuffle
    {bits({0, 11}), bits({8}), bits({0, 2, 4, 6, 8, 10, 12, 14}), 0, 0, 0},              // half time
    {bits({0, 8}), bits({4, 12}), 0, bits({2, 6, 10, 14}), 0, 0},                        // polka
};

// Gives the semitones above the key for a scale degree that may be negative or above 6, counting
// whole octaves. With the major row, degree 9 is octave 1 and 4 + 12 = 16, degree -1 is octave -1
// and 11 - 12 = -1, and degree -8 is octave -2 and 11 - 24 = -13.
int halbton(const int* leiter, int stufe) {
    const int okt = stufe >= 0 ? stufe / 7 : -((6 - stufe) / 7);
    return leiter[stufe - okt * 7] + 12 * okt;
}

struct Note {
    // schritt runs 0..31 over the two bars and laenge counts sixteenths; stufe -99 marks a rest,
    // which the melody loop skips.
    int schritt, laenge, stufe;  // in sixteenths from the bar pair's start; scale degree, -99 rest
};

// A two-bar motif: rhythm from the style's note lengths, pitch a walk over the scale that lands
// on a chord tone at each bar's start.
std::vector<Note> motiv(Zufall& z, int stil) {
    // Note lengths in sixteenths, picked at random; the calm set holds longer values.
    static const int ruhig[] = {8, 4, 4, 6, 2, 12, 4, 8};
    static const int lebhaft[] = {2, 2, 2, 4, 3, 1, 4, 2, 6};
    std::vector<Note> m;
    // The motif starts on degree 0, 2 or 4.
    int pos = 0, stufe = 2 * z.bis(3);
    while (pos < 32) {
        int l = stil == 1 ? ruhig[z.bis(8)] : lebhaft[z.bis(9)];
        // A note never runs past step 32, so the motif fills exactly two bars.
        l = std::min(l, 32 - pos);
        // At each bar start the degree moves up to an even one modulo 7, a chord tone over the
        // root: 3 → 4, 5 → 6, 7 → 1, 9 → 3; -2 and -1 become 0.
        if (pos % 16 == 0) stufe = (stufe + 1) / 2 * 2 % 7;
        // The first note is never a rest; later ones rest 22 times in 100 in calm pieces and 12 in
        // lively ones.
        const bool pause = pos != 0 && z.bis(100) < (stil == 1 ? 22 : 12);
        m.push_back({pos, l, pause ? -99 : stufe});
        static const int schritte[] = {-2, -1, -1, 1, 1, 2, 3, -3, 0, 1};
        // The walk moves by -3..3 degrees and is held within -2..9.
        stufe = std::clamp(stufe + schritte[z.bis(10)], -2, 9);
        pos += l;
    }
    return m;
}

// The second bar of a motif answered anew, ending long on the chord's root.
std::vector<Note> schluss(Zufall& z, int stil, const std::vector<Note>& m) {
    std::vector<Note> r;
    // The first bar is kept as it was, and a note crossing step 16 is cut to end there.
    for (const Note& n : m)
        if (n.schritt < 16) r.push_back(n);
    if (!r.empty() && r.back().schritt + r.back().laenge > 16) r.back().laenge = 16 - r.back().schritt;
    // Starts from the last kept degree, or from 4 when nothing is kept or it is a rest; each later
    // note moves 1 or 2 degrees towards 0, down if above 0 and up otherwise.
    int pos = 16, stufe = r.empty() || r.back().stufe == -99 ? 4 : r.back().stufe;
    while (pos < 24) {
        // Calm pieces use quarters, lively ones eighths or quarters. The loop ends at step 24 or
        // 26, e.g. 16, 20 → 24 when calm, and the final note on degree 0 fills the rest up to 32,
        // 8 or 6 sixteenths long.
        const int l = stil == 1 ? 4 : 2 * (1 + z.bis(2));
        stufe = std::clamp(stufe + (stufe > 0 ? -1 : 1) * (1 + z.bis(2)), -2, 9);
        r.push_back({pos, l, stufe});
        pos += l;
    }
    r.push_back({pos, 32 - pos, 0});
    return r;
}

}  // namespace

std::string pcm(const Stueck& st) {
    // schlag is one beat in seconds and sech a sixteenth; the buffer holds takte bars of four
    // beats plus one second for release tails and echo, e.g. 72 bpm and 16 bars give 53.3 s + 1 s.
    const double schlag = 60.0 / st.bpm, sech = schlag / 4;
    const size_t n = static_cast<size_t>((st.takte * 4 * schlag + 1.0) * kRate);
    std::vector<float> dry(n, 0.0f), lead(n, 0.0f);
    const int* leiter = kTonleitern[st.tonleiter];
    const Folge& folge = kFolgen[st.folge];
    const bool ruhig = st.stil == 1;
    // Motifs, endings and all drum noise draw from this one generator in sequence, so the piece
    // depends only on the row.
    Zufall z(st.saat);

    // Two melodic ideas, A and B, each with two endings; the form is A A' B A (calm) or
    // A A' B B' A A' (lively and the credits).
    const std::vector<Note> motivA = motiv(z, st.stil), motivB = motiv(z, st.stil);
    const std::vector<Note> phrasen[4] = {motivA, schluss(z, st.stil, motivA), motivB,
                                          schluss(z, st.stil, motivB)};
    // Bar pair k plays phrasen[form[k]], with 0 = A, 1 = A', 2 = B, 3 = B'. Sixteen bars give
    // eight pairs, A A' A A' B B' A A', and 24 bars give twelve; the credits row is calm but has
    // 24 bars, so it uses form24.
    const int form16[] = {0, 1, 0, 1, 2, 3, 0, 1};
    const int form24[] = {0, 1, 0, 1, 2, 3, 2, 3, 0, 1, 0, 1};
    // Swing delays every second eighth by a sixth of a beat.
    const double swing = st.groove == 5 ? schlag / 6 : 0;
    // Turns bar and sixteenth into seconds; with swing, steps 2, 6, 10 and 14, the off-beat
    // eighths, come later by a sixth of a beat.
    auto zeit = [&](int takt, int schritt) {
        double t = (takt * 16 + schritt) * sech;
        if (swing > 0 && schritt % 4 == 2) t += swing;
        return t;
    };

    const Klang& mel = kKlaenge[st.melodie];
    const Klang& beg = kKlaenge[st.begleitung];
    const Klang& bas = kKlaenge[kBassKlang[st.stil - 1][st.bass]];
    // Levels per part: lively pieces get louder drums and bass and quieter melody and chords; the
    // final normalisation keeps only the ratios.
    const float lMel = ruhig ? 0.24f : 0.2f, lBeg = ruhig ? 0.09f : 0.075f, lBass = ruhig ? 0.26f : 0.3f;
    const float lDrum = ruhig ? 0.18f : 0.32f;

    for (int takt = 0; takt < st.takte; ++takt) {
        // Chord roots of this bar and the next as scale degrees; only the walking bass uses the
        // next one.
        const int stufe = folge.stufe[takt % folge.n];
        const int naechste = folge.stufe[(takt + 1) % folge.n];
        const int tief = st.grund - 24, mitte = st.grund;
        // Four stacked thirds on the root, degrees +0, +2, +4, +6, as semitones; in major with
        // root degree 4 they are 7, 11, 14, 17.
        const int akk[4] = {halbton(leiter, stufe), halbton(leiter, stufe + 2), halbton(leiter, stufe + 4),
                            halbton(leiter, stufe + 6)};

        // Accompaniment.
        auto akkord = [&](int schritt, int laenge, int stimmen, float l) {
            // The first stimmen notes of akk sound together over grund, each as a separate ton
            // call.
            for (int v = 0; v < stimmen; ++v)
                ton(dry, zeit(takt, schritt), laenge * sech, hz(mitte + akk[v]), l, beg);
        };
        switch (st.begleitArt) {
            case 0:
                akkord(0, 16, ruhig ? 4 : 3, lBeg);
                break;
            case 1:
            case 3: {
                // Arpeggio on eighths (type 1) or sixteenths (type 3). reihe % 3 keeps to root,
                // third and fifth, and in each run of eight notes the last four move up an octave.
                // Each note lasts 1.5 steps, so it overlaps the next.
                const int schritt = st.begleitArt == 1 ? 2 : 1;
                const int reihe[] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3};
                for (int s = 0, i = 0; s < 16; s += schritt, ++i)
                    ton(dry, zeit(takt, s), schritt * sech * 1.5,
                        hz(mitte + 12 * (i % 8 >= 4) + akk[reihe[i % 16] % 3]), lBeg * 1.4f, beg);
                break;
            }
            case 2:
                // Short three-note chords on the off-beat eighths.
                for (int s : {2, 6, 10, 14}) akkord(s, 1, 3, lBeg * 1.2f);
                break;
            case 5: {
                // One note per beat: root, fifth, third, fifth.
                const int folgeV[] = {0, 2, 1, 2};
                for (int b = 0; b < 4; ++b)
                    ton(dry, zeit(takt, 4 * b), 4 * sech, hz(mitte + akk[folgeV[b]]), lBeg * 1.5f, beg);
                break;
            }
            case 6:
                // Two half-bar chords, the second softer.
                akkord(0, 8, 4, lBeg);
                akkord(8, 8, 4, lBeg * 0.8f);
                break;
        }

        // Bass.
        const double fBass = hz(tief + 12 + akk[0]);
        // Bass notes sit at tief + 12, an octave below grund. Type 0 plays one whole note, 1 root
        // and fifth in halves, and 2 eighths with weaker off-beats. Type 3 plays eighths jumping
        // an octave on the off-beats, 4 a walking line, 5 notes on steps 0, 6 and 12, and 6 short
        // root and fifth, the fifth an octave lower.
        switch (st.bass) {
            case 0:
                ton(dry, zeit(takt, 0), 16 * sech, fBass, lBass, bas);
                break;
            case 1:
                ton(dry, zeit(takt, 0), 8 * sech, fBass, lBass, bas);
                ton(dry, zeit(takt, 8), 8 * sech, hz(tief + 12 + akk[2]), lBass, bas);
                break;
            case 2:
                for (int s = 0; s < 16; s += 2)
                    ton(dry, zeit(takt, s), 1.6 * sech, fBass, lBass * (s % 4 ? 0.8f : 1), bas);
                break;
            case 3:
                for (int s = 0; s < 16; s += 2)
                    ton(dry, zeit(takt, s), 1.6 * sech, fBass * (s % 4 ? 2 : 1), lBass, bas);
                break;
            case 4: {
                // The walking bass plays root, third and fifth, then a note a semitone from the
                // next bar's root: below it if that root lies above the fifth, above it otherwise.
                // With fifth 7, a next root of 9 gives 8 and a next root of 5 gives 6.
                const int ziel = halbton(leiter, naechste);
                const int geh[4] = {akk[0], akk[1], akk[2], ziel + (ziel > akk[2] ? -1 : 1)};
                for (int b = 0; b < 4; ++b)
                    ton(dry, zeit(takt, 4 * b), 3.5 * sech, hz(tief + 12 + geh[b]), lBass, bas);
                break;
            }
            case 5:
                for (int s : {0, 6, 12})
                    ton(dry, zeit(takt, s), (s == 12 ? 4 : 6) * sech,
                        hz(tief + 12 + (s == 6 ? akk[2] : akk[0])), lBass, bas);
                break;
            case 6:
                ton(dry, zeit(takt, 0), 3 * sech, fBass, lBass, bas);
                ton(dry, zeit(takt, 8), 3 * sech, hz(tief + 12 + akk[2] - 12), lBass, bas);
                break;
        }

        // Drums; the lively pieces fill the last beat of every fourth bar with the snare.
        const Muster& g = kGrooves[st.groove];
        // Each sixteenth whose bit is set in a pattern triggers that drum; hats and shaker play
        // softer off the beat, where s % 4 != 0.
        for (int s = 0; s < 16; ++s) {
            const double t = zeit(takt, s);
            const uint16_t bit = static_cast<uint16_t>(1u << s);
            // Fill: in lively pieces, bars 3, 7, 11 and so on get the snare at 0.7 level on steps
            // 12..15, except with groove 0.
            const bool fill = !ruhig && takt % 4 == 3 && s >= 12;
            if (g.kick & bit) trommel(dry, t, Kick, lDrum * 1.3f, z);
            if ((g.snare & bit) || (fill && st.groove != 0))
                trommel(dry, t, Snare, lDrum * (fill ? 0.7f : 1), z);
            if (g.hat & bit) trommel(dry, t, Hat, lDrum * (s % 4 ? 0.35f : 0.55f), z);
            if (g.offen & bit) trommel(dry, t, OpenHat, lDrum * 0.4f, z);
            if (g.shaker & bit) trommel(dry, t, Shaker, lDrum * (s % 4 ? 0.5f : 0.8f), z);
            if (g.rim & bit) trommel(dry, t, Rim, lDrum * 0.5f, z);
        }

        // Melody: the phrase of this bar pair, moved with the chord under it. The calm pieces
        // let the first bar breathe.
        if (ruhig && takt == 0 && st.takte == 16) continue;
        // The calm skip just above still lets bar 0's chords, bass and drums play. takt / 2 is the
        // bar pair, and the loop below keeps only the phrase notes of this bar's half, steps 0..15
        // or 16..31.
        const int teil = (takt / 2) % (st.takte == 16 ? 8 : 12);
        const std::vector<Note>& p = phrasen[(st.takte == 16 ? form16 : form24)[teil]];
        for (const Note& note : p) {
            if (note.stufe == -99 || note.schritt / 16 != takt % 2) continue;
            // The phrase is shifted by the chord root's degree, so motif degree 0 lands on the
            // root; the melody sits an octave above grund, and each note is cut to 92 % of its
            // length to leave a small gap.
            const int ht = halbton(leiter, stufe % 7 + note.stufe);
            ton(lead, zeit(takt, note.schritt % 16), note.laenge * sech * 0.92, hz(st.grund + 12 + ht), lMel,
                mel);
        }
    }

    // The melody's echo: three eighths later in the calm pieces, one eighth in the lively.
    const size_t verz = static_cast<size_t>((ruhig ? 1.5 : 0.5) * schlag * kRate);
    const float rueck = ruhig ? 0.38f : 0.22f;
    // The loop runs forward in place, so echoes are echoed again and each repeat falls by rueck,
    // e.g. 0.38, 0.144, 0.055 in calm pieces.
    for (size_t i = verz; i < n; ++i) lead[i] += lead[i - verz] * rueck;
    // Starting above zero keeps the division below finite for an all-silent mix.
    float spitze = 1e-6f;
    for (size_t i = 0; i < n; ++i) {
        dry[i] += lead[i];
        spitze = std::max(spitze, std::abs(dry[i]));
    }
    // Faded in and out so that the next track follows without a click.
    const size_t ein = kRate / 50, aus = kRate;
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        // The peak is scaled to 0.89 and then by 32000, so the loudest sample is about ±28480.
        float v = dry[i] / spitze * 0.89f;
        // Linear fade-in over 1/50 s and fade-out over the final second.
        if (i < ein) v *= static_cast<float>(i) / ein;
        if (i + aus > n) v *= static_cast<float>(n - i) / aus;
        // Casting through int16_t to uint16_t keeps a negative sample's two's-complement bits,
        // which are written low byte first.
        const auto s =
            static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000)));
        out += static_cast<char>(s & 0xFF);
        out += static_cast<char>(s >> 8);
    }
    return out;
}

}  // namespace musik
