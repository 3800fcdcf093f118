# The 3D table renderer: GL tests of the table drawing (run under Xvfb, label "gl").
ks_gl_tests(table_gl_tests tests/table/gl ks_table)

# The table scene benchmark plays a poker hand in the harness and counts its GL calls through
# the linker's wrapping of those names.
function(ks_render_bench_link)
    if(TARGET tischszene_bench)
        target_link_libraries(tischszene_bench PRIVATE ks_poker ks_harness)
        target_link_options(tischszene_bench PRIVATE -Wl,--wrap=glBegin -Wl,--wrap=glVertex2f
                            -Wl,--wrap=glVertex3f -Wl,--wrap=glGetDoublev -Wl,--wrap=glGetFloatv
                            -Wl,--wrap=glGetIntegerv -Wl,--wrap=glDrawArrays -Wl,--wrap=glCallList
                            -Wl,--wrap=glMultiDrawArrays)
    endif()
endfunction()
if(KS_BENCH)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL ks_render_bench_link)
endif()
