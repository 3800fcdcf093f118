// One frame of the card motion with every stack full, and 50 or only two cards in flight.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/stapel_fixture.h"
#include "core/cg.h"
#include "core/envparam.h"
#include "platform/rnd.h"
#include "table/glu.h"

namespace {

// Frames of the motion step on a table that fuellen sets up afresh before anything lands.
void frames(benchmark::State& state, void (*fuellen)()) {
    rnd::seed(1);
    fuellen();
    int frames = 0;
    for (auto _ : state) {
        if (++frames == 400) {  // refill before anything lands
            state.PauseTiming();
            fuellen();
            frames = 0;
            state.ResumeTiming();
        }
        glu::stepanimation(glu::FrameTime{60});
        benchmark::DoNotOptimize(glu::zugliste.anz);
    }
}

void BM_StepAnimation(benchmark::State& state) { frames(state, benchstapel::fuellen); }
BENCHMARK(BM_StepAnimation)->Unit(benchmark::kNanosecond);

// The same full table with two cards in flight: the frame should cost what moves.
void BM_StepAnimation_FewMoving(benchmark::State& state) { frames(state, benchstapel::wenigeFliegen); }
BENCHMARK(BM_StepAnimation_FewMoving)->Unit(benchmark::kNanosecond);

}  // namespace
