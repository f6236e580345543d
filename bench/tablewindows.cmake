# Opening the table windows with their grids built, beside a bare QTableView of the same size.
add_executable(bench_tablewindows ${CMAKE_CURRENT_LIST_DIR}/bench_tablewindows.cpp)
target_link_libraries(bench_tablewindows PRIVATE kestrova_windows)
target_compile_definitions(bench_tablewindows PRIVATE
    KESTROVA_SCREEN_JSON="${PROJECT_SOURCE_DIR}/tests/support/screen-1024x768-120dpi.json")
set_target_properties(bench_tablewindows PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
