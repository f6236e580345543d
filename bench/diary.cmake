# Loading and saving the diary, beside reading and writing the same bytes unscrambled.
add_executable(bench_diary ${CMAKE_CURRENT_LIST_DIR}/bench_diary.cpp)
target_link_libraries(bench_diary PRIVATE kestrova_core)
