add_executable(bench_mainwindow ${CMAKE_CURRENT_LIST_DIR}/bench_mainwindow.cpp)
target_link_libraries(bench_mainwindow PRIVATE kestrova_windows)
target_include_directories(bench_mainwindow PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(bench_mainwindow PRIVATE
    KESTROVA_SCREEN_JSON="${PROJECT_SOURCE_DIR}/tests/support/screen-1024x768-120dpi.json")
