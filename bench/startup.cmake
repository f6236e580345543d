add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
target_link_libraries(bench_startup PRIVATE kestrova_windows)
target_compile_definitions(bench_startup PRIVATE
    KESTROVA_PROGRAM_DIR="${KESTROVA_PROGRAM_DIR}"
    KESTROVA_SCREEN_JSON="${PROJECT_SOURCE_DIR}/tests/support/screen-1024x768-120dpi.json")
set_target_properties(bench_startup PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
