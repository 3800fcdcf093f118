// Start-up order, the first-start tests, the logged shut-down and the last-resort error log.
#include <stdexcept>

#include "guifixture.h"
#include "platform/fileio.h"
#include "platform/text.h"

namespace {

// Fixture for the start sequence: each test drives paintgoon, Startup or Mainloop itself and then
// reads the dialogs, the events and the files the program wrote under dir.
class Start : public GuiTest {
protected:
    Start() { live = false; }
    // Returns the whole text of a file under the fixture's dir; the result of readAll is not
    // checked, so a missing file yields whatever s holds when readAll returns, and the comparisons
    // below then fail.
    std::string file(const char* name) {
        std::string s;
        fileio::readAll(dir / name, s);
        return s;
    }
    // Runs the start with a program that closes after `frames` outer frames.
    void run(int frames, std::vector<std::string> args = {"/0"}) {
        // Chains onto the handler already installed instead of replacing it, so whatever the
        // fixture registered still sees every event; it is put back after paintgoon returns.
        auto prev = app->OnEvent;
        int outer = 0;
        app->OnEvent = [&, prev](int code, int arg) {
            prev(code, arg);
            // Outer frames carry arg -2, while frames inside a modal wait carry 0. Setting
            // AppState to 3 is how these tests close the program, so run(3) stops after the third
            // outer frame. The closure holds outer and the other locals by reference, which is
            // only valid until run returns.
            if (code == pvl::peFrame && arg == -2 && ++outer >= frames) app->AppState = 3;
        };
        // paintgoon runs the whole start and then the frame loop, and returns only once AppState
        // reaches 3.
        app->paintgoon(args);
        app->OnEvent = prev;
    }
    // Answers every message box in its first modal frame; counts them.
    void answerBoxes() {
        auto prev = app->OnEvent;
        // Captures this and prev by value, unlike run, because this handler stays installed after
        // answerBoxes returns; references to its locals would dangle.
        app->OnEvent = [this, prev](int code, int arg) {
            prev(code, arg);
            // A frame with arg 0 while InMsgBox is set is the first frame of a modal wait that has
            // a box open. Clicking MsgButtons[2] closes the box and ends that wait.
            if (code == pvl::peFrame && arg == 0 && app->InMsgBox) {
                ++boxes;
                app->CreateClickEvent(app->MsgDialog, app->MsgButtons[2]);
            }
        };
    }
    int boxes = 0;
    // The marker caption reads "first" until the first-start tests have run and "second"
    // afterwards, as FirstStartRunsTheTestsOnce checks.
    std::string marker() { return app->GetCaption(app->SettingsDialog, app->Lib.marker, false); }
};

TEST_F(Start, OrderIsPreStartThenStartupThenRunning) {
    std::vector<int> order;
    int stateAtStartup = -1;
    auto prev = app->OnEvent;
    app->OnEvent = [&](int code, int arg) {
        prev(code, arg);
        if (code == pvl::pePreStart || code == pvl::peStartup) order.push_back(code);
        if (code == pvl::peStartup) stateAtStartup = app->AppState;
        if (code == pvl::peFrame) {
            // Encodes the state seen in the first frame: peFrame * 100 + 2 means the loop runs
            // with AppState 2. Setting AppState to 3 right after ends the loop after that frame.
            order.push_back(code * 100 + app->AppState);
            app->AppState = 3;
        }
    };
    app->Hooks.initWindow = [&](int w, int h) {
        // Records the requested window size as one number, so 640 x 480 becomes 640480. The
        // returned 32 is taken as the desktop's bit depth, as the next test shows by returning 8.
        order.push_back(w * 1000 + h);
        return 32;
    };
    app->SavedPaint = [&] { order.push_back(7); };  // the form's own paint handler comes first
    app->SetCaption(app->SettingsDialog, app->Lib.marker, "second");  // no graphics test
    app->paintgoon({"/0"});
    EXPECT_EQ(order, (std::vector<int>{7, pvl::pePreStart, 640480, pvl::peStartup, pvl::peFrame * 100 + 2}));
    // AppState is still 0 while peStartup is handled and is 2 only by the first frame.
    EXPECT_EQ(stateAtStartup, 0);
    // With the marker at "second" no first-start test is pending, so TestStart stays at -1.
    EXPECT_EQ(app->TestStart, -1);
    // A second call (the form painted again) starts nothing.
    order.clear();
    app->paintgoon({"/0"});
    EXPECT_TRUE(order.empty());
}

TEST_F(Start, DesktopBelowSixteenBitsEndsTheStart) {
    // An 8-bit desktop ends the start before peStartup, sets AppState to 3 and leaves a message
    // that mentions "16 Bit".
    app->Hooks.initWindow = [](int, int) { return 8; };
    app->SetCaption(app->SettingsDialog, app->Lib.marker, "second");
    app->paintgoon({"/0"});
    EXPECT_EQ(app->AppState, 3);
    EXPECT_EQ(count(pvl::peStartup, -1), 0);
    EXPECT_TRUE(capture.contains("16 Bit"));
}

TEST_F(Start, FirstStartRunsTheTestsOnceAndTheMarkerSurvivesARestart) {
    app->listResolutions({{640, 480, 16}, {800, 600, 16}, {800, 600, 32}, {1024, 768, 32}});
    app->Hooks.videoMemory = [] { return 256; };  // class 256: no timed renders
    // A fresh settings folder starts with the marker "first", which is what makes paintgoon run
    // the first-start tests.
    EXPECT_EQ(marker(), "first");
    answerBoxes();
    host.frameMs = 100;  // 20 frames in 2 s: the slow-frames box
    // Forty outer frames give the frame-timing test room to finish and its box to be answered
    // before the program closes.
    run(40);
    EXPECT_EQ(boxes, 1);
    // With memory class 256 no timed render runs, so no peGraphicsTest event with arg 1 occurs.
    EXPECT_EQ(count(pvl::peGraphicsTest, 1), 0);
    EXPECT_EQ(marker(), "second");
    EXPECT_EQ(app->TestStart, -1);
    // Class 256: 32 bits, effects on; the desktop size is not listed, so 640 x 480 x 16.
    const auto& gd = app->dlg(app->GraphicsDialog);
    // SelIndex 1 is the first list line, 640 x 480 x 16, because the desktop size is not in the
    // list.
    EXPECT_EQ(gd.el(app->Lib.resolutions).SelIndex, 1);
    EXPECT_EQ(gd.el(app->Lib.full).Checked, 1);
    EXPECT_EQ(gd.el(app->Lib.effects).TopIndex, 4);
    EXPECT_EQ(gd.el(app->Lib.geometry).TopIndex, 5);

    // Destroy writes the settings, so a second application on the same dir must read the marker
    // "second" and run no tests.
    app->Destroy();
    pvlhost::FakeHost other;
    pvl::TPVLApplication second(other, dir);
    EXPECT_EQ(second.GetCaption(second.SettingsDialog, second.Lib.marker, false), "second");
    int tests = 0;
    second.OnEvent = [&](int code, int arg) {
        if (code == pvl::peGraphicsTest) ++tests;
        // The second application has no earlier handler to chain, so this handler closes it at the
        // first outer frame.
        if (code == pvl::peFrame && arg == -2) second.AppState = 3;
    };
    second.paintgoon({"/0"});
    EXPECT_EQ(tests, 0);
    EXPECT_EQ(second.TestStart, -1);
    second.Destroy();
}

// A first start on a screen that lists no mode of the preset's size (only its own) opens a window
// of the preset's class size where it fits, else as much of it as the screen holds.
TEST_F(Start, FirstStartWithoutAFullScreenModeOpensAWindowOfThePresetSize) {
    struct Case {
        int screenW, screenH, wantW, wantH;
    };
    // No memory class and no test modes: the lowest preset, class 2 (800 x 600).
    const Case cases[] = {{1280, 720, 800, 600}, {1280, 1024, 800, 600}, {700, 500, 667, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH);
        host.setScreen(c.screenW, c.screenH);
        // Resetting AppState to 0 and the marker to "first" lets paintgoon run a full first start
        // again for each case.
        app->AppState = 0;
        app->SetCaption(app->SettingsDialog, app->Lib.marker, "first");
        // The only mode listed is the screen's own, so the preset's full-screen size is never in
        // the list.
        app->listResolutions({{c.screenW, c.screenH, 32}});
        run(1);
        EXPECT_EQ(app->Options.WindowWidth, c.wantW);
        EXPECT_EQ(app->Options.WindowHeight, c.wantH);
        EXPECT_EQ(app->GetCaption(app->SettingsDialog, app->Lib.winWidth, false), text::fromInt(c.wantW));
        EXPECT_EQ(app->GetCaption(app->SettingsDialog, app->Lib.winHeight, false), text::fromInt(c.wantH));
        // The preset opens as a window, so the full-screen box in the graphics dialog stays
        // unchecked.
        EXPECT_FALSE(app->isChecked(app->GraphicsDialog, app->Lib.full));
    }
}

// "02" chooses line 5 (3 on a narrow screen) scrolled to the top of the list; a list with fewer
// lines gets its last line, in sight. The window is that line's mode.
TEST_F(Start, SecondStartChoosesALineTheListHas) {
    struct Case {
        int lines, sel, top;
    };
    const Case cases[] = {{1, 1, 0}, {3, 3, 0}, {40, 5, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        std::vector<pvl::DisplayMode> modes;
        // Each line is 8 pixels wider than the one before it, so WindowWidth shows which line was
        // chosen.
        for (int i = 0; i < c.lines; ++i) modes.push_back({800 + 8 * i, 600, 32});
        app->listResolutions(modes);
        app->AppState = 0;
        app->SetCaption(app->SettingsDialog, app->Lib.marker, "second");
        run(1, {"02"});
        const pvl::TPVLElement& l = app->dlg(app->GraphicsDialog).el(app->Lib.resolutions);
        EXPECT_EQ(l.SelIndex, c.sel);
        EXPECT_EQ(l.TopIndex, c.top);
        EXPECT_EQ(app->Options.WindowWidth, 800 + 8 * (c.sel - 1));
        EXPECT_EQ(app->Options.WindowHeight, 600);
    }
}

TEST_F(Start, SlowFirstFramesWarnAndFastOnesDoNot) {
    struct Case {
        uint32_t frameMs;
        int boxes;
    };
    // At 100 ms per frame one warning box comes up; at 50 ms none does.
    const Case cases[] = {{100, 1}, {50, 0}};
    answerBoxes();
    // Startup is called directly here, and Mainloop is then stepped by hand, one frame per call.
    app->Startup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameMs);
        boxes = 0;
        // Setting TestStart to 1 starts the timing of the first frames; it drops to -1 when the
        // timing is done and sets the marker to "second".
        app->TestStart = 1;
        host.frameMs = c.frameMs;
        // The cap of 60 frames makes a timing that never ends fail the test instead of hanging it.
        for (int i = 0; i < 60 && app->TestStart != -1; ++i) app->Mainloop(false);
        EXPECT_EQ(app->TestStart, -1);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(marker(), "second");
    }
}

TEST_F(Start, TimedRendersWithoutMemoryClassSumIntoF640) {
    // 96 MB (no class), no 640 x 480 x 16: only the 800 x 600 renders run.
    app->listResolutions({{800, 600, 32}, {1024, 768, 32}});
    // 96 MB matches none of the memory classes, as the mems table in PresetsByScoreAndMemory
    // shows, so the timed renders decide the preset.
    app->Hooks.videoMemory = [] { return 96; };
    std::vector<std::pair<int, int>> switches;
    app->Hooks.testMode = [&](int w, int h, int) {
        switches.emplace_back(w, h);
        return true;
    };
    // At 20 ms per frame, one second of rendering holds 50 frames, so each render reports 50
    // peGraphicsTest events carrying its number.
    host.frameMs = 20;  // 50 frames per second in every render
    app->graphicsTest(true);
    EXPECT_EQ(count(pvl::peGraphicsTest, 1), 50);
    EXPECT_EQ(count(pvl::peGraphicsTest, 2), 50);
    EXPECT_EQ(count(pvl::peGraphicsTest, 3), 50);
    EXPECT_EQ(switches.front(), std::make_pair(800, 600));
    // The mode switches start with 800 x 600 and end with a switch to 0 x 0.
    EXPECT_EQ(switches.back(), std::make_pair(0, 0));
    // FH 50 >= 40 lifts FS to 200 before F640 takes the sum; then 32 bits with effects.
    EXPECT_TRUE(capture.contains("640x480x16:300\n\r800x600x32(shadow):200\n\r800x600x32:50"));
    EXPECT_EQ(app->dlg(app->GraphicsDialog).el(app->Lib.effects).TopIndex, 4);
}

TEST_F(Start, PresetsByScoreAndMemory) {
    struct Case {
        int f640, fs, f800, p;
        bool c128, c256;
        int bits, effects, res, geometry, detail;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false, true, 32, 1, 4, 4, 2},    {0, 180, 0, 0, false, false, 32, 1, 4, 5, 2},
        {0, 130, 0, 0, true, false, 32, 1, 4, 4, 2},  {0, 100, 0, 0, false, false, 32, 1, 3, 4, 1},
        {0, 92, 0, 8, false, false, 32, 1, 3, 4, 1},  {0, 50, 0, 0, false, false, 32, 1, 2, 3, 1},
        {0, 0, 160, 0, false, false, 32, 0, 3, 4, 1}, {0, 0, 80, 0, false, false, 32, 0, 2, 3, 1},
        {90, 0, 0, 0, false, false, 16, 0, 2, 4, 1},  {30, 0, 0, 0, false, false, 16, 0, 2, 2, 1},
        {29, 0, 0, 16, true, false, 16, 0, 2, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f640 << "/" << c.fs << "/" << c.f800 << " p" << c.p);
        // The rows with fs 92 and p 8 and with fs 100 and p 0 give the same preset. With every
        // score at 0, c256 alone gives the highest one: 32 bits, effects, resolution class 4.
        pvl::GraphicsPreset p = pvl::choosePreset(c.f640, c.fs, c.f800, c.p, c.c128, c.c256);
        EXPECT_EQ(p.bits, c.bits);
        EXPECT_EQ(p.effects, c.effects != 0);
        EXPECT_EQ(p.resolutionClass, c.res);
        EXPECT_EQ(p.geometry, c.geometry);
        EXPECT_EQ(p.effectsDetail, c.detail);
    }
    struct Mem {
        int mb;
        bool c64, c128, c256;
    };
    const Mem mems[] = {{64, true, false, false},  {128, true, true, false}, {256, true, true, true},
                        {96, false, false, false}, {2048, true, true, true}, {3000, false, false, false}};
    for (const auto& m : mems) {
        SCOPED_TRACE(m.mb);
        EXPECT_EQ(pvl::memoryClass(m.mb, 64), m.c64);
        EXPECT_EQ(pvl::memoryClass(m.mb, 128), m.c128);
        EXPECT_EQ(pvl::memoryClass(m.mb, 256), m.c256);
    }
}

TEST_F(Start, ResolutionLinesNameTheWideShapes) {
    app->listResolutions({{640, 480, 32}, {1280, 800, 32}, {1920, 1080, 32}});
    EXPECT_EQ(app->GetLine(app->GraphicsDialog, app->Lib.resolutions, 1), "640 x 480");
    // 1280 x 800 is 1.6 wide per high and is named 16:10. 640 x 480 gets no shape name.
    EXPECT_EQ(app->GetLine(app->GraphicsDialog, app->Lib.resolutions, 2), "1280 x 800 (16:10)");
    EXPECT_EQ(app->GetLine(app->GraphicsDialog, app->Lib.resolutions, 3), "1920 x 1080 (16:9)");
}

TEST_F(Start, MessagesOfTheStartUpAreShownOnceTheWindowExists) {
    auto prev = app->OnEvent;
    app->OnEvent = [&](int code, int arg) {
        prev(code, arg);
        // Loading the program's files, before there is a box to show anything in.
        if (code == pvl::peStartup) {
            // These messages come while the start is still loading and no box exists yet; Startup
            // keeps them and shows them together once the window is up.
            msgsink::show("Fehler eins");
            msgsink::show("Fehler zwei");
        }
    };
    app->Startup();
    EXPECT_TRUE(app->dlg(app->MsgDialog).Visible);
    // Messages that pile up are joined into one box, with "\r\r" between them.
    EXPECT_EQ(app->GetCaption(app->MsgDialog, app->MsgText, false), "Fehler eins\r\rFehler zwei");
    // The box is visible, but Startup does not wait for a click.
    EXPECT_EQ(app->InMsgBox, 0);  // the first frame is not held
    app->CreateClickEvent(app->MsgDialog, app->MsgButtons[2]);
    EXPECT_FALSE(app->dlg(app->MsgDialog).Visible);
}

TEST_F(Start, SettingsThatCannotBeWrittenAreToldBeforeTheWindowCloses) {
    // A file where the settings folder belongs: nothing can be written there, not even by root.
    std::filesystem::create_directories(dir / "data");
    // A plain file named settings stands where the settings folder must be, so the folder cannot
    // be created there.
    ASSERT_TRUE(fileio::writeAll(dir / "data" / "settings", std::string("x")));
    dialogAt(100, 100, 300, 200, "Optionen");
    app->SetCaption(app->SettingsDialog, app->Lib.marker, "second");
    answerBoxes();
    run(3);
    EXPECT_EQ(boxes, 1);
    // The failed write is reported in a box before the window closes, and the report names the
    // file di_8.dco.
    EXPECT_TRUE(capture.contains("Fehler beim Speichern der Einstellungen: di_8.dco"));
    EXPECT_EQ(app->AppState, 3);
}

TEST_F(Start, SettingsThatAreWrittenAtTheCloseAskNothing) {
    dialogAt(100, 100, 300, 200, "Optionen");
    app->SetCaption(app->SettingsDialog, app->Lib.marker, "second");
    answerBoxes();
    run(3);
    EXPECT_EQ(boxes, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "settings" / "di_8.dco"));
}

TEST_F(Start, ShutDownLogsEveryStepFollowedByOk) {
    int doneGl = 0, destroyEvents = 0;
    app->Hooks.doneGL = [&] { ++doneGl; };
    auto prev = app->OnEvent;
    app->OnEvent = [&](int code, int arg) {
        prev(code, arg);
        if (code == pvl::peDestroy) ++destroyEvents;
    };
    app->SetCaption(app->SettingsDialog, app->Lib.marker, "second");
    run(3);
    app->Destroy();
    // The second Destroy does nothing: the log is written once, and doneGL and peDestroy each
    // occur once.
    app->Destroy();  // once only
    // Each step line is followed by >OK. The SCON and TEXLIST steps also log >OK1 and >OK2 for
    // their two parts, and the last line is >OK_INHERITED.
    EXPECT_EQ(
        file("proto2.txt"),
        ">DESTROY_CALLUNIT1\r\n>OK\r\n>DESTROY_SAVEINC\r\n>OK\r\n>DESTROY_FINALIZE_DIALOGS\r\n>OK\r\n"
        ">DESTROY_FINALIZE_SCON\r\n>OK1\r\n>OK2\r\n>OK\r\n>DESTROY_FINALIZE_TEXLIST\r\n>OK1\r\n>OK2\r\n>"
        "OK\r\n"
        ">DESTROY_FINALIZE_RESOLUTIONS\r\n>OK\r\n>DESTROY_FULLSCR_FREE\r\n>OK\r\n>DESTROY_DONEOGL\r\n>OK\r\n"
        ">OK_INHERITED\r\n");
    EXPECT_EQ(doneGl, 1);
    EXPECT_EQ(destroyEvents, 1);
}

TEST_F(Start, EscapedExceptionIsAppendedToErrorsAndCloses) {
    fileio::writeAll(dir / "errors.txt", std::string("old line"));
    app->SetCaption(app->SettingsDialog, app->Lib.marker, "second");
    int frames = 0;
    auto prev = app->OnEvent;
    app->OnEvent = [&](int code, int arg) {
        prev(code, arg);
        // The exception escapes from the second frame. The guard on the next line closes the
        // program only if the handler has not already done so by frame 10.
        if (code == pvl::peFrame && ++frames == 2) throw std::runtime_error("kaputt");
        if (frames > 10) app->AppState = 3;  // the handler must have closed long before
    };
    app->paintgoon({"/0"});
    EXPECT_EQ(frames, 2);
    // The error is appended to the existing text after "\r\n", and the program closes at once, so
    // frames stays at 2.
    EXPECT_EQ(file("errors.txt"), "old line\r\nkaputt");
    EXPECT_EQ(app->AppState, 3);
}

TEST_F(Start, CloseQueryCanRefuseTheEscapedExceptionClose) {
    // With Quiet set, no message is shown, so capture stays empty.
    app->Quiet = 1;
    app->CloseQueryCall = [] { return false; };
    app->pException("eins");
    app->pException("zwei");
    // errors.txt did not exist before, yet each message, the first one too, is written after
    // "\r\n".
    EXPECT_EQ(file("errors.txt"), "\r\neins\r\nzwei");
    // CloseQueryCall returning false stops the close, so AppState never reaches 3.
    EXPECT_NE(app->AppState, 3);
    EXPECT_TRUE(capture.texts().empty());
}

}  // namespace

namespace {

class Loop : public GuiTest {};

TEST_F(Loop, AModalWaitInsideAFrameReentersTheLoop) {
    const int d = dialogAt(100, 100, 300, 200);
    app->CallDialog(d);
    std::vector<int> args;
    int depth = 0, deepest = 0;
    app->OnEvent = [&](int code, int arg) {
        if (code != pvl::peFrame) return;
        args.push_back(arg);
        ++depth;
        deepest = std::max(deepest, depth);
        // Only the first outer frame waits, so the nested frames do not start nested waits of
        // their own.
        if (arg == -2 && args.size() == 1) {
            // The program waits for a click from inside its own frame event.
            host.post([] {});
            // The first task posted is empty and the second clears WaitFlag. waitforclick runs
            // nested frames with arg 0 until the flag is 0, which pushes depth to 2 inside the
            // outer frame.
            host.post([&] { app->WaitFlag = 0; });
            app->waitforclick();
        }
        --depth;
    };
    frames(2);
    EXPECT_EQ(deepest, 2);
    ASSERT_GE(args.size(), 4u);
    EXPECT_EQ(args.front(), -2);
    EXPECT_EQ(args[1], 0);
    EXPECT_EQ(args.back(), -2);
    EXPECT_EQ(app->WaitFlag, 0);
}

TEST_F(Loop, SuppressedPaintAndSwapLastOneFrame) {
    int paints = 0;
    app->Hooks.paintDialogs = [&] { ++paints; };
    app->NoPaint = 1;
    app->NoPresent = 1;
    frames(1);
    // NoPaint and NoPresent hold back only the next frame: the first frame draws and presents
    // nothing, and the second does both.
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(host.presents, 0);
    frames(1);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(host.presents, 1);
}

TEST_F(Loop, DebugModeDrawsEveryTwoHundredthFrame) {
    int paints = 0, clears = 0;
    app->Hooks.paintDialogs = [&] { ++paints; };
    app->Hooks.beginFrame = [&] { ++clears; };
    app->Options.RenderFlags[10] = 1;
    host.frameMs = 0;  // no rate update restarts the frame counter
    frames(400);
    // With RenderFlags[10] on, only every 200th frame is cleared and drawn, so 400 frames give 2
    // paints, while peFrame still comes every frame.
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(clears, 2);
    EXPECT_EQ(count(pvl::peFrame, -2), 400);  // the game goes on
}

TEST_F(Loop, ActiveAgainAfterMinimiseUnfreezes) {
    app->Minimized = 1;
    app->Freeze = 1;
    host.setActive(false);
    frames(3);
    // While the host is inactive, the Minimized flag stays set; once it is active again, a single
    // frame clears both Minimized and Freeze.
    EXPECT_EQ(app->Minimized, 1);
    host.setActive(true);
    frames(1);
    EXPECT_EQ(app->Minimized, 0);
    EXPECT_EQ(app->Freeze, 0);
}

TEST_F(Loop, WireFramePassFollowsEachDrawnPaintWhileItsFlagIsOn) {
    std::string trace;
    app->Hooks.paintDialogs = [&] { trace += 'p'; };
    app->Hooks.wireFrame = [&] { trace += 'w'; };
    host.frameMs = 0;
    frames(2);
    EXPECT_EQ(trace, "pp");
    trace.clear();
    // RenderFlags is indexed by the debug code minus 2.
    app->Options.RenderFlags[pvl::dbgWireFrame - 2] = 1;
    frames(2);
    app->NoPaint = 1;  // a suppressed paint has no wire-frame either
    frames(1);
    // Each drawn paint is followed by one wire-frame pass. The frame with NoPaint adds neither, so
    // three frames give "pwpw".
    EXPECT_EQ(trace, "pwpw");
    // A background window keeps drawing every frame while the pass is on.
    trace.clear();
    host.setActive(false);
    frames(3);
    EXPECT_EQ(trace, "pwpwpw");
    // An inactive window with the pass on still draws every frame and never waits.
    EXPECT_EQ(host.waits, 0);
    // With only every 200th frame drawn, the pass goes with those frames.
    trace.clear();
    host.setActive(true);
    app->Options.RenderFlags[pvl::dbgEvery200th - 2] = 1;
    // FrameCount is reset so the 200-frame cycle starts again from 0, and 400 frames draw exactly
    // twice.
    app->FrameCount = 0;
    frames(400);
    EXPECT_EQ(trace, "pwpw");
}

TEST_F(Loop, ShiftYTogglesTheStatisticsOnlyInDeveloperMode) {
    struct Case {
        bool dev, shift;
        int key, toggles;
    };
    const Case cases[] = {
        {true, true, 'Y', 1}, {true, false, 'Y', 0}, {false, true, 'Y', 0}, {true, true, 'Z', 0}};
    for (const auto& c : cases) {
        // Only developer mode with Shift held and the key 'Y' toggles the statistics; every other
        // case leaves the count at 0.
        SCOPED_TRACE(testing::Message() << c.dev << c.shift << static_cast<char>(c.key));
        int toggles = 0;
        app->Hooks.toggleStatistics = [&] { ++toggles; };
        app->DevMode = c.dev ? 1 : 0;
        if (c.shift) host.press(pvl::vk::Shift);
        app->KeyDown(c.key);
        host.release(pvl::vk::Shift);
        EXPECT_EQ(toggles, c.toggles);
    }
    // Without a program behind the hook the key does nothing.
    app->Hooks.toggleStatistics = nullptr;
    app->DevMode = 1;
    host.press(pvl::vk::Shift);
    app->KeyDown('Y');
    host.release(pvl::vk::Shift);
}

}  // namespace
