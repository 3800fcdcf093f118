// The .dco text form of a dialog's element states, read whole and by page, then written again.
#include "fuzz_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto [app, d] = fuzz::library();
    fuzz::put("state.dco", data, size);
    app.LoadFromFile(d, "state.dco", 0);
    app.LoadFromFile(d, "state.dco", 1);
    app.PVLDcoFile(d);
    // As at a start: a refused file is moved aside and told.
    if (!app.loadState(d, "state.dco", 0, true)) app.reportRefused();
    std::error_code ignored;
    std::filesystem::remove("state.dco.damaged-1", ignored);
    std::filesystem::remove("errors.txt", ignored);
    fuzz::libraryRunDone();
    return 0;
}
