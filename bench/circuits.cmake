# One keystroke's recomputation in each circuit window, beside a keystroke into a bare line edit.
add_executable(bench_circuits ${CMAKE_CURRENT_LIST_DIR}/bench_circuits.cpp)
target_link_libraries(bench_circuits PRIVATE kestrova_windows Qt6::Test)
target_compile_definitions(bench_circuits PRIVATE
    KESTROVA_SCREEN_JSON="${PROJECT_SOURCE_DIR}/tests/support/screen-1024x768-120dpi.json")
