# Number text, shared routines, program-wide tables and path lookup.
kestrova_add_qtest(tst_shell_numbers
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/tst_numbers_main.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tst_numbertext.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tst_routines.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tst_tables.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tst_paths.cpp
    LIBS kestrova_core)
