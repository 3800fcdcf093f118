// The generated data/sound and data/music as the program will read them (skipped when the
// build did not generate data).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/rnd.h"
#include "sound/mixer.h"
#include "sound/mp3.h"
#include "sound/scode.h"
#include "sound/snd.h"
#include "table/glu.h"

namespace {

namespace fs = std::filesystem;

// The build supplies the source tree's root as KS_SOURCE_DIR, and every data path in these tests
// is joined onto it.
const fs::path kOrdner = KS_SOURCE_DIR;

// Two files stand for the whole generated set. If either one is missing, every test here skips
// instead of failing.
bool daten() {
    return fs::exists(kOrdner / "data/sound/6/codes.txt") && fs::exists(kOrdner / "data/music/11.mp3");
}

}  // namespace

TEST(Daten, EverySentenceOfEveryTableHasItsRecording) {
    if (!daten()) GTEST_SKIP() << "no generated data";
    std::vector<std::string> meldungen, fehlt;
    TSCReader::Melder m;
    m.meldung = [&](const std::string& s) { meldungen.push_back(s); };
    m.log = [&](const std::string& s) { fehlt.push_back(s); };
    TSCReader r(kOrdner, m);
    EXPECT_TRUE(meldungen.empty());
    // gtest evaluates the streamed message only when the expectation fails, that is, when fehlt is
    // not empty, so front() never reads an empty vector.
    EXPECT_TRUE(fehlt.empty()) << fehlt.front();
    for (int v = 1; v <= 6; ++v)
        for (int k = 10; k <= 38; ++k) EXPECT_GE(r.anzahl(v, k), 1) << v << "." << k;
}

// Every effect name must resolve through sampleDatei to a file that decodes as 22050 Hz with a
// 2-byte source block. It must also last at most half a second of mixer output, kRate / 2 frames
// plus one spare frame.
TEST(Daten, EffectsAreShortAndEveryKindFindsItsFile) {
    if (!daten()) GTEST_SKIP() << "no generated data";
    TSoundContainer::Umgebung u;
    u.ordner = kOrdner;
    u.ausgabe = isg::TISGSound::Ausgabe::Puffer;
    TSoundContainer s(u);
    for (const char* n :
         {"up", "down", "over", "_leg", "_sel", "_zieh", "_x", "applaus", "_cleg", "_eleg", "poch"}) {
        SCOPED_TRACE(n);
        const fs::path p = s.sampleDatei(n);
        ASSERT_FALSE(p.empty());
        auto pcm = isg::laden(p);
        ASSERT_TRUE(pcm);
        EXPECT_EQ(pcm->quellRate, 22050u);
        EXPECT_EQ(pcm->quellBlock, 2u);
        EXPECT_LE(pcm->frames(), static_cast<size_t>(mixer::kRate / 2 + 1));
    }
    // Both kinds must also have a numbered second variant. sampleDatei draws among numbered
    // variants up to the first gap.
    for (const char* n : {"_leg", "_zieh"})
        EXPECT_TRUE(fs::exists(kOrdner / "data/sound" / (std::string(n) + "2.wav")));
}

TEST(Daten, ACardLandingIsHeardOnItsSide) {
    if (!daten()) GTEST_SKIP() << "no generated data";
    // Mixer, table and random state are reset, so the two channel sums depend only on the one
    // effect mixed below.
    mixer::zuruecksetzen();
    glu::reset();
    rnd::seed(1);
    TSoundContainer::Umgebung u;
    u.ordner = kOrdner;
    u.ausgabe = isg::TISGSound::Ausgabe::Puffer;
    TSoundContainer s(u);
    s.lautstaerken(true);
    glu::spieler[1].pos.v[0] = 1200;  // far right of the table
    // Kind 10 is a card landing. Seat 2 is glu::spieler[1], one above its index, as the position
    // tests in snd_test show for seats 1 and 3.
    s.effekt(10, 2, 1);
    // The output is interleaved stereo, so even indices are left and odd indices are right.
    std::vector<int16_t> out(2 * 4410);
    mixer::mischen(out.data(), 4410);
    double l = 0, r = 0;
    for (size_t i = 0; i < out.size(); i += 2) {
        l += std::abs(out[i]);
        r += std::abs(out[i + 1]);
    }
    EXPECT_GT(r, 0);
    EXPECT_GT(r, 3 * l);  // full pan is 12 dB on the far side
    mixer::zuruecksetzen();
}

// Two tracks must decode to stereo longer than five seconds. A track number with no file must make
// laden return empty.
TEST(Daten, MusicTracksDecode) {
    if (!daten()) GTEST_SKIP() << "no generated data";
    for (const char* n : {"11", "23"}) {
        std::string grund;
        // When laden fails, grund receives the reason, and the assertion prints it.
        auto pcm = mp3::laden(kOrdner / "data/music" / (std::string(n) + ".mp3"), grund);
        ASSERT_TRUE(pcm) << grund;
        EXPECT_EQ(pcm->kanaele, 2);
        EXPECT_GT(pcm->frames(), static_cast<size_t>(5 * mixer::kRate));
    }
    std::string grund;
    EXPECT_FALSE(mp3::laden(kOrdner / "data/music/99.mp3", grund));
}

TEST(Daten, MusicPlaysThroughTheMixerAndTheNextTrackFollows) {
    if (!daten()) GTEST_SKIP() << "no generated data";
    mixer::zuruecksetzen();
    TSoundContainer::Umgebung u;
    u.ordner = kOrdner;
    u.ausgabe = isg::TISGSound::Ausgabe::Puffer;
    u.optionen = [] {
        TSoundContainer::Optionen o;
        o.musikWahl = 6;  // "13": one track, again and again
        return o;
    };
    TSoundContainer s(u);
    // The container is told that a music player exists, so musikEinstellen really opens the track.
    s.keinMusikSpieler = false;
    s.musikEinstellen(false);
    ASSERT_TRUE(s.musikOffen);
    std::string grund;
    // The same track decoded in one piece gives the length that streamed playback is measured
    // against.
    const auto ganz = mp3::laden(kOrdner / "data/music/13.mp3", grund);
    ASSERT_TRUE(ganz);
    // Frame by frame as the program plays: decode ahead, mix one block, until the track ends.
    std::vector<int16_t> out(2 * 1024);
    size_t gespielt = 0, laut = 0;
    // The bound of twice the track length keeps the loop finite if the end is never reported.
    while (mixer::musikLaeuft() && gespielt < 2 * ganz->frames()) {
        s.schritt();
        mixer::mischen(out.data(), 1024);
        gespielt += 1024;
        for (int16_t v : out) laut += v != 0 ? 1 : 0;
    }
    EXPECT_GE(gespielt, ganz->frames());
    // Playback may overrun the track by less than two mixer blocks of 1024 frames.
    EXPECT_LT(gespielt, ganz->frames() + 2048);
    // More non-zero samples than half the frame count show that the mix carried the music and not
    // silence.
    EXPECT_GT(laut, ganz->frames() / 2);
    // The end notice starts the track again.
    s.schritt();
    EXPECT_TRUE(mixer::musikLaeuft());
    // letzteMusik names the file that was reopened, which is the same single track.
    EXPECT_EQ(fs::path(s.letzteMusik).filename(), "13.mp3");
    s.musikSchliessen();
    EXPECT_FALSE(mixer::musikLaeuft());
    // The reset leaves no music channel behind for other tests.
    mixer::zuruecksetzen();
}

// Each track the music chooser names, and the credits' track, decodes to a piece of 30 to 65
// seconds (the build makes eighteen tracks, 11..19 and 21..29).
TEST(Daten, EveryTrackAndTheCreditsDecode) {
    // The list is credits plus 11..19 and 21..29, nineteen names in all.
    if (!daten()) GTEST_SKIP() << "no generated data";
    std::vector<std::string> namen = {"credits"};
    for (int stil = 1; stil <= 2; ++stil)
        for (int t = 1; t <= 9; ++t) namen.push_back(std::to_string(10 * stil + t));
    for (const std::string& n : namen) {
        SCOPED_TRACE(n);
        std::string grund;
        auto pcm = mp3::laden(kOrdner / "data/music" / (n + ".mp3"), grund);
        ASSERT_TRUE(pcm) << grund;
        EXPECT_GE(pcm->frames(), static_cast<size_t>(30 * mixer::kRate));
        EXPECT_LE(pcm->frames(), static_cast<size_t>(65 * mixer::kRate));
    }
}

// A random pattern walks over every track of its styles: "1x" over 11..19, "2x" over 21..29,
// "xx" over all eighteen.
TEST(Daten, RandomMusicReachesEveryTrackOfItsStyles) {
    if (!daten()) GTEST_SKIP() << "no generated data";
    struct Case {
        int wahl;
        std::set<std::string> stile;
    };
    // Choice 2 is pattern "1x", 3 is "2x" and 1 is "xx", as musterAusWahl maps them in snd_test.
    const Case cases[] = {{2, {"1"}}, {3, {"2"}}, {1, {"1", "2"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wahl);
        std::set<std::string> erwartet, gespielt;
        for (const std::string& s : c.stile)
            for (int t = 1; t <= 9; ++t) erwartet.insert(s + std::to_string(t));
        TSoundContainer::Umgebung u;
        u.ordner = kOrdner;
        u.ausgabe = isg::TISGSound::Ausgabe::Puffer;
        u.optionen = [&] {
            TSoundContainer::Optionen o;
            o.musikWahl = c.wahl;
            return o;
        };
        // The hooks stand in for playback. Each opened path's stem is recorded, and the open
        // reports success.
        u.musikOeffnen = [&](const fs::path& p) {
            gespielt.insert(p.stem().string());
            return true;
        };
        u.musikStoppen = [] {};
        TSoundContainer s(u);
        s.keinMusikSpieler = false;
        // A fixed seed keeps the 400 random picks reproducible, so the expected set is always
        // reached.
        rnd::seed(11);
        s.musikEinstellen(false);
        for (int i = 0; i < 400; ++i) s.naechsterTitel();
        EXPECT_EQ(gespielt, erwartet);
    }
}
