/*
 * Tests the sample layer: wrapping a WAV file in a sound buffer, clamping volume and pan, raising
 * errors that carry class, operation and a text looked up from a code, caching converted samples
 * by path, and playback through SDL's disk driver. The fixture resets the mixer and empties the
 * sample cache before and after every test, so no voice or cached file carries over. Buffer output
 * is used everywhere except the disk-driver test, which constructs TISGSound without it.
 */
#include "sound/isg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "core/files_tempdir.h"
#include "sound/mixer.h"
#include "wav_fixture.h"

namespace {

class Isg : public files_test::ProgramFolder {
protected:
    void SetUp() override {
        files_test::ProgramFolder::SetUp();
        mixer::zuruecksetzen();
        isg::cacheLeeren();
    }
    void TearDown() override {
        mixer::zuruecksetzen();
        isg::cacheLeeren();
        files_test::ProgramFolder::TearDown();
    }
};

TEST_F(Isg, VolumeAndPanAreClamped) {
    wavfix::schreiben(dir_ / "a.wav", wavfix::pcm16(100));
    isg::TISGSound s(isg::TISGSound::Ausgabe::Puffer);
    // The flags are 8 + 4. The next test shows that with 8 alone SetPan throws, so the 4 is what
    // allows pan.
    isg::TISGSoundFileSample b(s, 8 + 4, dir_ / "a.wav");
    ASSERT_TRUE(b.hatPuffer());
    // Volume above 0 clamps to 0 and volume below -10000 clamps to -10000. Pan clamps to ±10000 in
    // the same way.
    b.SetVol(100);
    EXPECT_EQ(b.vol(), 0);
    b.SetVol(-20000);
    EXPECT_EQ(b.vol(), -10000);
    b.SetPan(20000);
    EXPECT_EQ(b.pan(), 10000);
    b.SetPan(-20000);
    EXPECT_EQ(b.pan(), -10000);
    // 200 bytes are 100 frames of 2 bytes. A byte rate of 44100 then means 22050 frames a second.
    EXPECT_EQ(b.groesse(), 200u);
    EXPECT_EQ(b.byteRate(), 44100u);
}

TEST_F(Isg, FailingCallsRaiseWithClassOperationAndText) {
    wavfix::schreiben(dir_ / "a.wav", wavfix::pcm16(100));
    // This file holds only the four bytes RIFF. Constructing a sample from it succeeds without a
    // buffer, and Play then throws.
    wavfix::schreiben(dir_ / "kaputt.wav", "RIFF");
    isg::TISGSound s(isg::TISGSound::Ausgabe::Puffer);
    isg::TISGSoundFileSample ohnePan(s, 8, dir_ / "a.wav");
    try {
        ohnePan.SetPan(100);
        FAIL();
    } catch (const isg::EISGSoundError& e) {
        // The message is class.method, then a carriage return, then the text for the code.
        EXPECT_EQ(e.code(), isg::DSERR_CONTROLUNAVAIL);
        EXPECT_STREQ(
            e.what(),
            "TISGSoundFileSample.SetPan:\rThe control (volume, pan, and so forth) requested by the caller is "
            "not available.");
    }
    isg::TISGSoundFileSample kaputt(s, 12, dir_ / "kaputt.wav");
    EXPECT_FALSE(kaputt.hatPuffer());
    EXPECT_THROW(kaputt.Play(), isg::EISGSoundError);
    try {
        // A missing file, unlike a damaged one, already throws in the constructor, and the
        // exception is caught as EISGError.
        isg::TISGSoundFileSample fehlt(s, 12, dir_ / "fehlt.wav");
        FAIL();
    } catch (const isg::EISGError& e) {
        EXPECT_NE(std::string(e.what()).find("File not Found: "), std::string::npos);
    }
    // Level 4 is refused, while level 2 is accepted and kept.
    EXPECT_THROW(s.SetCooperativeLevel(4), isg::EISGSoundError);
    s.SetCooperativeLevel(2);
    EXPECT_EQ(s.level(), 2);
}

TEST_F(Isg, ErrorTexts) {
    EXPECT_EQ(isg::DSErrorText(isg::DS_OK), "The request completed successfully.");
    EXPECT_EQ(isg::DSErrorText(isg::DSERR_NODRIVER), "No sound driver is available for use.");
    EXPECT_EQ(isg::DSErrorText(isg::DSERR_UNSUPPORTED), "The function called is not supported at this time.");
    // Any code without its own text gets the fallback.
    EXPECT_EQ(isg::DSErrorText(12345), "Unrecognized Error");
}

TEST_F(Isg, SamplesAreConvertedOnceAndCachedByPath) {
    wavfix::schreiben(dir_ / "a.wav", wavfix::pcm16(100));
    auto a = isg::laden(dir_ / "a.wav");
    ASSERT_TRUE(a);
    // The file is replaced by a shorter one. Getting the same pointer back proves the cache is
    // keyed by path and the file is not read again.
    std::filesystem::remove(dir_ / "a.wav");
    wavfix::schreiben(dir_ / "a.wav", wavfix::pcm16(5));
    EXPECT_EQ(isg::laden(dir_ / "a.wav"), a);  // from the cache, not read again
    EXPECT_EQ(isg::cacheGroesse(), 1u);
}

// The real device path: SDL's disk driver writes what the mixer plays into a file.
TEST_F(Isg, SdlDiskDriverRecordsWhatPlays) {
    const std::string datei = (dir_ / "aufnahme.raw").string();
    // The earlier driver choice is saved and restored after the device is closed.
    const char* alt = std::getenv("SDL_AUDIODRIVER");
    const std::string altWert = alt ? alt : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", datei.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    wavfix::schreiben(dir_ / "a.wav", wavfix::pcm16(2205, 12000));
    {
        isg::TISGSound s;
        ASSERT_TRUE(s.vorhanden());
        isg::TISGSoundFileSample b(s, 12, dir_ / "a.wav");
        // -3000 puts the right channel 30 dB down, so it should be ten times quieter in amplitude.
        b.SetPan(-3000);
        b.Play();
        // The device's own progress is the recording: the sample (0.18 s) has played long before
        // it holds two seconds of 48 kHz stereo, however slowly the device's thread runs.
        const auto aufgenommen = [&] {
            std::error_code ec;
            const auto n = std::filesystem::file_size(datei, ec);
            return ec ? 0 : n;
        };
        // 2 × 48000 × 4 bytes is two seconds of 16-bit stereo at 48 kHz. This bound ends the wait
        // even if the play status never clears.
        while (b.GetPlayStatus() && aufgenommen() < 2u * 48000 * 4)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_FALSE(b.GetPlayStatus());
    }
    if (alt)
        setenv("SDL_AUDIODRIVER", altWert.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    std::ifstream f(datei, std::ios::binary);
    std::vector<char> roh((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_GE(roh.size(), 4u * 2205);
    double l = 0, r = 0;
    // Each 4-byte frame holds a little-endian 16-bit left sample, then the right sample.
    for (size_t i = 0; i + 3 < roh.size(); i += 4) {
        l += std::abs(static_cast<int16_t>(uint16_t(uint8_t(roh[i])) | uint16_t(uint8_t(roh[i + 1])) << 8));
        r += std::abs(
            static_cast<int16_t>(uint16_t(uint8_t(roh[i + 2])) | uint16_t(uint8_t(roh[i + 3])) << 8));
    }
    EXPECT_GT(l, 12000.0 * 2000);  // the whole sample, on the left
    EXPECT_GT(l, 10 * r);          // 30 dB down on the right
}

}  // namespace
