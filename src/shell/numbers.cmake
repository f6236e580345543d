# Number text, shared routines, program-wide tables and path lookup.
target_sources(kestrova_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/NumberText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Routines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Tables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Paths.cpp
)
