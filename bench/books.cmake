# Showing the longest shipped chapter: reading, converting and laying it out, beside plain text.
add_executable(bench_books ${CMAKE_CURRENT_LIST_DIR}/bench_books.cpp)
target_link_libraries(bench_books PRIVATE kestrova_core)
add_dependencies(bench_books kestrova_books)
target_compile_definitions(bench_books PRIVATE KESTROVA_PROGRAM_DIR="${KESTROVA_PROGRAM_DIR}")
set_target_properties(bench_books PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
