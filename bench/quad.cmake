# One press of the quadratic solver's step button and one drawing of its parabola, worst cases.
add_executable(bench_quad ${CMAKE_CURRENT_LIST_DIR}/bench_quad.cpp)
target_link_libraries(bench_quad PRIVATE kestrova_windows)
target_compile_definitions(bench_quad PRIVATE
    KESTROVA_SCREEN_JSON="${PROJECT_SOURCE_DIR}/tests/support/screen-1024x768-120dpi.json")
